/*
 * Collects the stationary solid colliders near a region and derives change stamps, bounds and
 * triangles from them. `SceneryIn` is the common filter, so the fingerprint, the box and the
 * triangles agree on what counts as scenery. Nothing is cached here: each call asks the current
 * `PhysicsWorld` again.
 */
#include "engine/physics/scenery.h"

#include <algorithm>

#include "engine/physics/simulation/physics_world.h"

namespace orvenfold {
namespace {

/// Oldest first, so that the same scene always gives the same triangles.
std::vector<const ColliderProxy*> SceneryIn(const Extent& region) {
    std::vector<const ColliderProxy*> found;
    PhysicsWorld::Current().ForEachNear(region, [&](const ColliderProxy& proxy) {
        if (!proxy.isStationarySolid()) return;
        const Extent own = proxy.placed().extent();
        // The collider's own box is tested against the region before the walk up its parents.
        if (TestAabbAgainstAabb2(own.min, own.max, region.min, region.max) &&
            !proxy.collider().GetComponentInParent<SelfPropelled>()) {
            found.push_back(&proxy);
        }
    });
    std::ranges::sort(found, {}, [](const ColliderProxy* proxy) { return proxy->collider().order(); });
    return found;
}

}  // namespace

std::uint64_t SolidScenery::revision() { return PhysicsWorld::Current().sceneryRevision(); }

std::uint64_t SolidScenery::revision(const Bounds& region) {
    constexpr std::uint64_t largePrime = 1099511628211;
    std::uint64_t fingerprint = 0;
    for (const ColliderProxy* const proxy : SceneryIn(Extent::Of(region))) {
        // Multiplying after each addition makes the result depend on order, which is why the
        // sorted list matters. Overflow simply wraps, and a region without scenery gives 0.
        fingerprint = (fingerprint + proxy->sceneryStamp()) * largePrime;
    }
    return fingerprint;
}

std::optional<Bounds> SolidScenery::bounds() {
    std::optional<Extent> all;
    for (const ColliderProxy* const proxy : SceneryIn(Extent().Grown(BT_LARGE_FLOAT))) {
        // The first collider is joined with its own box, so the result never includes a made-up
        // starting point such as the origin.
        const Extent own = proxy->placed().extent();
        all = own.With(all.value_or(own));
    }
    if (!all) return std::nullopt;
    return all->ToBounds();
}

std::vector<Vector3> SolidScenery::Triangles(const Bounds& region) {
    std::vector<Vector3> corners;
    const Extent extent = Extent::Of(region);
    for (const ColliderProxy* const proxy : SceneryIn(extent)) {
        const PlacedShape placed = proxy->placed();
        // The shape is searched in its own frame, so the region goes in through the inverse pose
        // and the corners come back through the pose.
        placed.shape.ForEachTriangle(
            extent.Transformed(placed.pose.inverse()), [&](const btVector3& a, const btVector3& b, const btVector3& c) {
                corners.insert(corners.end(),
                               {FromBullet(placed.pose(a)), FromBullet(placed.pose(b)), FromBullet(placed.pose(c))});
            });
    }
    return corners;
}

}  // namespace orvenfold
