/*
 * Borrows the Vector3 versions by setting z to 0, which alters neither length nor angle.
 */
#include "engine/math/vector2.h"

#include "engine/math/vector3.h"

namespace orvenfold {

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return Vector3::ClampMagnitude(v, maxLength).xy(); }

float Vector2::Angle(Vector2 from, Vector2 to) { return Vector3::Angle(from, to); }

}  // namespace orvenfold
