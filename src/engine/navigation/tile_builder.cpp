/*
 * Turns the triangles round one square into walkable polygons and adds them to a Detour mesh as a
 * tile. `AddTile` lays out a Recast grid that is wider than the tile by a border, `FindOpenSpace`
 * keeps the cells where a walker fits, `Polygons` traces them into outlines with height detail,
 * and `Install` hands those to the mesh. Last, `SettleOnGround` moves the installed vertices onto
 * the triangles. `TileBuilder` holds only the settings, brought into range and partly turned into
 * cells.
 */
#include "engine/navigation/tile_builder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace orvenfold {
namespace {

constexpr float farthestHeight = 20'000;  // metres either way
constexpr float finestCellHeight = 0.05f;
constexpr int smallestIslandCells = 16;
constexpr float outlineErrorCells = 1.1f;
constexpr float heightSampleSpacing = 1;  // metres
constexpr float heightError = 0.08f;      // metres

/// Like `Mathf::Clamp`, but a value that is not a number gives the lower end.
float Within(float value, float least, float most) { return value > least ? Mathf::Min(value, most) : least; }

/// The space above the walkable surfaces, in cells, already narrowed by the walker's radius.
Owned<rcCompactHeightfield> FindOpenSpace(rcContext& context, const rcConfig& config,
                                          std::span<const Vector3> corners) {
    // The corners must not be empty, as `corners[0]` is read below. Triangles share no corners, so
    // the indices just count up.
    const int cornerCount = static_cast<int>(corners.size()), triangleCount = cornerCount / 3;
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    // Triangles too steep to walk on keep `RC_NULL_AREA` but are still rasterised, so that they
    // block the space they fill.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, Floats(corners[0]), cornerCount, indices.data(),
                            triangleCount, areas.data());

    rcHeightfield solid;
    if (!rcCreateHeightfield(&context, solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, Floats(corners[0]), areas.data(), triangleCount, solid, config.walkableClimb)) {
        throw std::bad_alloc();
    }
    // The order matters: the first filter makes low obstacles within the climb walkable, and the
    // second then rejects spans without enough headroom, those included.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, solid, *open) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *open)) {
        throw std::bad_alloc();
    }
    return open;
}

struct Polygons {
    Owned<rcPolyMesh> outlines{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> relief{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};

    /// False when there are none.
    bool Trace(rcContext& context, const rcConfig& config, rcCompactHeightfield& open) {
        rcContourSet contours;
        // Each step needs the result of the one before, so the chain stops at the first that fails
        // or leaves nothing.
        return rcBuildLayerRegions(&context, open, config.borderSize, smallestIslandCells) &&
               rcBuildContours(&context, open, outlineErrorCells, 0, contours) && contours.nconts > 0 &&
               rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, *outlines) && outlines->npolys > 0 &&
               rcBuildPolyMeshDetail(&context, *outlines, open, heightSampleSpacing, heightError, *relief);
    }
};

// The arrays in `params` are only borrowed until `dtCreateNavMeshData` has packed them, so `flags`
// can be local. Gives null when no tile was added.
const dtMeshTile* Install(dtNavMesh& mesh, const Polygons& polygons, dtNavMeshCreateParams params) {
    const rcPolyMesh& outlines = *polygons.outlines;
    const std::vector<unsigned short> flags(outlines.npolys, 1);
    params.verts = outlines.verts;
    params.vertCount = outlines.nverts;
    params.polys = outlines.polys;
    params.polyAreas = outlines.areas;
    params.polyFlags = flags.data();
    params.polyCount = outlines.npolys;
    params.nvp = outlines.nvp;
    params.detailMeshes = polygons.relief->meshes;
    params.detailVerts = polygons.relief->verts;
    params.detailVertsCount = polygons.relief->nverts;
    params.detailTris = polygons.relief->tris;
    params.detailTriCount = polygons.relief->ntris;
    // Recast has already cut the border off these bounds, so they are the tile's own square.
    rcVcopy(params.bmin, outlines.bmin);
    rcVcopy(params.bmax, outlines.bmax);
    params.cs = outlines.cs;
    params.ch = outlines.ch;

    unsigned char* data = nullptr;
    int size = 0;
    dtTileRef tile = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    // On success the mesh owns the data through `DT_TILE_FREE_DATA`. On failure it must be freed
    // here, and `tile` stays 0, for which the lookup gives null.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, &tile))) dtFree(data);
    return mesh.getTileByRef(tile);
}

/// The height of an upward-facing triangle at a place, if it lies over that place.
std::optional<float> HeightOf(std::span<const Vector3, 3> triangle, Vector3 place) {
    constexpr float tolerance = -1e-4f;
    const Vector3 ab = triangle[1] - triangle[0], ac = triangle[2] - triangle[0], ap = place - triangle[0];
    // Seen from above, `b / area` and `c / area` are the weights of the second and third corner.
    // With corners (0, 0, 0), (0, 0, 2) and (2, 2, 0) and a place at x = z = 0.5, `area` is 4, `b`
    // and `c` are 1, and the height is (0 + 2) / 4 = 0.5.
    const float area = Vector3::Cross(ab, ac).y;
    const float b = Vector3::Cross(ap, ac).y, c = Vector3::Cross(ab, ap).y;
    // Triangles that face down or stand upright have no positive area. The tolerance keeps a place
    // on a shared edge from slipping between two triangles.
    if (area <= 0 || Mathf::Min(b, c, area - b - c) < tolerance * area) return std::nullopt;
    return triangle[0].y + (ab.y * b + ac.y * c) / area;
}

/// Cells round heights upward, so feet would hover: this lowers vertices onto the surface that they stand for.
void SettleOnGround(float* vertices, int count, std::span<const Vector3> triangles, float reach) {
    for (float* vertex = vertices; vertex < vertices + 3 * count; vertex += 3) {
        std::optional<float> ground;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const std::optional<float> height = HeightOf(triangles.subspan(i).first<3>(), ToVector(vertex));
            // The highest surface in reach wins, as an empty optional sorts below any height. The
            // vertex moves only after the loop, so reach is measured from where it began.
            if (height && Mathf::Abs(*height - vertex[1]) < reach) ground = std::max(ground, height);
        }
        vertex[1] = ground.value_or(vertex[1]);
    }
}

}  // namespace

Bounds TileKey::Box(float bottom, float top, float margin) const {
    const auto middle = [](int index) { return origin + (static_cast<float>(index) + 0.5f) * size; };
    const Vector3 center(middle(x), (bottom + top) / 2, middle(z));
    return {center, {size + 2 * margin, top - bottom, size + 2 * margin}};
}

// Whole cells must span the tile, so the cell size gives way: 0.3 asks for 53.3 cells and becomes
// 53 cells of 0.302. A radius of 0.4 is then 1.3 cells, rounded up to 2, and the border is 5.
TileBuilder::TileBuilder(const NavSettings& settings)
    : cells_(Mathf::RoundToInt(TileKey::size / Within(settings.navCellSize, 0.1f, 2))),
      cellSize_(TileKey::size / static_cast<float>(cells_)),
      radiusCells_(Mathf::CeilToInt(Within(settings.navAgentRadius, 0, 8) / cellSize_)),
      borderCells_(radiusCells_ + 3),
      agentHeight_(Within(settings.navAgentHeight, 0.2f, 12)),
      maxSlope_(Within(settings.navMaxSlope, 1, 70)) {
    // From one cell to the next, the steepest slope is a step too.
    const float slopeStep = cellSize_ * Mathf::Tan(maxSlope_ * Mathf::Deg2Rad) + finestCellHeight;
    // Set in the body because it needs `maxSlope_`, which is declared, and so initialised, after
    // it. With cells of 0.302 and 45 degrees, the least step is 0.352.
    stepHeight_ = Within(settings.navStepHeight, slopeStep, Mathf::Max(slopeStep, agentHeight_));
}

Bounds TileBuilder::Surroundings(TileKey key) const {
    return key.Box(-farthestHeight, farthestHeight, static_cast<float>(borderCells_) * cellSize_);
}

void TileBuilder::AddTile(dtNavMesh& mesh, TileKey key, const Bounds& box, std::span<const Vector3> triangles) const {
    const float bottom = box.min().y - 1, top = box.max().y + 1;
    rcConfig config{};
    config.width = config.height = cells_ + 2 * borderCells_;
    config.borderSize = borderCells_;
    config.cs = cellSize_;
    // Recast stores span heights in few bits, so tall tiles get coarser cells: 8191 cells of 0.05
    // cover about 410 metres, and 819 metres need cells of 0.1.
    config.ch = Mathf::Max(finestCellHeight, (top - bottom) / RC_SPAN_MAX_HEIGHT);
    config.walkableSlopeAngle = maxSlope_;
    config.walkableHeight = Mathf::CeilToInt(agentHeight_ / config.ch);
    config.walkableClimb = Mathf::CeilToInt(stepHeight_ / config.ch);
    config.walkableRadius = radiusCells_;
    rcVcopy(config.bmin, Floats(Surroundings(key).min().WithY(bottom)));
    rcVcopy(config.bmax, Floats(Surroundings(key).max().WithY(top)));

    rcContext context(false);
    Polygons polygons;
    if (!polygons.Trace(context, config, *FindOpenSpace(context, config, triangles))) return;

    dtNavMeshCreateParams params{};
    params.tileX = key.x;
    params.tileY = key.z;
    // How far the edges of two tiles may differ in height and still join. Long edges cut through hills and hollows.
    params.walkableClimb = 0.45f * agentHeight_;
    if (const dtMeshTile* const tile = Install(mesh, polygons, params)) {
        // Polygon corners and the extra detail vertices lie in separate arrays, so both need
        // settling. This writes straight into the data that the mesh holds.
        const float reach = stepHeight_ + 2 * config.ch;
        SettleOnGround(tile->verts, tile->header->vertCount, triangles, reach);
        SettleOnGround(tile->detailVerts, tile->header->detailVertCount, triangles, reach);
    }
}

}  // namespace orvenfold
