#pragma once

#include "engine/math/random.h"
#include "engine/platform/clock.h"

namespace orvenfold {

/// The source of a bolt's shape: a seed gives the same bolt on every machine.
class SeededRandom {
public:
    explicit SeededRandom(int seed = TickCount()) : generator_(seed) {}

    /// In [0, 1).
    float Next() { return static_cast<float>(generator_.NextBits() >> 8) * 0x1p-24f; }
    /// Both ends included; `least` when they are crossed.
    int NextBetween(int least, int most) {
        const double choices = Mathf::Max(1.0 + most - least, 1.0);
        return ToInt(least + std::floor(Next() * choices));
    }

private:
    RandomGenerator generator_;
};

}  // namespace orvenfold
