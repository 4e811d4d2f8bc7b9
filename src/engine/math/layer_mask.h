#pragma once

#include <string_view>

namespace orvenfold {

/// A set of the 32 layers, one bit each.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int value) : value(value) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1) != 0; }

    /// The number of the project's layer of that name, or -1.
    static int NameToLayer(std::string_view name);
};

}  // namespace orvenfold
