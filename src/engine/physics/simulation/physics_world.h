#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/contact_messages.h"
#include "engine/physics/simulation/mouse_picker.h"
#include "engine/scene/roster.h"

namespace orvenfold {

class Joint;

/// A cast's impact, and what it was on.
struct Hit : Impact {
    const ColliderProxy* proxy = nullptr;

    RaycastHit ToRaycastHit() const {
        return {FromBullet(point), FromBullet(normal), static_cast<float>(distance), &proxy->collider()};
    }
};

/// The runtime's colliders, bodies and joints.
///
/// Every collider is in the broad phase, which answers queries and finds what a body may touch. Only bodies are in the
/// simulation's own lists, so a step does no work for colliders that rest.
class PhysicsWorld {
public:
    /// That of a contact is the product of two: 0.6.
    static constexpr double surfaceFriction = 0.7746;

    PhysicsWorld();
    ~PhysicsWorld();

    /// The world with every change so far taken in: the one to ask questions of.
    static PhysicsWorld& Current() {
        PhysicsWorld& world = Global<PhysicsWorld>();
        world.Refresh();
        return world;
    }
    void Refresh();

    Roster<Rigidbody> bodies;
    Roster<Joint> joints;
    Roster<Collider> changingColliders;  // those with a `sourceVersion`

    // For proxies and joints
    void RefreshLater(Collider& collider) { stale_.emplace_back(&collider); }
    void Place(ColliderProxy& collider, const Extent& extent, bool isObstacle);
    void Withdraw(ColliderProxy& collider);
    void Simulate(BodyProxy& body);
    void Withdraw(BodyProxy& body);
    /// False for two solids that ignore each other.
    static bool MayCollide(const ColliderProxy& a, const ColliderProxy& b);

    /// Gives the new revision.
    std::uint64_t SceneryChanged() { return ++sceneryRevision_; }
    std::uint64_t sceneryRevision() const { return sceneryRevision_; }

    // Queries. `accepts` and `visit` take a `const ColliderProxy&`, and must neither query nor change the world.

    /// The colliders whose boxes may reach into the region.
    template <class Visit>
    void ForEachNear(const Extent& region, Visit&& visit);
    template <class Accepts>
    std::optional<Hit> Raycast(RaySpan ray, Accepts&& accepts);
    template <class Accepts>
    std::optional<Hit> Sweep(const Capsule& capsule, const btVector3& direction, double distance, Accepts&& accepts);

private:
    struct Dynamics;

    enum Group { bodyGroup = 1, obstacleGroup = 2, queryOnlyGroup = 4 };

    /// Hands the broad phase's finds to `visit`, leaving out bodies: their colliders are there in their own right.
    template <class Visit>
    struct Finder : btBroadphaseRayCallback {
        explicit Finder(Visit& visit) : visit(visit) {}
        bool process(const btBroadphaseProxy* found) override {
            if (found->m_collisionFilterGroup != bodyGroup) {
                visit(static_cast<const ColliderProxy&>(*static_cast<btCollisionObject*>(found->m_clientObject)));
            }
            return true;
        }
        Visit& visit;
    };

    /// Visits the colliders whose boxes a box of half-size `girth` meets on its way along the ray.
    template <class Visit>
    void ForEachAlong(const RaySpan& ray, const btVector3& girth, Visit&& visit);

    void Step();
    void SimulateBodies(double seconds);
    void WakeBodiesNear(const btBroadphaseProxy& proxy);

    btDbvtBroadphase broadphase_;
    std::unique_ptr<Dynamics> dynamics_;
    std::vector<Ref<Collider>> stale_;
    std::uint64_t sceneryRevision_ = 0;
    TriggerMessages triggers_;
    CollisionMessages collisions_;
    MousePicker picker_;
};

template <class Visit>
void PhysicsWorld::ForEachNear(const Extent& region, Visit&& visit) {
    Finder finder(visit);
    broadphase_.aabbTest(region.min, region.max, finder);
}

template <class Visit>
void PhysicsWorld::ForEachAlong(const RaySpan& ray, const btVector3& girth, Visit&& visit) {
    Finder finder(visit);
    for (int axis = 0; axis < 3; ++axis) {
        finder.m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        finder.m_signs[axis] = ray.direction[axis] < 0;
    }
    finder.m_lambda_max = ray.to;
    broadphase_.rayTest(ray.origin, ray.At(ray.to), finder, -girth, girth);
}

template <class Accepts>
std::optional<Hit> PhysicsWorld::Raycast(RaySpan ray, Accepts&& accepts) {
    std::optional<Hit> nearest;
    ForEachAlong(ray, {0, 0, 0}, [&](const ColliderProxy& proxy) {
        if (!accepts(proxy)) return;
        if (const std::optional<Impact> impact = proxy.placed().Raycast(ray)) {
            nearest = Hit{*impact, &proxy};
            ray.to = impact->distance;
        }
    });
    return nearest;
}

template <class Accepts>
std::optional<Hit> PhysicsWorld::Sweep(const Capsule& capsule, const btVector3& direction, double distance,
                                       Accepts&& accepts) {
    std::optional<Hit> nearest;
    const Extent start = capsule.extent();
    ForEachAlong({start.centre(), direction, 0, distance}, start.half(), [&](const ColliderProxy& proxy) {
        if (!accepts(proxy)) return;
        if (const std::optional<Impact> impact = proxy.placed().Sweep(capsule, direction, distance)) {
            nearest = Hit{*impact, &proxy};
            distance = impact->distance;
        }
    });
    return nearest;
}

}  // namespace orvenfold
