/*
 * Turns objects to face a point, at once or by easing, and can keep physics from turning them too;
 * the turners in the header share the easing.
 */
#include "game/player/cameras/smooth_look_at.h"

#include "engine/physics/rigidbody.h"

namespace orvenfold {

void EaseLookAt(Transform& turned, Vector3 point, float damping) {
    const Quaternion facing = Quaternion::LookRotation(point - turned.position());
    // The share is of what is left: damping 6 at 0.02 s a frame turns 0.12 of the remaining angle,
    // so the turn slows as it closes in.
    turned.SetRotation(Quaternion::Slerp(turned.rotation(), facing, damping * Time::deltaTime()));
}

void FreezeBodyRotation(const Component& looker) {
    if (const Ref<Rigidbody> body = looker.GetComponent<Rigidbody>()) body->freezeRotation = true;
}

void SmoothLookAtCamera::LateUpdate() {
    if (!target) return;
    if (smooth) {
        EaseLookAt(*transform(), target->position(), damping);
    } else {
        transform()->LookAt(target);
    }
}

void SmoothLookAtTarget::Start() {
    // Filled in before the first `LateUpdate`, which dereferences it.
    if (!turnedTransform) turnedTransform = transform();
}

REGISTER(SmoothLookAtCamera, LookAtTurner, SmoothLookAtTarget, SmoothLookAtTarget2, SmoothLookAtTarget3,
         SmoothLookAtTarget4)

}  // namespace orvenfold
