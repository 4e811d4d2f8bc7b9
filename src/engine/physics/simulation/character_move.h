#pragma once

#include <optional>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/simulation/physics_world.h"

namespace orvenfold {

/// One move of a character's capsule through the world, by sweeping and sliding: up, then sideways, then down. Nothing
/// in the world changes; the results say where the character gets to and what it runs into.
class CharacterMove {
public:
    /// `capsule` stands upright, with `a` as its lower end.
    CharacterMove(const CharacterController& controller, const ColliderProxy& self, const Capsule& capsule);

    void Run(const btVector3& motion);

    /// How far it went in all, and how much of that was only to get free of what it started in.
    const btVector3& offset() const { return offset_; }
    const btVector3& escape() const { return escape_; }
    CollisionFlags flags() const { return flags_; }
    const std::vector<ControllerColliderHit>& hits() const { return hits_; }

private:
    bool IsObstacle(const ColliderProxy& other) const;
    /// With its skin on, at an offset from where it started.
    Capsule CapsuleAt(const btVector3& offset) const { return capsule_.Moved(offset); }
    /// The hit's distance is how far it can go and still keep its skin clear.
    std::optional<Hit> Cast(const btVector3& from, const btVector3& direction, double distance) const;
    /// Goes as far as it can.
    std::optional<Hit> Advance(const btVector3& direction, double distance);
    void Report(const Hit& hit, const btVector3& direction, CollisionFlags flag);

    bool IsWalkable(const btVector3& normal) const { return normal.y() >= walkableNormalY_; }
    std::optional<btVector3> WalkableNormal(const Hit& hit) const;
    bool Halts(Hit& hit, double sign) const;

    void GetFree();
    std::optional<Penetration> DeepestOverlap() const;
    void MoveVertically(double height);
    void MoveSideways(btVector3 remaining, bool mayStep);
    bool StepOnto(const Hit& obstacle, btVector3& remaining);
    void FindGround();

    PhysicsWorld& world_;
    const CharacterController& controller_;
    const ColliderProxy& self_;
    Capsule capsule_;
    double walkableNormalY_;

    btVector3 offset_{0, 0, 0};
    btVector3 escape_{0, 0, 0};
    CollisionFlags flags_ = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits_;
};

}  // namespace orvenfold
