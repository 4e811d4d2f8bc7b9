#pragma once

#include "engine/core/list.h"
#include "engine/core/reflect.h"
#include "engine/math/vector3.h"

namespace orvenfold {

/// The outcome of `NavMesh::SamplePosition`.
struct NavMeshHit {
    Vector3 position;
    float distance = 0;  // from the point asked about
    bool hit = false;

    RECORD(NavMeshHit, position, distance, hit)
};

enum class NavMeshPathStatus {
    PathComplete,
    PathPartial,  ///< It ends as near to the goal as one can walk.
    PathInvalid,
};

/// A way over the navigation mesh, in straight lines from its start to its end.
struct NavMeshPath {
    List<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

/// The ground that agents can walk on. It is made from the scene's fixed, solid colliders, piece by piece as it is
/// needed, and follows their changes.
struct NavMesh {
    /// All of the mesh belongs to the first area.
    static constexpr int WalkableArea = 1;
    static constexpr int AllAreas = -1;

    /// Finds the nearest point of the mesh within `maxDistance`. When there is none, `hit` holds the point asked about.
    static bool SamplePosition(Vector3 point, NavMeshHit& hit, float maxDistance, int areaMask = AllAreas);
};

}  // namespace orvenfold
