#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/run/generation_driver.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using enum LayerOutputKind;

constexpr int side = 9;  // heights across a tile of 8 x 8 m

/// Two tiles side by side, from x 0 to 16, and a generator whose group 0 scans them both with its own area, a metre
/// between pixels. Only the object output is on. Every pixel that a tile holds lies inside that tile, so the real run
/// refuses none for lying outside.
class ObjectCount : public EngineTest {
protected:
    ObjectCount() {
        generator->AddGroup(false);
        generator->ClearOutputFlags();
        generator->objectOutputOn = true;
        generator->seed = 7;
        for (const float x : {0.0f, 8.0f}) AddTile(x);
        for (const auto& tile : generator->tiles) tile->gridSize = {2, 1};
        GenerationArea& area = *group().area;
        area.useOwnArea = true;
        area.areaRect = {0, 0, 16, 8};
        area.resolutionKind = ResolutionKind::Heightmap;  // a metre between pixels
    }

    void AddTile(float x) {
        const auto data = New<TerrainData>();
        data->SetHeightmapResolution(side);
        data->SetSize({8, 8, 8});
        Grid<float> heights(side, side);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) heights(row, column) = (column + row) / 64.0f;
        }
        data->SetHeights(0, 0, heights);
        const Ref<Terrain> terrain = Terrain::CreateTerrainGameObject(data)->GetComponent<Terrain>();
        terrain->transform()->SetPosition({x, 0, 0});
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        tile.terrain = terrain;
        tile.gridX = x / 8;
        generator->ReadBackTile(tile, "all area");
    }

    LayerGroup& group(int index = 0) { return *generator->groups[index]; }

    /// A layer whose one filter draws its value at random, so that its entries share the pixels.
    GeneratorLayer& AddLayer(LayerOutputKind kind, float strength, int groupIndex = 0) {
        LayerGroup& owner = group(groupIndex);
        const int end = owner.layers.size();
        generator->NewLayer(owner, end, kind, 0, end, /*addFilter=*/true, /*census=*/false, /*heightPreset=*/false);
        GeneratorLayer& layer = *owner.layers.Last();
        layer.strength = strength;
        generator->filters.Last()->inputKind = FilterInputKind::Random;
        return layer;
    }
    PlacedPrefabEntry& AddEntry(GeneratorLayer& layer) {
        ObjectOutputSettings& objects = *layer.objectSettings;
        TerrainGenerator::InsertObjectEntry(objects, objects.objectEntries.size());
        PlacedPrefabEntry& entry = *objects.objectEntries.Last();
        entry.prefab = rock;
        entry.jitterInCell = false;
        return entry;
    }

    Ref<TerrainGenerator> Clone() { return Instantiate(generator->gameObject())->GetComponent<TerrainGenerator>(); }
    /// The number of calls, each of which must end with a known result.
    static int RunToEnd(TerrainGenerator& run, StepResult (TerrainGenerator::*step)(LayerGroup&)) {
        EXPECT_EQ(run.StartGeneration(), StartResult::Started);
        run.generating = true;
        int calls = 0;
        while (run.generating && calls < 1000) {
            const StepResult result = (run.*step)(*run.currentGroup);
            EXPECT_NE(result, StepResult::NoPixelStep);
            ++calls;
        }
        EXPECT_FALSE(run.generating);
        return calls;
    }
    static std::vector<int> PlacedCounts(const TerrainGenerator& run, int groupIndex = 0) {
        std::vector<int> counts;
        for (const auto& layer : run.groups[groupIndex]->layers) {
            for (const auto& entry : layer->objectSettings->objectEntries) counts.push_back(entry->placedCount);
        }
        return counts;
    }

    /// The objects that a real run has left in the scene.
    static int RocksPlaced() {
        int rocks = 0;
        for (const Ref<Transform>& each : FindObjectsOfType<Transform>()) rocks += each->name().starts_with("Rock_");
        return rocks;
    }

    const Ref<GameObject> rock = MakeObject("Rock");
    const Ref<TerrainGenerator> generator = MakeObject(terrainGeneratorName)->AddComponent<TerrainGenerator>();
};

TEST_F(ObjectCount, CountsWhatARealRunPlacesWhenTheirRulesAgree) {
    GeneratorLayer& layer = AddLayer(Objects, 0.5f);
    layer.reseedPerPoint = false;  // the two seed their pixels by different recipes
    PlacedPrefabEntry& first = AddEntry(layer);
    AddEntry(layer).rotationMin = {-20, 0, -20};
    first.rotationMax.y = 360;
    first.scaleMax = {2, 3, 2};

    const Ref<TerrainGenerator> placing = Clone(), counting = Clone();
    RunToEnd(*placing, &TerrainGenerator::GenerateStep);
    RunToEnd(*counting, &TerrainGenerator::CountObjectPlacements);

    const std::vector<int> placed = PlacedCounts(*placing);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_GT(placed[0], 5);
    EXPECT_GT(placed[1], 5);
    EXPECT_EQ(placed[0] + placed[1], RocksPlaced());
    EXPECT_LT(RocksPlaced(), 16 * 8 * 3 / 4) << "about half of the 16 x 8 pixels on the tiles";
    EXPECT_EQ(PlacedCounts(*counting), placed);
    EXPECT_EQ(counting->groups[0]->layers[0]->objectSettings->placedCount, RocksPlaced());
    EXPECT_TRUE(counting->placedObjects.empty());
}

TEST_F(ObjectCount, ALastLayerWithoutObjectsCountsNothingWalksTheAreaAndWritesNoTile) {
    AddLayer(Objects, 1);
    AddLayer(Heightmap, 1);
    generator->heightmapOutputOn = true;
    // Across one tile, so that the run keeps the group's own area.
    generator->tiles.RemoveAt(1);
    group().area->areaRect = {0, 0, 8, 8};
    const Grid<float> before = generator->tiles[0]->terrain->terrainData->GetHeights(0, 0, side, side);

    RunToEnd(*generator, &TerrainGenerator::CountObjectPlacements);
    EXPECT_LT(group().scanZ, 0) << "the whole area was walked";
    EXPECT_EQ(generator->groups[0]->layers[0]->objectSettings->placedCount, 0);
    const Grid<float> after = generator->tiles[0]->terrain->terrainData->GetHeights(0, 0, side, side);
    EXPECT_TRUE(after == before);
}

TEST_F(ObjectCount, SubGroupsAddTheirOwnCountsAndAnEmptyOneAddsNone) {
    PlacedPrefabEntry& owner = AddEntry(AddLayer(Objects, 0.2f));
    generator->AddGroup(true);
    owner.createsSubArea = true;
    owner.subAreaGroup = 1;
    GenerationArea& around = *group(1).area;
    around.useOwnArea = true;
    around.areaRect = {-1, -1, 2, 2};  // round each owner
    around.resolutionKind = ResolutionKind::Heightmap;

    const Ref<TerrainGenerator> empty = Clone();
    RunToEnd(*empty, &TerrainGenerator::CountObjectPlacements);
    const int owners = PlacedCounts(*empty)[0];
    EXPECT_GT(owners, 5);

    AddEntry(AddLayer(Objects, 1, 1));
    const Ref<TerrainGenerator> nested = Clone();
    const int calls = RunToEnd(*nested, &TerrainGenerator::CountObjectPlacements);
    const int nestedOwners = PlacedCounts(*nested)[0];
    EXPECT_GT(nestedOwners, 5);
    // Each owner's area is 3 x 3 pixels, 0.71 m apart; those beyond the grid's far edges find no tile.
    EXPECT_GT(PlacedCounts(*nested, 1)[0], 0);
    EXPECT_LE(PlacedCounts(*nested, 1)[0], nestedOwners * 9);
    EXPECT_GE(calls, 2 * nestedOwners + 1) << "each owner starts a pass of its own";
}

}  // namespace
}  // namespace orvenfold
