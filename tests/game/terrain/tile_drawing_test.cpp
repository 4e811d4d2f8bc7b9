/*
 * Checks how a tile's drawing settings travel from its record to its terrain, or to the settings
 * component that waits beside it. The generator's calls take a source tile and mostly a flag that
 * widens the change from that tile to all of them. The source's `applySettingsDirectly` chooses
 * between terrain and component, while wind settings go into the ground data either way. The
 * fixture's third tile has no terrain and shows which changes reach a bare record.
 */
#include "engine/render/material.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/components/terrain_components.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// Three tiles, of which the last has no terrain, and each terrain a `TerrainQualitySettings` that the tile knows.
class TileDrawing : public EngineTest {
protected:
    // The third tile is added before the loop breaks off, so it is in the list with neither
    // terrain nor settings component. The others have separate ground data, so a value seen on two
    // grounds was really written twice.
    TileDrawing() {
        for (int i = 0; i < 3; ++i) {
            TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
            if (i == 2) break;
            tile.terrain = Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
            tile.pendingSettings = tile.terrain->gameObject()->AddComponent<TerrainQualitySettings>();
        }
    }
    TerrainTile& tile(int i) { return *generator->tiles[i]; }

    // Initialised before the constructor's body runs, which already adds tiles to it.
    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(TileDrawing, ANewTilesSettingsArePushedIntoItsTerrain) {
    const Terrain& terrain = *tile(0).terrain;
    // The values expected below are those of a fresh tile record. Several differ from what a new
    // terrain starts with, such as a tree distance of 20000 against 2000, so finding them proves
    // that they were pushed.
    TerrainGenerator::ApplyRenderingSettings(tile(0), TerrainTile());
    EXPECT_EQ(terrain.heightmapPixelError, 5);
    EXPECT_EQ(terrain.heightmapMaximumLOD, 0);
    EXPECT_EQ(terrain.basemapDistance, 20000);
    EXPECT_FALSE(terrain.castShadows);
    EXPECT_EQ(terrain.treeDistance, 20000);
    EXPECT_EQ(terrain.detailObjectDistance, 250);
    EXPECT_EQ(terrain.detailObjectDensity, 1);
    EXPECT_EQ(terrain.treeMaximumFullLODCount, 50);
    EXPECT_EQ(terrain.treeBillboardDistance, 250);
    EXPECT_EQ(terrain.treeCrossFadeLength, 200);
}

TEST_F(TileDrawing, OneSettingGoesToOneTileOrToAll) {
    tile(0).treeDistance = 700;
    tile(0).pixelError = 9;
    // With false the other tile's terrain keeps its initial 2000.
    generator->ApplyTreeDistance(tile(0), false);
    EXPECT_EQ(tile(0).terrain->treeDistance, 700);
    EXPECT_EQ(tile(1).terrain->treeDistance, 2000);

    // Some settings reach the record of a tile without a terrain, and some do not.
    generator->ApplyTreeDistance(tile(0), true);
    // The tile without a terrain takes the tree distance of 700 into its record but keeps its
    // pixel error of 5, so the two calls must not be assumed to skip the same tiles.
    generator->ApplyPixelError(tile(0), true);
    EXPECT_EQ(tile(1).terrain->treeDistance, 700);
    EXPECT_EQ(tile(1).pixelError, 9);
    EXPECT_EQ(tile(2).treeDistance, 700);
    EXPECT_EQ(tile(2).pixelError, 5);

    // The source's switch decides for every tile: only the components take the value.
    tile(0).applySettingsDirectly = false;
    // Tile 1 still has its own switch on, yet its terrain stays at 120: 12 goes into its component
    // and its record.
    tile(0).treeMaximumFullLODCount = 12;
    generator->ApplyTreeFullLodCount(tile(0), true);
    EXPECT_EQ(tile(1).pendingSettings->treeMaximumFullLODCount, 12);
    EXPECT_EQ(tile(1).terrain->treeMaximumFullLODCount, 120);
    EXPECT_EQ(tile(1).treeMaximumFullLODCount, 12);
}

TEST_F(TileDrawing, HiddenVegetationComesBackAtTheRecordedDistances) {
    tile(0).treeDistance = 600;
    tile(0).detailObjectDistance = 90;
    // The second argument takes in all tiles and the third says whether vegetation is shown.
    // Hiding writes zeros to the terrains alone; the record must keep 600, or there would be
    // nothing to restore.
    generator->ShowVegetation(tile(0), true, false);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tile(i).terrain->treeDistance, 0);
        EXPECT_EQ(tile(i).terrain->detailObjectDistance, 0);
        EXPECT_FALSE(tile(i).vegetationShown);
    }
    EXPECT_EQ(tile(0).treeDistance, 600);

    generator->ShowVegetation(tile(0), true, true);
    EXPECT_EQ(tile(1).terrain->treeDistance, 600);
    EXPECT_EQ(tile(1).terrain->detailObjectDistance, 90);
    EXPECT_TRUE(tile(1).vegetationShown);

    // With the switch off, hiding is left to the component: its flag changes, while the terrain's
    // distance and the tile's own `vegetationShown` stay as they were.
    tile(1).applySettingsDirectly = false;
    generator->ShowVegetation(tile(1), false, false);
    EXPECT_FALSE(tile(1).pendingSettings->drawVegetationDistances);
    EXPECT_TRUE(tile(1).vegetationShown);
    EXPECT_EQ(tile(1).terrain->treeDistance, 600);
}

TEST_F(TileDrawing, WindGoesIntoTheGroundWhateverTheSwitch) {
    tile(0).applySettingsDirectly = false;
    tile(0).wavingGrassStrength = 0.9f;
    tile(0).wavingGrassTint = Color::red;
    generator->ApplyWavingGrassStrength(tile(0), true);
    // Not widened to all tiles, so tile 1's ground keeps its tint although it has just received
    // the grass strength.
    generator->ApplyWavingGrassTint(tile(0), false);
    EXPECT_EQ(GroundOf(tile(1)).wavingGrassStrength, 0.9f);
    EXPECT_EQ(tile(1).wavingGrassStrength, 0.9f);
    EXPECT_EQ(tile(2).wavingGrassStrength, 0.5f);
    EXPECT_EQ(GroundOf(tile(0)).wavingGrassTint, Color::red);
    EXPECT_NE(GroundOf(tile(1)).wavingGrassTint, Color::red);
}

TEST_F(TileDrawing, TheMaterialIsCopiedOnlyToAllTiles) {
    // The copy shares the material: both terrains refer to the same object afterwards.
    tile(0).terrain->materialTemplate = Material::Create("shaders/overlay");
    generator->CopyMaterialTemplate(tile(0), false);
    EXPECT_FALSE(tile(1).terrain->materialTemplate);
    generator->CopyMaterialTemplate(tile(0), true);
    EXPECT_EQ(tile(1).terrain->materialTemplate, tile(0).terrain->materialTemplate);
}

TEST_F(TileDrawing, QualityComponentsAreAddedAndRemoved) {
    // -1 removes the components that the fixture added, and 1 adds them. Adding twice still leaves
    // one per terrain.
    generator->SetQualitySettingsComponents(-1);
    EXPECT_FALSE(tile(0).terrain->GetComponent<TerrainQualitySettings>());
    generator->SetQualitySettingsComponents(1);
    generator->SetQualitySettingsComponents(1);
    EXPECT_EQ(tile(1).terrain->GetComponents<TerrainQualitySettings>().size(), 1);
}

TEST_F(TileDrawing, ACloneWaitsOnTheSameComponents) {
    // Set before cloning, so that the clone's first tile carries the switch and the density with
    // it.
    tile(0).applySettingsDirectly = false;
    tile(0).detailObjectDensity = 0.5f;
    const auto clone = Instantiate(generator);
    // The components sit on terrain objects outside the cloned generator, so both generators refer
    // to the same ones, and a change applied through the clone is seen by the original's tiles.
    EXPECT_EQ(clone->tiles[1]->pendingSettings, tile(1).pendingSettings);
    clone->ApplyDetailDensity(*clone->tiles[0], true);
    EXPECT_EQ(tile(1).pendingSettings->detailObjectDensity, 0.5f);
}

}  // namespace
}  // namespace orvenfold
