#include "game/player/cameras/follow_camera_rig.h"

#include "engine/ui/controls/slider.h"
#include "game/player/avatar/player_avatar_controller.h"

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
    MoveAfterTarget();
    TurnByStick(pitchSign, yawSign * turnFactor);
    ClampTurn(pitchOffset);
    SuitPitchToActionMode();
    AlignIfAsked();
}

void FollowCameraRig::MoveAfterTarget() {
    const float share = followSpeed * Time::deltaTime();
    const Vector3 from = transform()->position(), to = target->position();
    const float height = Mathf::Lerp(from.y, to.y + baseHeight + heightOffset, share);
    const bool easesSideways = smoothFollow && !avatar->flying && !smoothBlock;
    transform()->SetPosition((easesSideways ? Vector3::Lerp(from, to, share) : to).WithY(height));
}

void FollowCameraRig::SuitPitchToActionMode() {
    const std::string& mode = avatar->actionMode;
    if (autoPitch && !autoPitchBlockA && !autoPitchBlockB && (mode == meleeMode || mode == itemMode)) {
        angleLimits.x = static_cast<float>(levelPitchLimit);
        const float from = pitch() < nearlyLevelPitch ? justRaisedPitch : pitch();
        SetPitch(from + Mathf::DeltaAngle(from, restingPitch) * autoPitchRate);
    }
    if (mode == rangedMode || avatar->belowLowHeight) angleLimits.x = static_cast<float>(steepPitchLimit);
}

REGISTER(FollowCameraRig)

}  // namespace orvenfold
