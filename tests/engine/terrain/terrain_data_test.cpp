/*
 * Calls TerrainData directly to check how its heights, layer weights and detail counts are stored,
 * clamped and refused, then looks at Terrain objects that use it. The fixture holds one data of 64
 * by 32 m, 10 m high, and Shape fills its 33 by 33 samples from a function of row and column.
 * Heights are written as fractions of the full height, and single samples are read back in metres.
 */
#include "engine/terrain/terrain.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class TerrainDataTest : public EngineTest {
protected:
    TerrainDataTest() { data->SetSize({64, 10, 32}); }

    void Shape(auto heightAt) {
        Grid<float> heights(33, 33);
        for (int row = 0; row < 33; ++row) {
            for (int column = 0; column < 33; ++column) heights(row, column) = heightAt(row, column);
        }
        data->SetHeights(0, 0, heights);
    }

    Ref<TerrainData> data = New<TerrainData>();
};

TEST_F(TerrainDataTest, HeightsGoInNormalisedByRowAndComeOutInMetresByColumn) {
    Grid<float> block(1, 3);
    // Bad values are mended on the way in: NaN becomes 0 and 7 becomes 1, which is 10 m.
    block(0, 0) = 0.5f, block(0, 1) = NAN, block(0, 2) = 7;
    data->SetHeights(30, 4, block);
    EXPECT_EQ(data->GetHeight(30, 4), 5);
    EXPECT_EQ(data->GetHeight(31, 4), 0);
    // A single read clamps its column, here to 32, where the 7 went. Block access throws instead,
    // as below.
    EXPECT_EQ(data->GetHeight(99, 4), 10);
    // The block starts at column 29, row 3, so its cell (1, 1) is row 4, column 30.
    EXPECT_EQ(data->GetHeights(29, 3, 2, 3)(1, 1), 0.5f);
    EXPECT_THROW(data->SetHeights(31, 4, block), ArgumentError);
    EXPECT_THROW(data->GetHeights(-1, 0, 2, 2), ArgumentError);
}

TEST_F(TerrainDataTest, HeightResolutionsRoundToAPowerOfTwoPlusOne) {
    // The nearer power of two wins: 300 is closer to 256 than to 512, and 500 is closer to 512.
    for (const auto& [asked, given] : {std::pair{256, 257}, {257, 257}, {300, 257}, {500, 513}, {-5, 3}}) {
        data->SetHeightmapResolution(asked);
        EXPECT_EQ(data->heightmapResolution(), given);
    }
}

TEST_F(TerrainDataTest, ARampIsInterpolatedAndClamped) {
    Shape([](int, int column) { return column / 32.0f; });
    EXPECT_NEAR(data->GetInterpolatedHeight(0.33f, 0.71f), 3.3f, 1e-4f);
    EXPECT_EQ(data->GetInterpolatedHeight(4, NAN), 10);
    // The ramp climbs 10 m over 64 m eastward, so its normal leans west. The slope is atan(10 /
    // 64), about 8.88 degrees.
    EXPECT_THAT(data->GetInterpolatedNormal(1, 0.2f), IsNear(Vector3(-10, 64, 0).normalized()));
    EXPECT_NEAR(data->GetSteepness(0.5f, 0.5f), 8.88f, 0.01f);
}

TEST_F(TerrainDataTest, SampledHeightsAgreeWithTheColliderAndLeaveOutTheTerrainsOwnHeight) {
    const Ref<Terrain> terrain = Terrain::CreateTerrainGameObject(data)->GetComponent<Terrain>();
    terrain->transform()->SetPosition({100, 7, -50});
    // The heights change after the terrain object exists, so the collider has to follow its data.
    Shape([](int, int) { return Random::value(); });
    for (int i = 0; i < 200; ++i) {
        const float x = Random::Range(100.0f, 164.0f);
        const Vector3 above(x, 50, Random::Range(-50.0f, -18.0f));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(above, Vector3::down, hit));
        ASSERT_NEAR(terrain->SampleHeight(above) + 7, hit.point.y, 0.01f);
    }
}

TEST_F(TerrainDataTest, AlphamapsAndTheirTexturesAreOneStore) {
    data->SetAlphamapResolution(16);
    data->SetSplatPrototypes(List<SplatPrototype>(5));
    // Before weights are written, the first layer has full weight.
    EXPECT_EQ(data->GetAlphamaps(3, 3, 1, 1).cells(), List<float>({1, 0, 0, 0, 0}));

    Grid<float> weights(1, 1, 5);
    weights(0, 0, 4) = 1;
    data->SetAlphamaps(2, 9, weights);
    // A texture holds four layers, one to a channel, so layer 4 is the red of the second texture.
    EXPECT_EQ(data->alphamapTextures()[1]->GetPixel(2, 9), Color(1, 0, 0, 0));
    // Alpha of the first texture is layer 3. The weight has to outlast the change to six layers
    // below.
    data->alphamapTextures()[0]->SetPixel(2, 9, Color(0, 0, 0, 1));
    data->SetSplatPrototypes(List<SplatPrototype>(6));
    EXPECT_EQ(data->GetAlphamaps(0, 0, 16, 16)(9, 2, 3), 1);
    EXPECT_THROW(data->SetAlphamaps(0, 0, weights), ArgumentError);
}

TEST_F(TerrainDataTest, DetailLayersLastUntilTheResolutionChanges) {
    data->SetDetailPrototypes(List<DetailPrototype>(1));
    data->SetDetailResolution(16, 8);
    Grid<int> counts(1, 2);
    counts(0, 0) = -3, counts(0, 1) = 6;
    data->SetDetailLayer(4, 7, 0, counts);
    data->SetDetailPrototypes(List<DetailPrototype>(2));
    data->SetDetailResolution(16, 8);
    // The negative count is stored as 0. Neither the added prototype nor setting the same
    // resolution again has cleared the layer.
    EXPECT_EQ(data->GetDetailLayer(4, 7, 2, 1, 0).cells(), List<int>({0, 6}));
    EXPECT_THROW(data->SetDetailLayer(0, 0, 2, counts), IndexError);
    data->SetDetailResolution(32, 8);
    EXPECT_EQ(data->GetDetailLayer(5, 7, 1, 1, 0)(0, 0), 0);
}

TEST_F(TerrainDataTest, TheActiveTerrainIsTheFirstThatRuns) {
    EXPECT_FALSE(Terrain::activeTerrain());
    const Ref<Terrain> first = Make<Terrain>(), second = Make<Terrain>();
    EXPECT_EQ(Terrain::activeTerrain(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Terrain::activeTerrain(), second);
}

}  // namespace
}  // namespace orvenfold
