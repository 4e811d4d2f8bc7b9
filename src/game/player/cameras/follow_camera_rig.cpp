/*
 * Carries the camera rig along with the avatar in one fixed order of steps a frame: move, turn by
 * the stick, clamp, then ease the pitch to suit the action mode. The mode step runs after the
 * clamp, so the limit it leaves in `angleLimits` binds the turn from the next frame on. The slider
 * and height calls only change fields that this step reads later.
 */
#include "game/player/cameras/follow_camera_rig.h"

#include "engine/ui/controls/slider.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {
namespace {

constexpr float lowestHeightOffset = -2, highestHeightOffset = 32;

// Degrees. A pitch that is nearly level starts its way to rest from just above the horizon.
constexpr float restingPitch = 336;
constexpr float nearlyLevelPitch = 6;
constexpr float justRaisedPitch = 358;

}  // namespace

void FollowCameraRig::ApplySpeedSlider() {
    turnFactor = speedSlider->value();
    sliderLinkedComponent.Set(speedSlider->value());
}

void FollowCameraRig::AdjustHeightOffset(float delta) {
    heightOffset = Mathf::Clamp(heightOffset + delta, lowestHeightOffset, highestHeightOffset);
}

void FollowCameraRig::FollowStep() {
    Transform& rig = *ownTransform;
    MoveAfterTarget(rig);
    TurnByStick(rig, pitchSign, yawSign * turnFactor);
    ClampTurn(rig, pitchOffset);
    SuitPitchToActionMode(rig);
    AlignIfAsked(rig);
}

void FollowCameraRig::MoveAfterTarget(Transform& rig) {
    const float share = followSpeed * Time::deltaTime();
    const Vector3 from = rig.position(), to = target->position();
    // Height is eased in every case, while the sideways part may snap to the target. With
    // `followSpeed` 2 and a frame of 0.02 s, the share is 0.04 of the gap.
    const float height = Mathf::Lerp(from.y, to.y + baseHeight + heightOffset, share);
    const bool easesSideways = smoothFollow && !avatar->flying && !smoothBlock;
    rig.SetPosition((easesSideways ? Vector3::Lerp(from, to, share) : to).WithY(height));
}

void FollowCameraRig::SuitPitchToActionMode(Transform& rig) {
    const std::string& mode = avatar->actionMode;
    if (autoPitch && !autoPitchBlockA && !autoPitchBlockB && (mode == meleeMode || mode == itemMode)) {
        angleLimits.x = static_cast<float>(levelPitchLimit);
        // From a pitch of 20 the short way to 336 is -44 degrees, so a rate of 0.04 gives 18.24.
        // From 5 it starts at 358 and gives 357.12.
        const float from = Pitch(rig) < nearlyLevelPitch ? justRaisedPitch : Pitch(rig);
        // The short way round: a rig pitched down would otherwise be pushed on down, past the limit just set.
        SetPitch(rig, from + Mathf::DeltaAngle(from, restingPitch) * autoPitchRate);
    }
    // Comes last so that being low down overrides the level limit even in the melee and item
    // modes. When neither block applies, the limit set earlier stays.
    if (mode == rangedMode || avatar->belowLowHeight) angleLimits.x = static_cast<float>(steepPitchLimit);
}

REGISTER(FollowCameraRig)

}  // namespace orvenfold
