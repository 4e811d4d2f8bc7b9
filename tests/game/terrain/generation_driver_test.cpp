#include "engine/terrain/terrain.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/run/generation_driver.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::UnorderedElementsAre;

/// A ground of 64 x 64 metres, 20 high, whose tile is written by hand as a scene would write it, with a stack that
/// raises it to half its height, and a driver that waits to be told which stages to run.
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
                    filters: [{inputKind: Constant, constantValue: 0.5}]
                    groups: [{area: {useOwnArea: false}, layers: [{kind: Heightmap, filters: {filterIndices: [0]}}]}]
        )");
        ground = At<Terrain>("Ground")->terrainData;
        generator = At<TerrainGenerator>("Terrain Generator");
    }

    /// Runs the stages that `setUp` switches on, to their end.
    Ref<RuntimeTerrainGenerationDriver> RunDriver(void (*setUp)(RuntimeTerrainGenerationDriver&)) {
        const auto driver = Make<RuntimeTerrainGenerationDriver>(setUp);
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

}  // namespace
}  // namespace orvenfold
