/*
 * Answers nearest-point queries by bringing the tiled mesh up to date before asking it.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/global.h"
#include "engine/navigation/tiled_mesh.h"

namespace orvenfold {

bool NavMesh::SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {.position = point, .distance = Mathf::Infinity};
    // AllAreas is -1, which has the walkable bit set; a mask of 2 finds nothing.
    if (!(areaMask & WalkableArea)) return false;
    TiledMesh& mesh = Global<TiledMesh>();
    mesh.FollowScenery();
    if (const std::optional<MeshPoint> nearest = mesh.Nearest(point, maxDistance)) {
        hit = {nearest->position, Vector3::Distance(point, nearest->position), true};
    }
    return hit.hit;
}

}  // namespace orvenfold
