#include "engine/math/mathf.h"

#include <cstdint>

namespace orvenfold {
namespace {

/// A place on one axis of the noise lattice.
struct LatticeCoordinate {
    std::uint32_t cell;
    float fraction;
};

LatticeCoordinate Locate(float coordinate) {
    // From here on every float is a whole number, and one more lattice point is as good as another.
    constexpr float farthest = 1e18f;
    if (!(Mathf::Abs(coordinate) < farthest)) return {0, 0};
    auto cell = static_cast<std::int64_t>(coordinate);
    if (static_cast<float>(cell) > coordinate) --cell;
    return {static_cast<std::uint32_t>(cell), coordinate - static_cast<float>(cell)};
}

/// The height at (dx, dy) of the slope that belongs to a lattice point.
float Slope(std::uint32_t cellX, std::uint32_t cellY, float dx, float dy) {
    // Eight unit directions, none along an axis, so that a walk along a lattice line is never flat.
    constexpr float a = 0.92387953f, b = 0.38268343f;
    static constexpr float directions[8][2] = {{a, b}, {b, a}, {-b, a}, {-a, b}, {-a, -b}, {-b, -a}, {b, -a}, {a, -b}};
    std::uint32_t hash = cellX * 0x9E3779B1u + cellY * 0x85EBCA77u;
    hash = (hash ^ hash >> 16) * 0x7FEB352Du;
    hash = (hash ^ hash >> 15) * 0x846CA68Bu;
    const float* direction = directions[hash >> 29];
    return direction[0] * dx + direction[1] * dy;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    const auto [column, dx] = Locate(x);
    const auto [row, dy] = Locate(y);
    const float across = Fade(dx);
    const float below = LerpUnclamped(Slope(column, row, dx, dy), Slope(column + 1, row, dx - 1, dy), across);
    const float above =
        LerpUnclamped(Slope(column, row + 1, dx, dy - 1), Slope(column + 1, row + 1, dx - 1, dy - 1), across);
    // Unit slopes reach at most the square root of a half.
    return 0.5f + LerpUnclamped(below, above, Fade(dy)) * 0.70710678f;
}

}  // namespace orvenfold
