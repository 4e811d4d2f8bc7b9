/*
 * Copies fields, or in one case the setter's own transform, into another component. Nothing is
 * remembered or put back, so a later setter overwrites what an earlier one wrote, as with the
 * boom's `distance`, which two of them set.
 */
#include "game/flow/zones/wiring/setters.h"

#include "game/flow/levels/unlock_registry.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/orbit_cameras.h"
#include "game/scene_behaviours/motion/position_followers.h"
#include "game/scene_behaviours/motion/translators.h"

namespace orvenfold {

REGISTER(SmallFlagScript, SmallFieldScript2, SmallCheckScript2, ViewSettingsWriter, SmallFieldScript3, CompanionSetter,
         SmallFieldScript4, SmallFieldScript7, SmallRefScript)

void SmallFlagScript::Apply() {
    boom->target = boomTarget;
    boom->distance = boomDistance;
}

void SmallFieldScript2::Apply() { boom->closestDistance = closestDistance; }

void SmallCheckScript2::Apply() {
    if (!boom) return;
    boom->smoothTime = smoothTime;
    boom->distance = distance;
}

void ViewSettingsWriter::ApplyViewSettings() {
    if (rateComponent) rateComponent->gameObject()->SetActive(rateComponentActive);
    orbitComponent->distance = orbitDistance;
    rateComponent->velocity = rateVector;
    // Without a target the orbit keeps the one it has.
    if (orbitTarget) orbitComponent->target = orbitTarget->transform();
}

void SmallFieldScript3::Apply() {
    // With the default of -1 only `undefeatable` is written; 0 is a valid factor and does get
    // copied.
    if (drainFactor >= 0) avatar->ringDrainFactor = drainFactor;
    avatar->undefeatable = undefeatable;
}

void CompanionSetter::Apply() { avatar->companionA = companionObject; }

void SmallFieldScript4::Apply() { optionsMenu->menuSceneName = menuSceneName; }

void SmallFieldScript7::Apply() {
    // Stored first, because `ApplyModelVariant` takes no argument and has to find the state in the
    // chooser.
    chooser->modelState = modelState;
    chooser->ApplyModelVariant();
}

void SmallRefScript::Apply() { follower->targetTransform = transform(); }

}  // namespace orvenfold
