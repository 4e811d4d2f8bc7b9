#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace orvenfold {

/// A point or direction in space: left-handed, with x right, y up and z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    constexpr explicit operator Vector2() const { return xy(); }

    static const Vector3 zero, one, up, down, left, right, forward, back;

    constexpr Vector2 xy() const { return {x, y}; }
    /// The place on the ground plane.
    constexpr Vector2 xz() const { return {x, z}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    /// With one decimal: "(1.0, 2.5, -3.0)".
    std::string ToString() const;

    float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: ThrowIndexError(index, 3);
        }
    }
    float operator[](int index) const { return Vector3(*this)[index]; }

    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    /// The zero vector when this one is too short to have a direction.
    Vector3 normalized() const {
        const float length = magnitude();
        return length > vectorEpsilon ? *this / length : Vector3();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    /// Multiplies component by component.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Clamps t to [0, 1] and is exact at both ends.
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return {Mathf::Lerp(from.x, to.x, t), Mathf::Lerp(from.y, to.y, t), Mathf::Lerp(from.z, to.z, t)};
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    /// Never overshoots; a negative step moves away from the target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// Unsigned, in degrees; 90 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    /// The part of v that lies along `onto`; zero when that is zero.
    static Vector3 Project(Vector3 v, Vector3 onto);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    /// Bounces a direction off a surface with the given unit normal.
    /// Some unit vector at right angles to v.
    static Vector3 Perpendicular(Vector3 v);
    /// Makes both unit length, and turns the tangent until it is at right angles to the normal.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    /// Blends the direction along an arc and the length linearly; t is clamped.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    /// Turns toward the target's direction and grows toward its length, each by no more than its limit.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta);
    /// See Mathf::SmoothDamp.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }
    friend constexpr Vector3 operator/(Vector3 v, float divisor) {
        return {v.x / divisor, v.y / divisor, v.z / divisor};
    }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    /// True for vectors that are nearly the same; `Equals` is the exact test.
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        return (a - b).sqrMagnitude() < vectorEpsilon * vectorEpsilon;
    }
    constexpr bool Equals(Vector3 other) const { return x == other.x && y == other.y && z == other.z; }
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

}  // namespace orvenfold
