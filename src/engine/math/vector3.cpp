#include "engine/math/vector3.h"

#include <fmt/core.h>

namespace orvenfold {
namespace {

bool HasDirection(Vector3 v) { return v.magnitude() > vectorEpsilon; }

/// Unlike the arc cosine of the dot product, this keeps its precision near 0 and near a half turn.
float RadiansBetween(Vector3 a, Vector3 b) {
    return Mathf::Atan2(Vector3::Cross(a, b).magnitude(), Vector3::Dot(a, b));
}

/// The unit vector at right angles to the unit vector `from` on the side of `toward`; any side when the two are in
/// line.
Vector3 SidewaysToward(Vector3 from, Vector3 toward) {
    const Vector3 axis = Vector3::Cross(from, toward.normalized());
    if (!HasDirection(axis)) return Vector3::Perpendicular(from);
    return Vector3::Cross(axis.normalized(), from).normalized();
}

Vector3 TurnedToward(Vector3 from, Vector3 toward, float radians) {
    const Vector3 direction = from.normalized();
    return direction * Mathf::Cos(radians) + SidewaysToward(direction, toward) * Mathf::Sin(radians);
}

}  // namespace

std::string Vector3::ToString() const { return fmt::format("({:.1f}, {:.1f}, {:.1f})", x, y, z); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 way = target - current;
    const float distance = way.magnitude();
    return distance <= maxDistance || distance == 0 ? target : current + way / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    if (!HasDirection(from) || !HasDirection(to)) return 90;
    return RadiansBetween(from.normalized(), to.normalized()) * Mathf::Rad2Deg;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto) {
    const float squaredLength = onto.sqrMagnitude();
    return squaredLength < Mathf::Epsilon ? zero : onto * Dot(v, onto) / squaredLength;
}

Vector3 Vector3::Perpendicular(Vector3 v) {
    // Level where it can be, so that whoever turns right round does so about the vertical.
    const Vector3 level = Cross(up, v.normalized());
    return HasDirection(level) ? level.normalized() : right;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = HasDirection(normal) ? normal.normalized() : right;
    tangent = SidewaysToward(normal, tangent);
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    if (t <= 0 || t >= 1 || !HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
    const float radians = RadiansBetween(from.normalized(), to.normalized());
    if (radians <= vectorEpsilon) return Lerp(from, to, t);
    return TurnedToward(from, to, radians * t) * Mathf::Lerp(from.magnitude(), to.magnitude(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta) {
    if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxMagnitudeDelta);
    const float radians = RadiansBetween(current.normalized(), target.normalized());
    const float turn = Mathf::Max(maxRadians, radians - Mathf::PI);
    const Vector3 direction = turn >= radians ? target.normalized() : TurnedToward(current, target, turn);
    return direction * Mathf::MoveTowards(current.magnitude(), target.magnitude(), maxMagnitudeDelta);
}

}  // namespace orvenfold
