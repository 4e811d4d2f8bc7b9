#include "engine/terrain/terrain.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class GroundFinishing : public EngineTest {
protected:
    /// A 100 x 100 metre tile whose corner stands at that place.
    TerrainTile& AddTile(Vector2 corner = {}, int heightmapResolution = 5) {
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        const Ref<TerrainData> ground = New<TerrainData>();
        ground->SetHeightmapResolution(heightmapResolution);
        tile.terrain = Terrain::CreateTerrainGameObject(ground)->GetComponent<Terrain>();
        tile.terrain->transform()->SetPosition({corner.x, 0, corner.y});
        tile.heightmapResolution = static_cast<float>(heightmapResolution);
        tile.heightmapPixelSize = Vector2::one * (100.0f / (heightmapResolution - 1));
        tile.worldRect = {corner, {100, 100}};
        return tile;
    }
    static TerrainData& GroundOf(const TerrainTile& tile) { return *tile.terrain->terrainData; }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(GroundFinishing, NormalisingLeavesBareCellsAloneAndReadsOnlyTheTilesOwnMap) {
    TerrainTile& tile = AddTile();
    TerrainData& ground = GroundOf(tile);
    ground.SetSplatPrototypes({SplatPrototype(), SplatPrototype()});
    ground.SetAlphamapResolution(4);
    Grid<float> weights(4, 4, 2);
    weights(1, 2, 0) = 0.2f;
    weights(1, 2, 1) = 0.6f;
    weights(3, 3, 0) = 0.4f;  // the last cell
    weights(3, 3, 1) = 0.4f;
    tile.alphamapResolution = 512;  // as recorded, and larger than the map

    // Whichever tile is current, if any: here none, one of a lower resolution, and the tile itself.
    const auto coarser = MakeShared<TerrainTile>();
    coarser->alphamapResolution = 2;
    for (const Shared<TerrainTile>& current : {Shared<TerrainTile>(), coarser, generator->tiles[0]}) {
        SCOPED_TRACE(current ? current->alphamapResolution : -1);
        generator->currentTile = current;
        ground.SetAlphamaps(0, 0, weights);
        generator->NormalizeTileAlphamaps(tile);

        const Grid<float>& normalised = tile.alphamapBuffer;
        EXPECT_NEAR(normalised(1, 2, 0), 0.25f, 1e-6f);
        EXPECT_NEAR(normalised(1, 2, 1), 0.75f, 1e-6f);
        EXPECT_NEAR(normalised(3, 3, 0), 0.5f, 1e-6f);
        EXPECT_NEAR(normalised(3, 3, 1), 0.5f, 1e-6f);
        EXPECT_EQ(normalised(0, 0, 0), 0);
        EXPECT_EQ(normalised(0, 0, 1), 0);
        EXPECT_NEAR(ground.GetAlphamaps(2, 1, 1, 1)(0, 0, 1), 0.75f, 1 / 255.0f);  // the map holds bytes
        EXPECT_NEAR(ground.GetAlphamaps(3, 3, 1, 1)(0, 0, 0), 0.5f, 1 / 255.0f);
    }
}

TEST_F(GroundFinishing, SeamsAreBlendedOnlyWhenTheWidthSpansOneAndAHalfSamples) {
    TerrainTile& near = AddTile({0, 0});
    TerrainTile& far = AddTile({0, 100});
    Grid<float> heights(5, 5);
    for (int column = 0; column < 5; ++column) heights(4, column) = heights(3, column) = 0.4f;
    GroundOf(near).SetHeights(0, 0, heights);
    // 25 metres between samples

    EXPECT_EQ(generator->BlendTileHeightSeams(37.4f), 0);
    EXPECT_EQ(GroundOf(near).GetHeights(0, 4, 5, 1)(0, 0), 0.4f);
    EXPECT_EQ(near.displayColour, Color(2, 2, 2, 1));

    near.displayColour = {1, 1, 1, 1};
    EXPECT_EQ(generator->BlendTileHeightSeams(37.5f), 1);  // two samples on each side, one step of ramp
    EXPECT_NEAR(GroundOf(near).GetHeights(0, 4, 5, 1)(0, 2), 0.2f, 1e-6f);
    EXPECT_NEAR(GroundOf(near).GetHeights(0, 3, 5, 1)(0, 2), 0.4f, 1e-6f);
    EXPECT_NEAR(GroundOf(far).GetHeights(0, 0, 5, 1)(0, 2), 0.2f, 1e-6f);
    EXPECT_NEAR(GroundOf(far).GetHeights(0, 1, 5, 1)(0, 2), 0, 1e-6f);
    EXPECT_EQ(near.displayColour, Color(1.5f, 1.5f, 2, 1.5f));
}

TEST_F(GroundFinishing, SmoothingAtFullStrengthTakesTheMeanOfTheNeighboursAndLeavesTheCorners) {
    TerrainTile& tile = AddTile({}, 3);
    TerrainTile& unselected = AddTile({100, 0}, 3);
    unselected.selected = false;
    Grid<float> heights(3, 3);
    heights(1, 1) = 0.8f;
    heights(0, 0) = 0.4f;
    GroundOf(tile).SetHeights(0, 0, heights);
    GroundOf(unselected).SetHeights(0, 0, heights);

    generator->SmoothSelectedTiles(1);
    EXPECT_EQ(GroundOf(unselected).GetHeights(0, 0, 3, 3)(1, 1), 0.8f);

    const Grid<float> smoothed = GroundOf(tile).GetHeights(0, 0, 3, 3);
    EXPECT_EQ(smoothed(0, 0), 0.4f);
    EXPECT_NEAR(smoothed(1, 0), 0.2f, 1e-6f);  // from the z pass: (0.4 + 0) / 2
    EXPECT_NEAR(smoothed(0, 1), 0.2f, 1e-6f);  // from the x pass: (0.4 + 0) / 2
    EXPECT_NEAR(smoothed(1, 1), 0.1f, 1e-6f);  // the z pass gives 0, the x pass (0.2 + 0) / 2
}

TEST_F(GroundFinishing, TheRangesSpanEveryTilesHeightsAndSlopes) {
    generator->settings.lowestHeight = -1;
    generator->MeasureTerrainRanges();  // no tile: the starting values
    EXPECT_EQ(std::tuple(generator->settings.lowestHeight, generator->settings.highestHeight), std::tuple(1e8f, 0.0f));
    EXPECT_EQ(std::tuple(generator->settings.lowestSlope, generator->settings.highestSlope), std::tuple(100.0f, 0.0f));

    // A level tile 5 m up, and one that rises 20 m from west to east over 100 m, 5 m between samples.
    TerrainTile& level = AddTile();
    TerrainTile& ramp = AddTile({100, 0});
    generator->tiles.Add(MakeShared<TerrainTile>());  // without a terrain
    Grid<float> flat(5, 5), rising(5, 5);
    flat.Fill(0.25f);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) rising(row, column) = column / 4.0f;
    }
    for (auto [tile, heights] : {std::pair{&level, &flat}, {&ramp, &rising}}) {
        GroundOf(*tile).SetSize({100, 20, 100});
        GroundOf(*tile).SetHeights(0, 0, *heights);
    }

    generator->MeasureTerrainRanges();
    EXPECT_FLOAT_EQ(generator->settings.lowestHeight, 0);
    EXPECT_FLOAT_EQ(generator->settings.highestHeight, 20);
    EXPECT_FLOAT_EQ(generator->settings.lowestSlope, 0);
    // Every window of three samples rises 10 m over a run of three fifths of 100 m.
    EXPECT_FLOAT_EQ(generator->settings.highestSlope, Mathf::Atan(10.0f / 60) * Mathf::Rad2Deg);
}

}  // namespace
}  // namespace orvenfold
