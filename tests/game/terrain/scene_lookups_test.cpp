/*
 * Checks how TerrainGenerator ties its settings to the objects of a scene: relinking terrains,
 * prefabs and parents by stored name, collecting mesh sources, and importing child objects as
 * entries. A second fixture, built on the first, checks how filters and colour ranges are copied
 * between tree entries. Each test gets a generator of its own, prepared with one group and one
 * layer that the accessors reach at index 0. Within a test, later steps often start from the state
 * that earlier ones left behind.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/outputs/object_output.h"
#include "game/terrain/model/outputs/tree_output.h"
#include "game/terrain/model/stack/generator_layer.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/mesh_source.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class SceneLookups : public EngineTest {
protected:
    // The body can use `generator` although it is declared last, because member initialisers run
    // before the constructor body.
    SceneLookups() { generator->groups.Add(MakeShared<LayerGroup>(0, 0))->layers.Add(MakeShared<GeneratorLayer>()); }

    ObjectOutputSettings& objects() { return *generator->groups[0]->layers[0]->objectSettings; }
    // The list holds pointers, so a returned reference stays valid while a test appends further
    // entries.
    PlacedPrefabEntry& AddObjectEntry() {
        TerrainGenerator::InsertObjectEntry(objects(), objects().objectEntries.size());
        return *objects().objectEntries.Last();
    }
    std::vector<std::string> EntryPrefabNames() {
        std::vector<std::string> names;
        // An entry without a prefab shows as an empty string, so it still takes its place in the
        // compared list.
        for (const auto& entry : objects().objectEntries) names.push_back(entry->prefab ? entry->prefab->name() : "");
        return names;
    }

    Ref<MeshFilter> AddMeshObject(std::string_view name, int layer, const Ref<GameObject>& parent = nullptr) {
        const Ref<GameObject> object = parent ? MakeChild(parent, name) : MakeObject(name);
        object->SetLayer(layer);
        Ref<MeshFilter> filter = object->AddComponent<MeshFilter>();
        // A new mesh for each filter lets the tests tell sources apart by mesh identity.
        filter->SetSharedMesh(New<Mesh>());
        return filter;
    }
    std::vector<std::string> SourceNames() const {
        std::vector<std::string> names;
        for (const auto& source : generator->meshSources) names.push_back(source->sourceObject->name());
        return names;
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(SceneLookups, TilesFindTheirTerrainsAgainByName) {
    const Ref<Terrain> hill = Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
    hill->gameObject()->SetName("Hill");
    MakeObject("Rock");
    const Ref<Terrain> old = Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
    struct Case {
        std::string name;
        Ref<Terrain> after;
    };
    // Each tile starts out pointing at `old`. "Hill" replaces that with the named terrain. "Rock"
    // names an object without a Terrain, which clears the reference. An empty name, or one that no
    // object has, leaves `old` in place.
    const Case cases[] = {{"Hill", hill}, {"Rock", nullptr}, {"", old}, {"Nowhere", old}};
    for (const Case& c : cases) {
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        tile.terrainName = c.name;
        tile.terrain = old;
    }
    generator->RelinkSceneObjectsByName();
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(generator->tiles[i]->terrain, cases[i].after) << cases[i].name;
}

TEST_F(SceneLookups, EntriesFindOnlyTheirMissingPrefabsAndParents) {
    const Ref<GameObject> pine = MakeObject("Pine"), fir = MakeObject("Fir"), grove = MakeObject("Grove");
    // Has names but no references, so both are filled in by the relinking.
    PlacedPrefabEntry& lost = AddObjectEntry();
    lost.prefabName = "Pine";
    lost.parentName = "Grove";
    // Its references point at Fir while its names say Pine and Grove. Live references win over
    // names here, unlike a tile's terrain, which is looked up again even when set.
    PlacedPrefabEntry& kept = AddObjectEntry();
    kept.prefab = fir;
    kept.prefabName = "Pine";
    kept.parentTransform = fir->transform();
    kept.parentName = "Grove";
    PlacedPrefabEntry& gone = AddObjectEntry();
    gone.prefabName = "Nowhere";
    gone.parentName = "Nowhere";
    PlacedPrefabEntry& destroyed = AddObjectEntry();
    destroyed.prefab = MakeObject("Felled");
    destroyed.prefabName = "Nowhere";
    // The entry now holds a reference to a destroyed object, which is a different state from a
    // null one; the last check tells the two apart.
    DestroyImmediate(destroyed.prefab);

    generator->RelinkSceneObjectsByName();
    EXPECT_EQ(lost.prefab, pine);
    EXPECT_EQ(lost.parentTransform, grove->transform());
    EXPECT_EQ(kept.prefab, fir);
    EXPECT_EQ(kept.parentTransform, fir->transform());
    EXPECT_FALSE(gone.prefab);
    EXPECT_FALSE(gone.parentTransform);
    EXPECT_TRUE(destroyed.prefab.wasDestroyed()) << "a name that finds nothing leaves the reference as it was";
}

TEST_F(SceneLookups, RecordedNamesFindTheObjectsAgain) {
    const Ref<Terrain> hill = Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
    hill->gameObject()->SetName("Hill");
    const Ref<GameObject> pine = MakeObject("Pine"), grove = MakeObject("Grove");
    TerrainTile& named = *generator->tiles.Add(MakeShared<TerrainTile>());
    named.terrain = hill;
    // Has a name but no terrain. Recording must not overwrite the name with an empty one, or the
    // tile could no longer be relinked.
    TerrainTile& bare = *generator->tiles.Add(MakeShared<TerrainTile>());
    bare.terrainName = "Kept";
    PlacedPrefabEntry& full = AddObjectEntry();
    full.prefab = pine;
    full.parentTransform = grove->transform();
    PlacedPrefabEntry& empty = AddObjectEntry();
    empty.prefabName = "Kept";
    empty.parentName = "Kept too";
    // Layers of any kind and in any group are recorded.
    LayerGroup& second = *generator->groups.Add(MakeShared<LayerGroup>(0, 1));
    GeneratorLayer& trees = *second.layers.Add(MakeShared<GeneratorLayer>());
    // The layer's output is trees, yet the prefab name in its object settings is still expected to
    // be recorded.
    trees.kind = LayerOutputKind::Trees;
    TerrainGenerator::InsertObjectEntry(*trees.objectSettings, 0);
    PlacedPrefabEntry& later = *trees.objectSettings->objectEntries[0];
    later.prefab = grove;

    generator->RecordSceneObjectNames();
    EXPECT_EQ(named.terrainName, "Hill");
    EXPECT_EQ(bare.terrainName, "Kept");
    EXPECT_EQ(full.prefabName + "/" + full.parentName, "Pine/Grove");
    EXPECT_EQ(empty.prefabName + "/" + empty.parentName, "Kept/Kept too");
    EXPECT_EQ(later.prefabName, "Grove");

    // With the references dropped, only the names just recorded can bring the objects back, which
    // completes the round trip.
    named.terrain = nullptr;
    full.prefab = nullptr;
    full.parentTransform = nullptr;
    generator->RelinkSceneObjectsByName();
    EXPECT_EQ(named.terrain, hill);
    EXPECT_EQ(full.prefab, pine);
    EXPECT_EQ(full.parentTransform, grove->transform());
}

TEST_F(SceneLookups, MeshSourcesAreTheMeshesWhoseLayerHasEveryBitOfTheFilter) {
    const Ref<MeshFilter> first = AddMeshObject("L0", 0);
    first->gameObject()->AddComponent<MeshCollider>();
    for (const int layer : {1, 2, 3, 6, 7}) AddMeshObject(Format("L{}", layer), layer);
    struct Case {
        int filter;
        std::vector<std::string> sources;
    };
    // A layer number passes when `(layer & filter) == filter`. Filter 6 is binary 110, so 6 and 7
    // pass, while 2 and 3 lack the 4 bit. Filter 0 asks for nothing and takes all six. Filter 8
    // fits none, and the list must then be emptied of the sources left by the case before.
    const Case cases[] = {
        {0, {"L0", "L1", "L2", "L3", "L6", "L7"}},
        {1, {"L1", "L3", "L7"}},
        {6, {"L6", "L7"}},
        {8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        generator->meshSourceLayerFilter = c.filter;
        generator->CollectMeshSources();
        EXPECT_EQ(SourceNames(), c.sources);
    }

    // The last case left the filter at 8, under which nothing is collected.
    generator->meshSourceLayerFilter = 0;
    generator->CollectMeshSources();
    const MeshSource& source = *generator->meshSources[0];
    EXPECT_EQ(source.sourceTransform, first->transform());
    EXPECT_EQ(source.meshFilter, first);
    EXPECT_EQ(source.mesh, first->sharedMesh());
    EXPECT_EQ(source.meshCollider, first->GetComponent<MeshCollider>());
    // Source 1 is L1, which was made without a collider.
    EXPECT_FALSE(generator->meshSources[1]->meshCollider);

    // A second filter on one object is a source of its own mesh, not a second copy of the first.
    const Ref<MeshFilter> second = first->gameObject()->AddComponent<MeshFilter>();
    second->SetSharedMesh(New<Mesh>());
    generator->CollectMeshSources();
    // Confirms that index 1 is now the second filter on L0 and no longer L1, so the checks below
    // look at the right source.
    ASSERT_EQ(SourceNames()[1], "L0");
    EXPECT_EQ(generator->meshSources[1]->meshFilter, second);
    EXPECT_EQ(generator->meshSources[1]->mesh, second->sharedMesh());
}

TEST_F(SceneLookups, ARootTakesOnlyTheMeshesBelowIt) {
    const Ref<GameObject> root = MakeObject("Root");
    AddMeshObject("Outside", 0);
    AddMeshObject("Inside", 0, root);
    generator->meshSourceRoot = root->transform();
    generator->CollectMeshSources();
    EXPECT_THAT(SourceNames(), ElementsAre("Inside"));

    // Without any mesh there, the sources stay as they were.
    generator->meshSourceRoot = MakeObject("Bare")->transform();
    // Differs from a filter that rejects every mesh: there the list ends up empty, here it is
    // kept.
    generator->CollectMeshSources();
    EXPECT_THAT(SourceNames(), ElementsAre("Inside"));

    generator->ResetMeshSources();  // one blank source
    ASSERT_EQ(generator->meshSources.size(), 1);
    const MeshSource& blank = *generator->meshSources[0];
    EXPECT_FALSE(blank.sourceObject || blank.meshFilter || blank.mesh);
    EXPECT_TRUE(blank.active);
}

TEST_F(SceneLookups, EachRunOfLikeNamedChildrenBecomesOneEntry) {
    AddObjects(R"(
        - name: Root
          children:
            - {name: a}
            - name: a
              children: [{name: c}]
            - {name: b}
            - {name: a})");
    objects().importRoot = At("Root")->transform();
    EXPECT_EQ(TerrainGenerator::ImportChildObjects(objects()), 1);
    // The walk goes down before it goes on: a, a, c, b, a. The second a repeats its neighbour and
    // adds nothing, its child c is still taken, and the last a starts a new run because b lies
    // between.
    EXPECT_THAT(EntryPrefabNames(), ElementsAre("a", "c", "b", "a"));
    // The weights must keep one value for each entry.
    EXPECT_EQ(objects().weights.weights.size(), 4);

    // A destroyed duplicate takes its children with it, and they are passed over.
    objects().objectEntries.Clear();
    objects().destroyDuplicateChildren = true;
    EXPECT_EQ(TerrainGenerator::ImportChildObjects(objects()), 1);
    EXPECT_THAT(EntryPrefabNames(), ElementsAre("a", "b", "a"));
    // Of the four children only the repeated a was destroyed, leaving a, b, a.
    EXPECT_EQ(At("Root")->transform()->childCount(), 3);
}

TEST_F(SceneLookups, ImportingNeedsARootWithChildren) {
    // No root is set yet, so nothing is imported and no entry is added; the single entry found at
    // the end confirms it.
    EXPECT_EQ(TerrainGenerator::ImportChildObjects(objects()), 0);
    objects().importRoot = MakeObject("Bare")->transform();
    EXPECT_THROW(TerrainGenerator::ImportChildObjects(objects()), IndexError);
    EXPECT_THAT(EntryPrefabNames(), ElementsAre(""));  // made before the child was looked for
}

/// Three tree entries with a filter each, of which the second is switched off.
class EntryCopies : public SceneLookups {
protected:
    EntryCopies() {
        for (int i = 0; i < 3; ++i) {
            trees().treeEntries.Add(MakeShared<PrefabBoundsEntry>(*generator, true));
            // Marks each filter with its entry's number, so that a copy shows which entry it came
            // from.
            filterOf(i).constantValue = i;
        }
        trees().weights.enabled = {true, false, true};
        entry(0).colourRamp->colourKeys[0]->fromColour = Color::red;
    }

    TreeOutputSettings& trees() { return *generator->groups[0]->layers[0]->treeSettings; }
    PrefabBoundsEntry& entry(int i) { return *trees().treeEntries[i]; }
    // Goes through the stored index on each call, because copying removes and adds filters and so
    // may change where an entry's filter lies.
    LayerFilter& filterOf(int i) { return *generator->filters[entry(i).filters.filterIndices[0]]; }
};

TEST_F(EntryCopies, FiltersGoFromTheSourceToTheEnabledEntries) {
    // Holding the filter itself allows an identity check after the copy, whatever happens to its
    // index.
    const Shared<LayerFilter> sourceFilter = generator->filters[entry(0).filters.filterIndices[0]];
    generator->CopyEntryFilters(trees(), 0, /*all=*/false);

    EXPECT_EQ(generator->filters.size(), 3);  // the target's own went
    EXPECT_EQ(filterOf(2).constantValue, 0);
    EXPECT_NE(&filterOf(2), sourceFilter.get());
    EXPECT_EQ(&filterOf(0), sourceFilter.get());
    // Entry 1 is switched off, so it keeps its own filter and its white colour.
    EXPECT_EQ(filterOf(1).constantValue, 1);
    // The source is brightened along with its target.
    EXPECT_EQ(entry(0).displayColour, Color(1.5f, 1.5f, 1.5f, 1.5f));
    EXPECT_EQ(entry(1).displayColour, Color::white);
    EXPECT_EQ(entry(2).displayColour, Color(1.5f, 1.5f, 1.5f, 1.5f));

    // All of them; those already bright stay as they are.
    generator->CopyEntryFilters(trees(), 2, /*all=*/true);
    // Entry 2 received value 0 from entry 0 in the first copy, so 0 rather than 2 is passed on.
    EXPECT_EQ(filterOf(1).constantValue, 0);
    EXPECT_EQ(entry(0).displayColour, Color(1.5f, 1.5f, 1.5f, 1.5f));
    EXPECT_EQ(entry(1).displayColour, Color(1.5f, 1.5f, 1.5f, 1.5f));
}

TEST_F(EntryCopies, ColourRangesGoAsCopiesOfTheirOwn) {
    generator->CopyEntryColourRanges(trees(), 0, /*all=*/false);
    EXPECT_EQ(entry(2).colourRamp->colourKeys[0]->fromColour, Color::red);
    // Equal colours in separate ramps: editing one entry's ramp later must not alter the other's.
    EXPECT_NE(entry(2).colourRamp, entry(0).colourRamp);
    EXPECT_NE(entry(1).colourRamp->colourKeys[0]->fromColour, Color::red);
}

TEST_F(EntryCopies, NothingEnabledAndNotAllChangesNothing) {
    trees().weights.enabled = {false, false, false};
    // Source 5 lies past the three entries, but with no target to fill it causes no error. With
    // `all` set there are targets, and the same index throws.
    generator->CopyEntryFilters(trees(), 5, /*all=*/false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(filterOf(i).constantValue, i);
        EXPECT_EQ(entry(i).displayColour, Color::white);
    }
    EXPECT_THROW(generator->CopyEntryFilters(trees(), 5, /*all=*/true), IndexError);
}

TEST_F(SceneLookups, CountSmallerEntriesRanksAValue) {
    // The value at index 0 is 3; 1 and 2 are smaller, and the equal 3 at the end is not counted.
    // An empty list gives 0 even though index 0 does not exist in it.
    EXPECT_EQ(TerrainGenerator::CountSmallerEntries({3, 1, 2, 3}, 0), 2);
    EXPECT_EQ(TerrainGenerator::CountSmallerEntries({3, 1, 2, 3}, 1), 0);
    EXPECT_EQ(TerrainGenerator::CountSmallerEntries({}, 0), 0);
}

}  // namespace
}  // namespace orvenfold
