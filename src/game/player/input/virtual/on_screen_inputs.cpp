/*
 * Feeds named virtual axes, buttons and pointer coordinates from canvas controls and from the
 * device's tilt. Most controls that own an axis register it when enabled and give it up when
 * disabled, and in between they write values through the shared pointer they kept. The forwarder
 * and the scrollbar feeder own nothing and write by name through `VirtualInputManager`. The drag
 * pad and the tilt input work in `Update`, while the stick and the axis button act only on pointer
 * events.
 */
#include "game/player/input/virtual/on_screen_inputs.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas/graphic.h"
#include "game/player/input/virtual/virtual_input_manager.h"

namespace orvenfold {

REGISTER(AxisPairControl, OnScreenStick, TouchDragPad, TouchAxisButton, PointerButtonForwarder, ScrollbarAxisFeeder,
         TouchControlsSwitch, TiltAxisInput, LevelResetButton)

namespace {

constexpr std::string_view resetButtonName = "Reset";

// The manager and the caller share the axis: the manager finds it by name, and the caller writes
// to it directly.
Shared<VirtualAxisState> RegisterAxis(const std::string& name) {
    Shared<VirtualAxisState> axis = MakeShared<VirtualAxisState>(name);
    VirtualInputManager::AddAxis(axis);
    return axis;
}

}  // namespace

void AxisPairControl::CreateAxes() {
    // These flags guard the axis pointers from here on. An axis that is not in use is not
    // registered, so its pointer must not be followed.
    horizontalInUse = activeAxes == StickAxes::BothAxes || activeAxes == StickAxes::HorizontalOnly;
    verticalInUse = activeAxes == StickAxes::BothAxes || activeAxes == StickAxes::VerticalOnly;
    if (horizontalInUse) horizontalAxis = RegisterAxis(horizontalName);
    if (verticalInUse) verticalAxis = RegisterAxis(verticalName);
}

void AxisPairControl::SetAxes(Vector2 values) const {
    if (horizontalInUse) horizontalAxis->SetValue(values.x);
    if (verticalInUse) verticalAxis->SetValue(values.y);
}

void OnScreenStick::OnEnable() {
    // The rest is read afresh at each enable, and both the knob's reach and the axis values are
    // measured from it.
    startPosition = transform()->position();
    CreateAxes();
}

void OnScreenStick::OnDisable() {
    if (horizontalInUse) horizontalAxis->Unregister();
    if (verticalInUse) verticalAxis->Unregister();
}

// Each axis is clamped by itself, so the reach is a square. With a range of 100, a pointer 150
// right and 40 up puts the knob at (100, 40) and the axes at 1 and 0.4. An axis not in use adds no
// offset, which keeps the knob on one line.
void OnScreenStick::OnDrag(const PointerEventData& pointer) {
    const auto reach = [&](float from, float to) {
        return static_cast<float>(Mathf::Clamp(ToInt(to - from), -knobRange, knobRange));  // whole pixels
    };
    Vector3 offset;
    if (horizontalInUse) offset.x = reach(startPosition.x, pointer.position.x);
    if (verticalInUse) offset.y = reach(startPosition.y, pointer.position.y);
    const Vector3 knobPosition = startPosition + offset;
    transform()->SetPosition(knobPosition);
    UpdateAxes(knobPosition);
}

void OnScreenStick::OnPointerUp(const PointerEventData&) {
    transform()->SetPosition(startPosition);
    UpdateAxes(startPosition);
}

void OnScreenStick::UpdateAxes(Vector3 knobPosition) const {
    SetAxes(Vector2(knobPosition.x - startPosition.x, knobPosition.y - startPosition.y) /
            static_cast<float>(knobRange));
}

void TouchDragPad::OnEnable() {
    CreateAxes();
    image = GetComponent<Graphic>();
    center = image->transform()->position();
}

void TouchDragPad::OnDisable() {
    for (const std::string& name : {horizontalName, verticalName}) {
        // Asked first because a name this pad did not register may be absent.
        if (VirtualInputManager::HasAxis(name)) VirtualInputManager::RemoveAxis(name);
    }
}

void TouchDragPad::OnPointerDown(const PointerEventData& pointer) {
    dragging = true;
    pointerId = pointer.pointerId;
    // The pad's own centre, taken at enable, is kept for `FromPadCentre`; the other styles measure
    // from the press.
    if (dragStyle != DragStyle::FromPadCentre) center = pointer.position;
    // So that a new drag's first frame measures from where it landed, not from where the last one ended.
    if (dragStyle == DragStyle::FromLastFrame) previousTouch = pointer.position;
}

void TouchDragPad::Update() {
    if (!dragging) return;
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != pointerId) continue;
        // The centre becomes the last frame's touch while this frame's is stored for the next.
        // Going from (100, 100) to (103, 104) thus gives the direction (0.6, 0.8).
        if (dragStyle == DragStyle::FromLastFrame) center = std::exchange(previousTouch, touch.position);
        const Vector2 direction = (touch.position - center.xy()).normalized();
        // Normalised again after the gains, so they bend the direction without lengthening it:
        // (0.6, 0.8) with gains 2 and 1 becomes about (0.83, 0.55).
        SetAxes(Vector2::Scale(direction, {horizontalGain, verticalGain}).normalized());
    }
}

void TouchDragPad::OnPointerUp(const PointerEventData&) {
    dragging = false;
    pointerId = -1;
    SetAxes({0, 0});
}

void TouchAxisButton::OnEnable() {
    // The first button of a name registers the axis and later ones find it, so they step the same
    // value.
    axis = VirtualInputManager::HasAxis(drivenAxisName) ? VirtualInputManager::FindAxis(drivenAxisName)
                                                        : RegisterAxis(drivenAxisName);
}

void TouchAxisButton::OnDisable() { axis->Unregister(); }

void TouchAxisButton::StepToward(float value) const {
    // At the default speed and 60 frames a second, one press moves the axis by 3 / 60 = 0.05.
    axis->SetValue(Mathf::MoveTowards(axis->ReadValue(), value, moveSpeed * Time::deltaTime()));
}

void PointerButtonForwarder::OnButtonDown() { VirtualInputManager::PressButton(name); }
void PointerButtonForwarder::OnButtonUp() { VirtualInputManager::ReleaseButton(name); }
void PointerButtonForwarder::OnAxisPositive() { VirtualInputManager::SetAxisToPositive(name); }
void PointerButtonForwarder::OnAxisNeutral() { VirtualInputManager::SetAxisToZero(name); }
void PointerButtonForwarder::OnAxisNegative() { VirtualInputManager::SetAxisToNegative(name); }

void ScrollbarAxisFeeder::OnScrollbarValue(float value) {
    // A bar at 0.25 gives -0.5, and one in the middle gives 0.
    VirtualInputManager::SetAxisValue(drivenAxisName, value * 2 - 1);
}

void TouchControlsSwitch::RefreshControls() {
    // Deactivating a direct child hides all that lies below it, so there is no need to go deeper.
    for (const Ref<Transform>& child : transform()->children()) child->gameObject()->SetActive(false);
}

void TiltAxisInput::OnEnable() {
    if (mapping.kind == TiltTarget::VirtualAxis) tiltAxis = RegisterAxis(mapping.drivenAxisName);
}

void TiltAxisInput::OnDisable() {
    // Only a `VirtualAxis` mapping registers an axis, so for the pointer kinds there may be none
    // to give up.
    if (tiltAxis) tiltAxis->Unregister();
}

float TiltAxisInput::TiltAngle() const {
    const Vector3 down = Input::acceleration();
    // An all-zero reading has no direction to measure, so it counts as no tilt, without the
    // offset.
    if (down == Vector3::zero) return 0;
    switch (tiltMeasure) {
        // With gravity along -y the angle is 0; a reading of (0.5, -0.866, 0) gives a roll of
        // about 30 degrees.
        case TiltMeasure::Roll: return Mathf::Atan2(down.x, -down.y) * Mathf::Rad2Deg + angleOffset;
        case TiltMeasure::Pitch: return Mathf::Atan2(down.z, -down.y) * Mathf::Rad2Deg + angleOffset;
    }
    return 0;
}

void TiltAxisInput::Update() {
    // With the default 25 degrees, a tilt of 12.5 lies at 0.75 of the span and becomes 0.5.
    const float value = Mathf::InverseLerp(-maxTiltAngle, maxTiltAngle, TiltAngle()) * 2 - 1;
    const float pixels = value * Screen::width();  // the width, for y too
    switch (mapping.kind) {
        case TiltTarget::VirtualAxis: return tiltAxis->SetValue(value);
        case TiltTarget::PointerX: return VirtualInputManager::SetPointerX(pixels);
        case TiltTarget::PointerY: return VirtualInputManager::SetPointerY(pixels);
        case TiltTarget::PointerZ: return VirtualInputManager::SetPointerZ(pixels);
    }
}

// Loading the level that is already loaded starts it afresh.
void LevelResetButton::Update() {
    if (VirtualInputManager::GetButtonState(resetButtonName))
        Application::LoadLevelAsync(Application::loadedLevelName());
}

}  // namespace orvenfold
