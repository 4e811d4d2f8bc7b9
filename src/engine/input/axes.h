#pragma once

#include <map>
#include <string>

#include "engine/core/list.h"
#include "engine/core/reflect.h"
#include "engine/input/key_code.h"
#include "engine/math/vector3.h"

namespace orvenfold {

class Keyboard;

enum class AxisSource { Keys, MouseX, MouseY, Wheel };

/// A named axis. One of keys is a button too, which is held while any of its keys is.
struct Axis {
    AxisSource source = AxisSource::Keys;
    List<KeyCode> positive, negative;
    float sensitivity = 3;  // units a second towards a held key; for the mouse, units a pixel or a notch
    float gravity = 3;      // units a second back to 0

    float raw = 0, value = 0;
    bool held = false, wasHeld = false;

    /// `mouse` is this frame's movement, with the wheel as z.
    void BeginFrame(const Keyboard& keyboard, Vector3 mouse);
    void Reset();

    RECORD(Axis, source, positive, negative, sensitivity, gravity)
};

/// The project's axes.
struct Axes {
    std::map<std::string, Axis, std::less<>> axes;

    /// An unknown name is a script error.
    const Axis& Named(std::string_view name) const;

    RECORD(Axes, axes)
};

}  // namespace orvenfold
