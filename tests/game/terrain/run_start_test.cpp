/*
 * Drives the start of a generation run and reads back what it left in the generator. A test adds
 * tiles and layers, picks the outputs with Generate, calls one of the three start methods and
 * compares the StartResult. A full start drops unusable tiles and layers, resets the group stack,
 * sizes the buffers and settles each tile's area, whereas a heights-only start relies on the state
 * of an earlier one. Starts change the lists they are given, so a test that starts again has to
 * allow for what is already gone.
 */
#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using enum LayerOutputKind;
using testing::ElementsAre;

// What AddTile varies between tiles. The default 33 heights over 64 metres lie 64 / 32 = 2 metres
// apart, the step that the area tests count with. Two ground textures are the default because a
// start with the splat output on refuses none or one.
struct Ground {
    int heightmapResolution = 33;
    int splatPrototypes = 2;
    int detailPrototypes = 0;
    Vector3 position;
};

/// A generator with one group, whose area is its own unless a test says otherwise, over tiles of 64 x 64 metres.
class RunStart : public EngineTest {
protected:
    // AddLayer works on group 0, so it has to exist before a test begins.
    RunStart() { generator->AddGroup(false); }

    // Builds a terrain with its data and a tile that points to it, but leaves the tile's own
    // measurements for the start to fill in. The reference stays good while the tiles list grows;
    // a start that drops the tile ends that.
    TerrainTile& AddTile(Ground ground = {}) {
        const Ref<TerrainData> data = New<TerrainData>();
        data->SetHeightmapResolution(ground.heightmapResolution);
        data->SetSize({64, 20, 64});
        data->SetDetailResolution(32, 8);
        data->SetSplatPrototypes(List<SplatPrototype>(ground.splatPrototypes));
        data->SetDetailPrototypes(List<DetailPrototype>(ground.detailPrototypes));
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        tile.terrain = Terrain::CreateTerrainGameObject(data)->GetComponent<Terrain>();
        tile.terrain->transform()->SetPosition(ground.position);
        // Given relative to the terrain: a start moves it to the terrain's position unless
        // worldSpaceAreas is set.
        tile.area->areaRect = {0, 0, 64, 64};
        return tile;
    }
    TerrainTile& AddTileWithoutTerrain() { return *generator->tiles.Add(MakeShared<TerrainTile>()); }

    // Appends a layer with a filter of its own. The index is taken before the call, so the new
    // layer is the group's last and can be returned from there.
    GeneratorLayer& AddLayer(LayerOutputKind kind) {
        LayerGroup& group = *generator->groups[0];
        const int end = group.layers.size();
        generator->NewLayer(group, end, kind, 0, end, /*addFilter=*/true, /*census=*/false, /*heightPreset=*/true);
        return *group.layers.Last();
    }

    /// Switches every output off but these.
    void Generate(std::initializer_list<LayerOutputKind> kinds) {
        generator->ClearOutputFlags();
        for (const LayerOutputKind kind : kinds) *generator->outputSwitch(kind) = true;
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(RunStart, DropsTheTilesWithoutATerrainAndNumbersTheRest) {
    Generate({Heightmap});
    AddLayer(Heightmap);
    const TerrainTile& a = AddTile();
    AddTileWithoutTerrain();
    const TerrainTile& c = AddTile();

    EXPECT_EQ(generator->StartGeneration(), StartResult::Started);
    ASSERT_EQ(generator->tiles.size(), 2);
    EXPECT_EQ(generator->tiles[0].get(), &a);
    EXPECT_EQ(generator->tiles[1].get(), &c);
    // The two numbers differ once a tile is dropped: tileIndex counts the tiles that remain, while
    // liveIndex keeps the place the tile had in the list before, here third.
    EXPECT_EQ(c.tileIndex, 1);
    EXPECT_EQ(c.liveIndex, 2);
}

TEST_F(RunStart, WithNoTerrainAtAllThereIsNothingToGenerate) {
    Generate({Heightmap});
    AddLayer(Heightmap);
    AddTileWithoutTerrain();
    AddTileWithoutTerrain();

    EXPECT_EQ(generator->StartGeneration(), StartResult::NothingToGenerate);
    EXPECT_TRUE(generator->tiles.empty());
}

TEST_F(RunStart, ChecksEachTilesGroundTexturesAndSizesItsSplatBuffers) {
    struct Case {
        int first, second;
        StartResult result;
        int failingTile;     // -1 for none
        int pixelSplatSize;  // of the first tile
    };
    // The per-pixel buffer is rounded up to a multiple of four, so 5 textures take 8 entries,
    // while the layer and filter buffers have one entry a texture. A later tile may have more
    // textures than the first but not fewer. With 4 and 3 the start fails at the second tile,
    // after the first has been sized, hence the 4 in a failing case.
    for (const Case& c : {
             Case{0, 2, StartResult::NoSplatPrototype, 0, 0},
             Case{1, 2, StartResult::OneSplatPrototype, 0, 0},
             Case{4, 3, StartResult::FewerSplatPrototypes, 1, 4},
             Case{4, 5, StartResult::Started, -1, 4},
             Case{5, 5, StartResult::Started, -1, 8},
             Case{8, 8, StartResult::Started, -1, 8},
         }) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second << " textures");
        // Tiles and layers are built anew for each case, since the textures differ and a start may
        // have pruned the lists.
        generator->tiles.Clear();
        generator->groups[0]->layers.Clear();
        Generate({Splat});
        AddLayer(Splat);
        const TerrainTile& first = AddTile({.splatPrototypes = c.first});
        AddTile({.splatPrototypes = c.second, .position = {64, 0, 0}});

        EXPECT_EQ(generator->StartGeneration(), c.result);
        if (c.failingTile >= 0) {
            // After a failure currentTile is left at the tile that caused it.
            EXPECT_EQ(generator->currentTile, generator->tiles[c.failingTile]);
        }
        EXPECT_EQ(first.pixelSplat.size(), c.pixelSplatSize);
        if (c.pixelSplatSize > 0) {
            EXPECT_EQ(first.layerSplat.size(), c.first);
            EXPECT_EQ(first.filterSplat.size(), c.first);
        }
    }
}

TEST_F(RunStart, AnotherStartBeginsWithGroupZeroAlone) {
    Generate({Heightmap});
    AddLayer(Heightmap);
    AddTile();
    // A stack as an earlier run might leave it. Index 1 has no group here, so it must be gone
    // before the run uses the stack.
    generator->groupStack = {0, 1};

    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    EXPECT_THAT(generator->groupStack, ElementsAre(0));
    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    EXPECT_THAT(generator->groupStack, ElementsAre(0));
}

TEST_F(RunStart, AFailedStartKeepsWhatItsStepsBeforeTheFailureDid) {
    Generate({Heightmap, Grass});
    AddLayer(Heightmap);
    generator->groupStack = {0, 1};

    // No terrain: the start fails before it touches the group stack or the buffers.
    AddTileWithoutTerrain();
    ASSERT_EQ(generator->StartGeneration(), StartResult::NothingToGenerate);
    // The stack is still the one set by hand, which shows that the tiles are checked before it is
    // reset.
    EXPECT_THAT(generator->groupStack, ElementsAre(0, 1));
    EXPECT_EQ(generator->heightBuffer.rows(), 0);

    // No selected tile: the group stack and the first tile's buffers are ready when the tiles are found wanting.
    AddTile({.detailPrototypes = 2}).selected = false;
    ASSERT_EQ(generator->StartGeneration(), StartResult::NoGround);
    EXPECT_THAT(generator->groupStack, ElementsAre(0));
    // The sizes come from the tile although it is not selected: 33 is its heightmap resolution, 32
    // its detail resolution, and there is one detail buffer for each of its two prototypes.
    EXPECT_EQ(generator->heightBuffer.rows(), 33);
    EXPECT_EQ(generator->heightBuffer.columns(), 33);
    ASSERT_EQ(generator->detailBuffers.size(), 2);
    EXPECT_EQ(generator->detailBuffers[1].grid.rows(), 32);
    EXPECT_EQ(generator->detailBuffers[1].grid.columns(), 32);
}

TEST_F(RunStart, AGroupAreaOverSeveralTilesIsGeneratedTileByTileWithinIt) {
    Generate({Heightmap});
    AddLayer(Heightmap);
    generator->groups[0]->area->areaRect = {0, 0, 96, 64};  // world metres
    const TerrainTile& a = AddTile();
    const TerrainTile& b = AddTile({.position = {64, 0, 0}});

    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    EXPECT_FALSE(generator->useGroupArea);
    // Each tile's area in the world, half a step of 2 metres wider to the right and below, cut to the group's.
    EXPECT_EQ(a.area->areaRect, Rect::MinMaxRect(0, 0, 65, 64));
    // Half a step is 1 metre, so b would reach from 64 to 129 and is cut at the group's 96. Below,
    // both tiles would begin at -1 and are cut back to 0.
    EXPECT_EQ(b.area->areaRect, Rect::MinMaxRect(64, 0, 96, 64));
    // The group now shares the area object of the tile being generated, so a change through either
    // one is seen by both.
    EXPECT_EQ(generator->currentGroup->area, a.area);
}

TEST_F(RunStart, AGroupAreaOverOneTileIsKept) {
    Generate({Heightmap});
    AddLayer(Heightmap);
    generator->groups[0]->area->areaRect = {0, 0, 32, 32};
    AddTile();

    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    EXPECT_TRUE(generator->useGroupArea);
    // With a single tile the rectangle is not widened by the half step either.
    EXPECT_EQ(generator->currentGroup->area->areaRect, Rect(0, 0, 32, 32));
}

TEST_F(RunStart, TheBuffersAreThoseOfTheFirstTileThatIsGenerated) {
    Generate({Heightmap, Grass});
    AddLayer(Heightmap);
    AddLayer(Grass);
    // Without an area of its own the group takes those of the tiles, and the choice of tile rests
    // on `selected` alone.
    generator->groups[0]->area->useOwnArea = false;
    AddTile({.detailPrototypes = 1}).selected = false;
    AddTile({.heightmapResolution = 65, .detailPrototypes = 2, .position = {64, 0, 0}});

    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    EXPECT_EQ(generator->currentTile, generator->tiles[1]);
    EXPECT_EQ(generator->heightBuffer.rows(), 65);
    EXPECT_EQ(generator->heightBuffer.columns(), 65);
    EXPECT_EQ(generator->detailBuffers.size(), 2);
}

TEST_F(RunStart, AHeightsOnlyStartKeepsWhatTheLastStartLeft) {
    Generate({Heightmap, Splat});
    AddLayer(Heightmap);
    generator->groups[0]->area->useOwnArea = false;
    TerrainTile& first = AddTile();
    AddTile({.heightmapResolution = 65, .position = {64, 0, 0}});
    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    ASSERT_FALSE(generator->heightsOnly);
    // A mark that would be lost if the next start made the buffer anew.
    generator->heightBuffer(3, 3) = 0.5f;
    AddTileWithoutTerrain().selected = false;  // no check or pruning sees it
    first.selected = false;

    ASSERT_EQ(generator->StartHeightsOnly(), StartResult::Started);
    EXPECT_TRUE(generator->heightsOnly);
    EXPECT_EQ(generator->tiles.size(), 3);
    // This tile has 65 heights a side, yet the buffer keeps the 33 of the tile that the full start
    // used.
    EXPECT_EQ(generator->currentTile, generator->tiles[1]);
    EXPECT_EQ(generator->heightBuffer.rows(), 33);  // not sized to the tile
    EXPECT_EQ(generator->heightBuffer(3, 3), 0.5f);
    EXPECT_TRUE(generator->heightmapOutputOn);

    // The layer itself is still in the group. A heights-only start goes by this flag and does not
    // look at the layers again.
    generator->heightLayerPresent = false;  // as the last validation found
    ASSERT_EQ(generator->StartHeightsOnly(), StartResult::Started);
    EXPECT_FALSE(generator->heightmapOutputOn);

    for (const auto& tile : generator->tiles) tile->selected = false;
    EXPECT_EQ(generator->StartHeightsOnly(), StartResult::NoGround);
}

TEST_F(RunStart, ATileWrittenByHandIsMeasuredFromItsTerrain) {
    Generate({Heightmap});
    AddLayer(Heightmap);
    generator->groups[0]->area->useOwnArea = false;
    const TerrainTile& tile = AddTile({.heightmapResolution = 33});

    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    EXPECT_EQ(tile.size, Vector3(64, 20, 64));
    EXPECT_EQ(tile.heightmapPixelSize, Vector2(2, 2));
    // The spacing divides by one less than the resolution, as for the heights with 64 / 32.
    // AddTile sets no alphamap resolution, so 255 follows from the one that new terrain data has;
    // the 31 comes from the detail resolution of 32.
    EXPECT_EQ(tile.alphamapPixelSize, Vector2(64.0f / 255, 64.0f / 255));
    EXPECT_EQ(tile.detailPixelSize, Vector2(64.0f / 31, 64.0f / 31));
    // Unlike the pixel sizes, this divides by the full 33, and it covers the height of 20 as well.
    EXPECT_EQ(tile.sampleSpacing, Vector3(64.0f / 33, 20.0f / 33, 64.0f / 33));
}

TEST_F(RunStart, TheRunPrunesWhatIsSwitchedOffOrNotGenerated) {
    Generate({Heightmap});
    AddLayer(Heightmap);
    AddLayer(Splat);
    AddLayer(Heightmap).enabled = false;
    generator->groups[0]->area->useOwnArea = false;
    AddTile();

    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    // Three layers went in: the splat layer goes because its output is off, the second heightmap
    // layer because it is disabled. Their filters go with them, which leaves one.
    ASSERT_EQ(generator->groups[0]->layers.size(), 1);
    EXPECT_EQ(generator->groups[0]->layers[0]->kind, Heightmap);
    EXPECT_TRUE(generator->groups[0]->layers[0]->enabled);
    EXPECT_TRUE(generator->heightLayerPresent);
    EXPECT_EQ(generator->filters.size(), 1);
}

TEST_F(RunStart, WithoutAHeightLayerTheHeightsAreNotWritten) {
    Generate({Heightmap, Splat});
    AddLayer(Splat);
    generator->groups[0]->area->useOwnArea = false;
    AddTile();

    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    // Generate switched this output on; the start switches it off again since no layer would
    // supply heights.
    EXPECT_FALSE(generator->heightmapOutputOn);
    EXPECT_TRUE(generator->splatOutputOn);
}

TEST_F(RunStart, AWorldSpaceAreaIsWidenedByHalfAStepToTheRightAndBelow) {
    Generate({Heightmap});
    AddLayer(Heightmap);
    generator->groups[0]->area->useOwnArea = false;
    generator->worldSpaceAreas = true;
    const TerrainTile& tile = AddTile({.position = {500, 0, 500}});  // world-space areas are not moved to it
    tile.area->areaRect = {0, 0, 48, 48};

    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    EXPECT_EQ(tile.area->pixelStep, Vector2(2, 2));
    // The step is 2 metres, so the right edge moves from 48 to 49 and the lower one from 0 to -1,
    // making both sides 49. localRect keeps the rectangle as it was before widening.
    EXPECT_EQ(tile.area->areaRect, Rect(0, -1, 49, 49));
    EXPECT_EQ(tile.area->localRect, Rect(0, 0, 48, 48));
}

TEST_F(RunStart, AMeshSourceRunWithNoUsableSourceFailsQuietly) {
    AddLayer(Heightmap);
    generator->meshSources.Add(MakeShared<MeshSource>());  // no object, filter or mesh

    // The unusable source is dropped from the list first. An empty list is then answered with
    // NoGround, where StartGeneration without terrains answers NothingToGenerate.
    EXPECT_EQ(generator->StartFromMeshSources(), StartResult::NoGround);
    EXPECT_TRUE(generator->meshSources.empty());
}

TEST_F(RunStart, TheAreaTakesTheFinestResolutionOfTheOutputsThatAreOn) {
    struct Case {
        std::initializer_list<LayerOutputKind> outputs;
        int alphamapResolution;
        ResolutionKind kind;
    };
    // One tile serves all the cases, since no start runs here that could prune it. Only the
    // outputs and the alphamap resolution change from case to case.
    TerrainTile& tile = AddTile({.heightmapResolution = 513});
    for (const Case& c : {
             Case{{Heightmap, Splat}, 512, ResolutionKind::Heightmap},  // 512 is not finer than 513
             Case{{Heightmap, Splat}, 1024, ResolutionKind::Alphamap},
             Case{{Heightmap, ColourMap}, 1024, ResolutionKind::ColourMap},
             Case{{Trees, Objects}, 512, ResolutionKind::PixelCount},
             Case{{Objects}, 512, ResolutionKind::CoarsePixelCount},
             Case{{}, 512, ResolutionKind::Detail},
         }) {
        SCOPED_TRACE(testing::Message() << c.alphamapResolution << ", kind " << static_cast<int>(c.kind));
        Generate(c.outputs);
        tile.terrain->terrainData->SetAlphamapResolution(c.alphamapResolution);
        // A new area for each case, so that no kind carries over from the one before.
        GenerationArea area;
        generator->ChooseAreaResolutionMode(tile, area);
        EXPECT_EQ(area.resolutionKind, c.kind);
    }
}

}  // namespace
}  // namespace orvenfold
