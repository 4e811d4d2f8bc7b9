/*
 * Collects reports of input and answers the game's questions from the state of the current frame.
 * Fingers and keys queue up in the touch screen and the keyboard, while pointer, wheel and tilt
 * gather in `next`. Once a frame, in the input stage, `Devices::BeginFrame` turns all of these
 * into the current state and then updates the axes from it. Queries and reports share the one
 * global `Devices`.
 */
#include "engine/input/input.h"

#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/core/text.h"
#include "engine/input/axes.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_screen.h"

namespace orvenfold {
namespace {

/// What the mouse and the accelerometer show in one frame.
struct Readings {
    // Empty until a touch or the mouse first gives a position.
    std::optional<Vector2> pointer;
    Vector2 pointerMovement;
    float wheel = 0;
    Vector3 acceleration;
};

struct Devices {
    TouchScreen screen;
    Keyboard keyboard;
    Readings now, next;

    Devices() {
        Global<Stages>().Schedule(Stage::Input, [this] { BeginFrame(); });
    }

    void BeginFrame() {
        screen.BeginFrame();
        // The touch screen has to go first, because its touches decide this argument. A lifted
        // touch is still listed but no longer counts, so the button is let go in the very frame in
        // which the last finger ends.
        keyboard.BeginFrame(!std::ranges::all_of(screen.touches().items(), &Touch::lifted));
        now = next;
        if (!screen.touches().empty()) FollowTouches();
        // Movement and wheel start again from 0, while pointer and tilt hold until something new
        // is reported. This comes after `FollowTouches`, so that the pointer stays where the
        // fingers left it.
        next = {.pointer = now.pointer, .acceleration = now.acceleration};
        for (auto& [name, axis] : Global<Axes>().axes) {
            axis.BeginFrame(keyboard, {now.pointerMovement.x, now.pointerMovement.y, now.wheel});
        }
    }

    // Needs at least one touch, as it divides by their number.
    void FollowTouches() {
        const float count = static_cast<float>(screen.touches().size());
        Vector2 sum;
        for (const Touch& touch : screen.touches()) {
            sum += touch.position;
            // The mean of the movements, not the movement of the mean: when a second finger lands
            // at x = 300 beside a resting one at 100, the pointer jumps to 200 but the mouse axes
            // see no movement.
            now.pointerMovement += touch.deltaPosition / count;
        }
        now.pointer = sum / count;
    }
};

START_WITH_RUNTIME(Devices)

Devices& devices() { return Global<Devices>(); }
const Axis& AxisNamed(std::string_view name) { return Global<Axes>().Named(name); }

KeyCode MouseButton(int button) {
    if (button < 0 || button > 2) throw ArgumentError(Format("there is no mouse button {}", button));
    // Relies on the mouse buttons having consecutive codes: button 2 is 323 + 2, `Mouse2`.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

const List<Touch>& Input::touches() { return devices().screen.touches(); }
int Input::touchCount() { return touches().size(); }
Touch Input::GetTouch(int index) { return touches()[index]; }

Vector3 Input::mousePosition() {
    const Vector2 pointer = devices().now.pointer.value_or(Vector2::zero);
    return {pointer.x, pointer.y, 0};
}

bool Input::GetMouseButton(int button) { return GetKey(MouseButton(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButton(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButton(button)); }

bool Input::GetKey(KeyCode key) { return devices().keyboard.IsDown(key); }
// Compares two frames' states and uses nothing up, so every caller in the frame gets the same
// answer.
bool Input::GetKeyDown(KeyCode key) { return GetKey(key) && !devices().keyboard.WasDown(key); }
bool Input::GetKeyUp(KeyCode key) { return !GetKey(key) && devices().keyboard.WasDown(key); }
bool Input::GetKey(std::string_view name) { return GetKey(KeyNamed(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyNamed(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyNamed(name)); }
std::span<const KeyCode> Input::keysDown() { return devices().keyboard.pressed(); }
const std::string& Input::inputString() { return devices().keyboard.typed(); }

float Input::GetAxis(std::string_view name) { return AxisNamed(name).value; }
float Input::GetAxisRaw(std::string_view name) { return AxisNamed(name).raw; }
bool Input::GetButton(std::string_view name) { return AxisNamed(name).held; }
// On an axis with several keys, a second key pressed while the first is held is no new press, as
// `wasHeld` is already true.
bool Input::GetButtonDown(std::string_view name) { return GetButton(name) && !AxisNamed(name).wasHeld; }
bool Input::GetButtonUp(std::string_view name) { return !GetButton(name) && AxisNamed(name).wasHeld; }

void Input::ResetInputAxes() {
    // Only the axes are cleared. `GetKey` and `GetMouseButton` still show what is held, and the
    // next frame works the axes out anew from the keyboard.
    for (auto& [name, axis] : Global<Axes>().axes) axis.Reset();
}

Vector3 Input::acceleration() { return devices().now.acceleration; }

void InputFeed::FingerDown(Finger finger, Vector2 position) {
    devices().screen.Report(finger, TouchPhase::Began, position);
}

void InputFeed::FingerMove(Finger finger, Vector2 position) {
    devices().screen.Report(finger, TouchPhase::Moved, position);
}

void InputFeed::FingerUp(Finger finger) { devices().screen.Report(finger, TouchPhase::Ended); }
void InputFeed::FingerCancel(Finger finger) { devices().screen.Report(finger, TouchPhase::Canceled); }

void InputFeed::Hover(Vector2 position) {
    // While fingers are down the pointer is theirs.
    if (!Input::touches().empty()) return;
    Readings& next = devices().next;
    // The first position ever reported counts as no movement. Several reports in one frame add up:
    // from x = 10 to 14 and back to 11 gives 4 - 3 = 1.
    next.pointerMovement += position - next.pointer.value_or(position);
    next.pointer = position;
}

void InputFeed::TurnMouse(Vector2 delta) { devices().next.pointerMovement += delta; }
void InputFeed::Scroll(float notches) { devices().next.wheel += notches; }

void InputFeed::KeyDown(KeyCode key) { devices().keyboard.Report(key, true); }
void InputFeed::KeyUp(KeyCode key) { devices().keyboard.Report(key, false); }
bool InputFeed::WillBeDown(KeyCode key) { return devices().keyboard.WillBeDown(key); }
void InputFeed::Type(std::string_view text) { devices().keyboard.Type(text); }

void InputFeed::SetAcceleration(Vector3 acceleration) { devices().next.acceleration = acceleration; }

}  // namespace orvenfold
