/*
 * Runs a storm demo's controls once a frame: number keys reach the storm and the clouds, WASD
 * moves the main camera, the mouse turns this object, and function keys set the quality. Start has
 * to come before the first Look, because each rotation is rebuilt from the one saved there. Update
 * also keeps a smoothed frame time, which OnGUI turns into text about once a second. The second
 * component leaves its mouse look to shared helpers.
 */
#include "game/lightning/demos/storm_demo_camera.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/immediate/gui.h"
#include "game/common/input_names.h"
#include "game/lightning/lightning_storm.h"
#include "game/player/cameras/orbit_cameras.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {
namespace {

constexpr float hurriedPlayback = 50;
constexpr float frameTimeSmoothing = 0.1f;

constexpr std::pair<KeyCode, Vector3> flightKeys[] = {{KeyCode::W, Vector3::forward},
                                                      {KeyCode::S, Vector3::back},
                                                      {KeyCode::A, Vector3::left},
                                                      {KeyCode::D, Vector3::right}};
constexpr std::array qualityKeys{KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4, KeyCode::F5, KeyCode::F6};

void ChooseQualityByKeys() {
    // The search stops at the first match, so of two keys pressed in one frame the lower wins. The
    // position is the level: F1 gives 0, F6 gives 5.
    const auto pressed = std::ranges::find_if(qualityKeys, [](KeyCode key) { return Input::GetKeyDown(key); });
    if (pressed != qualityKeys.end()) QualitySettings::SetQualityLevel(static_cast<int>(pressed - qualityKeys.begin()));
}

}  // namespace

REGISTER(StormDemoCamera, MouseLookRotator2)

void StormDemoCamera::Start() {
    originalRotation = transform()->localRotation();
    if (particles) particles->playbackSpeed = hurriedPlayback;
}

void StormDemoCamera::Update() {
    if (storm) StrikeByKeys();
    Fly();
    if (mouseLookEnabled) Look();
    ChooseQualityByKeys();
    // Each frame closes a tenth of the gap. From 0, steady frames of 20 ms give 2 ms, then 3.8 ms,
    // so the readout climbs at first.
    smoothedFrameTime += (Time::deltaTime() - smoothedFrameTime) * frameTimeSmoothing;
    LeaveOnEscape();
}

void StormDemoCamera::StrikeByKeys() const {
    if (Input::GetKeyDown(KeyCode::Alpha1)) {
        storm->CallNormalLightning();
    } else if (Input::GetKeyDown(KeyCode::Alpha2)) {
        storm->CallIntenseLightning();
    } else if (Input::GetKeyDown(KeyCode::Alpha3) && particles) {
        particles->playbackSpeed = particles->playbackSpeed == 1 ? hurriedPlayback : 1;
    }
}

void StormDemoCamera::Fly() const {
    for (const auto& [key, direction] : flightKeys) {
        if (Input::GetKey(key)) Camera::main()->transform()->Translate(direction * (moveSpeed * Time::deltaTime()));
    }
}

void StormDemoCamera::Look() {
    // Starting from the saved rotation and the summed angles, not from the current rotation, keeps
    // rounding errors from piling up and lets the limits bound the whole turn.
    Quaternion rotation = originalRotation;
    if (lookAxes == DirectMouseLook::bothAxes || lookAxes == DirectMouseLook::horizontalOnly) {
        yawAngle = ClampAngleRange(yawAngle + Input::GetAxis(mouseXAxisName) * yawSensitivity, yawMin, yawMax);
        rotation *= Quaternion::AngleAxis(yawAngle, Vector3::up);
    }
    if (lookAxes != DirectMouseLook::horizontalOnly) {
        pitchAngle =
            ClampAngleRange(pitchAngle + Input::GetAxis(mouseYAxisName) * pitchSensitivity, pitchMin, pitchMax);
        // Multiplied after the yaw, so the pitch tilts about the right axis as the yaw has already
        // turned it.
        rotation *= Quaternion::AngleAxis(-pitchAngle, Vector3::right);
    }
    transform()->SetLocalRotation(rotation);
}

void StormDemoCamera::OnGUI() {
    // The GUI may call this for several events in a frame; the label timer must add the frame's
    // time only once.
    if (GUIEvent::current().type != EventType::Repaint) return;
    RenewLabel();
    GUIStyle style;
    style.fontSize = Screen::height() / 25;
    const int labelHeight = Screen::height() / 50;  // in whole pixels
    GUI::Label({10, Screen::size().y - 50, Screen::size().x, static_cast<float>(labelHeight)}, labelText, style);
}

void StormDemoCamera::RenewLabel() {
    labelTimer += Time::deltaTime();
    if (labelTimer <= 1) return;
    // Keeps the remainder: 1.016 leaves 0.016, so renewals don't drift later.
    labelTimer -= 1;
    labelText = Format("{:.1f} ms ({:.0f} fps)", smoothedFrameTime * 1000, 1 / smoothedFrameTime);
}

void MouseLookRotator2::Start() { FreezeBodyRotation(*this); }

void MouseLookRotator2::Update() {
    LookWithMouse(*transform(), lookAxes, {yawSensitivity, pitchSensitivity}, pitchMin, pitchMax, pitchAngle);
}

}  // namespace orvenfold
