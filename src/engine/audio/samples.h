#pragma once

#include <cstdint>
#include <vector>

namespace orvenfold {

/// A stretch of sound as the device takes it.
struct Samples {
    int rate = 0;                      // frames a second
    int channels = 1;                  // 1 or 2
    std::vector<std::int16_t> values;  // the channels of a frame lie together

    float seconds() const { return static_cast<float>(values.size()) / static_cast<float>(rate * channels); }
};

}  // namespace orvenfold
