/*
 * Answers scene queries by checking the input, handing it to the current `PhysicsWorld` with a
 * filter, and converting what comes back. Input that makes no valid ray or capsule counts as a
 * miss, never as an error. The filters run per collider proxy and decide on layers, triggers and
 * overlap at the start.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};

    RECORD(PhysicsSettings, gravity)
};

// Overwrites `hit` on a miss too, so a caller that reuses the struct never sees an earlier result.
bool Answer(const std::optional<Hit>& found, RaycastHit& hit) {
    hit = found ? found->ToRaycastHit() : RaycastHit();
    return found.has_value();
}

// A radius of 0 is allowed, and two equal points make a sphere, which `OverlapSphere` relies on.
std::optional<Capsule> CapsuleFrom(Vector3 a, Vector3 b, float radius) {
    if (!a.IsFinite() || !b.IsFinite() || !std::isfinite(radius) || radius < 0) return std::nullopt;
    return Capsule{ToBullet(a), ToBullet(b), radius};
}

}  // namespace

SCENE_SETTINGS(PhysicsSettings)

Vector3 Physics::gravity() { return Global<PhysicsSettings>().gravity; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    const std::optional<RaySpan> ray = RaySpan::From(origin, direction, maxDistance);
    if (!ray) return Answer(std::nullopt, hit);
    const auto counts = [&](const ColliderProxy& proxy) {
        return mask.Contains(proxy.layer()) &&
               (triggers == QueryTriggerInteraction::Collide || !proxy.collider().isTrigger());
    };
    return Answer(PhysicsWorld::Current().Raycast(*ray, counts), hit);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, LayerMask mask) {
    const std::optional<RaySpan> ray = RaySpan::From(point1, direction, maxDistance);
    const std::optional<Capsule> capsule = CapsuleFrom(point1, point2, radius);
    if (!ray || !capsule) return Answer(std::nullopt, hit);
    const auto counts = [&](const ColliderProxy& proxy) {
        // A collider that the capsule already penetrates is left out before the sweep, so the cast
        // can report what lies behind it.
        return mask.Contains(proxy.layer()) && !proxy.placed().PenetrationOf(*capsule);
    };
    return Answer(PhysicsWorld::Current().Sweep(*capsule, ray->direction, ray->to, counts), hit);
}

List<Ref<Collider>> Physics::OverlapSphere(Vector3 position, float radius, LayerMask mask) {
    List<Ref<Collider>> found;
    const std::optional<Capsule> sphere = CapsuleFrom(position, position, radius);
    if (!sphere) return found;
    PhysicsWorld::Current().ForEachNear(sphere->extent(), [&](const ColliderProxy& proxy) {
        // `ForEachNear` works from the sphere's bounding box, whose corners lie outside the
        // sphere, hence the exact test here.
        if (mask.Contains(proxy.layer()) && proxy.placed().PenetrationOf(*sphere)) found.Add(&proxy.collider());
    });
    found.Sort([](const Ref<Collider>& a, const Ref<Collider>& b) { return a->order() < b->order(); });
    return found;
}

void Physics::IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b) {
    // Each collider keeps its own record, so the pair is entered on both sides.
    a->Ignore(*b);
    b->Ignore(*a);
}

Ref<Collider> Physics2D::OverlapPoint(Vector2 point) {
    constexpr float farInFront = -1e5f;
    // The ray starts at z = -100000 and runs towards positive z, so of several bodies over the
    // point the one with the lowest z wins.
    const std::optional<RaySpan> ray = RaySpan::From({point, farInFront}, Vector3::forward, Mathf::Infinity);
    if (!ray) return nullptr;
    const std::optional<Hit> hit = PhysicsWorld::Current().Raycast(*ray, [](const ColliderProxy& proxy) {
        return Physics::DefaultRaycastLayers.Contains(proxy.layer()) &&
               proxy.collider().attachedRigidbody().As<Rigidbody2D>();
    });
    return hit ? &hit->proxy->collider() : nullptr;
}

}  // namespace orvenfold
