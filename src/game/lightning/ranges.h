#pragma once

#include "engine/core/reflect.h"
#include "engine/math/random.h"

namespace orvenfold {

/// The two ends of a random number. Nothing checks their order.
struct FloatRange {
    float Minimum = 0;
    float Maximum = 0;

    float spread() const { return Maximum - Minimum; }
    /// From the engine's generator, both ends included.
    float Draw() const { return Random::Range(Minimum, Maximum); }

    RECORD(FloatRange, Minimum, Maximum)
};

/// The two ends of a random count. Each setting says whether its maximum can be drawn.
struct IntRange {
    int Minimum = 0;
    int Maximum = 0;

    RECORD(IntRange, Minimum, Maximum)
};

}  // namespace orvenfold
