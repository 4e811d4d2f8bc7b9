/*
 * Answers where a world position lies on the ground and how high the ground is there, and hands
 * the terrain to the renderer. While enabled, a terrain stands in a global roster, which is where
 * `activeTerrain` looks. The drawing is built at the first `Submit` that has ground to show, and
 * `Flush` merely drops it so that the next one builds it again.
 */
#include "engine/terrain/terrain.h"

#include "engine/physics/terrain_collider.h"
#include "engine/scene/register.h"
#include "engine/scene/roster.h"
#include "engine/terrain/drawing/terrain_drawing.h"

namespace orvenfold {

REGISTER(Terrain)

Terrain::Terrain() = default;

// Defined here because the `unique_ptr` needs the complete `TerrainDrawing` to delete it.
Terrain::~Terrain() = default;

Ref<Terrain> Terrain::activeTerrain() {
    Ref<Terrain> first;
    Global<Roster<Terrain>>().ForEach([&](Terrain& terrain) {
        if (!first) first = &terrain;
    });
    return first;
}

Ref<GameObject> Terrain::CreateTerrainGameObject(const Ref<TerrainData>& data) {
    Ref<GameObject> object = GameObject::Create("Terrain");
    object->AddComponent<Terrain>()->terrainData = data;
    object->AddComponent<TerrainCollider>()->SetTerrainData(data);
    return object;
}

// Needs `terrainData`, so callers check it first. With the terrain at x = 100 and 200 metres wide,
// a world x of 150 gives 0.25.
Vector2 Terrain::ShareAt(Vector3 worldPosition) const {
    const Vector3 local = worldPosition - transform()->position(), size = terrainData->size();
    return {local.x / size.x, local.z / size.z};
}

float Terrain::SampleHeight(Vector3 worldPosition) const {
    if (!terrainData) return 0;
    const Vector2 share = ShareAt(worldPosition);
    return terrainData->GetInterpolatedHeight(share.x, share.y);
}

void Terrain::SetNeighbors(Ref<Terrain> left, Ref<Terrain> top, Ref<Terrain> right, Ref<Terrain> bottom) {
    neighbors_ = {std::move(left), std::move(top), std::move(right), std::move(bottom)};
}

void Terrain::Flush() { drawing_.reset(); }

void Terrain::OnEnable() {
    Scenery::OnEnable();
    Global<Roster<Terrain>>().Add(*this);
}

void Terrain::OnDisable() {
    Scenery::OnDisable();
    Global<Roster<Terrain>>().Remove(*this);
}

void Terrain::Submit(View& view) {
    if (!terrainData || terrainData->size().x == 0 || terrainData->size().z == 0) return;
    if (!drawing_) drawing_ = std::make_unique<TerrainDrawing>(*this);
    drawing_->Submit(view);
}

}  // namespace orvenfold
