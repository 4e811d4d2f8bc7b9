#pragma once

#include "engine/math/vector3.h"

namespace orvenfold {

/// A rotation. Angles are in degrees, and Euler angles turn about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    /// Each angle is in [0, 360).
    Vector3 eulerAngles() const;
    /// The identity when this one is zero or not finite.
    Quaternion normalized() const {
        // Leaving a unit quaternion alone lets a rotation be read and written back without creeping. Nearly every
        // quaternion is one, so that test is here, where it costs a few instructions in the caller.
        const float offUnit = Dot(*this, *this) - 1;
        if (offUnit < unitTolerance && offUnit > -unitTolerance) return *this;
        return Rescaled();
    }
    /// The angle is in [0, 360]; a rotation by nothing gives the x axis.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    /// The axis may have any length; a zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Points z along `forward`, with y as near to `up` as that allows; a zero `forward` gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    /// The shortest turn from one direction to another; the identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// The rotation that takes x, y and z to these unit axes, which must be at right angles.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);

    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// The shortest turn between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    /// A normalised straight blend, the short way round; t is clamped.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    /// A blend at constant angular speed, the short way round; t is clamped.
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    /// Never overshoots; a negative step turns away from the target.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// The rotation b followed by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion other) { return *this = *this * other; }

    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 axis{q.x, q.y, q.z};
        const Vector3 twice = Vector3::Cross(axis, v) * 2;
        return v + twice * q.w + Vector3::Cross(axis, twice);
    }

    /// True for rotations within about a sixth of a degree; `Equals` is the exact test.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
    constexpr bool Equals(Quaternion other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

private:
    static constexpr float unitTolerance = 3e-7f;  // of the squared length

    Quaternion Rescaled() const;
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace orvenfold
