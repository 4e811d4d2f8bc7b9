/*
 * Writes terrain rules out as YAML content, loads them through Resources as TerrainData and
 * compares the heights, paint, trees, grass and logged errors with what the rules ask for. Read
 * wraps the rules of one case in a common size and origin, and HeightAt turns world metres into
 * the sample indices and heights of that square. The last test loads a whole scene instead, where
 * the terrain is one object among those that stand on it.
 */
#include "engine/scene/resources.h"
#include "engine/terrain/terrain.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class LandscapeTest : public EngineTest {
protected:
    /// 128 m square about the world's origin, with a sample every metre.
    Ref<TerrainData> Read(std::string_view rules) {
        // A fresh name for each call, so that a second Read in one test loads its own file and not
        // an asset already loaded.
        const std::string name = Format("terrains/test{}", ++files_);
        WriteContent(name + ".yaml",
                     Format("{{size: [128, 60, 128], origin: [-64, -10, -64], resolution: 129, {}}}", rules));
        return Resources::Load<TerrainData>(name);
    }

    // World x = 30 is sample 94. GetHeight counts from the terrain's bottom at -10, so a base of 5
    // is stored as 15.
    static float HeightAt(const Ref<TerrainData>& data, int x, int z) { return data->GetHeight(x + 64, z + 64) - 10; }

private:
    int files_ = 0;
};

TEST_F(LandscapeTest, FeaturesShapeTheGroundAtTheirPlacesInTheWorld) {
    const Ref<TerrainData> data = Read(R"(base: 5, wavingGrassAmount: 0.2,
        hills: [{at: [30, -20], radius: 25, height: 20, roughness: 0}],
        basins: [{at: [-30, 30], radius: 20, floor: -3}],
        pads: [{at: [30, -5], radius: 3, blend: 2, height: 12}])");
    EXPECT_NEAR(HeightAt(data, -40, -40), 5, 1e-3f);
    EXPECT_NEAR(HeightAt(data, 30, -20), 25, 1e-3f);
    EXPECT_NEAR(HeightAt(data, -30, 30), -3, 1e-3f);
    // Both points lie on the pad's rim, 3 m from its middle, and within the hill's 25 m, so the
    // pad must override the hill.
    EXPECT_NEAR(HeightAt(data, 30, -8), 12, 1e-3f);
    EXPECT_NEAR(HeightAt(data, 30, -2), 12, 1e-3f);
    EXPECT_EQ(data->wavingGrassAmount, 0.2f);
}

TEST_F(LandscapeTest, APathIsLevelAcrossPaintedAndBare) {
    const Ref<TerrainData> data = Read(R"(base: 0, hills: [{at: [0, 20], radius: 50, height: 20, roughness: 0}],
        paths: [{points: [[-60, 0], [60, 0]], width: 6}],
        layers: [{texture: textures/ground/grass}, {texture: textures/ground/dirt, where: {on: Paths}}],
        trees: [{prefab: prefabs/nature/pine, spacing: 3, where: {height: [10, 99]}}],
        grass: [{prefab: prefabs/nature/grass, density: 2}])");
    // The hill's top is 23 m from one point and 17 m from the other, so without the path the
    // ground would slope here.
    EXPECT_NEAR(HeightAt(data, 0, -3), HeightAt(data, 0, 3), 1e-3f);
    EXPECT_EQ(data->GetAlphamaps(128, 128, 1, 1).cells(), List<float>({0, 1}));
    EXPECT_EQ(data->GetAlphamaps(128, 160, 1, 1).cells(), List<float>({1, 0}));
    EXPECT_EQ(data->GetDetailLayer(64, 64, 1, 1, 0)(0, 0), 0);
    EXPECT_EQ(data->GetDetailLayer(64, 80, 1, 1, 0)(0, 0), 2);

    ASSERT_GT(data->treeInstances().size(), 50);
    for (const TreeInstance& tree : data->treeInstances()) {
        // Tree positions are fractions of the terrain's size: z = 0.5 is the path's middle line,
        // and 3 is half its width.
        EXPECT_GT(Mathf::Abs(tree.position.z * 128 - 64), 3);
        EXPECT_GT(tree.position.y * 60 - 10, 5);
        EXPECT_NEAR(tree.position.y * 60, data->GetInterpolatedHeight(tree.position.x, tree.position.z), 1e-3f);
    }
}

TEST_F(LandscapeTest, TheSeedAloneDecidesAndTheGamesRandomSourceIsLeftAlone) {
    const auto heights = [&](int seed) {
        return Read(Format("seed: {}, noise: [{{}}], trees: [{{prefab: prefabs/nature/oak}}]", seed))
            ->GetHeights(0, 0, 129, 129);
    };
    // A copy of the generator's state. If planting drew from the shared source, the next shared
    // value would differ from the copy's.
    RandomGenerator before = Random::generator();
    EXPECT_TRUE(heights(1) == heights(1));
    EXPECT_FALSE(heights(1) == heights(2));
    EXPECT_EQ(Random::value(), before.value());
}

TEST_F(LandscapeTest, FaultyRulesAreNamed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"hils: []", "did you mean 'hills'"},
        {"trees: [{prefab: prefabs/nature/oak, spacing: 0}]", "spacing of 1 or more"},
        {"grass: [{prefab: prefabs/nature/grass, where: {layer: 0}}]", "there is no layer 0"},
    };
    for (const auto& [rules, message] : cases) {
        // A fault is logged, but the load still yields an asset.
        EXPECT_TRUE(Read(rules));
        ExpectError(message);
    }
    // Sizes that would take hours to plant are refused at once.
    const std::pair<std::string_view, std::string_view> vast[] = {
        {"{size: [99999999999999999999, 70, 160]}", "must be at most 16384 m across"},
        {"{size: [16000, 70, 16000], trees: [{prefab: prefabs/nature/oak, spacing: 1}]}",
         "at most 4194304 are allowed"},
    };
    for (const auto& [file, message] : vast) {
        WriteContent("terrains/vast.yaml", file);
        EXPECT_TRUE(Resources::Load<TerrainData>("terrains/vast"));
        ExpectError(message);
        // Both files use one name, so the first asset has to go before the second can be read.
        Resources::UnloadUnusedAssets();
    }
}

TEST_F(LandscapeTest, ObjectsStandOnATerrainThatComesLaterInTheScene) {
    AddObjects(R"(
        - {name: Hut, position: [20, 0, 20], components: [StandOnGround: {offset: 0.5}]}
        - {name: Log, position: [30, 99, 20], components: [StandOnGround: {tilt: 1}]}
        - {name: Stray, position: [-1, 3, 0], components: [StandOnGround: {}]}
        - name: Ground
          position: [0, 100, 0]
          components:
            - Terrain: {terrainData: {size: [64, 40, 64], base: 2, hills: [{at: [20, 20], radius: 20, height: 10, roughness: 0}]}}
    )");
    // The ground's 100, the base of 2, the hill's 10 and the offset of 0.5 make 112.5.
    EXPECT_THAT(At("Hut")->transform()->position(), IsNear(20, 112.5f, 20));
    EXPECT_THAT(At("Log")->transform()->up(), IsNear(0.6f, 0.8f, 0, 0.01f));
    // x = -1 is off the terrain's edge, so the object keeps its height.
    EXPECT_EQ(At("Stray")->transform()->position().y, 3);
    ExpectWarning("no terrain here");
}

}  // namespace
}  // namespace orvenfold
