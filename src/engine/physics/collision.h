#pragma once

#include "engine/physics/collider.h"

namespace orvenfold {

/// One place where two colliders touched in the last physics step.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // away from the other collider
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// What `OnCollisionEnter`, `OnCollisionStay` and `OnCollisionExit` are told. They are sent when a rigid body that is
/// not kinematic touches a solid, to both objects and to the objects of their bodies.
struct Collision {
    Ref<Collider> collider;      // the other one
    Ref<Rigidbody> rigidbody;    // the other's body, if it has one
    Ref<GameObject> gameObject;  // the body's, else the collider's
    List<ContactPoint> contacts;
};

}  // namespace orvenfold
