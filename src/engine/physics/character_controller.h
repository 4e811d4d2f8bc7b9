#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/scenery.h"

namespace orvenfold {

/// Where a character was stopped in a move: `flags & CollisionFlags::Below` tests one.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool operator&(CollisionFlags a, CollisionFlags b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// What `OnControllerColliderHit` is told, once for each thing that a move ran into.
struct ControllerColliderHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;  // of the part of the move that was stopped: up, sideways or down
};

/// An upright capsule that goes where it is told as far as solids allow: it slides along walls, climbs steps and gentle
/// slopes, and feels no forces. Writing the transform's position teleports it; its next move frees it from whatever it
/// was put into, and lifts it out from under the terrain.
class CharacterController : public PrimitiveCollider, public SelfPropelled {
public:
    float slopeLimit = 45;    // degrees: the steepest ground that it walks up
    float stepOffset = 0.3f;  // metres, whatever its scale: the highest step that it walks up

    /// Metres. Does nothing while the controller is switched off.
    CollisionFlags Move(Vector3 motion);
    /// Moves for this frame at a speed in metres a second, with gravity in place of its y. Gives `isGrounded`.
    bool SimpleMove(Vector3 speed);

    // These describe the last move.
    bool isGrounded() const { return collisionFlags_ & CollisionFlags::Below; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    Vector3 velocity() const { return velocity_; }

    // Local sizes: the transform scales them.
    float radius() const { return radius_; }
    float height() const { return height_; }

    REFLECT(CharacterController, PrimitiveCollider, radius_, height_, slopeLimit, stepOffset)

private:
    std::unique_ptr<Shape> BuildShape(Vector3 scale, bool mustBeConvex) const override;
    Placement placement() const override;
    bool isCharacter() const override { return true; }

    float radius_ = 0.5f;
    float height_ = 2;  // from tip to tip

    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0;  // of `SimpleMove`, upward
};

}  // namespace orvenfold
