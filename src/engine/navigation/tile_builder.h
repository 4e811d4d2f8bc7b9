#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/navigation/detour_types.h"
#include "engine/navigation/nav_settings.h"

namespace orvenfold {

/// The place of a square of the navigation mesh.
struct TileKey {
    static constexpr float size = 16;  // metres
    /// Off the round numbers that scenes are built on: a path exactly along a border between tiles leads walkers
    /// astray.
    static constexpr float origin = -0.0371f;

    int x = 0;
    int z = 0;

    static TileKey At(Vector3 point) {
        return {Mathf::FloorToInt((point.x - origin) / size), Mathf::FloorToInt((point.z - origin) / size)};
    }
    /// The square between two heights, with a margin round it.
    Bounds Box(float bottom, float top, float margin = 0) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of a defaulted ordering for a pointer
    auto operator<=>(const TileKey&) const = default;
};

/// Turns the scenery's triangles into the walkable polygons of one tile.
class TileBuilder {
public:
    /// Settings that make no sense are brought into range.
    explicit TileBuilder(const NavSettings& settings);

    /// Everything within this box has a bearing on the tile.
    Bounds Surroundings(TileKey key) const;
    /// Adds the tile to the mesh, unless there is nowhere to stand in it. The triangles are three corners each, and
    /// `box` is the tile's square from their lowest to their highest point.
    void AddTile(dtNavMesh& mesh, TileKey key, const Bounds& box, std::span<const Vector3> triangles) const;

private:
    int cells_;  // along a tile's side
    float cellSize_;
    int radiusCells_;
    int borderCells_;
    float agentHeight_;
    float stepHeight_;
    float maxSlope_;
};

}  // namespace orvenfold
