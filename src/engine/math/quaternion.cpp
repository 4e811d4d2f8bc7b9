#include "engine/math/quaternion.h"

#include <numbers>

#include "engine/math/vector4.h"

namespace orvenfold {
namespace {

// The helpers of the blends and look rotations are marked inline, which is enough for the compiler to fold them into
// their callers: called, each packs and unpacks its vectors through memory, and a flyer blends and looks every step.

constexpr double degreesPerRadian = 180 / std::numbers::pi;

inline Vector4 AsVector(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion AsRotation(Vector4 v) { return Quaternion(v.x, v.y, v.z, v.w).normalized(); }

/// A quaternion and its negative are one rotation; this is whichever of them lies nearer to `reference`.
inline Vector4 NearerTo(Vector4 reference, Vector4 v) { return Vector4::Dot(reference, v) < 0 ? -v : v; }

/// In radians, between two unit quaternions: half the turn from one to the other.
inline float ArcBetween(Vector4 a, Vector4 b) { return 2 * Mathf::Atan2((b - a).magnitude(), (b + a).magnitude()); }

Quaternion AboutUnitAxis(float degrees, Vector3 axis) {
    const double half = degrees / degreesPerRadian / 2;
    const Vector3 v = axis * static_cast<float>(std::sin(half));
    return {v.x, v.y, v.z, static_cast<float>(std::cos(half))};
}

/// In [0, 360). Rounding noise about 0 reads as 0, so that a level object is never at 359.99997.
float ToEulerAngle(double radians) {
    constexpr double noise = 5e-4;
    const double turned = radians * degreesPerRadian;
    // The angles of a rotation lie within a turn, where one exact subtraction gives what `std::remainder` does, ties
    // included, for a fraction of its price.
    const double degrees = std::abs(turned) <= 180          ? turned
                           : turned > 180 && turned < 540   ? turned - 360
                           : turned < -180 && turned > -540 ? turned + 360
                                                            : std::remainder(turned, 360);
    if (std::abs(degrees) < noise) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

/// Zero for a vector that is too short or not finite.
inline Vector3 DirectionOf(Vector3 v) { return v.IsFinite() ? v.normalized() : Vector3::zero; }

inline Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const Vector4 start = AsVector(from.normalized());
    const Vector4 end = NearerTo(start, AsVector(to.normalized()));
    const float arc = ArcBetween(start, end);
    if (arc < 1e-4f) return AsRotation(start + (end - start) * t);
    return AsRotation((start * Mathf::Sin((1 - t) * arc) + end * Mathf::Sin(t * arc)) / Mathf::Sin(arc));
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // The components pair up into half the sum and half the difference of yaw and roll, which stay accurate right up
    // to the poles. There one of the two means nothing, and the whole turn is called yaw.
    const Quaternion q = normalized();
    const double cosSum = double{q.w} - q.x, sinSum = double{q.y} + q.z;
    const double cosDifference = double{q.w} + q.x, sinDifference = double{q.y} - q.z;
    const double sumWeight = std::sqrt(cosSum * cosSum + sinSum * sinSum);
    const double differenceWeight = std::sqrt(cosDifference * cosDifference + sinDifference * sinDifference);
    const double halfSum = std::atan2(sinSum, cosSum);
    const double halfDifference = std::atan2(sinDifference, cosDifference);

    constexpr double pole = 1e-5;
    if (sumWeight < pole) return {90, ToEulerAngle(2 * halfDifference), 0};
    if (differenceWeight < pole) return {270, ToEulerAngle(2 * halfSum), 0};
    const double pitch = 2 * std::atan2(differenceWeight, sumWeight) - std::numbers::pi / 2;
    return {ToEulerAngle(pitch), ToEulerAngle(halfSum + halfDifference), ToEulerAngle(halfSum - halfDifference)};
}

Quaternion Quaternion::Rescaled() const {
    const float squaredLength = Dot(*this, *this);
    if (!std::isnormal(squaredLength)) return identity;
    const float length = Mathf::Sqrt(squaredLength);
    return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Vector3 v{x, y, z};
    const float sine = v.magnitude();
    angle = 2 * Mathf::Atan2(sine, w) * Mathf::Rad2Deg;
    axis = sine > 0 ? v / sine : Vector3::right;
}

Quaternion Quaternion::Euler(Vector3 angles) {
    return AboutUnitAxis(angles.y, Vector3::up) * AboutUnitAxis(angles.x, Vector3::right) *
           AboutUnitAxis(angles.z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    axis = DirectionOf(axis);
    return axis == Vector3::zero ? identity : AboutUnitAxis(angle, axis);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = DirectionOf(forward);
    const Vector3 side = Vector3::Cross(DirectionOf(up), forward).normalized();
    if (side == Vector3::zero) return FromToRotation(Vector3::forward, forward);
    const Vector3 top = Vector3::Cross(forward, side).normalized();
    return FromAxes(Vector3::Cross(top, forward), top, forward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = DirectionOf(from);
    to = DirectionOf(to);
    if (from == Vector3::zero || to == Vector3::zero) return identity;
    Vector3 side = to;
    Vector3::OrthoNormalize(from, side);
    return AngleAxis(Vector3::Angle(from, to), Vector3::Cross(from, side));
}

Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Each candidate is the quaternion times one of its own components; the largest of them loses least to rounding.
    const float xy = right.y + up.x, xz = forward.x + right.z, yz = up.z + forward.y;
    const float wx = up.z - forward.y, wy = forward.x - right.z, wz = right.y - up.x;
    if (forward.z < 0) {
        if (right.x > up.y) return AsRotation({1 + right.x - up.y - forward.z, xy, xz, wx});
        return AsRotation({xy, 1 - right.x + up.y - forward.z, yz, wy});
    }
    if (right.x < -up.y) return AsRotation({xz, yz, 1 - right.x - up.y + forward.z, wz});
    return AsRotation({wx, wy, wz, 1 + right.x + up.y + forward.z});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Vector4 start = AsVector(a.normalized());
    return 2 * ArcBetween(start, NearerTo(start, AsVector(b.normalized()))) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    if (t >= 1) return to.normalized();
    return AsRotation(Vector4::Lerp(AsVector(from), NearerTo(AsVector(from), AsVector(to)), t));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    if (t >= 1) return to.normalized();
    return t > 0 ? SlerpUnclamped(from, to, t) : from.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace orvenfold
