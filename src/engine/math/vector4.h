/*
 * Supplies four-component arithmetic built on a few primitives: lengths, distances and
 * near-equality go through Dot, and the compound assignments reuse the binary operators. Operators
 * take and return copies, while the assignments, Normalize and the writable index change the
 * vector in place. One tolerance, shared with the smaller vectors, decides both when two values
 * count as equal and when one is too short to normalise.
 */
#pragma once

#include "engine/math/vector3.h"

namespace orvenfold {

/// Four floats: a tangent, a plane, a homogeneous point or a shader value.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // The default w of 0 suits a direction, which translation must not move; a homogeneous point
    // needs 1 passed in.
    constexpr explicit Vector4(Vector3 v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Drops w without dividing by it, so (2, 4, 6, 2) becomes (2, 4, 6) and not (1, 2, 3).
    constexpr explicit operator Vector3() const { return xyz(); }

    static const Vector4 zero, one;

    constexpr Vector3 xyz() const { return {x, y, z}; }

    float& operator[](int index) {
        switch (index) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: ThrowIndexError(index, 4);
        }
    }
    // Indexes a copy, so the checked switch above serves const vectors too; returning by value
    // means no reference to that copy escapes.
    float operator[](int index) const { return Vector4(*this)[index]; }

    constexpr Vector4 WithX(float value) const { return {value, y, z, w}; }
    constexpr Vector4 WithY(float value) const { return {x, value, z, w}; }
    constexpr Vector4 WithZ(float value) const { return {x, y, value, w}; }
    constexpr Vector4 WithW(float value) const { return {x, y, z, value}; }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    /// The zero vector when this one is too short to have a direction.
    Vector4 normalized() const {
        const float length = magnitude();
        // w counts toward the length, so (0, 3, 0, 4) becomes (0, 0.6, 0, 0.8).
        return length > vectorEpsilon ? *this / length : Vector4();
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    /// Multiplies component by component.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    /// Clamps t to [0, 1] and is exact at both ends.
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        return {Mathf::Lerp(from.x, to.x, t), Mathf::Lerp(from.y, to.y, t), Mathf::Lerp(from.z, to.z, t),
                Mathf::Lerp(from.w, to.w, t)};
    }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float factor) {
        return {v.x * factor, v.y * factor, v.z * factor, v.w * factor};
    }
    friend constexpr Vector4 operator*(float factor, Vector4 v) { return v * factor; }
    friend constexpr Vector4 operator/(Vector4 v, float divisor) {
        return {v.x / divisor, v.y / divisor, v.z / divisor, v.w / divisor};
    }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }

    /// True for vectors that are nearly the same; `Equals` is the exact test.
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        // Comparing squares spares a square root. Nearness does not chain: a may equal b and b
        // equal c while a and c differ, so this cannot back a hash key.
        return (a - b).sqrMagnitude() < vectorEpsilon * vectorEpsilon;
    }
    constexpr bool Equals(Vector4 other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }
};

// Defined outside the struct because the type is still incomplete within its own body.
inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

}  // namespace orvenfold
