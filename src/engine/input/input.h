#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector3.h"

namespace orvenfold {

/// What the player is doing, as a snapshot that holds for one whole frame.
///
/// Axes and buttons are defined in the project's settings. An unknown axis, button or key name is a script error.
class Input {
public:
    /// In the order in which they landed. A touch that has ended is listed once more.
    static const List<Touch>& touches();
    static int touchCount();
    static Touch GetTouch(int index);

    /// The mean of the touches; without any, where the pointer last was. z is 0.
    static Vector3 mousePosition();
    /// Any touch counts as button 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    /// The keys that went down in this frame, in order and without the mouse buttons.
    static std::span<const KeyCode> keysDown();
    /// What was typed in this frame, as UTF-8, with '\b' for backspace and '\n' for return.
    static const std::string& inputString();

    /// -1 to 1 and smoothed for an axis of keys; this frame's movement for an axis of the mouse.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    /// Every axis reads 0 and every button is up for the rest of this frame, and smoothing starts anew.
    static void ResetInputAxes();

    /// Gravity as the device feels it, in g: (0, 0, -1) when it lies on its back. Zero while nothing reports a tilt.
    static Vector3 acceleration();
};

}  // namespace orvenfold
