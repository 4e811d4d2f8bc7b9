#pragma once

#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <map>
#include <optional>

#include "engine/navigation/tile_builder.h"

namespace orvenfold {

/// The navigation mesh. A tile is built when something first asks about its ground, and dropped when its scenery
/// changes.
class TiledMesh {
public:
    TiledMesh();

    /// Drops the tiles that no longer fit the scenery. Call it before a run of queries; it is quick when there are
    /// none.
    void FollowScenery();

    /// Changes whenever tiles are dropped: polygons are gone, and ways may have opened.
    int generation() const { return generation_; }
    int builtTileCount() const;
    const dtNavMesh& detour() const { return mesh_; }
    /// For short looks at the mesh; it has too few nodes to search a long way.
    dtNavMeshQuery& query() { return query_; }
    const dtQueryFilter* filter() const { return &filter_; }

    bool IsBuilt(TileKey key) const;
    void Build(TileKey key);

    /// The point of a polygon that is nearest as seen from above, at the height of the ground there.
    Vector3 ClosestPoint(dtPolyRef polygon, Vector3 point) const;
    std::optional<MeshPoint> Nearest(Vector3 point, float maxDistance);
    /// Where one would stand for a point: the mesh close by, else straight above or below, else the nearest in reach.
    std::optional<MeshPoint> GroundFor(Vector3 point, float reach);

private:
    struct Tile {
        std::uint64_t fingerprint = 0;
        std::optional<Bounds> box;  // as high as its scenery; nothing when it has none
        bool built = false;
    };

    void DropAll();
    Tile& Survey(TileKey key);
    /// Calls `visit` with the closest point of each of a tile's polygons.
    template <class Visit>
    void VisitClosestPoints(TileKey key, Vector3 point, Visit visit);

    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    NavSettings settings_;
    TileBuilder builder_{settings_};
    std::map<TileKey, Tile> tiles_;
    std::optional<std::uint64_t> sceneryRevision_;
    std::optional<Bounds> sceneryBounds_;
    int generation_ = 0;
};

}  // namespace orvenfold
