/*
 * Checks how the generator readies its buffers for one tile and carries the results into that
 * tile's terrain. PrepareTileOutputs takes the first selected tile at or after the group's scan
 * position, sizes the buffers to it and brings in stored trees and grass; ApplyOutputsToTile then
 * writes the buffers and the tree list into the TerrainData. Both work on state held by the
 * generator, so a test prepares first, fills the buffers by hand in place of a scan, and applies
 * last. The clearing and resetting calls at the end work on the terrains without a preparation.
 */
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/components/terrain_components.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/stored_vegetation.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// A generator on group 0 with tiles of 100 x 20 x 100 m, heights of 33 and grass of 8 to a side, two kinds of grass
/// and five ground textures.
class TileWriteBack : public EngineTest {
protected:
    TileWriteBack() {
        generator->AddGroup(false);
        // The scan position that the tests read and set belongs to the current group, so one has
        // to be chosen before scanTileIndex() is used.
        generator->currentGroup = generator->groups[0];
    }

    // The tile joins the generator's list before it is filled in, so its index is the list's size
    // less one. The resolutions are given twice, to the TerrainData and to the tile's own fields,
    // and have to agree.
    TerrainTile& AddTile(int heightmapResolution = 33) {
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        const Ref<TerrainData> ground = New<TerrainData>();
        ground->SetSize({100, 20, 100});
        ground->SetHeightmapResolution(heightmapResolution);
        ground->SetDetailResolution(8, 8);
        ground->SetDetailPrototypes({{}, {}});
        // Five layers at four channels a texture take two alphamap textures, the count that the
        // tests below expect.
        ground->SetSplatPrototypes(List<SplatPrototype>(5));
        tile.terrain = Terrain::CreateTerrainGameObject(ground)->GetComponent<Terrain>();
        tile.heightmapResolution = static_cast<float>(heightmapResolution);
        tile.detailResolution = 8;
        tile.tileIndex = generator->tiles.size() - 1;
        return tile;
    }
    // Returns a reference, so a test can also send the scan to a certain tile by assigning to it.
    int& scanTileIndex() { return generator->currentGroup->scanTileIndex; }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

// The result tells whether a tile was found, 1 or 0; which one it was is read from the scan
// position. Tile 0 is not selected here, so the scan stops at 1.
TEST_F(TileWriteBack, TheNextSelectedTileIsPrepared) {
    AddTile().selected = false;
    AddTile();
    generator->treeInstances.Add({});
    EXPECT_EQ(generator->PrepareTileOutputs(false), 1);
    EXPECT_EQ(scanTileIndex(), 1);
    EXPECT_TRUE(generator->treeInstances.empty());
    EXPECT_EQ(generator->heightBuffer.rows(), 33);
    EXPECT_EQ(generator->detailBuffers.size(), 2);

    // None is left: only the position moves on.
    generator->tiles[1]->selected = false;
    // The call above emptied the list. This new entry has to survive, because a call that finds no
    // tile leaves the list alone. The scan starts at 0, passes both tiles and ends at 2, the
    // number of tiles.
    generator->treeInstances.Add({});
    scanTileIndex() = 0;
    EXPECT_EQ(generator->PrepareTileOutputs(false), 0);
    EXPECT_EQ(scanTileIndex(), 2);
    EXPECT_EQ(generator->treeInstances.size(), 1);
}

TEST_F(TileWriteBack, BuffersAreKeptForTilesOfTheSameResolutionButHeightsStartAtZero) {
    AddTile();
    AddTile();
    AddTile(17);
    generator->PrepareTileOutputs(false);
    // Equal row counts would not show whether the storage was reused, so the address of the first
    // cell is kept for comparison.
    const float* const heights = &generator->heightBuffer(0, 0);
    generator->heightBuffer.Fill(0.7f);
    generator->detailBuffers[1].grid(2, 3) = 5;
    generator->detailBuffers.Add({});  // a spare slot is sized too

    // The search includes the position it starts from: 1 prepares tile 1, which has 33 heights to
    // a side like tile 0.
    scanTileIndex() = 1;
    generator->PrepareTileOutputs(false);
    EXPECT_EQ(&generator->heightBuffer(0, 0), heights);
    EXPECT_EQ(generator->heightBuffer(32, 32), 0);
    EXPECT_EQ(generator->detailBuffers[1].grid(2, 3), 5);  // the write-back zeroes the grids
    EXPECT_EQ(generator->detailBuffers[2].grid.rows(), 8);

    scanTileIndex() = 2;
    generator->PrepareTileOutputs(false);
    EXPECT_EQ(generator->heightBuffer.rows(), 17);
}

TEST_F(TileWriteBack, ResultsAreWrittenIntoTheTerrain) {
    TerrainTile& tile = AddTile();
    TerrainData& ground = GroundOf(tile);
    generator->PrepareTileOutputs(false);
    generator->heightBuffer.Fill(0.25f);
    generator->detailBuffers[0].grid(1, 2) = 3;
    generator->detailBuffers[1].grid(4, 4) = 6;
    tile.pixelGrass = {0};  // one kind of grass is written
    generator->treeInstances.Add({.position = {0.5f, 0, 0.5f}, .widthScale = 1, .heightScale = 1});
    generator->ApplyOutputsToTile(tile);

    // Heights in the buffer are shares of the terrain's full height: 0.25 of 20 m is 5 m.
    EXPECT_EQ(ground.GetHeight(10, 10), 5);
    EXPECT_EQ(ground.GetDetailLayer(0, 0, 8, 8, 0)(1, 2), 3);
    // The 6 put into the second buffer does not reach the terrain, since pixelGrass has one entry
    // and only the first buffer is written.
    EXPECT_EQ(ground.GetDetailLayer(0, 0, 8, 8, 1)(4, 4), 0);
    // Writing zeroes the grid. The next preparation counts on that, as it keeps the grids of an
    // unchanged resolution with whatever is in them.
    EXPECT_EQ(generator->detailBuffers[0].grid(1, 2), 0);
    EXPECT_EQ(ground.treeInstances().size(), 1);

    // An export keeps the terrain's heights; an empty tree list takes its trees away.
    generator->exportHeightmap = true;
    // If these heights were written, the ground would rise to 20 m instead of staying at 5.
    generator->heightBuffer.Fill(1);
    generator->treeInstances.Clear();
    generator->ApplyOutputsToTile(tile);
    EXPECT_EQ(ground.GetHeight(10, 10), 5);
    EXPECT_TRUE(ground.treeInstances().empty());
}

TEST_F(TileWriteBack, TheAlphamapTexturesAreTakenAsTheScanPaintedThem) {
    // Five layers fill the second texture's red only; a colour painted into it keeps its other channels.
    TerrainTile& tile = AddTile();
    // The textures have to be bound before they can be painted. Of the second one only red stands
    // for a layer, so weights read out and set again through the layers would lose green, blue and
    // alpha.
    generator->BindAlphamapTextures(tile);
    ASSERT_EQ(tile.alphamapTextures.size(), 2);
    const Color painted(0.2f, 0.4f, 0.6f, 0.8f);
    tile.alphamapTextures[1]->SetPixel(0, 0, painted);
    generator->PrepareTileOutputs(false);
    generator->ApplyOutputsToTile(tile);
    const Color kept = tile.alphamapTextures[1]->GetPixel(0, 0);
    // The tolerance lies between half a step of an 8-bit channel, about 0.002, and a whole one,
    // about 0.004.
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(kept[channel], painted[channel], 0.003f) << channel;
}

// The scan position stays on the tile, so each call prepares the same one again. The second call
// therefore has to take away the texture that the first one set, not just decline the new one.
TEST_F(TileWriteBack, OnlyAPlainTextureBecomesTheColourMap) {
    TerrainTile& tile = AddTile();
    const Ref<TileTexturing> holder = Make<TileTexturing>();
    tile.colourSource = holder;
    generator->runtimeClone = true;
    holder->colourMap = New<Texture2D>(4, 4);
    generator->PrepareTileOutputs(false);
    EXPECT_EQ(tile.colourTexture, holder->colourMap);

    holder->colourMap = New<RenderTexture>(4, 4, 0);
    generator->PrepareTileOutputs(false);
    EXPECT_FALSE(tile.colourTexture);

    TerrainTile& unbuilt = *generator->tiles.Add(MakeShared<TerrainTile>());
    unbuilt.colourSource = holder;
    // With true the tile keeps its holder; with false it lets go of it, provided that it has a
    // terrain.
    generator->ReleaseColourMapHolders(true);
    EXPECT_TRUE(tile.colourSource == holder);
    generator->ReleaseColourMapHolders(false);
    EXPECT_FALSE(tile.colourSource);
    EXPECT_TRUE(unbuilt.colourSource == holder);  // a tile without a terrain keeps its holder
}

// The parent is made during the preparation and hangs below the tile's terrain. Objects placed
// during a run wait inactive in placedObjects until ActivatePlacedObjects switches them on and
// empties the list, so that none is handled twice.
TEST_F(TileWriteBack, PlacedObjectsGetAParentOnTheirTileAndShowWhenTheRunEnds) {
    TerrainTile& tile = AddTile();
    generator->settings.objectParentPerTile = true;
    generator->PrepareTileOutputs(false);
    ASSERT_TRUE(tile.objectParent);
    EXPECT_EQ(tile.objectParent->transform()->parent(), tile.terrain->transform());

    const Ref<GameObject> placed = MakeObject();
    placed->SetActive(false);
    generator->placedObjects.Add(placed);
    generator->ActivatePlacedObjects();
    EXPECT_TRUE(placed->activeSelf());
    EXPECT_TRUE(generator->placedObjects.empty());
}

// One object holds a stored tree list and a stored grass layer, and both imports of the generator
// refer to it. The accessors return references into its components, so a test fills in the stored
// data after the imports are set up, but before PrepareTileOutputs reads them.
class StoredSets : public TileWriteBack {
protected:
    StoredSets() {
        AddTile();
        holder->AddComponent<StoredTreeData>()->treeLists.Add({});
        holder->AddComponent<StoredDetailData>()->detailLayers.Add({});
        generator->settings.treeImports.Add({.holder = holder});
        generator->settings.grassImports.Add({.holder = holder});
    }
    List<StoredTree>& storedTrees() { return holder->GetComponent<StoredTreeData>()->treeLists[0].trees; }
    StoredDetailLayer& storedGrass() { return holder->GetComponent<StoredDetailData>()->detailLayers[0]; }

    const Ref<GameObject> holder = MakeObject("Stored");
};

// A mapping is chosen by the stored tree's prototypeIndex. Probabilities of 1 and 0 take chance
// out of the test: the first tree always stays and the two of prototype 1 always go.
TEST_F(StoredSets, StoredTreesStandOnTheGroundAndAreThinnedOut) {
    Grid<float> heights(33, 33);
    heights.Fill(0.5f);
    GroundOf(*generator->tiles[0]).SetHeights(0, 0, heights);
    generator->settings.treeImports[0].mappings = {{.prototypeIndex = 4, .keepProbability = 1, .scale = 2},
                                                   {.keepProbability = 0}};
    storedTrees() = {{.position = {0.25f, 0.9f, 0.75f}, .widthScale = 1, .heightScale = 1.5f, .prototypeIndex = 0},
                     {.prototypeIndex = 1},
                     {.prototypeIndex = 1}};
    generator->PrepareTileOutputs(false);

    ASSERT_EQ(generator->treeInstances.size(), 1);
    const TreeInstance& tree = generator->treeInstances[0];
    // The stored height of 0.9 gives way to the ground's 0.5. That comes from the terrain itself,
    // because the preparation sets the height buffer to zero.
    EXPECT_THAT(tree.position, IsNear(0.25f, 0.5f, 0.75f));
    // The mapping's scale multiplies both stored scales: 1 x 2 = 2 for the width and 1.5 x 2 = 3
    // for the height.
    EXPECT_EQ(tree.widthScale, 2);
    EXPECT_EQ(tree.heightScale, 3);
    EXPECT_EQ(tree.prototypeIndex, 4);
}

TEST_F(StoredSets, StoredGrassIsAddedTransposedAtItsOwnResolution) {
    // Of the same resolution: position j goes to row j mod 8 and column j div 8.
    generator->settings.grassImports[0].mappings = {{.prototypeIndex = 1, .factor = 1.5f}};
    List<int> densities(64);
    densities[10] = 4;  // row 1, column 2 as stored
    storedGrass() = {.rows = {{densities}}, .storedResolution = 8};
    generator->PrepareTileOutputs(false);
    generator->detailBuffers[1].grid(2, 1) += 1;
    generator->ImportStoredGrass(0, 0);
    // Importing adds to the grid and does not overwrite it. Position 10 lands in row 10 mod 8 = 2
    // and column 10 div 8 = 1 with 4 x 1.5 = 6: once in the preparation, once in the call above,
    // around the 1 added by hand.
    EXPECT_EQ(generator->detailBuffers[1].grid(2, 1), 1 + 6 + 6);

    // Of half the resolution: each stored cell covers two by two, and the map is not scrambled.
    generator->detailBuffers[1].grid.Fill(0);
    storedGrass() = {.rows = {{{1, 2, 3, 4}}}, .storedResolution = 2};
    generator->settings.grassImports[0].mappings[0].factor = 1;
    generator->ImportStoredGrass(0, 0);
    // With 2 stored cells to a side against 8, each covers 4 by 4 cells of the grid. The cell at
    // row r, column c takes stored position (c div 4) x 2 + r div 4, so (4, 0) takes position 1
    // and (0, 4) takes position 2.
    const Grid<int>& grid = generator->detailBuffers[1].grid;
    EXPECT_EQ(grid(0, 0), 1);
    EXPECT_EQ(grid(3, 3), 1);
    EXPECT_EQ(grid(4, 0), 2);  // stored row 0, column 1
    EXPECT_EQ(grid(0, 4), 3);
    EXPECT_EQ(grid(7, 7), 4);
}

// Clearing all tiles has to cope with terrains of different resolutions and with a tile that has
// none. With allTiles off, only the tile passed in is cleared, so the large one keeps its two
// trees.
TEST_F(TileWriteBack, ClearingLeavesBareGround) {
    TerrainTile& small = AddTile(17);
    TerrainTile& large = AddTile();
    AddTile().terrain = nullptr;
    Grid<float> heights(33, 33);
    heights.Fill(1);
    GroundOf(large).SetHeights(0, 0, heights);
    GroundOf(large).SetTreeInstances({{}, {}});

    generator->ClearTileHeights(small, /*allTiles=*/true);
    generator->ClearTileTrees(small, /*allTiles=*/false);
    EXPECT_EQ(GroundOf(large).GetHeight(5, 5), 0);
    EXPECT_EQ(GroundOf(large).treeInstances().size(), 2);
    EXPECT_EQ(large.displayColour, clearedTileColour);

    TerrainGenerator::ClearTileSplat(large);
    ASSERT_EQ(large.alphamapTextures.size(), 2);
    // Spoils a single pixel, so that the second clearing has something to put right on a tile
    // whose textures are already there. Bare ground means the full weight on layer 0 and none on
    // the others.
    GroundOf(large).SetAlphamaps(3, 3, Grid<float>(1, 1, 5));
    TerrainGenerator::ClearTileSplat(large);
    const Grid<float> weights = GroundOf(large).GetAlphamaps(3, 3, 1, 1);
    EXPECT_EQ(weights(0, 0, 0), 1);
    EXPECT_EQ(weights(0, 0, 4), 0);
    EXPECT_EQ(TerrainGenerator::ReadSplatWeight(large, 3, 3, 0), 1);
}

// Both tiles with a terrain start out with heights, trees, grass and a painted layer, so each kind
// of output has something to lose. The tile without a terrain has to be passed over.
TEST_F(TileWriteBack, ResettingTheOutputsBaresEveryTileAndClearsObjectsWhoseOutputIsOff) {
    TerrainTile &first = AddTile(), &second = AddTile(17);
    AddTile().terrain = nullptr;
    Grid<float> heights(17, 17), oneLayer(1, 1, 5);
    heights.Fill(0.5f);
    oneLayer(0, 0, 3) = 1;
    Grid<int> grass(8, 8);
    grass.Fill(4);
    for (TerrainTile* tile : {&first, &second}) {
        // The 17 by 17 block fills the second tile but only a corner of the first, which has 33 to
        // a side; the height checked later, at (3, 3), lies within it on both.
        GroundOf(*tile).SetHeights(0, 0, heights);
        GroundOf(*tile).SetTreeInstances({{}});
        GroundOf(*tile).SetDetailLayer(0, 0, 1, grass);
        GroundOf(*tile).SetAlphamaps(2, 2, oneLayer);
    }
    LayerGroup& group = *generator->groups[0];
    generator->NewLayer(group, 0, LayerOutputKind::Objects, 0, 0, false, false, false);
    GeneratorLayer& layer = *group.layers[0];
    // The objects go although both this layer and the object output are switched off.
    layer.enabled = false;
    for (int i = 0; i < 2; ++i) TerrainGenerator::InsertObjectEntry(*layer.objectSettings, i);
    const Ref<GameObject> parent = MakeObject("Placed"), rock = MakeChild(parent, "Rock");
    const Ref<GameObject> keptParent = MakeObject("Kept"), keptRock = MakeChild(keptParent, "Rock");
    layer.objectSettings->objectEntries[0]->parentTransform = parent->transform();
    layer.objectSettings->objectEntries[1]->parentTransform = keptParent->transform();
    // The other entry keeps its default and has its parent cleared; this one opts out, so its rock
    // stays.
    layer.objectSettings->objectEntries[1]->clearParent = false;
    generator->objectOutputOn = false;

    generator->ResetTileOutputs();
    for (TerrainTile* tile : {&first, &second}) {
        SCOPED_TRACE(tile->tileIndex);
        const TerrainData& ground = GroundOf(*tile);
        EXPECT_EQ(ground.GetHeight(3, 3), 0);
        EXPECT_TRUE(ground.treeInstances().empty());
        EXPECT_EQ(ground.GetDetailLayer(0, 0, 8, 8, 1)(5, 5), 0);
        const Grid<float> weights = ground.GetAlphamaps(2, 2, 1, 1);
        EXPECT_EQ(std::pair(weights(0, 0, 0), weights(0, 0, 3)), std::pair(1.0f, 0.0f));
        EXPECT_EQ(tile->displayColour, clearedTileColour);
    }
    // Clearing removes what stands below the parent, not the parent itself. A Ref tests false once
    // its object is destroyed, which is how the missing rock shows.
    EXPECT_TRUE(parent && keptRock);
    EXPECT_FALSE(rock);
}

}  // namespace
}  // namespace orvenfold
