/*
 * Checks how the generator lays tiles out in a grid, makes or adopts their terrains, and keeps the
 * tile list in order. Each tile records its cell and the size of the whole grid, and its terrain's
 * corner has to agree with them; grids that are made or positioned here are centred on the origin.
 * `AddTile` fills the list, one generator call rearranges it, and `CellOf` and `CornerOf` read the
 * outcome by place in the list, so the order of the tiles is part of what is checked. A last test
 * covers the seeded noise offsets of layers.
 */
#include "engine/render/material.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/components/terrain_components.h"
#include "game/terrain/model/stack/generator_layer.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// Starts with an empty generator; tiles and terrains are added by the tests. Added terrains all
// stand at the origin unless moved, so a corner elsewhere comes from the test or from the call
// under test.
class TileGrid : public EngineTest {
protected:
    /// A terrain 1000 m square, standing at that corner.
    static Ref<Terrain> AddTerrain(Vector3 corner, std::string_view name = "Terrain") {
        const Ref<TerrainData> ground = New<TerrainData>();
        ground->SetSize({1000, 100, 1000});
        const Ref<GameObject> object = Terrain::CreateTerrainGameObject(ground);
        object->SetName(name);
        object->transform()->SetPosition(corner);
        return object->GetComponent<Terrain>();
    }
    // The tile is held through a shared pointer, so the returned reference stays good when later
    // additions make the list grow. Its size matches the ground from `AddTerrain`; nothing is read
    // back here.
    TerrainTile& AddTile(bool withTerrain = true) {
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        tile.size = {1000, 100, 1000};
        if (withTerrain) tile.terrain = AddTerrain({});
        return tile;
    }
    // Needs a tile with a terrain, unlike `CellOf`, which reads the record alone.
    Vector3 CornerOf(int tile) const { return generator->tiles[tile]->terrain->transform()->position(); }
    Vector2 CellOf(int tile) const { return {generator->tiles[tile]->gridX, generator->tiles[tile]->gridY}; }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(TileGrid, AGridIsMadeOfCopiesOfTheFirstTileRowByRow) {
    TerrainTile& first = AddTile();
    // A size of zero is filled in when the grid is made: the new grounds are 1000 by 500 by 1000,
    // and not 100 high like the ground that the tile had.
    first.size = Vector3();
    const Ref<GameObject> formerGround = first.terrain->gameObject();
    const Ref<Material> material = Material::Create("shaders/overlay");
    first.terrain->materialTemplate = material;
    generator->settings.copyMaterialTemplate = true;
    // A second tile that must not survive as an extra: the list ends with exactly 3 × 2 tiles.
    AddTile();

    generator->CreateTileGrid(first, 3, 2);
    ASSERT_EQ(generator->tiles.size(), 6);
    EXPECT_TRUE(formerGround) << "the former terrains go at the frame's end";
    RunFrames();
    EXPECT_FALSE(formerGround);
    // The column runs fastest, so a tile's index is row × 3 + column; the last is 1 × 3 + 2 = 5.
    const Vector2 cells[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (int i = 0; i < 6; ++i) {
        const TerrainTile& tile = *generator->tiles[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(CellOf(i), cells[i]);
        EXPECT_EQ(tile.gridSize, Vector2(3, 2));
        EXPECT_EQ(tile.tileIndex, i);
        EXPECT_EQ(GroundOf(tile).size(), Vector3(1000, 500, 1000));
        EXPECT_EQ(tile.terrain->materialTemplate, material);
        EXPECT_EQ(tile.displayColour, changedTileColour);
        EXPECT_TRUE(tile.terrain->GetComponent<TerrainNeighbourLinker>());
    }
    EXPECT_EQ(generator->tiles[5]->terrain->name(), "Terrain_x2_y1");
    // The grid is 3000 by 2000 around the origin, so it starts at (-1500, -1000). Column 2 and row
    // 1 then give -1500 + 2000 = 500 and -1000 + 1000 = 0.
    EXPECT_EQ(CornerOf(5), Vector3(500, 0, 0));
    EXPECT_EQ(CornerOf(0), Vector3(-1500, 0, -1000));
    EXPECT_EQ(generator->gridWidth, 3000);
}

TEST_F(TileGrid, TerrainsAreMadeForARunOfTilesWithTheFirstOnesSettings) {
    TerrainTile& first = AddTile(/*withTerrain=*/false);
    // Zeros are replaced one by one: width and length become 1000, while the given height of 40 is
    // kept.
    first.size = {0, 40, 0};
    first.heightmapResolution = 65;
    first.treeDistance = 321;
    generator->CreateTerrainsForTiles(first, 2, 1);

    ASSERT_EQ(generator->tiles.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const TerrainTile& tile = *generator->tiles[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(tile.terrain->name(), Format("Terrain{}", i + 1));
        EXPECT_EQ(GroundOf(tile).size(), Vector3(1000, 40, 1000));
        EXPECT_EQ(GroundOf(tile).heightmapResolution(), 65);
        EXPECT_EQ(tile.terrain->treeDistance, 321);
        // Both terrains stand on the same spot. Each tile counts as a grid of one by one, centred
        // by itself at minus half its width.
        EXPECT_EQ(CornerOf(i), Vector3(-500, 0, -500));
        EXPECT_EQ(tile.gridSize, Vector2(1, 1));
    }
}

TEST_F(TileGrid, ASquareOfTilesIsLaidOutColumnByColumn) {
    for (int i = 0; i < 4; ++i) AddTile();
    EXPECT_EQ(generator->PositionTiles(*generator->tiles[0], true), 1);
    // Four tiles make a side of 2. Each column is filled from its top row down, so tile i has
    // column i / 2 and row 1 - i % 2, and its corner is -1000 plus 1000 for each step.
    const Vector2 cells[] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    const Vector3 corners[] = {{-1000, 0, 0}, {-1000, 0, -1000}, {0, 0, 0}, {0, 0, -1000}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CellOf(i), cells[i]);
        EXPECT_EQ(CornerOf(i), corners[i]);
        EXPECT_EQ(generator->tiles[i]->gridSize, Vector2(2, 2));
    }
    EXPECT_EQ(generator->gridWidth, 2000);

    // The tile at (0, 0) meets one tile to its right and one above it.
    const auto& linker = *generator->tiles[1]->terrain->GetComponent<TerrainNeighbourLinker>();
    EXPECT_EQ(linker.rightNeighbour, generator->tiles[3]->terrain);
    EXPECT_EQ(linker.topNeighbour, generator->tiles[0]->terrain);
    EXPECT_FALSE(linker.leftNeighbour || linker.bottomNeighbour);
    // -1 takes the linkers off again, so `linker` must not be used after this call.
    generator->LinkTileNeighbours(-1);
    EXPECT_FALSE(generator->tiles[1]->terrain->GetComponent<TerrainNeighbourLinker>());
}

TEST_F(TileGrid, TilesThatMakeNoSquareAreNotMoved) {
    AddTile().terrain->transform()->SetPosition({7, 0, 7});
    // One tile is a square of side 1, so this succeeds and moves the terrain from (7, 7) to half a
    // tile before the origin.
    EXPECT_EQ(generator->PositionTiles(*generator->tiles[0], true), 1);
    EXPECT_EQ(CornerOf(0), Vector3(-500, 0, -500));

    AddTile();
    AddTile().gridSize = {3, 1};
    generator->tiles[2]->gridX = 2;
    // Three tiles fill no square. The result is -3, and the cells and grid sizes are reset to a
    // single-tile grid while the terrains stay in place.
    EXPECT_EQ(generator->PositionTiles(*generator->tiles[0], true), -3);
    EXPECT_EQ(CellOf(2), Vector2());
    EXPECT_EQ(generator->tiles[2]->gridSize, Vector2(1, 1));
    EXPECT_EQ(CornerOf(0), Vector3(-500, 0, -500));

    AddTile(/*withTerrain=*/false);
    // Four tiles would make a square, but one of them has no terrain, which gives the different
    // result -2.
    EXPECT_EQ(generator->PositionTiles(*generator->tiles[0], true), -2);
    EXPECT_EQ(CornerOf(0), Vector3(-500, 0, -500));
}

TEST_F(TileGrid, SceneTerrainsAreMatchedToCellsOfTheGrid) {
    // Added out of order on purpose: the tiles come out sorted by column, each column being the x
    // position divided by the tile width of 1000.
    AddTerrain({3000, 0, 0});
    AddTerrain({0, 0, 0});
    AddTerrain({1000, 0, 0});
    generator->MatchSceneTerrainsToGrid();
    ASSERT_EQ(generator->tiles.size(), 3);
    EXPECT_EQ(CellOf(0), Vector2(0, 0));
    EXPECT_EQ(CellOf(1), Vector2(1, 0));
    EXPECT_EQ(CellOf(2), Vector2(3, 0));  // column 2 stays empty
    EXPECT_EQ(generator->tiles[2]->gridSize, Vector2(4, 1));
    EXPECT_EQ(GroundOf(*generator->tiles[2]).size(), generator->tiles[2]->size);  // read back
}

TEST_F(TileGrid, SortingRoundsHalvesToEvenAndDropsASecondTileInACell) {
    AddTile().terrain->transform()->SetPosition({2500, 0, 0});
    AddTile().terrain->transform()->SetPosition({1500, 0, 0});
    AddTile().terrain->transform()->SetPosition({0, 0, 0});
    // Held by terrain, because sorting reorders the list and drops an entry, so indices mean
    // something else afterwards.
    const Ref<Terrain> kept = generator->tiles[0]->terrain, origin = generator->tiles[2]->terrain;
    generator->SortTilesByGrid();
    ASSERT_EQ(generator->tiles.size(), 2);
    EXPECT_EQ(generator->tiles[0]->terrain, origin);
    EXPECT_EQ(generator->tiles[1]->terrain, kept);  // 2.5 tile widths away counts as 2, as 1.5 does
    EXPECT_EQ(CellOf(1), Vector2(2, 0));
    // The width is 4 although the last column in use is 2, so it cannot be taken for the last
    // column plus one.
    EXPECT_EQ(generator->tiles[1]->gridSize, Vector2(4, 1));
}

TEST_F(TileGrid, OnlyTerrainsWithANumberInTheirNameAreAdopted) {
    AddTerrain({}, "Hill");
    AddTerrain({}, "Ground 3");
    AddTerrain({}, "Tile_2_b");
    // This tile's terrain is named plain "Terrain" and has no number, so its entry is gone
    // afterwards: adopting replaces the list.
    AddTile();
    generator->AdoptNumberedTerrains();
    ASSERT_EQ(generator->tiles.size(), 2);
    EXPECT_EQ(generator->tiles[0]->terrainName, "Ground 3");
    EXPECT_EQ(generator->tiles[1]->terrainName, "Tile_2_b");
    // The index is the place in the list and not the number in the name, which is 2 here. Nor are
    // the tiles ordered by that number, as 3 comes before 2.
    EXPECT_EQ(generator->tiles[1]->tileIndex, 1);
}

TEST_F(TileGrid, SmallListOperations) {
    TerrainTile& first = AddTile();
    TerrainTile& second = AddTile(/*withTerrain=*/false);
    EXPECT_FALSE(generator->ReleaseSharedTerrain(first));
    EXPECT_FALSE(generator->ReleaseSharedTerrain(second));  // two missing terrains share nothing to release
    // Now two tiles refer to one terrain. The tile passed in gives up its reference, and the other
    // keeps the terrain.
    second.terrain = first.terrain;
    EXPECT_TRUE(generator->ReleaseSharedTerrain(second));
    EXPECT_FALSE(second.terrain);
    EXPECT_TRUE(first.terrain);

    second.gridX = 1;
    first.gridSize = second.gridSize = {2, 1};
    // The second tile lies in column 1 but has no terrain, so it does not widen the bounds to
    // 2000.
    EXPECT_EQ(generator->TilesBounds(), Rect(0, 0, 1000, 1000));
    generator->RemoveTile(0);
    ASSERT_EQ(generator->tiles.size(), 1);
    EXPECT_EQ(CellOf(0), Vector2());
    EXPECT_EQ(generator->tiles[0]->gridSize, Vector2(1, 1));
    // The last tile cannot be removed; the call leaves the list as it is.
    generator->RemoveTile(0);
    EXPECT_EQ(generator->tiles.size(), 1);
    // With no terrains the running minimum stays at 1e11 and the maximum at -1e11, so the size is
    // -2e11: a rectangle turned inside out, which callers must not take for an empty one at the
    // origin.
    EXPECT_EQ(TerrainGenerator::TerrainsBounds({}), Rect(1e11f, 1e11f, -2e11f, -2e11f));
}

TEST_F(TileGrid, LayerOffsetsAreDrawnAgainFromTheSeed) {
    generator->AddGroup(false);
    LayerGroup& group = *generator->groups[0];
    for (const LayerOutputKind kind :
         {LayerOutputKind::Heightmap, LayerOutputKind::Splat, LayerOutputKind::Heightmap}) {
        generator->NewLayer(group, group.layers.size(), kind, 0, group.layers.size(), false, false, false);
    }
    // A splat layer between the two heightmap layers, with an offset that must survive since
    // another kind is asked for.
    group.layers[1]->noiseOffset = {3, 4};
    generator->RandomizeLayerOffsets(LayerOutputKind::Heightmap, 7, 0, 1000);
    const Vector2 offset = group.layers[2]->noiseOffset;
    EXPECT_NE(group.layers[0]->noiseOffset, offset);
    EXPECT_EQ(group.layers[2]->savedNoiseOffset, offset);
    EXPECT_EQ(group.layers[1]->noiseOffset, Vector2(3, 4));

    generator->RandomizeLayerOffsets(LayerOutputKind::Heightmap, 7, 0, 1000);
    EXPECT_EQ(group.layers[2]->noiseOffset, offset);
    Random::SetSeed(7);
    // Two statements fix the order of the draws, x first; as arguments of one call they could be
    // evaluated either way round. The first heightmap layer takes the first two numbers after
    // seeding.
    const float a = Random::Range(0.0f, 1000.0f);
    const float b = Random::Range(0.0f, 1000.0f);
    EXPECT_EQ(group.layers[0]->noiseOffset, Vector2(a, b));
}

}  // namespace
}  // namespace orvenfold
