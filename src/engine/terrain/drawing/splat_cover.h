#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/terrain/terrain_data.h"

namespace orvenfold {

/// Which splat layers lie on each part of a terrain, so that ground can be drawn without the textures of those that do
/// not: a layer lies on a place when any of the weights that filtering reads there is above 0.
class SplatCover {
public:
    static constexpr uint8_t allLayers = 0xff;

    /// Reads the alphamaps again if they have changed.
    void Follow(const TerrainData& data);
    /// One bit for each layer that may lie within the box, in metres from the terrain's corner.
    uint8_t LayersWithin(const Bounds& box) const;

private:
    /// The alphamaps' ids and revisions.
    std::vector<std::pair<int64_t, int>> versions_;
    int resolution_ = 0;
    Vector2 texelsPerMetre_;
    /// For each level, a square of cells `1 << level` texels a side, each with the layers on any of its texels.
    std::vector<std::vector<uint8_t>> levels_;
};

}  // namespace orvenfold
