/*
 * Finds ways over a mesh whose tiles are built as searches need them. Find builds the tiles along
 * the direct line and tries a ray first; failing that, it alternates between searching and
 * building tiles at the edge of what was searched. BuildFrontier reads the node pool that the
 * latest Search left in the query, so the two must follow each other on the same query. Corners
 * later turns a chain of polygons into points to walk to.
 */
#include "engine/navigation/path_finder.h"

#include <DetourNode.h>

#include <array>

#include "engine/core/global.h"

namespace orvenfold {
namespace {

constexpr int longSearchNodes = 8192;
constexpr float goalReach = 512;  // metres from a goal to the ground that stands for it
constexpr int mostTilesInLine = 256;
constexpr int tilesBuiltAtOnce = 4;  // between two searches
constexpr int mostCorners = 256;

/// The tile beyond an edge of a polygon, if the edge lies on its own tile's side.
std::optional<TileKey> TileBeyond(const dtMeshTile& tile, const dtPoly& polygon, int edge) {
    if (!(polygon.neis[edge] & DT_EXT_LINK)) return std::nullopt;
    constexpr TileKey steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // Detour numbers a tile's sides in eighths of a turn, the straight ones being even: side 4
    // gives index 2, the tile at x - 1.
    const TileKey step = steps[(polygon.neis[edge] & 7) / 2];
    return TileKey{tile.header->x + step.x, tile.header->y + step.z};
}

bool RanOutOfNodes(const dtNavMeshQuery& query) {
    // A full pool means that the search may have been cut short, so its failure doesn't prove the
    // goal out of reach.
    return query.getNodePool()->getNodeCount() == query.getNodePool()->getMaxNodes();
}

}  // namespace

PathFinder::PathFinder() : mesh_(Global<TiledMesh>()) {
    if (dtStatusFailed(longQuery_.init(&mesh_.detour(), longSearchNodes))) throw std::bad_alloc();
}

std::optional<Way> PathFinder::Find(const MeshPoint& start, Vector3 goal) {
    const std::optional<MeshPoint> ground = mesh_.GroundFor(goal, goalReach);
    if (!ground) return std::nullopt;
    // The ray can cross only tiles that exist, so these must be built before StraightWay.
    BuildAlong(start.position, ground->position);
    if (std::optional<Way> straight = StraightWay(start, ground->position)) return straight;

    for (;;) {
        // Without this look from the other end, a goal on top of a rock would have the whole world searched.
        if (IsOnIsland(*ground, start)) return Search(mesh_.query(), start, *ground);
        Way way = Search(longQuery_, start, *ground);
        // The way may be partial here: the search hit its node limit, or no missing tile within
        // the allowed detour is left to build.
        if (way.complete || RanOutOfNodes(longQuery_) || !BuildFrontier(longQuery_, start.position, ground->position)) {
            return way;
        }
    }
}

List<Vector3> PathFinder::Corners(Vector3 start, Vector3 end, std::span<const dtPolyRef> polygons) {
    std::array<Vector3, mostCorners> points;
    std::array<dtPolyRef, mostCorners> entered;
    int count = 0;
    mesh_.query().findStraightPath(Floats(start), Floats(end), polygons.data(), static_cast<int>(polygons.size()),
                                   Floats(points[0]), nullptr, entered.data(), &count, mostCorners);
    // The chain may bend where there is nothing to go round but the corner of a tile.
    List<Vector3> corners;
    for (int i = 0, kept = 0; i < count; ++i) {
        // The first and last points are kept. Of A, B, C and D, B goes if A sees C; C is then
        // tested by a ray from A to D.
        if (i > 0 && i + 1 < count && StraightWay({entered[kept], points[kept]}, points[i + 1])) continue;
        corners.Add(points[kept = i]);
    }
    return corners;
}

void PathFinder::BuildAlong(Vector3 from, Vector3 to) {
    const Vector3 line = to - from;
    // The cross product is the distance from the line times the line's length, which is enough for
    // comparing two tiles.
    const auto offLine = [&](TileKey key) { return Mathf::Abs(Vector3::Cross(line, key.Box(0, 0).center - from).y); };
    const TileKey last = TileKey::At(to);
    TileKey key = TileKey::At(from);
    for (int count = 0; count < mostTilesInLine; ++count) {
        mesh_.Build(key);
        if (key == last) return;
        const TileKey alongX{key.x + (last.x > key.x ? 1 : -1), key.z},
            alongZ{key.x, key.z + (last.z > key.z ? 1 : -1)};
        // Steps to the side neighbour nearer the line. Once one axis has arrived, its candidate
        // would step away from the goal, so the other is forced.
        key = key.z == last.z || (key.x != last.x && offLine(alongX) < offLine(alongZ)) ? alongX : alongZ;
    }
}

std::optional<Way> PathFinder::StraightWay(const MeshPoint& start, Vector3 end) {
    std::array<dtPolyRef, Way::mostPolygons> polygons;
    int count = 0;
    float reached = 0;
    const dtStatus status = mesh_.query().raycast(start.polygon, Floats(start.position), Floats(end), mesh_.filter(),
                                                  &reached, nullptr, polygons.data(), &count, Way::mostPolygons);
    // Comparing with plain success also rejects a chain that was cut because the array was full.
    if (status != DT_SUCCESS || count == 0 || reached < 0.999f) return std::nullopt;
    // The ray knows no heights, so it may have ended on another floor.
    const Vector3 arrival = mesh_.ClosestPoint(polygons[count - 1], end);
    if (Vector3::Distance(arrival, end) > 0.25f) return std::nullopt;
    return Way{{polygons.begin(), polygons.begin() + count}, arrival, true};
}

Way PathFinder::Search(dtNavMeshQuery& query, const MeshPoint& start, const MeshPoint& goal) {
    std::array<dtPolyRef, Way::mostPolygons> polygons{start.polygon};
    int count = 0;
    query.findPath(start.polygon, goal.polygon, Floats(start.position), Floats(goal.position), mesh_.filter(),
                   polygons.data(), &count, Way::mostPolygons);
    // If the search yields nothing, the start polygon put in above serves as a chain of one, so
    // back() is valid.
    Way way{{polygons.begin(), polygons.begin() + Mathf::Max(count, 1)}};
    way.complete = way.polygons.back() == goal.polygon;
    way.end = mesh_.ClosestPoint(way.polygons.back(), goal.position);
    return way;
}

bool PathFinder::BuildFrontier(const dtNavMeshQuery& query, Vector3 start, Vector3 goal) {
    const float longestWay = Vector3::Distance(start, goal) + Global<NavSettings>().navMaxDetour;
    std::vector<std::pair<float, TileKey>> frontier;
    const dtNodePool& nodes = *query.getNodePool();
    for (int i = 1; i <= nodes.getNodeCount(); ++i) {
        const dtNode& node = *nodes.getNodeAtIdx(i);
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        // This lookup doesn't check the reference, so no tile may change between the search and
        // this loop. Building therefore waits until the nodes have been read.
        mesh_.detour().getTileAndPolyByRefUnsafe(node.id, &tile, &polygon);
        for (int edge = 0; edge < polygon->vertCount; ++edge) {
            const std::optional<TileKey> key = TileBeyond(*tile, *polygon, edge);
            if (!key || mesh_.IsBuilt(*key)) continue;
            const Vector2 center = key->Box(0, 0).center.xz();
            // A tile with 40 m behind and 10 m ahead costs 60 and goes before one with 10 and 40,
            // which costs 90.
            const float behind = Vector2::Distance(start.xz(), center), ahead = Vector2::Distance(center, goal.xz());
            // What lies ahead counts double, which favours the place where the search got stuck.
            if (behind + ahead <= longestWay) frontier.emplace_back(behind + 2 * ahead, *key);
        }
    }
    std::ranges::sort(frontier);
    // Several edges can lead to one tile. Its cost depends on its centre alone, so sorting puts
    // the duplicates side by side.
    frontier.erase(std::unique(frontier.begin(), frontier.end()), frontier.end());
    frontier.resize(Mathf::Min(frontier.size(), tilesBuiltAtOnce));
    for (const auto& [cost, key] : frontier) mesh_.Build(key);
    return !frontier.empty();
}

bool PathFinder::IsOnIsland(const MeshPoint& goal, const MeshPoint& start) {
    dtNavMeshQuery& query = mesh_.query();
    // Searches backwards from the goal. Reaching the start, or running out of nodes, rules out a
    // verdict; so does building more tiles, since they may join the two, and Find asks again on
    // its next turn.
    if (Search(query, goal, start).complete || RanOutOfNodes(query)) return false;
    return !BuildFrontier(query, goal.position, start.position);
}

}  // namespace orvenfold
