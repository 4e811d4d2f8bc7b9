/*
 * Pushes settings to engine terrains and answers which terrain lies at a world position. The
 * quality settings and the neighbour links go to the terrain on the component's own object, while
 * the grass presets write to whichever terrain is active at the time of the call. The placer must
 * collect its terrains before it can answer anything, because its lookups read two lists that are
 * paired by index. Settings are copied when a method runs, so a later change to a field takes
 * effect at the next call.
 */
#include "game/terrain/components/terrain_components.h"

#include "engine/render/texture.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {

REGISTER(GrassDetailPresets, TerrainObjectPlacer, TerrainQualitySettings, TerrainNeighbourLinker, TileTexturing)

void GrassDetailPresets::SetDensity(float density) { Terrain::activeTerrain()->detailObjectDensity = density; }

// Needs an active terrain, as the result is dereferenced directly.
void GrassDetailPresets::SetDistance(float distance) { Terrain::activeTerrain()->detailObjectDistance = distance; }

void TerrainObjectPlacer::CollectTerrains() {
    // A terrain is listed once for each component of its object, which changes no answer.
    for (const auto& component : terrainRoot->GetComponentsInChildren<Component>()) {
        if (component->GetComponent<Terrain>()) terrainTransforms.Add(component->transform());
    }
    // The rectangles are rebuilt from the whole list of transforms, including those that were in
    // it before this call. That keeps entry i of one list paired with entry i of the other, as
    // FindTerrainAt requires.
    terrainRects.Clear();
    for (const auto& terrain : terrainTransforms) terrainRects.Add(WorldRectOf(*terrain->GetComponent<Terrain>()));
}

// Where rectangles overlap, the first in the list wins.
Ref<Terrain> TerrainObjectPlacer::FindTerrainAt(Vector3 position) const {
    for (int i = 0; i < terrainTransforms.size(); ++i) {
        if (terrainRects[i].Contains({position.x, position.z})) return terrainTransforms[i]->GetComponent<Terrain>();
    }
    return nullptr;
}

float TerrainObjectPlacer::SampleHeightAt(Vector3 position) const {
    const Ref<Terrain> terrain = FindTerrainAt(position);
    return terrain ? terrain->SampleHeight(position) : -1;
}

void TerrainObjectPlacer::LogProbeHeight() {
    const Vector3 position = probe->position();
    Debug::Log(Format("The ground at {} has the height {}", position.ToString(), SampleHeightAt(position)));
}

void TerrainQualitySettings::ApplySettings() {
    Terrain& terrain = *GetComponent<Terrain>();
    terrain.heightmapPixelError = heightmapPixelError;
    terrain.heightmapMaximumLOD = heightmapMaximumLOD;
    if (GetComponent<TileTexturing>()) terrain.basemapDistance = basemapDistance;
    terrain.castShadows = castShadows;
    // Zero is written to the terrain while the fields keep their values, so switching the
    // distances on and applying again brings them back.
    terrain.treeDistance = drawVegetationDistances ? treeDistance : 0;
    terrain.detailObjectDistance = drawVegetationDistances ? detailObjectDistance : 0;
    terrain.detailObjectDensity = detailObjectDensity;
    terrain.treeBillboardDistance = treeBillboardDistance;
    terrain.treeCrossFadeLength = treeCrossFadeLength;
    terrain.treeMaximumFullLODCount = treeMaximumFullLODCount;
}

// Tells this terrain about its neighbours but makes no call on them. The order of the arguments is
// left, top, right, bottom.
void TerrainNeighbourLinker::LinkNeighbours() {
    GetComponent<Terrain>()->SetNeighbors(leftNeighbour, topNeighbour, rightNeighbour, bottomNeighbour);
}

}  // namespace orvenfold
