/*
 * Sets a size and resolution choices on the first tile, then asks for other tile counts and
 * compares the tile that joins, or the one that stays, with those values.
 */
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class TileList : public EngineTest {
protected:
    TileList() { generator->ResetTiles(); }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(TileList, TheCountMovesOneTileAtATime) {
    TerrainTile& first = *generator->tiles[0];
    EXPECT_EQ(first.size, Vector3(1000, 500, 1000));
    first.size = {300, 40, 600};
    first.heightmapChoice = 2;
    first.alphamapChoice = 3;
    first.detailPatchChoice = 1;
    TerrainGenerator::ApplyResolutionChoices(first);

    // One call adds one tile, so asking for 3 leaves 2. The new tile takes size and choices from
    // the first, but not its area.
    generator->SetTileCount(3);
    ASSERT_EQ(generator->tiles.size(), 2);
    const TerrainTile& added = *generator->tiles[1];
    EXPECT_EQ(added.tileIndex, 1);
    EXPECT_EQ(added.size, first.size);
    EXPECT_EQ(added.area->areaRect, Rect(0, 0, 2048, 2048));
    EXPECT_EQ(std::tuple(added.heightmapChoice, added.alphamapChoice, added.detailPatchChoice), std::tuple(2, 3, 1));
    EXPECT_EQ(std::tuple(added.heightmapResolution, added.alphamapResolution, added.detailResolutionPerPatch),
              std::tuple(first.heightmapResolution, first.alphamapResolution, first.detailResolutionPerPatch));
    EXPECT_EQ(generator->tilesCaption, "Tiles (2)");

    // Values unlike a lone tile's, so that the return to cell 0, 0 and a 1 by 1 grid shows.
    first.gridX = first.gridY = 1;
    first.gridSize = {2, 1};
    generator->SetTileCount(1);
    ASSERT_EQ(generator->tiles.size(), 1);
    EXPECT_EQ(std::tuple(first.gridX, first.gridY, first.gridSize), std::tuple(0.0f, 0.0f, Vector2(1, 1)));
}

}  // namespace
}  // namespace orvenfold
