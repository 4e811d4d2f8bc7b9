#pragma once

#include "engine/physics/collider.h"

namespace orvenfold {

class TerrainData;

/// Makes a terrain's heights solid, and follows them as they change. Like the terrain, it ignores rotation and scale.
/// Rays meet it from below as well. When it wakes without data it takes that of the `Terrain` beside it.
class TerrainCollider : public Collider {
public:
    const Ref<TerrainData>& terrainData() const { return terrainData_; }
    void SetTerrainData(const Ref<TerrainData>& data);

    REFLECT(TerrainCollider, Collider, terrainData_)

private:
    void Awake();
    std::unique_ptr<Shape> BuildShape(Vector3 scale, bool mustBeConvex) const override;
    Placement placement() const override;
    std::optional<int> sourceVersion() const override;

    Ref<TerrainData> terrainData_;
};

}  // namespace orvenfold
