/*
 * Reads a terrain's sizes, resolutions and rendering settings back into the tile that describes
 * it, and works out the sampling step of generation areas. The fixture prepares a terrain with
 * known numbers, so the expected steps are quotients of its 1000 m side. A request string picks
 * the parts that ReadBackTile refreshes, while some work, such as pulling in an area, is done even
 * for an empty request. Separate tests cover the tables between sizes and choices, world
 * rectangles and the source of rendering settings.
 */
#include "engine/terrain/terrain.h"
#include "game/terrain/components/terrain_components.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_request.h"
#include "game/terrain/tiles/tile_terrain.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using enum ResolutionKind;

/// One tile on a terrain 1000 m square, with heights of 513, splat weights of 512 and grass of 256 to a side.
class TileReadBack : public EngineTest {
protected:
    TileReadBack() {
        generator->AddGroup(false);
        tile.terrain = Terrain::CreateTerrainGameObject(ground)->GetComponent<Terrain>();
        tile.terrain->gameObject()->SetName("Meadow");
        ground->SetSize({1000, 200, 1000});
        ground->SetHeightmapResolution(513);
        ground->SetAlphamapResolution(512);
        ground->SetDetailResolution(256, 16);
        // Two prototypes without textures, enough for the splat count of 2 that the read must
        // find.
        ground->SetSplatPrototypes({{}, {}});
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
    // Members are initialised in the order they are declared, so the generator has to stand above
    // this line, which already adds to its list.
    TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
    const Ref<TerrainData> ground = New<TerrainData>();
};

TEST_F(TileReadBack, SizesAndChoicesTranslateOnlyWithinTheirTables) {
    // The sizes double with each choice: 32 is 0, 256 is 3 and 4096 is 7. A size in between, such
    // as 48, is not rounded but gives -1.
    EXPECT_EQ(TerrainGenerator::SizeToChoice(32), 0);
    EXPECT_EQ(TerrainGenerator::SizeToChoice(4096), 7);
    EXPECT_EQ(TerrainGenerator::SizeToChoice(48), -1);
    EXPECT_EQ(TerrainGenerator::ChoiceToSize(3), 256);
    EXPECT_EQ(TerrainGenerator::ChoiceToSize(8), -1);
    EXPECT_EQ(TerrainGenerator::ChoiceToSize(-1), -1);

    tile.heightmapResolution = 513;
    tile.alphamapResolution = 512;
    tile.basemapResolution = 64;
    tile.detailResolutionPerPatch = 24;  // in no table
    // Set beforehand because 24 matches no choice: the read must leave this 2 alone instead of
    // writing -1.
    tile.detailPatchChoice = 2;
    TerrainGenerator::ReadResolutionChoices(tile);
    // These tables run from large to small, the other way round from SizeToChoice: a heightmap of
    // 513 is choice 3 and one of 33 is choice 7.
    EXPECT_EQ(tile.heightmapChoice, 3);
    EXPECT_EQ(tile.alphamapChoice, 2);
    EXPECT_EQ(tile.basemapChoice, 5);
    EXPECT_EQ(tile.detailPatchChoice, 2);

    tile.heightmapChoice = 7;
    tile.alphamapChoice = 0;
    // An invalid choice leaves the resolution alone, so the 24 from above survives the apply.
    tile.detailPatchChoice = 6;  // beyond the five sizes of a patch
    TerrainGenerator::ApplyResolutionChoices(tile);
    EXPECT_EQ(tile.heightmapResolution, 33);
    EXPECT_EQ(tile.alphamapResolution, 2048);
    EXPECT_EQ(tile.detailResolutionPerPatch, 24);
}

TEST_F(TileReadBack, AnAreasStepFollowsItsResolutionKind) {
    tile.heightmapResolution = 513;
    tile.alphamapResolution = 512;
    tile.detailResolution = 256;
    struct Case {
        ResolutionKind kind;
        Vector2 step;
        float resolution;
    };
    // The step is the 1000 m side divided by the number of intervals. A heightmap of 513 samples
    // has 512 of them, hence the same step as an alphamap of 512, though its resolution is still
    // given as 513. KeepStep works the other way: the step stays and the resolution follows from
    // its x, 1000 / 4 = 250.
    const Case cases[] = {
        {Heightmap, Vector2::one * (1000.0f / 512), 513},
        {Alphamap, Vector2::one * (1000.0f / 512), 512},
        {PixelCount, Vector2::one * (1000.0f / 128), 128},
        {Detail, Vector2::one * (1000.0f / 256), 256},
        {CoarsePixelCount, Vector2::one * (1000.0f / 32), 32},
        {OneMetre, Vector2::one, 1000},
        {KeepStep, {4, 5}, 250},
        {Keep, {4, 5}, 7},
    };
    for (const auto& [kind, step, resolution] : cases) {
        GenerationArea area;
        area.resolutionKind = kind;
        // Starting values that no calculated case produces, so what was left untouched can be
        // recognised.
        area.pixelStep = {4, 5};
        area.resolution = 7;
        generator->SetAreaStep(tile, area);
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_THAT(area.pixelStep, IsNear(step, 1e-5f));
        // Keep leaves the applied step at zero as well, because nothing was applied.
        EXPECT_EQ(area.appliedStep, kind == Keep ? Vector2() : area.pixelStep);
        EXPECT_EQ(area.resolution, resolution);
    }

    // The colour map stands in for the alphamap.
    GenerationArea area;
    area.resolutionKind = ColourMap;
    generator->colourMapResolution = 1024;
    // This call also changes the tile: its alphamap resolution goes from 512 to 1024. The pixel
    // size divides by one less than that, 1023, while the step divides by 1024.
    generator->SetAreaStep(tile, area);
    EXPECT_THAT(area.pixelStep, IsNear(Vector2::one * (1000.0f / 1024), 1e-5f));
    EXPECT_EQ(area.resolution, 1024);
    EXPECT_EQ(tile.alphamapResolution, 1024);
    EXPECT_THAT(tile.alphamapPixelSize, IsNear(Vector2::one * (1000.0f / 1023), 1e-5f));

    generator->meshPixelStep = 3;
    // No tile is involved, so there is no side to divide. The resolution takes the step's own
    // value, 3, and is not a count of samples.
    generator->SetFixedAreaStep(area);
    EXPECT_EQ(area.pixelStep, Vector2(3, 3));
    EXPECT_EQ(area.appliedStep, Vector2(3, 3));
    EXPECT_EQ(area.resolution, 3);
}

TEST_F(TileReadBack, TheAreaPartAloneStillStepsEveryArea) {
    tile.area->resolutionKind = Alphamap;
    // A small rectangle, to show that the area part resets it to the full tile.
    tile.area->areaRect = {100, 100, 50, 50};
    generator->groups[0]->area->resolutionKind = PixelCount;
    generator->ReadBackTile(tile, areaKeyword);

    EXPECT_EQ(tile.terrainName, "Meadow");
    EXPECT_EQ(tile.splatCount, 2);
    // The tile's own size is still zero at this point, so the 1000 by 1000 must come from the
    // terrain.
    EXPECT_EQ(tile.area->fullRect, Rect(0, 0, 1000, 1000));
    EXPECT_EQ(tile.area->areaRect, tile.area->fullRect);
    EXPECT_THAT(tile.area->pixelStep, IsNear(Vector2::one * (1000.0f / 512), 1e-5f));
    // The group's area is stepped by its own kind, 1000 / 128, not by that of the tile's area.
    EXPECT_THAT(generator->groups[0]->area->pixelStep, IsNear(Vector2::one * (1000.0f / 128), 1e-5f));
    EXPECT_EQ(tile.size, Vector3());  // the size part was not asked for
}

TEST_F(TileReadBack, TheWholeTileIsReadBack) {
    tile.area->resolutionKind = Heightmap;
    generator->ReadBackTile(tile, allKeyword);

    EXPECT_EQ(tile.size, Vector3(1000, 200, 1000));
    EXPECT_THAT(tile.sampleSpacing, IsNear(Vector3(1000, 200, 1000) / 513, 1e-5f));  // not by 512
    EXPECT_EQ(tile.heightmapResolution, 513);
    EXPECT_EQ(tile.alphamapResolution, 512);
    EXPECT_EQ(tile.detailResolution, 256);
    EXPECT_EQ(tile.heightmapChoice, 3);
    EXPECT_TRUE(tile.sizeMatches && tile.resolutionsMatch);
    // Pixel sizes divide by one less than the resolution: 512, 511 and 255 for 513, 512 and 256.
    EXPECT_THAT(tile.heightmapPixelSize, IsNear(Vector2::one * (1000.0f / 512), 1e-5f));
    EXPECT_THAT(tile.alphamapPixelSize, IsNear(Vector2::one * (1000.0f / 511), 1e-5f));
    EXPECT_THAT(tile.detailPixelSize, IsNear(Vector2::one * (1000.0f / 255), 1e-5f));
    EXPECT_EQ(tile.area->resolution, 513);
}

TEST_F(TileReadBack, AnAreaBeyondTheTileIsPulledIn) {
    tile.area->areaRect = {0, 0, 1200, 800};
    // An empty request names no part, yet the area is still fitted to the tile.
    generator->ReadBackTile(tile, "");
    EXPECT_EQ(tile.area->areaRect, Rect(0, 0, 1000, 800));

    // Only the far edges are cut. In y, 900 + 300 = 1200 comes down to 1000, while the left edge
    // stays at -50.
    tile.area->areaRect = {-50, 900, 100, 300};
    generator->ReadBackTile(tile, "");
    EXPECT_EQ(tile.area->areaRect, Rect::MinMaxRect(-50, 900, 50, 1000));
}

TEST_F(TileReadBack, ATileWithoutATerrainIsLeftAlone) {
    TerrainTile& bare = *generator->tiles.Add(MakeShared<TerrainTile>());
    // Both values would give themselves away if any work were done: the kind would set a step of
    // 1, and the rectangle would be cut.
    bare.area->resolutionKind = OneMetre;
    bare.area->areaRect = {0, 0, 5000, 5000};
    generator->ReadBackTile(bare, wholeTileRequest);
    generator->SetAreaStep(bare, *bare.area);
    EXPECT_EQ(bare.area->areaRect, Rect(0, 0, 5000, 5000));
    EXPECT_EQ(bare.area->pixelStep, Vector2());
    EXPECT_EQ(bare.terrainName, "");
}

TEST_F(TileReadBack, TileRectsAndTheGridWidthAreStored) {
    // The rectangle lies on the ground plane, so it takes x and z; the height of 5 must not turn
    // up in it.
    tile.terrain->transform()->SetPosition({-300, 5, 40});
    generator->referenceTerrain = tile.terrain;
    generator->RefreshTileRects();
    EXPECT_EQ(tile.worldRect, Rect(-300, 40, 1000, 1000));
    EXPECT_EQ(generator->referenceTerrainRect, Rect(-300, 40, 1000, 1000));

    tile.size = {1000, 10, 1000};
    tile.gridSize = {3, 1};
    // The argument picks the limit to store, A for true and B for false. The width is the tile's
    // width times the grid's columns, 1000 * 3 = 3000, but only once there is more than one tile.
    generator->StoreGridWidth(true);
    EXPECT_EQ(generator->settings.rangeLimitA, 1000);  // one tile counts alone
    generator->tiles.Add(MakeShared<TerrainTile>());
    generator->tiles.Add(MakeShared<TerrainTile>());
    generator->StoreGridWidth(false);
    EXPECT_EQ(generator->settings.rangeLimitB, 3000);
}

TEST_F(TileReadBack, RenderingSettingsComeFromWhereTheSourceKeepsThem) {
    TerrainTile& bare = *generator->tiles.Add(MakeShared<TerrainTile>());
    tile.terrain->heightmapPixelError = 8;
    tile.terrain->treeMaximumFullLODCount = 7;
    // Whether vegetation is drawn comes from this flag on the tile, whereas the pixel error and
    // tree count come from the terrain.
    tile.vegetationShown = false;
    generator->ReadRenderingSettings(tile);
    EXPECT_EQ(tile.pixelError, 8);
    EXPECT_EQ(tile.treeMaximumFullLODCount, 7);
    EXPECT_FALSE(tile.drawVegetation);

    // From the terrain's component, which is added when it has none. The tile without a terrain takes the switch.
    TerrainTile source;
    source.applySettingsDirectly = false;
    source.renderingSwitch = true;
    generator->ReadRenderingSettings(source);
    ASSERT_TRUE(tile.pendingSettings);
    EXPECT_EQ(tile.pendingSettings, tile.terrain->GetComponent<TerrainQualitySettings>());
    // The 8 read from the terrain gives way to 5, a value of the newly added component, and
    // vegetation comes on again.
    EXPECT_EQ(tile.pixelError, 5);
    EXPECT_EQ(tile.basemapDistance, 5000);
    EXPECT_EQ(tile.treeBillboardDistance, 200);
    EXPECT_TRUE(tile.drawVegetation);
    EXPECT_FALSE(bare.applySettingsDirectly);
    EXPECT_TRUE(bare.renderingSwitch && tile.renderingSwitch);
}

}  // namespace
}  // namespace orvenfold
