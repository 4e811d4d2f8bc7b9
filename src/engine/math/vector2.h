#pragma once

#include "engine/core/errors.h"
#include "engine/math/mathf.h"

namespace orvenfold {

/// Vectors closer than this are equal, and one no longer than this has no direction.
inline constexpr float vectorEpsilon = 1e-5f;

/// A point or direction in a plane.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static const Vector2 zero, one, up, down, left, right;

    float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            default: ThrowIndexError(index, 2);
        }
    }
    float operator[](int index) const { return Vector2(*this)[index]; }

    constexpr Vector2 WithX(float value) const { return {value, y}; }
    constexpr Vector2 WithY(float value) const { return {x, value}; }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    /// The zero vector when this one is too short to have a direction.
    Vector2 normalized() const {
        const float length = magnitude();
        return length > vectorEpsilon ? *this / length : Vector2();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    /// Multiplies component by component.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Clamps t to [0, 1] and is exact at both ends.
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return {Mathf::Lerp(from.x, to.x, t), Mathf::Lerp(from.y, to.y, t)};
    }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    /// Never overshoots; a negative step moves away from the target.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    /// Unsigned, in degrees; 90 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
    friend constexpr Vector2 operator/(Vector2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    /// True for vectors that are nearly the same; `Equals` is the exact test.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        return (a - b).sqrMagnitude() < vectorEpsilon * vectorEpsilon;
    }
    constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }
};

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

}  // namespace orvenfold
