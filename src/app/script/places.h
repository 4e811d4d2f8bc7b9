#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace orvenfold {

class GameObject;
class Words;

/// The first object with this name or end of a path ("Options/Back"), an active one if there is any.
Ref<GameObject> FindObject(std::string_view nameOrPath);

/// Somewhere on the screen that a finger can go.
struct Place {
    std::string name;
    /// In pixels; nothing while it is not on the screen.
    std::function<std::optional<Vector2>()> find;

    /// Reads `X Y` in fractions of the screen, a control's name or caption, `NAME at FRACTION` on a slider, or
    /// `world NAME` for where the main camera shows an object.
    static Place Read(Words& words);
};

}  // namespace orvenfold
