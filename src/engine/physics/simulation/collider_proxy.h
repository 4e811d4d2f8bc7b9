#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/geometry/placed_shape.h"

namespace orvenfold {

class BodyProxy;
class PhysicsWorld;

/// A collider as the physics world holds it. It costs nothing while it rests: a change only marks it, and the world
/// brings the marked ones up to date before the next query or step.
class ColliderProxy final : public btCollisionObject, private TransformWatcher {
public:
    explicit ColliderProxy(Collider& collider);

    /// Null for a collider that has never been switched on.
    static ColliderProxy* Of(const Collider& collider) { return collider.proxy_.get(); }
    static ColliderProxy& Of(const btCollisionShape& shape) {
        return *static_cast<ColliderProxy*>(shape.getUserPointer());
    }

    void SwitchOn();
    void SwitchOff();
    void MarkStale();
    void MarkMisshapen();
    /// Marks it when the data that its shape was made from has changed.
    void CheckSource();
    void Refresh();
    void LeaveBody();

    Collider& collider() const { return collider_; }
    int layer() const { return object_.layer(); }
    /// Whether queries can meet it: it is switched on, and has a shape and a finite place.
    bool isPresent() const { return getBroadphaseHandle() != nullptr; }
    /// Only while it is present.
    PlacedShape placed() const { return {*shape_, getWorldTransform()}; }
    /// Differs each time that it is switched on or off.
    int session() const { return session_; }

    BodyProxy* body() const { return body_; }
    /// A solid part of a body that the simulation moves.
    bool isCarried() const { return role_ == Role::Carried; }
    bool isCharacter() const { return collider_.isCharacter(); }
    bool isMobile() const { return body_ || isCharacter() || moves_ > 0; }
    bool isStationarySolid() const;
    /// The scenery's revision as of its own last change.
    std::uint64_t sceneryStamp() const { return sceneryStamp_; }
    /// True for itself, for another part of its body, and for one that it was told to ignore.
    bool Ignores(const ColliderProxy& other) const;

    /// Whether it has changed since triggers were last looked at.
    bool isRestless = false;

private:
    enum class Role { Trigger, Obstacle, Carried };

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void TransformMoved() override { MarkStale(); }

    Pose ReadPose() const;
    void CountMove(const Pose& pose);
    void FindBody();
    Role DueRole() const;
    void BuildShape(Vector3 scale);
    bool Place(Vector3 position);
    void Withdraw();

    Collider& collider_;
    const GameObject& object_;
    PhysicsWorld& world_;
    BodyProxy* body_ = nullptr;
    Role role_ = Role::Obstacle;

    std::unique_ptr<Shape> shape_;
    Vector3 shapeScale_;
    std::optional<int> sourceVersion_;
    bool stale_ = false, misshapen_ = true;

    Pose restingPose_;
    int moves_ = 0;  // frames in which it was moved since it was switched on, counted up to two
    int lastMoveFrame_ = -1;
    int session_ = 0;
    std::uint64_t sceneryStamp_ = 0;
};

}  // namespace orvenfold
