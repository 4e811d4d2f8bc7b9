#pragma once

#include "engine/scene/transform.h"

namespace orvenfold {

/// Turns a body about the vertical toward a point, by `share` (0 to 1) of the turn that is left.
inline void TurnFlatTowards(Transform& body, Vector3 point, float share) {
    Vector3 direction = point - body.position();
    direction.y = 0;
    body.SetRotation(Quaternion::Slerp(body.rotation(), Quaternion::LookRotation(direction), share));
}

/// Faces a point at once, as if it were at the body's own height.
inline void FaceFlat(Transform& body, Vector3 point) { body.LookAt(Vector3{point.x, body.position().y, point.z}); }

}  // namespace orvenfold
