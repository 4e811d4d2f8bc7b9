/*
 * Shapes uniform draws into whole numbers, points and rotations, with each draw in its own
 * statement because their order fixes the results.
 */
#include "engine/math/random.h"

#include "engine/core/global.h"

namespace orvenfold {
namespace {

Vector2 OnUnitCircle(float turns) { return {Mathf::Cos(turns * 2 * Mathf::PI), Mathf::Sin(turns * 2 * Mathf::PI)}; }

}  // namespace

int RandomGenerator::IntRange(int from, int to) {
    if (from == to) return from;
    const std::int64_t span = std::int64_t{to} - from;
    // Scales 32 random bits by the span and keeps the high half, so the step stays below the span:
    // a span of 10 with bits 0x80000000 gives 5.
    const auto steps = static_cast<std::int64_t>(static_cast<std::uint64_t>(Mathf::Abs(span)) * NextBits() >> 32);
    return static_cast<int>(span > 0 ? from + steps : from - steps);
}

Vector2 RandomGenerator::insideUnitCircle() {
    const Vector2 direction = OnUnitCircle(value());
    // The square root spreads points evenly by area; a bare draw would crowd them at the centre.
    return direction * Mathf::Sqrt(value());
}

Vector3 RandomGenerator::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vector3 RandomGenerator::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return {OnUnitCircle(value()) * Mathf::Sqrt(1 - z * z), z};
}

Quaternion RandomGenerator::rotation() {
    const float share = value();
    const Vector2 first = OnUnitCircle(value()) * Mathf::Sqrt(1 - share);
    const Vector2 second = OnUnitCircle(value()) * Mathf::Sqrt(share);
    return {first.x, first.y, second.x, second.y};
}

RandomGenerator& Random::generator() { return Global<RandomGenerator>(); }

}  // namespace orvenfold
