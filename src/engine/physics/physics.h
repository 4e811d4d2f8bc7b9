#pragma once

#include "engine/math/layer_mask.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace orvenfold {

enum class QueryTriggerInteraction { Collide, Ignore };

/// Questions about the scene's colliders, answered for the scene as it is at that moment.
///
/// Directions may have any length. A cast finds the nearest collider on the mask's layers, triggers included, and
/// passes through one that it starts in.
class Physics {
public:
    static constexpr LayerMask AllLayers = -1;
    static constexpr LayerMask DefaultRaycastLayers = ~(1 << 2);

    /// Metres a second squared: the scene's `gravity` setting.
    static Vector3 gravity();

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        LayerMask mask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        LayerMask mask = DefaultRaycastLayers) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, mask);
    }
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask mask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
        return Raycast(start, end - start, hit, Vector3::Distance(start, end), mask, triggers);
    }

    /// The hit's point is on the collider; its distance is how far the sphere went.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, LayerMask mask = DefaultRaycastLayers) {
        return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, mask);
    }
    /// The two points are the centres of the capsule's ends.
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                            float maxDistance = Mathf::Infinity, LayerMask mask = DefaultRaycastLayers);

    /// The colliders that touch the sphere or hold it, triggers included, oldest first.
    static List<Ref<Collider>> OverlapSphere(Vector3 position, float radius, LayerMask mask = AllLayers);

    /// The two pass through each other and send each other no messages, also after being switched off and on.
    static void IgnoreCollision(const Ref<Collider>& a, const Ref<Collider>& b);
};

/// Questions about 2D bodies, which are 3D bodies held to their plane of z.
class Physics2D {
public:
    /// A collider of a `Rigidbody2D` that covers the point as seen along z; unset when there is none.
    static Ref<Collider> OverlapPoint(Vector2 point);
};

}  // namespace orvenfold
