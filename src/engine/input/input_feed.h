#pragma once

#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector3.h"

namespace orvenfold {

/// Tells one finger from another on the feeding side: any number. It is not the finger id that the game sees.
using Finger = long long;

/// Where input comes from: the window, scripts and tests all report here, and `Input` shows it from the next frame on.
///
/// Nothing is lost to a slow frame. A finger or key that goes down and up between two frames is down in the first and
/// up in the second, and a finger always begins where it landed.
class InputFeed {
public:
    /// Positions are pixels from the screen's bottom left.
    static void FingerDown(Finger finger, Vector2 position);
    static void FingerMove(Finger finger, Vector2 position);
    static void FingerUp(Finger finger);
    /// The system took the finger away, as when the window loses the focus.
    static void FingerCancel(Finger finger);

    /// The mouse moved with no finger down.
    static void Hover(Vector2 position);
    /// The locked mouse moved: the mouse axes follow and the pointer stays.
    static void TurnMouse(Vector2 delta);
    /// Notches of the wheel, away from the player positive, which the mouse axes take as z.
    static void Scroll(float notches);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    /// Whether the next frame will show the key down, for those who turn keys into other input.
    static bool WillBeDown(KeyCode key);
    static void Type(std::string_view text);

    static void SetAcceleration(Vector3 acceleration);
};

}  // namespace orvenfold
