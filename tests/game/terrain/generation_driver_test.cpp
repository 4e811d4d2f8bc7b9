#include "game/terrain/run/generation_driver.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::UnorderedElementsAre;

/// A ground of 64 x 64 metres, 20 high, whose tile is written by hand as a scene would write it, with a stack that
/// raises it to half its height and paints it, and a driver that waits to be told which stages to run.
class GenerationDriver : public EngineTest {
protected:
    GenerationDriver() {
        AddObjects(R"(
            - name: Ground
              components:
                - Terrain: {terrainData: {size: [64, 20, 64], resolution: 33, layers: [{texture: textures/ground/grass}, {texture: textures/ground/grass}]}}
                - TerrainCollider
            - name: Terrain Generator
              components:
                - TerrainGenerator:
                    rowBudget: 4
                    tiles: [{terrain: /Ground, area: {areaRect: [0, 0, 64, 64]}}]
                    filters: [{inputKind: Constant, constantValue: 0.5}, {inputKind: Constant, constantValue: 0.5}]
                    groups:
                      - area: {useOwnArea: false}
                        layers: [{kind: Heightmap, filters: {filterIndices: [0]}}, {kind: Splat, filters: {filterIndices: [1]}}]
        )");
        ground = At<Terrain>("Ground")->terrainData;
        generator = At<TerrainGenerator>("Terrain Generator");
    }

    /// Runs the stages that `setUp` switches on, to their end.
    Ref<RuntimeTerrainGenerationDriver> RunDriver(void (*setUp)(RuntimeTerrainGenerationDriver&)) {
        auto driver = Make<RuntimeTerrainGenerationDriver>(setUp);
        EXPECT_TRUE(RunUntil([&] { return driver->stageIndex == 5 && !driver->cloneObject; }));
        return driver;
    }

    std::vector<float> Heights() const {
        std::vector<float> heights;
        const int side = ground->heightmapResolution();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) heights.push_back(ground->GetHeight(x, y));
        }
        return heights;
    }

    Ref<TerrainData> ground;
    Ref<TerrainGenerator> generator;
};

TEST_F(GenerationDriver, AHandWrittenTileIsMeasuredFromItsTerrain) {
    RunDriver([](RuntimeTerrainGenerationDriver& driver) { driver.heightmapStage = true; });

    EXPECT_THAT(Heights(), Each(FloatNear(10, 1e-3f)));
}

TEST_F(GenerationDriver, WithNoStageOnNothingIsClonedAndEveryOutputEndsOff) {
    const auto driver = Make<RuntimeTerrainGenerationDriver>();
    RunFrames(1);

    EXPECT_EQ(driver->stageIndex, 5);
    EXPECT_FALSE(driver->cloneGenerator);
    for (const LayerOutputKind kind : {LayerOutputKind::Heightmap, LayerOutputKind::ColourMap, LayerOutputKind::Splat,
                                       LayerOutputKind::Trees, LayerOutputKind::Grass, LayerOutputKind::Objects}) {
        EXPECT_FALSE(*generator->outputSwitch(kind)) << static_cast<int>(kind);
    }
    EXPECT_THAT(Heights(), Each(FloatNear(2, 1e-3f)));  // as the ground was made
}

TEST_F(GenerationDriver, AStageThatCannotStartIsReportedAndLeavesTheGroundAlone) {
    ground->SetTreePrototypes({TreePrototype{}});
    ground->SetTreeInstances({TreeInstance{.position = {0.5f, 0, 0.5f}, .widthScale = 1, .heightScale = 1}});

    // The stack has no tree layer, so the tree stage has nothing to generate, and the stages after it still run.
    RunDriver([](RuntimeTerrainGenerationDriver& driver) { driver.treeStage = driver.objectStage = true; });

    ExpectWarning("tree stage");
    ExpectWarning("object stage");
    EXPECT_EQ(ground->treeInstances().size(), 1);
}

TEST_F(GenerationDriver, AHeightStageThatCannotStartStillGetsNewNoiseOffsets) {
    generator->tiles.Clear();
    const auto driver = Make<RuntimeTerrainGenerationDriver>([](RuntimeTerrainGenerationDriver& d) {
        d.runOnStart = false;
        d.heightmapStage = d.randomizeHeightOffsets = true;
        d.heightOffsetRange = {100, 200};
    });
    RunFrames(1);

    ASSERT_TRUE(driver->AdvanceStage());
    ExpectWarning("heightmap stage");
    const GeneratorLayer& heights = *driver->cloneGenerator->groups[0]->layers[0];
    EXPECT_THAT(std::vector({heights.noiseOffset.x, heights.noiseOffset.y}),
                Each(testing::AllOf(testing::Ge(100), testing::Le(200))));
    EXPECT_EQ(generator->groups[0]->layers[0]->noiseOffset, Vector2::zero);  // the template keeps its own
}

TEST_F(GenerationDriver, AStageWhoseCloneIsDestroyedElsewhereEndsAndTheNextStageRuns) {
    const auto driver = Make<RuntimeTerrainGenerationDriver>(
        [](RuntimeTerrainGenerationDriver& d) { d.heightmapStage = d.splatStage = true; });
    RunFrames(1);
    ASSERT_EQ(driver->stageIndex, 1);
    ASSERT_TRUE(driver->cloneGenerator->generating);
    DestroyImmediate(driver->cloneObject);

    // Nothing waits on a clone that is gone: the splat stage gets a clone of its own, and the sequence ends.
    EXPECT_TRUE(RunUntil([&] { return driver->stageIndex == 5 && !driver->cloneObject; }));
    EXPECT_THAT(Heights(), Each(FloatNear(2, 1e-3f)));  // the height stage never reached its write-back
}

TEST_F(GenerationDriver, ARandomOffsetSeedIsTakenFromTheRealTimeEvenWhenNoStageIsLeft) {
    const auto driver = Make<RuntimeTerrainGenerationDriver>([](RuntimeTerrainGenerationDriver& d) {
        d.runOnStart = false;
        d.randomOffsetSeed = true;
    });
    RunFrames(1);

    const float before = Time::realtimeSinceStartup();
    EXPECT_FALSE(driver->AdvanceStage());
    const float after = Time::realtimeSinceStartup();
    EXPECT_GE(driver->offsetSeed, static_cast<int>(before * 2000));
    EXPECT_LE(driver->offsetSeed, static_cast<int>(after * 2000));
    EXPECT_GT(driver->offsetSeed, 10);  // no longer the default
}

TEST_F(GenerationDriver, EachStageIsSteppedOncePerFrame) {
    // Simulated real time makes the steps alike, so the splat stage takes as many frames after another as alone.
    const auto framesOfSplatStage = [&](bool afterHeights) {
        const auto driver = Make<RuntimeTerrainGenerationDriver>([](RuntimeTerrainGenerationDriver&) {});
        driver->heightmapStage = afterHeights;
        driver->splatStage = true;
        int frames = 0;
        while (driver->stageIndex < 5 && frames < 100) {
            RunFrames(1);
            if (driver->stageIndex == 2) ++frames;
        }
        return frames;
    };
    const int alone = framesOfSplatStage(false);

    ASSERT_GT(alone, 4);
    EXPECT_NEAR(framesOfSplatStage(true), alone, 1);
}

TEST_F(GenerationDriver, TheGroupRoundAPlacedObjectIsScannedToo) {
    // Rocks far apart on the tile, and round each a sub-group of pebbles.
    const auto placeEverywhere = [&](LayerGroup& group, const char* prefab, float spacing) -> PlacedPrefabEntry& {
        generator->NewLayer(group, 0, LayerOutputKind::Objects, 0, 0, /*addFilter=*/true, false, false);
        LayerFilter& filter = *generator->filters.Last();
        filter.inputKind = FilterInputKind::Constant;
        filter.constantValue = 1;
        ObjectOutputSettings& objects = *group.layers[0]->objectSettings;
        TerrainGenerator::InsertObjectEntry(objects, 0);
        PlacedPrefabEntry& entry = *objects.objectEntries[0];
        entry.prefab = MakeObject(prefab, {0, -100, 0});
        entry.spacingSize = {spacing, 0, 0};
        return entry;
    };
    generator->groups[0]->layers.Clear();
    generator->filters.Clear();
    generator->AddGroup(false);
    LayerGroup& pebbles = *generator->groups[1];
    pebbles.area->areaRect = {-3, -3, 6, 6};
    pebbles.area->resolutionKind = ResolutionKind::OneMetre;
    PlacedPrefabEntry& rock = placeEverywhere(*generator->groups[0], "Rock", 40);
    rock.createsSubArea = true;
    rock.subAreaGroup = 1;
    const PlacedPrefabEntry& pebble = placeEverywhere(pebbles, "Pebble", 1.5f);

    RunDriver([](RuntimeTerrainGenerationDriver& driver) { driver.objectStage = true; });

    EXPECT_GT(rock.placedCount, 0);
    EXPECT_GT(pebble.placedCount, rock.placedCount);
}

TEST_F(GenerationDriver, AGridOfOtherThanSquareShapeIsLaidOutAndGathered) {
    generator->tiles[0]->size = {64, 20, 64};
    generator->wantedGridSize = {3, 2};
    const auto driver = Make<RuntimeTerrainGenerationDriver>(
        [](RuntimeTerrainGenerationDriver& driver) { driver.buildGridFirst = true; });
    RunFrames(1);

    ASSERT_EQ(generator->tiles.size(), 6);
    std::vector<Vector3> corners;
    for (const auto& tile : generator->tiles) {
        EXPECT_EQ(tile->terrain->transform()->parent()->gameObject()->name(), "Terrain Tiles");
        corners.push_back(tile->terrain->transform()->position());
    }
    // Centred on the origin, 64 metres a tile.
    EXPECT_THAT(corners, UnorderedElementsAre(Vector3(-96, 0, -64), Vector3(-32, 0, -64), Vector3(32, 0, -64),
                                              Vector3(-96, 0, 0), Vector3(-32, 0, 0), Vector3(32, 0, 0)));
}

TEST_F(GenerationDriver, AStageStartedAsTheGridIsBuiltRunsOnTheNewTerrains) {
    // The scene's own terrain goes at the end of the frame in which the grid replaces it, and the first stage starts
    // in that same frame.
    generator->tiles[0]->size = {64, 20, 64};
    generator->wantedGridSize = {2, 2};
    const Ref<Terrain> former = At<Terrain>("Ground");
    RunDriver([](RuntimeTerrainGenerationDriver& driver) {
        driver.buildGridFirst = true;
        driver.heightmapStage = true;
    });

    EXPECT_FALSE(former);
    ASSERT_EQ(generator->tiles.size(), 4);
    for (const auto& tile : generator->tiles) {
        const TerrainData& data = *tile->terrain->terrainData;
        SCOPED_TRACE(tile->terrain->name());
        EXPECT_NEAR(data.GetHeight(0, 0), 10, 1e-3f);
        EXPECT_NEAR(data.GetHeight(data.heightmapResolution() - 1, data.heightmapResolution() - 1), 10, 1e-3f);
    }
}

}  // namespace
}  // namespace orvenfold
