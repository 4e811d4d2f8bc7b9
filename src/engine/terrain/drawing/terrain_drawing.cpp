/*
 * Draws one terrain into a view, keeping its ground, trees, grass and light map from one call to
 * the next. `Submit` has `Refresh` remake whatever the data's id and versions show to be stale,
 * then hands each part to the view. `Refresh` has to run first, as it fills the optionals that
 * `Submit` dereferences.
 */
#include "engine/terrain/drawing/terrain_drawing.h"

#include "engine/scene/game_object.h"
#include "engine/terrain/drawing/light_map.h"

namespace orvenfold {

void TerrainDrawing::Submit(View& view) {
    const Vector3 origin = terrain_.transform()->position();
    if (!origin.IsFinite()) return Debug::LogError("its position is not finite, so it is not drawn", &terrain_);
    Refresh();
    wind_.Follow(*terrain_.terrainData);

    const TerrainView seen{terrain_, *terrain_.terrainData, view, origin, view.position() - origin};
    // A template takes the place of both the textured and the plain material, and the ground then
    // gets no `GroundMaterial`.
    if (const Material* const replacement = terrain_.materialTemplate.get()) {
        ground_->Submit(seen, nullptr, *replacement, *replacement);
    } else {
        ground_->Submit(seen, &material_, material_.textured(), material_.plain());
    }
    forest_->Submit(seen, wind_);
    meadow_->Submit(seen, wind_);
}

void TerrainDrawing::Refresh() {
    const TerrainData& data = *terrain_.terrainData;
    const bool reshaped = dataId_ != data.GetInstanceID() || versions_.shape != data.versions().shape;
    const bool replanted = reshaped || versions_.trees != data.versions().trees;
    const Surroundings surroundings = LookAround();

    if (reshaped) ground_.emplace(data);
    if (replanted) forest_.emplace(data);
    if (reshaped || versions_.details != data.versions().details) meadow_.emplace(data);
    // The bake reads the forest's crowns, so it must follow the forest's own remaking. A neighbour
    // that was swapped or reshaped also calls for a new bake.
    if (replanted || surroundings != surroundings_) material_.SetLightMap(BakeLightMap(terrain_, forest_->crowns()));
    material_.Follow(terrain_);

    dataId_ = data.GetInstanceID();
    versions_ = data.versions();
    surroundings_ = surroundings;
}

TerrainDrawing::Surroundings TerrainDrawing::LookAround() const {
    const auto describe = [](const Ref<Terrain>& other) -> Surroundings::value_type {
        if (!other || !other->terrainData) return {};
        return {other->terrainData.id(), other->terrainData->versions().shape};
    };
    const auto& [left, top, right, bottom] = terrain_.neighbors();
    return {describe(left), describe(top), describe(right), describe(bottom)};
}

}  // namespace orvenfold
