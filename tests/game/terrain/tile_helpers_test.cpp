/*
 * Checks the generator's smaller services on two neighbouring tiles: finding a tile by point or
 * name, converting between indices and grid positions, counting missing tiles, and carrying sizes,
 * resolutions and areas between a tile's record and its ground. A tile's record and its terrain
 * data are separate copies, so the tests change one side and look at what a call brings to the
 * other. Which values move is chosen by keywords in a text. The fixture reads the records back
 * from the ground first, so that both sides agree at the start.
 */
#include "engine/terrain/terrain.h"
#include "game/terrain/arithmetic/elapsed_time.h"
#include "game/terrain/arithmetic/grid_positions.h"
#include "game/terrain/model/map_area/terrain_area_map_component.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_request.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// Copying dimensions or an area leaves tiles with this display colour.
constexpr Color changedColour{0.5f, 1, 0.5f, 1};

/// Two terrains side by side along x, each 100 metres square, and a generator with a tile for each.
class TileHelpers : public EngineTest {
protected:
    // The scene gives a tile nothing but its terrain, so its size, resolution and area have to
    // come from the ground. One text can name several keywords at once.
    TileHelpers() {
        AddObjects(R"(
          - name: West
            components: [Terrain: {terrainData: {size: [100, 40, 100], resolution: 33}}]
          - name: East
            position: [100, 0, 0]
            components: [Terrain: {terrainData: {size: [100, 40, 100], resolution: 33}}]
          - name: Generator
            components: [TerrainGenerator: {tiles: [{terrain: /West}, {terrain: /East}]}]
        )");
        generator = At<TerrainGenerator>("Generator");
        generator->ReadBackAllTiles(Format("{} {}", allKeyword, areaKeyword));
        generator->RefreshTileRects();
    }

    TerrainTile& tile(int i) { return *generator->tiles[i]; }
    // Goes through the terrain, so it must not be called for a tile whose terrain a test has
    // cleared.
    TerrainData& ground(int i) { return *tile(i).terrain->terrainData; }

    Ref<TerrainGenerator> generator;
};

TEST_F(TileHelpers, TilesAreFoundByAWorldPointAndByTheirTerrainsName) {
    struct Case {
        Vector3 point;
        int tile;
    };
    // Height is ignored, as the point 500 m up shows. An area holds its low edges and not its high
    // ones, so x = 100 belongs to East and z = 100 to neither.
    const Case cases[] = {
        {{0, 500, 0}, 0},     {{99.9f, 0, 50}, 0},
        {{100, 0, 50}, 1},  // a shared border goes to the tile that it starts
        {{150, 0, 99.9f}, 1}, {{150, 0, 100}, -1},
        {{-0.1f, 0, 50}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(generator->FindTileAt(c.point), c.tile) << c.point.x << ", " << c.point.z;

    EXPECT_EQ(generator->FindTileByTerrainName(*At("East")), 1);
    // The object West still exists, but a tile without a terrain has no name to match.
    tile(0).terrain = nullptr;
    EXPECT_EQ(generator->FindTileByTerrainName(*At("West")), -1);
}

TEST_F(TileHelpers, GridPositionsAndIndicesConvertBothWays) {
    struct Case {
        int index, width;
        int column, row;
    };
    // Row and column are quotient and remainder: 7 / 3 is 2 with 1 left over. Division rounds
    // toward zero, so -4 gives row -1 and column -1, and -1 × 3 - 1 leads back to -4. A width of
    // zero puts the whole index in the column instead of dividing.
    const Case cases[] = {{7, 3, 1, 2}, {2, 3, 2, 0}, {5, 0, 5, 0}, {5, -1, 0, -5}, {-4, 3, -1, -1}};
    for (const Case& c : cases) {
        const DetailSyncRecord position = GridPositionOfIndex(c.index, {c.width, 0});
        EXPECT_EQ(std::pair(position.x, position.y), std::pair(c.column, c.row)) << c.index << " by " << c.width;
        if (c.width > 0) {
            EXPECT_EQ(IndexOfGridPosition(position, {c.width, 0}), c.index);
        }
    }
    // An index beyond the whole numbers is an error, whether the row's start or the column added to it overflows.
    constexpr int most = std::numeric_limits<int>::max();
    // 70000 × 70000 is 4.9 billion, past the limit of about 2.1 billion. In the third case the
    // row's start of 1 fits and adding the column goes over; in the last the start is already too
    // large, and the negative column does not rescue it.
    const std::pair<DetailSyncRecord, DetailSyncRecord> overflows[] = {
        {{0, 70000}, {70000, 0}}, {{0, -70000}, {70000, 0}}, {{most, 1}, {1, 0}}, {{-5, 2}, {most, 0}}};
    for (const auto& [position, size] : overflows) {
        EXPECT_THROW(IndexOfGridPosition(position, size), ArgumentError) << position.x << ", " << position.y;
    }
    // A large start is no error by itself: 1 × most fits, and adding -1 keeps it in range.
    EXPECT_EQ(IndexOfGridPosition({-1, 1}, {most, 0}), most - 1);
    // The smallest int has no positive counterpart, so dividing it by -1 cannot be represented.
    EXPECT_THROW(GridPositionOfIndex(std::numeric_limits<int>::min(), {-1, 0}), ArgumentError);
}

TEST_F(TileHelpers, TheWantedGridTellsHowManyTilesAreMissing) {
    generator->tiles.RemoveAt(1);
    // One tile is left, and 3 × 2 - 1 = 5 are missing. The delta is counted per axis from the
    // present one by one grid.
    generator->wantedGridSize = {3, 2};
    generator->UpdateTilesToAdd();
    EXPECT_EQ(generator->gridSizeDelta, Vector2(2, 1));
    EXPECT_EQ(generator->tilesToAdd, 5);

    // The present size is read from the tile, so the delta shrinks to (3, 2) - (2, 2) = (1, 0).
    tile(0).gridSize = {2, 2};
    generator->UpdateGridGrowth();
    EXPECT_EQ(generator->nextGridSize, 3);
    EXPECT_EQ(generator->gridSizeDelta, Vector2(1, 0));

    generator->tiles.Clear();
    // Without tiles there is none to read the present grid from.
    EXPECT_THROW(generator->UpdateTilesToAdd(), ScriptError);
}

TEST_F(TileHelpers, TheMapHelperIsFoundByItsObjectsNameAndThenItsComponent) {
    generator->FindHelperComponent();
    EXPECT_FALSE(generator->helperObject);

    const Ref<GameObject> bare = MakeObject("Map Area");
    generator->FindHelperComponent();
    // The name alone is enough for the object to be found; the component is looked for on it
    // separately and may be missing.
    EXPECT_EQ(generator->helperObject, bare);
    EXPECT_FALSE(generator->helperComponent);

    // Renamed so that a single object bears the name. The next call has to search again and
    // replace its earlier find.
    bare->SetName("Old map");
    const Ref<GameObject> map = MakeObject("Map Area");
    const Ref<TerrainAreaMapComponent> helper = map->AddComponent<TerrainAreaMapComponent>();
    generator->FindHelperComponent();
    EXPECT_EQ(generator->helperObject, map);
    EXPECT_EQ(generator->helperComponent, helper);
}

TEST_F(TileHelpers, ElapsedTimeReadsInMinutesAndSeconds) {
    // The flag adds hundredths: 75.5 seconds is one minute and 15.5 seconds. Under a minute they
    // appear even without the flag, and the minutes are left out.
    EXPECT_EQ(FormatMinutesSeconds(false, 75.5f), "1:15");
    EXPECT_EQ(FormatMinutesSeconds(true, 75.5f), "1:15.50");
    EXPECT_EQ(FormatMinutesSeconds(true, 600.25f), "10:00.25");
    EXPECT_EQ(FormatMinutesSeconds(false, 15.5f), "15.50");
}

TEST_F(TileHelpers, ANewSizeRescalesTheAreaAndANewResolutionDoesNot) {
    struct Case {
        std::string_view what, changes;
        float heightmapResolution;
        Rect rect;  // what becomes of (25, 10, 50, 80)
    };
    // A width going from 100 to 200 doubles the area along x alone: 25 to 75 becomes 50 to 150,
    // while 10 to 90 along z stays. A keyword counts inside a longer word too. With everything
    // asked for and a new resolution, the area keeps its numbers.
    const Case cases[] = {
        {"the size alone", sizeKeyword, 33, Rect::MinMaxRect(50, 10, 150, 90)},
        {"the size in a longer word", "resized", 33, Rect::MinMaxRect(50, 10, 150, 90)},
        {"everything, resolution first", allKeyword, 65, Rect(25, 10, 50, 80)},
        {"the resolution alone", resolutionKeyword, 65, Rect(25, 10, 50, 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share tile 0, so ground, record and area are put back each time; otherwise one
        // case would start from the last one's result.
        ground(0).SetSize({100, 40, 100});
        ground(0).SetHeightmapResolution(33);
        tile(0).size = {200, 40, 100};
        tile(0).heightmapResolution = c.heightmapResolution;
        tile(0).area->areaRect = {25, 10, 50, 80};
        tile(0).area->fullRect = {0, 0, 100, 100};

        generator->ApplyTileDimensions(tile(0), c.changes);
        const bool resizes = AsksFor(c.changes, sizeKeyword) || c.changes == allKeyword;
        // A changed resolution brings the tile's size to the ground as well, even when the size is
        // not named. `fullRect` does not follow in that case and stays at 100 by 100.
        EXPECT_EQ(ground(0).size(), resizes || c.heightmapResolution != 33 ? tile(0).size : Vector3(100, 40, 100));
        EXPECT_EQ(ground(0).heightmapResolution(), c.heightmapResolution);
        EXPECT_EQ(tile(0).area->areaRect, c.rect);
        EXPECT_EQ(tile(0).area->fullRect, resizes ? Rect(0, 0, 200, 100) : Rect(0, 0, 100, 100));
        // n samples along an edge have n - 1 gaps between them: 200 / 32 = 6.25 m at 33 samples.
        EXPECT_FLOAT_EQ(tile(0).heightmapPixelSize.x, ground(0).size().x / (c.heightmapResolution - 1));
    }

    tile(1).terrain = nullptr;
    tile(1).size = {300, 40, 300};
    generator->ApplyTileDimensions(tile(1), allKeyword);  // a tile without a terrain is left alone
    EXPECT_EQ(tile(1).size, Vector3(300, 40, 300));
}

TEST_F(TileHelpers, DimensionsAreCopiedToEveryTileOnlyWhenTheirKeywordIsNamed) {
    tile(0).size = {200, 40, 200};
    tile(0).alphamapResolution = 64;
    tile(1).size = {150, 40, 150};

    generator->CopyDimensionsToAllTiles(tile(0), allKeyword);  // each tile pushes its own values
    EXPECT_EQ(ground(0).size(), Vector3(200, 40, 200));
    EXPECT_EQ(ground(1).size(), Vector3(150, 40, 150));
    EXPECT_EQ(ground(0).alphamapResolution(), 64);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tile(i).displayColour, changedColour) << i;

    // With the keywords named, tile 1's own 150 is overwritten by the source's 200, and its full
    // rectangle follows the new size.
    generator->CopyDimensionsToAllTiles(tile(0), Format("{} {}", sizeKeyword, resolutionKeyword));
    EXPECT_EQ(ground(1).size(), Vector3(200, 40, 200));
    EXPECT_EQ(ground(1).alphamapResolution(), 64);
    EXPECT_EQ(tile(1).area->fullRect, Rect(0, 0, 200, 200));
}

TEST_F(TileHelpers, TheAreaIsResetToTheWholeTileOrCopiedToEveryTile) {
    GenerationArea& area = *tile(0).area;
    area.areaRect = {10, 20, 30, 40};
    area.pixelStep = {3, 4};
    area.resolutionKind = ResolutionKind::PixelCount;
    area.pixelCount = 64;
    area.coarsePixelCount = 16;
    generator->CopyAreaToAllTiles(tile(0));
    const GenerationArea& copy = *tile(1).area;
    EXPECT_EQ(copy.areaRect, area.areaRect);
    EXPECT_EQ(copy.pixelStep, Vector2(3, 4));
    EXPECT_EQ(copy.resolutionKind, ResolutionKind::PixelCount);
    EXPECT_EQ(std::pair(copy.pixelCount, copy.coarsePixelCount), std::pair(64, 16));
    EXPECT_EQ(tile(1).displayColour, changedColour);

    // The ground is changed without telling the tile, whose record still holds the old size. The
    // reset has to measure the ground itself to arrive at 120 by 80.
    ground(1).SetSize({120, 40, 80});
    TerrainGenerator::ResetTileArea(tile(1));
    // `copy` still refers to tile 1's area, so the reset is seen through it: the existing area is
    // changed and not replaced.
    EXPECT_EQ(copy.fullRect, Rect(0, 0, 120, 80));
    EXPECT_EQ(copy.areaRect, copy.fullRect);
}

}  // namespace
}  // namespace orvenfold
