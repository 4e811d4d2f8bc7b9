/*
 * Switches the picture, sound, controls and camera between two states as this object's height
 * crosses the water surface. Update compares the height with the `underwater` flag and calls
 * goUnderWater or surface on a change, not in each frame. The two mirror each other: what the dive
 * saves, namely the fog effect's strength and the fog density, the way up puts back. The fog
 * colour comes from the capture made at the start, and other settings return to fixed values.
 */
#include "game/environment/underwater_view.h"

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/environment/environment_settings_panel.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "kits/global_fog.h"

namespace orvenfold {
namespace {

constexpr float surfaceFarClip = 1600;  // metres
/// The camera's effect that is on only under water. Anything but a behaviour of that name stops the change there.
constexpr std::string_view underwaterEffectName = "UnderwaterRipple";

}  // namespace

REGISTER(UnderwaterView)

void UnderwaterView::Start() {
    captureSurfaceFog();
    camera_ = GetComponent<Camera>();
    camera_->backgroundColor = underwaterColour;
}

void UnderwaterView::Update() {
    const float height = transform()->position().y;
    // A height exactly at the surface counts as above water, so the two tests cannot both hold.
    if (height < surfaceHeight && !underwater) {
        goUnderWater();
    } else if (height >= surfaceHeight && underwater) {
        surface();
    }
}

void UnderwaterView::captureSurfaceFog() {
    aboveWaterFogColour = RenderSettings::fogColor();
    aboveWaterFogDensity = RenderSettings::fogDensity();
}

void UnderwaterView::goUnderWater() {
    // Leaves before `underwater` is set, so Update tries again in each frame until the object is
    // active or the camera has risen.
    if (!activationObject->activeInHierarchy()) return;
    underwaterSound->Play();
    // Has to be read before the next line sets the strength to 0, as surface() gives this value
    // back.
    savedFogEffectStrength = environmentPanel->globalFog->heightFogDensity;
    environmentPanel->setFogEffectStrength(0);
    camera_->clearFlags = CameraClearFlags::SolidColor;
    underwater = true;
    underwaterObject3->SetActive(true);
    surfaceObject1->SetActive(false);
    if (!optionsMenu->twoWayOption) {
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor(underwaterColour);
        // Taken again at each dive, just before it is replaced, so that a density changed since
        // the start is the one that returns.
        aboveWaterFogDensity = RenderSettings::fogDensity();
        RenderSettings::SetFogDensity(underwaterFogDensity);
    }
    surfaceObject2->SetActive(false);
    underwaterObject1->SetActive(true);
    sun->color = underwaterColour;
    sun->SetEnabled(false);
    underwaterObject2->SetActive(true);
    camera_->farClipPlane = static_cast<float>(underwaterFarClip);
    ShowControls(false);
    ShowEffect(true);
    LimitCameraRig(true);
}

void UnderwaterView::surface() {
    if (!activationObject->activeInHierarchy()) return;
    underwaterSound->Stop();
    environmentPanel->setFogEffectStrength(savedFogEffectStrength);
    LimitCameraRig(false);
    camera_->clearFlags = CameraClearFlags::Skybox;
    underwater = false;
    underwaterObject3->SetActive(false);
    surfaceObject1->SetActive(true);
    if (!optionsMenu->twoWayOption) {
        RenderSettings::SetFog(optionsMenu->fogEnabled);
        RenderSettings::SetFogColor(aboveWaterFogColour);
        RenderSettings::SetFogDensity(aboveWaterFogDensity);
    }
    surfaceObject2->SetActive(true);
    underwaterObject1->SetActive(false);
    ShowEffect(false);
    // The sun comes back white and switched on, whatever it was before the dive; nothing was saved
    // for it.
    sun->color = Color::white;
    sun->SetEnabled(true);
    underwaterObject2->SetActive(false);
    camera_->farClipPlane = surfaceFarClip;
    // The dive hides the controls without a condition, but they come back only if the main HUD is
    // not hidden.
    if (!avatarController->mainHudHidden) ShowControls(true);
}

void UnderwaterView::ShowControls(bool shown) {
    controlObject1->SetActive(shown);
    controlObject2->SetActive(shown);
}

void UnderwaterView::ShowEffect(bool shown) { GetComponent(underwaterEffectName).As<Behaviour>()->SetEnabled(shown); }

void UnderwaterView::LimitCameraRig(bool diving) {
    cameraRig->autoPitchBlockB = diving;
    cameraRig->autoPitch = !diving;
    // Both pairs of numbers are fixed, so a limit or multiplier set elsewhere is lost after one
    // dive.
    cameraRig->angleLimits.x = diving ? 80 : 45;
    cameraRig->turnMultipliers.y = diving ? 40 : 80;
}

}  // namespace orvenfold
