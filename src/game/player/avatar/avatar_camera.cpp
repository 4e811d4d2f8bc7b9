/*
 * Switches between the normal view, a free camera built on the hover form, and an alternate
 * camera. Each switch also hands the rig one of two look presets. `alternateCameraOn` ties them
 * together: while it is set, requests for the normal preset are ignored, so leaving another mode
 * does not narrow the alternate view.
 */
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/movement/touch_move_controller.h"

namespace orvenfold {

namespace {

struct LookPreset {
    bool blocksAutoPitch;
    float pitchLimit;  // degrees
    float yawRate;     // degrees a second

    void GiveTo(FollowCameraRig& rig) const {
        rig.autoPitchBlockA = blocksAutoPitch;
        rig.angleLimits.x = pitchLimit;
        rig.turnMultipliers.y = yawRate;
    }
};

constexpr LookPreset wideLook{.blocksAutoPitch = true, .pitchLimit = 80, .yawRate = 40};
constexpr LookPreset normalLook{.blocksAutoPitch = false, .pitchLimit = 45, .yawRate = 80};

}  // namespace

void PlayerAvatarController::StartFreeCamera() {
    savedPosition = transform()->position();
    EnableCameraBoom();
    EnterHoverForm();
    // Comes after `EnterHoverForm`, so the model ends up hidden whatever entering the form did to
    // it.
    hoverModel->SetActive(false);
    freeCameraActive = true;
    WideLookPreset();
    flyController->touchSteering = false;
}

void PlayerAvatarController::EndFreeCamera() {
    // Puts the body back where the free camera began, before landing, so the walk resumes there
    // and not where the camera flew.
    avatarBody->transform()->SetPosition(savedPosition);
    LandAndWalk();
    FormHudDown();
    freeCameraActive = false;
    NormalLookPreset();
}

void PlayerAvatarController::ToggleAlternateCamera() { alternateCameraOn ? AlternateCameraOff() : AlternateCameraOn(); }

void PlayerAvatarController::AlternateCameraOn() {
    SetAlternateCamera(true);
    WideLookPreset();
}

void PlayerAvatarController::AlternateCameraOff() {
    // The flag must be cleared first, or `NormalLookPreset` would do nothing and the wide preset
    // would stay.
    SetAlternateCamera(false);
    NormalLookPreset();
}

void PlayerAvatarController::ReapplyAlternateCamera() {
    if (alternateCameraOn) SetAlternateCamera(true);
}

void PlayerAvatarController::SetAlternateCamera(bool on) {
    // The two are set to opposite states, so one is on and the other off after each call.
    alternateCameraA->SetEnabled(!on);
    alternateCameraB->SetEnabled(on);
    alternateCameraOn = on;
}

void PlayerAvatarController::WideLookPreset() { wideLook.GiveTo(*cameraRigBehaviour); }

void PlayerAvatarController::NormalLookPreset() {
    if (!alternateCameraOn) normalLook.GiveTo(*cameraRigBehaviour);
}

void PlayerAvatarController::EnableCameraBoom() { cameraBoom->SetEnabled(true); }

void PlayerAvatarController::DisableCameraBoom() {
    cameraBoom->SetEnabled(false);
    cameraBoom->transform()->SetLocalPosition(Vector3::zero);
}

}  // namespace orvenfold
