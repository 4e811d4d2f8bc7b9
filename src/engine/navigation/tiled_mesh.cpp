/*
 * Keeps a Detour mesh of square tiles in step with the solid scenery and finds the ground nearest
 * to a point. `FollowScenery` must come first: it drops outdated tiles and sets the scenery's
 * bounds, without which `Nearest` finds nothing. A search takes tiles in widening rings and in two
 * stages: `Survey` notes a tile's fingerprint and height, and `Build` makes its polygons once that
 * box proves near enough. `tiles_` remembers both stages, also for tiles without ground.
 */
#include "engine/navigation/tiled_mesh.h"

#include "engine/core/holdings.h"
#include "engine/core/stage.h"
#include "engine/physics/scenery.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

// A polygon's reference has 22 bits for its tile and its place there.
constexpr int mostTiles = 1 << 13;
// 13 bits for the tile and 9 for the polygon leave 10 of a 32-bit reference to tell reused tiles
// apart, and Detour's `init` fails with fewer.
constexpr int mostPolygonsInTile = 1 << 9;
/// With more tiles than this the mesh starts afresh, which leaves the next search room to build.
constexpr std::size_t crowdedTileCount = mostTiles - 1024;
constexpr int shortSearchNodes = 512;
constexpr float longestSample = 1024;  // metres
constexpr float closeBy = 1.5f;        // metres
constexpr float hair = 0.01f;          // metres

/// Visits the tiles that are `ring` steps from a centre, straight or diagonally.
template <class Visit>
void VisitRing(TileKey center, int ring, Visit visit) {
    // The first and last rows are visited whole, those between only at their two ends: ring 1
    // gives 3 + 2 + 3 = 8 tiles.
    for (int z = -ring; z <= ring; ++z) {
        const int stride = Mathf::Abs(z) == ring ? 1 : 2 * ring;
        for (int x = -ring; x <= ring; x += stride) visit(TileKey{center.x + x, center.z + z});
    }
}

}  // namespace

SCENE_SETTINGS(NavSettings)

TiledMesh::TiledMesh() {
    const dtNavMeshParams params{
        {TileKey::origin, 0, TileKey::origin}, TileKey::size, TileKey::size, mostTiles, mostPolygonsInTile};
    if (dtStatusFailed(mesh_.init(&params) | query_.init(&mesh_, shortSearchNodes))) throw std::bad_alloc();
    // The tiles of a scene that is gone would otherwise stay until the next one asks about its ground.
    Global<Stages>().Schedule(Stage::SceneChange, [this] { DropAll(); });
    Global<Holdings>().Count("navigation tiles", [this] { return static_cast<long>(tiles_.size()); });
}

void TiledMesh::DropAll() {
    for (const auto& [key, tile] : tiles_) {
        // The mesh frees the tile's data itself. A built tile without ground is not in the mesh,
        // so its reference is 0, which `removeTile` turns down.
        if (tile.built) mesh_.removeTile(mesh_.getTileRefAt(key.x, key.z, 0), nullptr, nullptr);
    }
    if (!tiles_.empty()) ++generation_;
    tiles_.clear();
    sceneryRevision_.reset();
}

void TiledMesh::FollowScenery() {
    const bool startAfresh = settings_ != Global<NavSettings>() || tiles_.size() > crowdedTileCount;
    const std::uint64_t revision = SolidScenery::revision();
    if (!startAfresh && revision == sceneryRevision_) return;
    settings_ = Global<NavSettings>();
    // The builder must be replaced before the tiles are compared, since it decides how far their
    // surroundings reach.
    builder_ = TileBuilder(settings_);
    sceneryRevision_ = revision;
    sceneryBounds_ = SolidScenery::bounds();
    const std::size_t dropped = std::erase_if(tiles_, [&](const auto& entry) {
        const auto& [key, tile] = entry;
        // The fingerprint covers the border as well, so a change just outside a tile's square
        // drops it too.
        if (!startAfresh && tile.fingerprint == SolidScenery::revision(builder_.Surroundings(key))) return false;
        mesh_.removeTile(mesh_.getTileRefAt(key.x, key.z, 0), nullptr, nullptr);
        return true;
    });
    if (dropped > 0) ++generation_;
}

int TiledMesh::builtTileCount() const {
    return static_cast<int>(std::ranges::count_if(tiles_, [](const auto& entry) { return entry.second.built; }));
}

bool TiledMesh::IsBuilt(TileKey key) const {
    const auto found = tiles_.find(key);
    return found != tiles_.end() && found->second.built;
}

void TiledMesh::Build(TileKey key) {
    Tile& tile = Survey(key);
    // Marked even if nothing comes of it, so that bare tiles are not tried again. Without a box
    // there are no triangles, and `AddTile` needs at least one.
    if (std::exchange(tile.built, true) || !tile.box) return;
    builder_.AddTile(mesh_, key, *tile.box, SolidScenery::Triangles(builder_.Surroundings(key)));
}

/// Learning how high a tile's scenery is costs little, and spares most searches from building it.
TiledMesh::Tile& TiledMesh::Survey(TileKey key) {
    const auto [entry, isNew] = tiles_.try_emplace(key);
    Tile& tile = entry->second;
    if (!isNew) return tile;
    const Bounds surroundings = builder_.Surroundings(key);
    tile.fingerprint = SolidScenery::revision(surroundings);
    if (const std::vector<Vector3> corners = SolidScenery::Triangles(surroundings); !corners.empty()) {
        const auto [lowest, highest] = std::ranges::minmax(corners, {}, &Vector3::y);
        // A corner may lie beyond the surroundings, so its height is held to their range: 25,000
        // becomes 20,000.
        tile.box = key.Box(surroundings.ClosestPoint(lowest).y, surroundings.ClosestPoint(highest).y);
    }
    return tile;
}

Vector3 TiledMesh::ClosestPoint(dtPolyRef polygon, Vector3 point) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* outline = nullptr;
    if (dtStatusFailed(mesh_.getTileAndPolyByRef(polygon, &tile, &outline))) return point;
    Vector3 closest;
    query_.closestPointOnPolyBoundary(polygon, Floats(point), Floats(closest));
    // Right on an edge the library knows only the straight line between its ends, so ask a hair further in.
    Vector3 center;
    for (int i = 0; i < outline->vertCount; ++i)
        center += ToVector(&tile->verts[3 * outline->verts[i]]) / outline->vertCount;
    // The mean of the corners lies inside the convex polygon, and taking it at the same height
    // makes the step purely sideways.
    const Vector3 inside = Vector3::MoveTowards(closest, center.WithY(closest.y), hair);
    Vector3 ground;
    query_.closestPointOnPoly(polygon, Floats(inside), Floats(ground), nullptr);
    return closest.WithY(ground.y);
}

template <class Visit>
void TiledMesh::VisitClosestPoints(TileKey key, Vector3 point, Visit visit) {
    Build(key);
    const dtMeshTile* const tile = mesh_.getTileAt(key.x, key.z, 0);
    if (!tile) return;
    // An index of 512 or more would spill into the tile's bits of the reference.
    for (int i = 0; i < Mathf::Min(tile->header->polyCount, mostPolygonsInTile); ++i) {
        const dtPolyRef polygon = mesh_.getPolyRefBase(tile) | static_cast<dtPolyRef>(i);
        visit(MeshPoint{polygon, ClosestPoint(polygon, point)});
    }
}

std::optional<MeshPoint> TiledMesh::Nearest(Vector3 point, float maxDistance) {
    if (!sceneryBounds_ || !point.IsFinite() || !(maxDistance >= 0)) return std::nullopt;
    std::optional<MeshPoint> nearest;
    // Distances are compared squared. The cap ends the rings even for an infinite distance, at
    // ring 65, as 64 * 16 = 1024.
    float limit = Mathf::Pow(Mathf::Min(maxDistance, longestSample), 2);
    // The cheap tests come first: the tile's column, then its surveyed box, and only then its
    // polygons. Each find lowers `limit`, which spares later tiles.
    const auto search = [&](TileKey key) {
        const Bounds column = key.Box(sceneryBounds_->min().y, sceneryBounds_->max().y);
        if (column.SqrDistance(point) > limit || !column.Intersects(*sceneryBounds_)) return;
        const std::optional<Bounds>& box = Survey(key).box;
        if (!box || box->SqrDistance(point) > limit) return;
        VisitClosestPoints(key, point, [&](const MeshPoint& closest) {
            const float sqrDistance = (closest.position - point).sqrMagnitude();
            if (sqrDistance > limit) return;
            limit = sqrDistance;
            nearest = closest;
        });
    };

    const TileKey center = TileKey::At(sceneryBounds_->ClosestPoint(point));
    const float outside = sceneryBounds_->SqrDistance(point);
    search(center);
    // A tile in ring 3 is at least two tiles, or 32 metres, from the centre point. With `limit` at
    // 900 and the point inside the bounds, rings 1 and 2 are searched but not ring 3, as 32 * 32 =
    // 1024. For a point outside, the squared gap to the bounds is added.
    for (int ring = 1; outside + Mathf::Pow(static_cast<float>(ring - 1) * TileKey::size, 2) <= limit; ++ring) {
        VisitRing(center, ring, search);
    }
    return nearest;
}

std::optional<MeshPoint> TiledMesh::GroundFor(Vector3 point, float reach) {
    std::optional<MeshPoint> ground = Nearest(point, closeBy);
    if (ground || !point.IsFinite()) return ground;
    const auto gap = [&](const MeshPoint& candidate) { return Mathf::Abs(candidate.position.y - point.y); };
    // `reach` does not count here: ground in the point's own tile that is within a centimetre of
    // straight above or below is taken however far off, the smallest gap winning.
    VisitClosestPoints(TileKey::At(point), point, [&](const MeshPoint& closest) {
        const bool isOver = Vector2::Distance(closest.position.xz(), point.xz()) < hair;
        if (isOver && (!ground || gap(closest) < gap(*ground))) ground = closest;
    });
    return ground ? ground : Nearest(point, reach);
}

}  // namespace orvenfold
