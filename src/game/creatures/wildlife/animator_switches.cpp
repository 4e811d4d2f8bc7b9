/*
 * Writes preset or zone values into the player's walker, the camera rig and animators. The preset
 * components act once, from Start, while the zones act in pairs: what Entered sets, Left sets back
 * to fixed values.
 */
#include "game/creatures/wildlife/animator_switches.h"

#include "engine/animation/animator.h"
#include "game/common/animator_names.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {
namespace {

// Leaving a zone sets these, whatever they were before it.
constexpr float outsideFollowRate = 2, outsideGravityScale = 6;

}  // namespace

REGISTER(AnimatorBoolSwitch, AnimatorBoolTimed, AnimatorTagTrigger, AnimatorTagTrigger2)

void AnimatorPreset::ApplyTo(Animator& animator) const {
    animator.SetBool("Switch1", paramValue1);
    animator.SetBool("Switch2", paramValue2);
    animator.SetBool("Switch3", paramValue3);
    animator.SetBool("Switch4", paramValue4);
    animator.SetBool("Switch5", paramValue5);
    animator.SetLayerWeight(layerIndex, layerWeight);
}

void AnimatorBoolSwitch::Start() {
    if (animator) ApplyTo(*animator);
}

Routine AnimatorBoolTimed::Start() {
    if (walker) {
        // Only this branch waits; without a walker the preset below is applied at once.
        co_await WaitForSeconds(0.2f);
        walker->slowB = walkerFlag;
        if (moveSpeed > 0) walker->currentSpeed = moveSpeed;
        if (jumpSpeed > 0) walker->jumpSpeed = jumpSpeed;
    }
    if (avatar) ApplyTo(*avatar->walker->animator);
}

void AnimatorTagTrigger::Entered() {
    // Left reads this flag again, so it must not change while the player is inside, or the other
    // mode's values would be put back.
    if (glideMode) {
        walker->fixedFall = true;
        walker->fixedFallSpeed = glideSpeed;
    } else {
        cameraRig->followSpeed = insideFollowRate;
        walker->gravityFactor = insideGravityScale;
        walker->jumpEnabled = 0;
    }
    walker->animator->SetBool(zoneParameter, true);
}

void AnimatorTagTrigger::Left() {
    if (glideMode) {
        // The fall speed stays as it was set; entering again writes it anew.
        walker->fixedFall = false;
    } else {
        cameraRig->followSpeed = outsideFollowRate;
        walker->gravityFactor = outsideGravityScale;
        walker->jumpEnabled = 1;
    }
    walker->animator->SetBool(zoneParameter, false);
}

void AnimatorTagTrigger2::Entered() {
    // Kept so that Left clears the flag on the same animator, even if the walker has switched to
    // another since. Left relies on this having run.
    animator = walker->animator;
    animator->SetBool(secondZoneParameter, true);
}

void AnimatorTagTrigger2::Left() { animator->SetBool(secondZoneParameter, false); }

}  // namespace orvenfold
