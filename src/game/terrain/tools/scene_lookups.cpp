// Tying the stack to the objects of the scene.

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

Ref<GameObject> FindNamed(const std::string& name) { return name.empty() ? nullptr : GameObject::Find(name); }

void Relink(PlacedPrefabEntry& entry) {
    if (!entry.prefab) {
        if (const Ref<GameObject> prefab = FindNamed(entry.prefabName)) entry.prefab = prefab;
    }
    if (entry.parentTransform) return;
    if (const Ref<GameObject> parent = FindNamed(entry.parentName)) entry.parentTransform = parent->transform();
}

}  // namespace

void TerrainGenerator::RelinkSceneObjectsByName() {
    for (const auto& tile : tiles) {
        if (const Ref<GameObject> object = FindNamed(tile->terrainName))
            tile->terrain = object->GetComponent<Terrain>();
    }
    for (const auto& group : groups) {
        for (const auto& layer : group->layers) {
            for (const auto& entry : layer->objectSettings->objectEntries) Relink(*entry);
        }
    }
}

void TerrainGenerator::CollectMeshSources() {
    const List<Ref<MeshFilter>> found =
        meshSourceRoot ? meshSourceRoot->GetComponentsInChildren<MeshFilter>() : FindObjectsOfType<MeshFilter>();
    if (found.empty()) return;
    meshSources.Clear();
    for (const auto& filter : found) {
        // Against the layer's number, and not its bit in a mask.
        if ((filter->gameObject()->layer() & meshSourceLayerFilter) != meshSourceLayerFilter) continue;
        MeshSource& source = *meshSources.Add(MakeShared<MeshSource>());
        source.sourceObject = filter->gameObject();
        source.sourceTransform = filter->transform();
        source.meshCollider = filter->GetComponent<MeshCollider>();
        source.meshFilter = filter;  // not the object's first one: a second filter on it is a source of its own
        source.mesh = filter->sharedMesh();
    }
}

int TerrainGenerator::ImportChildObjects(ObjectOutputSettings& output) {
    if (!output.importRoot) return 0;
    const List<Ref<Transform>> family = output.importRoot->GetComponentsInChildren<Transform>();
    // The entry comes first, so a root without children leaves an empty one before it fails.
    const auto addEntryFor = [&](int member) {
        InsertObjectEntry(output, output.objectEntries.size());
        output.objectEntries.Last()->prefab = family[member]->gameObject();
    };

    addEntryFor(1);
    for (int i = 2; i < family.size(); ++i) {
        if (!family[i]) continue;  // it went with a duplicate
        if (family[i]->name() != output.objectEntries.Last()->prefab->name()) {
            addEntryFor(i);
        } else if (output.destroyDuplicateChildren) {
            DestroyImmediate(family[i]->gameObject());
        }
    }
    return 1;
}

int TerrainGenerator::CountSmallerEntries(const List<int>& values, int index) {
    return static_cast<int>(std::ranges::count_if(values.items(), [&](int value) { return value < values[index]; }));
}

}  // namespace orvenfold
