#pragma once

#include <array>
#include <optional>

#include "engine/terrain/drawing/forest.h"
#include "engine/terrain/drawing/ground_material.h"
#include "engine/terrain/drawing/ground_mesh.h"
#include "engine/terrain/drawing/meadow.h"

namespace orvenfold {

/// All that one terrain keeps in order to be drawn. Each part is made again when next drawn after its data changed.
class TerrainDrawing {
public:
    explicit TerrainDrawing(const Terrain& terrain) : terrain_(terrain) {}

    void Submit(View& view);

private:
    /// The data's id and the version of its shape, for each neighbour.
    using Surroundings = std::array<std::pair<int64_t, int>, 4>;

    void Refresh();
    Surroundings LookAround() const;

    const Terrain& terrain_;
    int64_t dataId_ = 0;
    TerrainData::Versions versions_;
    Surroundings surroundings_;

    Wind wind_;
    std::optional<GroundMesh> ground_;
    GroundMaterial material_;
    std::optional<Forest> forest_;
    std::optional<Meadow> meadow_;
};

}  // namespace orvenfold
