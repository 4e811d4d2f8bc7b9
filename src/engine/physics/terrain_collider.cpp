/*
 * Builds a solid height field from the samples of a TerrainData. Setting new data reshapes the
 * collider, and changes inside the same data show through the version number that sourceVersion
 * reports.
 */
#include "engine/physics/terrain_collider.h"

#include "engine/physics/geometry/shape.h"
#include "engine/scene/register.h"
#include "engine/terrain/terrain.h"

namespace orvenfold {

static_assert(TerrainData::HasRisingDiagonal(0, 0) && !TerrainData::HasRisingDiagonal(1, 0),
              "the height field must cut its cells as the terrain does");

REGISTER(TerrainCollider)

void TerrainCollider::SetTerrainData(const Ref<TerrainData>& data) {
    terrainData_ = data;
    Reshape();
}

void TerrainCollider::Awake() {
    const Ref<Terrain> terrain = GetComponent<Terrain>();
    if (!terrainData_ && terrain) terrainData_ = terrain->terrainData;
}

std::unique_ptr<Shape> TerrainCollider::BuildShape(Vector3 /*scale*/, bool /*mustBeConvex*/) const {
    if (!terrainData_) return nullptr;
    const Vector3 size = terrainData_->size();
    // A height of 0 is allowed and gives a flat field, but the width and the length must be above
    // 0.
    if (!size.IsFinite() || size.x <= 0 || size.y < 0 || size.z <= 0) return nullptr;

    std::vector<float> metres(terrainData_->heights().begin(), terrainData_->heights().end());
    // A sample of 0.5 under a size.y of 20 becomes 10.
    for (float& height : metres) height *= size.y;
    return MakeHeightField(std::move(metres), terrainData_->heightmapResolution(), {size / 2, size});
}

Collider::Placement TerrainCollider::placement() const {
    return {terrainData_ ? terrainData_->size() / 2 : Vector3::zero, Quaternion::identity};
}

// Without data it still gives a number, -1, so the collider counts as one that can change.
std::optional<int> TerrainCollider::sourceVersion() const { return terrainData_ ? terrainData_->versions().shape : -1; }

}  // namespace orvenfold
