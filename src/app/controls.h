#pragma once

#include <optional>
#include <string>

#include "engine/core/list.h"
#include "engine/core/reflect.h"
#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace orvenfold {

/// Where the on-screen stick is and which keys push it.
struct StickControl {
    List<std::string> objects;  // names or paths; the first that is active is the stick
    std::optional<Vector2> at;  // where the finger lands, in fractions of the screen; unset, on the object's middle
    float reach = 0.1f;         // how far a full push moves the finger, in screen widths
    std::string moves;          // the object that the stick moves, for a script's `walk to`
    List<KeyCode> up, down, left, right;

    RECORD(StickControl, objects, at, reach, moves, up, down, left, right)
};

/// Keys that hold a finger on an on-screen button.
struct ButtonControl {
    List<KeyCode> keys;
    List<std::string> objects;  // names or paths; the first that is on the screen is pressed

    RECORD(ButtonControl, keys, objects)
};

/// How a keyboard plays a game that knows only fingers: the content file controls.yaml.
struct Controls {
    StickControl stick;
    List<ButtonControl> buttons;

    /// No controls when the content has no such file. Raises `ContentError`.
    static Controls Load();

    RECORD(Controls, stick, buttons)
};

}  // namespace orvenfold
