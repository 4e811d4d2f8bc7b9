/*
 * Turns SDL's events into calls to `InputFeed`. `Poll` first brings SDL's mouse mode in line with
 * the cursor lock, then handles the waiting events one by one, and last derives the tilt from the
 * keys. Mouse and touch positions both become fractions of the window and then pixels of the
 * picture, so the two kinds of finger share one space. `mouseFinger_` holds a position only while
 * the left button's finger is down, and `secondFingerDown_` remembers what the feed was last told.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

// The system numbers real fingers from 0 up.
constexpr Finger mouseFinger = -1;
constexpr Finger secondFinger = -2;

constexpr float tiltOfOneKey = 0.5f;  // g: thirty degrees

struct StandInKeys {
    KeyCode secondFinger{}, tiltLeft{}, tiltRight{}, tiltForward{}, tiltBack{};

    RECORD(StandInKeys, secondFinger, tiltLeft, tiltRight, tiltForward, tiltBack)
};

struct WindowSettings {
    StandInKeys standInKeys;

    RECORD(WindowSettings, standInKeys)
};

PROJECT_SETTINGS(WindowSettings)

KeyCode ToKeyCode(SDL_Keycode key) {
    using enum KeyCode;
    // SDL numbers the keys that type a plain character by that character, so the A key is 97 and
    // is taken over as it stands.
    if (key < 128) return static_cast<KeyCode>(key);
    // Both lists have to number these keys without a gap, as only the offset is carried over: F3
    // becomes `F1` + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(F1) + key - SDLK_F1);
    switch (key) {
        case SDLK_UP: return UpArrow;
        case SDLK_DOWN: return DownArrow;
        case SDLK_LEFT: return LeftArrow;
        case SDLK_RIGHT: return RightArrow;
        case SDLK_INSERT: return Insert;
        case SDLK_HOME: return Home;
        case SDLK_END: return End;
        case SDLK_PAGEUP: return PageUp;
        case SDLK_PAGEDOWN: return PageDown;
        case SDLK_KP_MINUS: return KeypadMinus;
        case SDLK_KP_PLUS: return KeypadPlus;
        case SDLK_KP_ENTER: return KeypadEnter;
        case SDLK_LSHIFT: return LeftShift;
        case SDLK_RSHIFT: return RightShift;
        case SDLK_LCTRL: return LeftControl;
        case SDLK_RCTRL: return RightControl;
        case SDLK_LALT: return LeftAlt;
        case SDLK_RALT: return RightAlt;
        default: return None;
    }
}

void ReportKey(KeyCode key, bool down) { down ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key); }

/// From fractions of the window, y down. A finger that is dragged out of the window stays on its edge.
Vector2 FractionsToScreen(float x, float y) {
    const Vector2 size = Screen::size();
    // The last pixel is one less than the size. In a picture of 960 x 540, the window's top right
    // corner (1, 0) flips to (960, 540) and is held to (959, 539).
    return Vector2::Max(Vector2::zero, Vector2::Min(Vector2::Scale({x, 1 - y}, size), size - Vector2::one));
}

Vector3 TiltByKeys() {
    const StandInKeys& keys = Global<WindowSettings>().standInKeys;
    const auto along = [](KeyCode positive, KeyCode negative) {
        // Holding both keys of an axis gives 1 - 1, which is no tilt.
        return static_cast<float>(InputFeed::WillBeDown(positive) - InputFeed::WillBeDown(negative)) * tiltOfOneKey;
    };
    const Vector2 tilt{along(keys.tiltRight, keys.tiltLeft), along(keys.tiltForward, keys.tiltBack)};
    // The z completes a vector of length one: one key gives (0.5, 0, -0.866), and a key on each
    // axis gives (0.5, 0.5, -0.707). The root needs a tilt no longer than 1, so `tiltOfOneKey`
    // must stay below about 0.707. With no tilt the whole vector is zero, not (0, 0, -1).
    return tilt == Vector2::zero ? Vector3::zero : Vector3(tilt.x, tilt.y, -Mathf::Sqrt(1 - tilt.sqrMagnitude()));
}

}  // namespace

void WindowInput::Poll() {
    // SDL is asked for its present mode, so the call is made only when the two differ.
    if (Screen::lockCursor() != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
        SDL_SetRelativeMouseMode(Screen::lockCursor() ? SDL_TRUE : SDL_FALSE);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
        // Checked after each event and not once at the end, so that a key pressed and released
        // within one batch still puts the finger down and lifts it again.
        UpdateSecondFinger();
    }
    InputFeed::SetAcceleration(TiltByKeys());
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_KEYDOWN:
        // SDL repeats a held key as further `SDL_KEYDOWN` events, and these are passed on too.
        case SDL_KEYUP: return ReportKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_MOUSEMOTION: return HandleMouseMotion(event);
        case SDL_MOUSEWHEEL: return InputFeed::Scroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        // The button's release may never arrive once the focus is gone, so the mouse's finger is
        // cancelled here. `Poll` then finds `mouseFinger_` empty and lifts the second finger as
        // well.
        case SDL_WINDOWEVENT:
            // SDL lets go of the keys by itself.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(mouseFinger_, {})) {
                InputFeed::FingerCancel(mouseFinger);
            }
    }
}

void WindowInput::HandleMouseButton(const SDL_Event& event) {
    if (event.button.which == SDL_TOUCH_MOUSEID) return;  // the echo of a real finger
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_RIGHT) ReportKey(KeyCode::Mouse1, down);
    if (event.button.button == SDL_BUTTON_MIDDLE) ReportKey(KeyCode::Mouse2, down);
    if (event.button.button != SDL_BUTTON_LEFT) return;

    if (down) {
        // `emplace` returns the stored position, so the feed gets the same one that the second
        // finger is mirrored from.
        InputFeed::FingerDown(mouseFinger, mouseFinger_.emplace(ToScreen(event.button.x, event.button.y)));
    } else if (std::exchange(mouseFinger_, {})) {
        // A release without a finger on record, such as one that follows a lost focus, is not
        // reported.
        InputFeed::FingerUp(mouseFinger);
    }
}

void WindowInput::HandleMouseMotion(const SDL_Event& event) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 position = ToScreen(event.motion.x, event.motion.y);
    if (Screen::lockCursor()) {
        // Only the movement counts while the cursor is locked, so a finger that is down stays
        // where it was. SDL's y runs down, hence the sign.
        InputFeed::TurnMouse({static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
    } else if (mouseFinger_) {
        InputFeed::FingerMove(mouseFinger, *mouseFinger_ = position);
        // Mirrored about the middle: in a picture of 960 x 540, a mouse at (100, 50) puts the
        // second finger at (860, 490).
        if (secondFingerDown_) InputFeed::FingerMove(secondFinger, Screen::size() - position);
    } else {
        InputFeed::Hover(position);
    }
}

// Skips the touches that SDL makes up from the mouse, since `HandleMouseButton` and
// `HandleMouseMotion` report the mouse already.
void WindowInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad's fingers move the mouse and are not on the screen.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Vector2 position = FractionsToScreen(finger.x, finger.y);
    if (event.type == SDL_FINGERDOWN) return InputFeed::FingerDown(finger.fingerId, position);
    // A lift carries a position too, so the finger is moved there before it goes up.
    InputFeed::FingerMove(finger.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(finger.fingerId);
}

void WindowInput::UpdateSecondFinger() {
    const bool wanted = mouseFinger_ && InputFeed::WillBeDown(Global<WindowSettings>().standInKeys.secondFinger);
    // `exchange` stores the new state and returns the old one, so the feed hears of changes only.
    // `HandleMouseMotion` takes care of moves in between.
    if (wanted == std::exchange(secondFingerDown_, wanted)) return;
    if (wanted) return InputFeed::FingerDown(secondFinger, Screen::size() - *mouseFinger_);
    InputFeed::FingerUp(secondFinger);
}

Vector2 WindowInput::ToScreen(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // Fractions take out the stretch between window and picture: x = 480 in a window 1920 wide is
    // 0.25, which is 240 in a picture 960 wide.
    return FractionsToScreen(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

}  // namespace orvenfold
