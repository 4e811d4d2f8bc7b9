#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace orvenfold {

class Collider;
class Rigidbody;

/// What a cast met. A cast that misses resets it.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;

    /// The collider's attached body, if it has one.
    Ref<Rigidbody> rigidbody() const;
    /// The body's transform, else the collider's; unset without a hit.
    Ref<Transform> transform() const;

    RECORD(RaycastHit, point, normal, distance, collider)
};

}  // namespace orvenfold
