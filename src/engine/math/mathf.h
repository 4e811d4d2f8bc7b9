#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace orvenfold {

/// Truncates toward zero and saturates at the ends of the int range; NaN gives 0.
constexpr int ToInt(double value) {
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value > -2147483648.0) return static_cast<int>(value);
    return value < 0 ? std::numeric_limits<int>::min() : 0;
}

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// The type that a mix of numbers is compared in: floating if any of them is, and otherwise a signed integer.
template <Number... Ts>
using CommonNumber =
    typename std::conditional_t<(std::integral<Ts> && ...), std::make_signed<std::common_type_t<int, Ts...>>,
                                std::common_type<Ts...>>::type;

/// Scalar mathematics in 32-bit floats. Trigonometry is in radians; whatever is called an angle is in degrees.
namespace Mathf {

inline constexpr float PI = 3.14159274f;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -Infinity;
/// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float value) { return std::asin(value); }
inline float Acos(float value) { return std::acos(value); }
inline float Atan(float value) { return std::atan(value); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Sqrt(float value) { return std::sqrt(value); }
inline float Pow(float base, float exponent) { return std::pow(base, exponent); }
inline float Exp(float exponent) { return std::exp(exponent); }
inline float Log(float value) { return std::log(value); }

inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }
/// Halves go to the even neighbour.
inline float Round(float value) { return std::rint(value); }
inline int FloorToInt(float value) { return ToInt(Floor(value)); }
inline int CeilToInt(float value) { return ToInt(Ceil(value)); }
inline int RoundToInt(float value) { return ToInt(Round(value)); }

/// 1 for zero and above, -1 below.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// The lowest integer, which has no opposite, gives the highest.
template <Number T>
constexpr T Abs(T value) {
    if constexpr (std::integral<T>) {
        if (value < -std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    }
    return value <= 0 ? T{0} - value : value;
}

template <Number A, Number B, Number... Rest>
constexpr CommonNumber<A, B, Rest...> Min(A a, B b, Rest... rest) {
    const CommonNumber<A, B> first = a, second = b;
    const auto lower = first < second ? first : second;
    if constexpr (sizeof...(rest) == 0) {
        return lower;
    } else {
        return Min(lower, rest...);
    }
}

template <Number A, Number B, Number... Rest>
constexpr CommonNumber<A, B, Rest...> Max(A a, B b, Rest... rest) {
    const CommonNumber<A, B> first = a, second = b;
    const auto higher = first > second ? first : second;
    if constexpr (sizeof...(rest) == 0) {
        return higher;
    } else {
        return Max(higher, rest...);
    }
}

/// The lower bound is tested first, which decides the result when the bounds are crossed.
template <Number T, Number Low, Number High>
constexpr CommonNumber<T, Low, High> Clamp(T value, Low min, High max) {
    const CommonNumber<T, Low, High> given = value, low = min, high = max;
    if (given < low) return low;
    return given > high ? high : given;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }

/// Clamps t to [0, 1] and is exact at both ends.
constexpr float Lerp(float from, float to, float t) {
    if (t <= 0) return from;
    return t >= 1 ? to : LerpUnclamped(from, to, t);
}

/// Where the value lies between the ends, in [0, 1]; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Like Lerp, but eased at both ends.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2 * t * t * t + 3 * t * t;
    return to * t + from * (1 - t);
}

/// Never overshoots; a negative step moves away from the target.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// Equal to within a millionth of the larger value.
constexpr bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8); }

/// Wraps t into [0, length), negative values too.
inline float Repeat(float t, float length) { return t - Floor(t / length) * length; }

/// Runs from 0 up to the length and back down as t grows.
inline float PingPong(float t, float length) { return length - Abs(Repeat(t, length * 2) - length); }

/// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360);
    return delta > 180 ? delta - 360 : delta;
}

/// Interpolates the short way round; the result is not wrapped.
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

/// One step of a critically damped spring that reaches the target in about `smoothTime` seconds. The caller keeps
/// `velocity` between calls. Without a `deltaTime` the step is the frame's.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// SmoothDamp the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Smooth gradient noise in [0, 1] with features about one unit across, the same on every run.
float PerlinNoise(float x, float y);

}  // namespace Mathf
}  // namespace orvenfold
