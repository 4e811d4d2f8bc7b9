#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"

namespace orvenfold {

/// A small source of random numbers that gives the same sequence for a seed on every machine.
class RandomGenerator {
public:
    constexpr RandomGenerator() = default;
    constexpr explicit RandomGenerator(int seed) { SetSeed(seed); }

    /// Cheap enough to call for every pixel; neighbouring seeds give unrelated sequences.
    constexpr void SetSeed(int seed) { state_ = Mix(static_cast<std::uint32_t>(seed)); }

    constexpr std::uint32_t NextBits() { return static_cast<std::uint32_t>(Mix(state_ += stride) >> 32); }

    /// In [0, 1], both ends included.
    constexpr float value() { return static_cast<float>(NextBits() >> 8) / 0xFFFFFF; }

    /// With two integers: from `from` up to but not including `to`, or `from` without a draw when they are equal.
    /// Otherwise a float with both ends included, and always one draw. The ends may come in either order.
    template <Number A, Number B>
    auto Range(A from, B to) {
        if constexpr (std::integral<A> && std::integral<B>) {
            return IntRange(static_cast<int>(from), static_cast<int>(to));
        } else {
            return Mathf::Lerp(static_cast<float>(from), static_cast<float>(to), value());
        }
    }

    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    /// Every orientation is equally likely.
    Quaternion rotation();

private:
    // SplitMix64: a counter with an odd stride, scrambled.
    static constexpr std::uint64_t stride = 0x9E3779B97F4A7C15;
    static constexpr std::uint64_t Mix(std::uint64_t bits) {
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    int IntRange(int from, int to);

    std::uint64_t state_ = 0;
};

/// The runtime's own generator, which the whole game shares. The order of draws is behaviour, so never put two in one
/// expression.
namespace Random {

RandomGenerator& generator();

inline void SetSeed(int seed) { generator().SetSeed(seed); }
inline float value() { return generator().value(); }
/// See RandomGenerator::Range.
template <Number A, Number B>
auto Range(A from, B to) {
    return generator().Range(from, to);
}
inline Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
inline Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
inline Vector3 onUnitSphere() { return generator().onUnitSphere(); }
inline Quaternion rotation() { return generator().rotation(); }

}  // namespace Random
}  // namespace orvenfold
