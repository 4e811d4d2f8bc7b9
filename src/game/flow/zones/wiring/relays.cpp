/*
 * Forwards events and button presses to a behaviour, a hit counter or the avatar, choosing by the
 * relay's settings or the avatar's current mode.
 */
#include "game/flow/zones/wiring/relays.h"

#include "game/player/avatar/player_avatar_controller.h"
#include "game/scene_behaviours/interaction/hit_counter.h"

namespace orvenfold {

REGISTER(MessageRelay, BehaviourToggle, SmallCheckScript, RangedActionButton, RangedModeToggle)

void BehaviourToggle::ApplyFirst() {
    if (behaviour && applyOnFirst) behaviour->SetEnabled(value);
}

void BehaviourToggle::ApplySecond() {
    if (behaviour && applyOnSecond) behaviour->SetEnabled(!value);
}

void SmallCheckScript::StepIf(bool wanted) {
    if (wanted && counter) counter->countHit();
}

void RangedActionButton::RangedAction() {
    // One press can do both: start the shot for a spent strike in ranged mode, then run the mode's
    // action if no strike is in progress.
    if (avatar->strikeSpent && avatar->actionMode == rangedMode) StartCoroutine(avatar->RangedShot());
    if (!avatar->strikeInProgress) avatar->ActionByMode();
}

void RangedModeToggle::ToggleRangedMode() {
    if (avatar->actionMode == rangedMode) {
        avatar->ResetToDefaultForm();
    } else {
        avatar->EnterRangedMode();
    }
}

}  // namespace orvenfold
