#pragma once

#include <span>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/tiled_mesh.h"

namespace orvenfold {

/// A chain of neighbouring polygons, and the point in the last of them where it ends.
struct Way {
    static constexpr int mostPolygons = 1024;

    std::vector<dtPolyRef> polygons;
    Vector3 end;
    bool complete = false;

    NavMeshPathStatus status() const {
        return complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    }
};

/// Searches the mesh, and builds the tiles that the search turns out to need.
class PathFinder {
public:
    PathFinder();

    /// The way to the ground at `goal`, or to as near to it as can be reached.
    std::optional<Way> Find(const MeshPoint& start, Vector3 goal);
    /// The corners of the straight lines along a chain of polygons, both ends included.
    List<Vector3> Corners(Vector3 start, Vector3 end, std::span<const dtPolyRef> polygons);

private:
    void BuildAlong(Vector3 from, Vector3 to);
    /// The way over the ground in a straight line, if nothing is in between.
    std::optional<Way> StraightWay(const MeshPoint& start, Vector3 end);
    Way Search(dtNavMeshQuery& query, const MeshPoint& start, const MeshPoint& goal);
    /// Builds a few of the missing tiles that the query's last search ran up against. False when there are none.
    bool BuildFrontier(const dtNavMeshQuery& query, Vector3 start, Vector3 goal);
    bool IsOnIsland(const MeshPoint& goal, const MeshPoint& start);

    TiledMesh& mesh_;
    dtNavMeshQuery longQuery_;
};

}  // namespace orvenfold
