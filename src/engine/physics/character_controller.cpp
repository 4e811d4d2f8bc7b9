/*
 * Moves a character's capsule through the world and records the outcome. `Move` has
 * `CharacterMove` work out how far the capsule gets, then writes the transform, stores flags and
 * velocity, and finally tells the object what was hit. `SimpleMove` builds on it, using the flags
 * of the last move to decide whether falling starts afresh.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/character_move.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

Capsule UprightCapsule(const PlacedShape& placed) {
    const btVector3 half = placed.shape.extent().half();
    // The half height less the radius: a capsule 2 high with radius 0.5 has its shaft's ends 0.5
    // above and below the centre.
    const btVector3 halfShaft(0, half.y() - half.x(), 0);
    return {placed.pose.getOrigin() - halfShaft, placed.pose.getOrigin() + halfShaft, half.x()};
}

}  // namespace

REGISTER(CharacterController)

CollisionFlags CharacterController::Move(Vector3 motion) {
    const ColliderProxy* const self = proxy();
    if (!self) return CollisionFlags::None;
    if (!motion.IsFinite()) {
        Debug::LogError("the move is not finite", this);
        return CollisionFlags::None;
    }

    CharacterMove move(*this, *self, UprightCapsule(self->placed()));
    move.Run(ToBullet(motion));

    const Vector3 from = transform()->position();
    const Vector3 to = FromBullet(ToBullet(from) + move.offset());
    if (!to.Equals(from)) transform()->SetPosition(to);
    collisionFlags_ = move.flags();
    // The escape from an overlap changes the position but does not count as speed. A frame without
    // length would divide by zero.
    velocity_ = Time::deltaTime() > 0 ? FromBullet(move.offset() - move.escape()) / Time::deltaTime() : Vector3::zero;

    for (const ControllerColliderHit& hit : move.hits()) {
        // Checked for every hit, as a handler may destroy either object.
        if (gameObject() && hit.collider)
            gameObject()->Notify(&Messages::OnControllerColliderHit, Audience::Awake, hit);
    }
    // Not `collisionFlags_`, which a handler that moves the controller again would have
    // overwritten.
    return move.flags();
}

bool CharacterController::SimpleMove(Vector3 speed) {
    if (!isActiveAndEnabled()) return false;
    // Even on the ground one frame of gravity is applied, which presses the capsule down so that
    // the move meets the ground again. At -10 and 0.02 seconds that is -0.2 metres a second, or 4
    // millimetres.
    fallSpeed_ = (isGrounded() ? 0 : fallSpeed_) + Physics::gravity().y * Time::deltaTime();
    return Move(speed.WithY(fallSpeed_) * Time::deltaTime()) & CollisionFlags::Below;
}

std::unique_ptr<Shape> CharacterController::BuildShape(Vector3 scale, bool /*mustBeConvex*/) const {
    const Vector3 size = Vector3::Abs(scale);
    return MakeCapsule(radius_ * std::max(size.x, size.z), height_ * size.y, /*axis=*/1);
}

Collider::Placement CharacterController::placement() const {
    // The centre follows the transform, but the capsule itself stays upright however the object is
    // turned.
    return {transform()->TransformVector(center()), Quaternion::identity};
}

}  // namespace orvenfold
