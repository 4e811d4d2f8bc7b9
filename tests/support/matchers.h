/*
 * Lets tests compare numbers, vectors, colours and rotations within a tolerance, and prints them
 * readably when they differ. IsNear wraps IsWithin, which picks a Difference overload by the
 * argument's type. GoogleTest finds the PrintTo overloads through the namespace of the printed
 * type, so they have to stay in that namespace.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace orvenfold {

inline float Difference(float a, float b) { return Mathf::Abs(a - b); }
inline float Difference(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
inline float Difference(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
inline float Difference(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
inline float Difference(Color a, Color b) { return Difference(Vector4(a), Vector4(b)); }
/// In degrees; precise for tiny angles too.
inline float Difference(Quaternion a, Quaternion b) {
    const Quaternion turn = Quaternion::Inverse(a) * b;
    // The vector part is as long as the sine of half the angle, and w is its cosine. For a quarter
    // turn both are about 0.707, so the arctangent is 45 degrees, doubled to 90. Abs makes q and
    // -q, the same rotation, 0 apart.
    return 2 * Mathf::Rad2Deg * Mathf::Atan2(Vector3(turn.x, turn.y, turn.z).magnitude(), Mathf::Abs(turn.w));
}

// A NaN difference fails this comparison, so it never counts as near.
MATCHER_P2(IsWithin, expected, tolerance, "") { return Difference(arg, expected) <= tolerance; }

/// `EXPECT_THAT(position, IsNear(Vector3(1, 2, 3)))`, for vectors, colours and rotations.
template <class T>
auto IsNear(T expected, float tolerance = 1e-3f) {
    return IsWithin(expected, tolerance);
}
inline auto IsNear(float x, float y, float z, float tolerance = 1e-3f) { return IsNear(Vector3(x, y, z), tolerance); }

inline void PrintTo(Vector2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Vector4 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Color color, std::ostream* out) { PrintTo(Vector4(color), out); }
inline void PrintTo(Quaternion rotation, std::ostream* out) { PrintTo(rotation.eulerAngles(), out); }

template <class T>
void PrintTo(const Ref<T>& handle, std::ostream* out) {
    *out << (handle ? handle.object()->DebugName() : handle.wasDestroyed() ? "destroyed" : "unset");
}

}  // namespace orvenfold
