#pragma once

#include <optional>

#include "engine/core/reflect.h"
#include "engine/math/color.h"

namespace orvenfold {

/// The trim of a filled rectangle: what makes a plate, a pill, a disc or a ring of it without a texture.
struct Panel {
    float cornerRadius = 0;  // half the shorter side at most, so a large one gives a pill or a disc
    float borderWidth = 0;
    Color borderColor{1, 1, 1, 0.3f};
    std::optional<Color> bottomColor;  // the fill turns to it from top to bottom
    float dropShadow = 0;              // how far a soft shadow reaches

    RECORD(Panel, cornerRadius, borderWidth, borderColor, bottomColor, dropShadow)
};

}  // namespace orvenfold
