#include <sstream>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/components/terrain_components.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/model/tiles/tile_files.h"
#include "game/terrain/run/generation_driver.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using enum LayerOutputKind;
using testing::FloatNear;

constexpr int side = 9;  // heights, alphamap cells and grass cells across a tile, a metre apart
constexpr float byteStep = 1.0f / 255;

/// The metres of the ground before a run: a quarter of a metre more each column and a half each row.
float OldMetres(int column, int row) { return (column + 2 * row) / 4.0f; }
/// The same, as the scan's height input gives it on a ground 8 m high.
float OldHeight(int column, int row) { return OldMetres(column, row) / 8; }

/// A raw file of 9 x 9 samples, low byte first, whose sample at column i and row j is 256 (i + 9 j).
std::string RampFileBytes() {
    std::string bytes;
    for (int sample = 0; sample < side * side; ++sample) {
        bytes += static_cast<char>(0);
        bytes += static_cast<char>(sample);
    }
    return bytes;
}
float RampSample(int column, int row) { return 256.0f * (column + side * row) / 65535; }

/// What a run leaves in a tile's terrain.
struct Ground {
    std::vector<float> heights;  // metres, by row and column
    std::vector<Color32> firstAlphamap;
    std::vector<int> grass;
    std::vector<TreeInstance> trees;
};

void ExpectSameTrees(const std::vector<TreeInstance>& a, const std::vector<TreeInstance>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position.x, b[i].position.x) << i;
        EXPECT_EQ(a[i].position.y, b[i].position.y) << i;
        EXPECT_EQ(a[i].position.z, b[i].position.z) << i;
        EXPECT_EQ(a[i].widthScale, b[i].widthScale) << i;
        EXPECT_EQ(a[i].heightScale, b[i].heightScale) << i;
        EXPECT_EQ(a[i].rotation, b[i].rotation) << i;
        EXPECT_EQ(a[i].color, b[i].color) << i;
        EXPECT_EQ(a[i].prototypeIndex, b[i].prototypeIndex) << i;
    }
}

/// A generator with one group that goes tile by tile, over 8 x 8 m tiles of 9 x 9 heights, alphamap and grass cells,
/// with two ground textures, one kind of grass and one kind of tree. Every output starts off.
class AreaScanTest : public EngineTest {
protected:
    AreaScanTest() {
        WriteContent(rampFile, RampFileBytes());
        generator->AddGroup(false);
        group().area->useOwnArea = false;
        generator->ClearOutputFlags();
        AddTile({0, 0, 0});
    }

    LayerGroup& group() { return *generator->groups[0]; }
    TerrainTile& tile(int index = 0) { return *generator->tiles[index]; }
    TerrainData& ground(int index = 0) { return *tile(index).terrain->terrainData; }

    TerrainTile& AddTile(Vector3 corner, Vector3 size = {8, 8, 8}, int groundTextures = 2) {
        const auto data = New<TerrainData>();
        data->SetHeightmapResolution(side);
        data->SetSize(size);
        data->SetSplatPrototypes(List<SplatPrototype>(groundTextures));
        data->SetAlphamapResolution(side);
        data->SetDetailPrototypes({DetailPrototype{}});
        data->SetDetailResolution(side, 8);
        data->SetTreePrototypes({TreePrototype{.prefab = MakeObject("Tree")}});
        const Ref<Terrain> terrain = Terrain::CreateTerrainGameObject(data)->GetComponent<Terrain>();
        terrain->transform()->SetPosition(corner);

        TerrainTile& added = *generator->tiles.Add(MakeShared<TerrainTile>());
        added.terrain = terrain;
        added.gridX = corner.x / size.x;
        added.gridY = corner.z / size.z;
        added.area->resolutionKind = ResolutionKind::Heightmap;
        generator->ReadBackTile(added, "all area");
        SetGround(generator->tiles.size() - 1, OldMetres);
        return added;
    }

    template <class Metres>
    void SetGround(int tileIndex, Metres metres) {
        const float height = ground(tileIndex).size().y;
        Grid<float> heights(side, side);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) heights(row, column) = metres(column, row) / height;
        }
        ground(tileIndex).SetHeights(0, 0, heights);
    }

    /// The layer's one filter, which reads that input.
    LayerFilter& AddLayer(LayerOutputKind kind, FilterInputKind input, float strength = 1) {
        const int end = group().layers.size();
        generator->NewLayer(group(), end, kind, 0, end, /*addFilter=*/true, /*census=*/false, /*heightPreset=*/false);
        group().layers.Last()->strength = strength;
        LayerFilter& filter = *generator->filters.Last();
        filter.inputKind = input;
        return filter;
    }
    GeneratorLayer& layer(int index) { return *group().layers[index]; }

    /// A height layer that copies the ramp file, its first row at the tile's far edge.
    void AddRampLayer() {
        TileFileLink& file = *generator->rawFiles.Add(MakeShared<TileFileLink>());
        file.filePath = rampFile;
        file.width = file.height = side;
        file.usable = true;
        LayerFilter& filter = AddLayer(Heightmap, FilterInputKind::RawHeight);
        filter.rawInput = MakeShared<ImageProjection>();
        filter.rawInput->fileIndices = {0};
    }

    /// A splat layer that paints the first texture as much as the layer's value and the second the rest.
    void AddHeightSplatLayer() {
        AddLayer(Splat, FilterInputKind::Height);
        SplatOutputSettings& splat = group().layers.Last()->splatSettings;
        splat.removeEntry(2);
        splat.weights.curve = AnimationCurve::Linear(0, 0, 1, 1);
        splat.bandCurves[0].curve = AnimationCurve::Linear(0, 0, 1, 1);
        splat.bandCurves[1].curve = AnimationCurve::Linear(0, 1, 1, 0);
    }

    /// A grass layer whose density is the layer's value and a sixty-fourth.
    void AddHeightGrassLayer() {
        AddLayer(Grass, FilterInputKind::Height);
        GrassOutputSettings& grass = group().layers.Last()->grassSettings;
        grass.weights.curve = AnimationCurve::Linear(0, 0, 1, 1);
        grass.bandCurves[0].curve = AnimationCurve::Linear(0, 1.0f / 64, 1, 65.0f / 64);
    }

    /// Runs the generator itself to its end, and gives the number of steps.
    int GenerateAll(TerrainGenerator& run) {
        EXPECT_EQ(run.StartGeneration(), StartResult::Started);
        run.generating = true;
        int steps = 0;
        while (run.generating && steps < 10'000) {
            run.GenerateStep(*run.currentGroup);
            ++steps;
        }
        EXPECT_FALSE(run.generating);
        return steps;
    }

    Ground ReadGround(int tileIndex = 0) {
        TerrainData& data = ground(tileIndex);
        Ground result;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                result.heights.push_back(data.GetHeight(column, row));
                result.firstAlphamap.push_back(data.alphamapTextures()[0]->GetPixel(column, row));
            }
        }
        const Grid<int> grass = data.GetDetailLayer(0, 0, side, side, 0);
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) result.grass.push_back(grass(row, column));
        }
        result.trees = data.treeInstances().items();
        return result;
    }

    static constexpr std::string_view rampFile = "terrain/ramp.r16";
    const Ref<TerrainGenerator> generator = MakeObject(terrainGeneratorName)->AddComponent<TerrainGenerator>();
};

// ---- A whole run, worked out by hand

TEST_F(AreaScanTest, HeightsSplatsAndGrassOfOneRunLandInTheirOwnCells) {
    AddRampLayer();
    AddHeightSplatLayer();
    AddHeightGrassLayer();
    generator->heightmapOutputOn = generator->splatOutputOn = generator->grassOutputOn = true;

    EXPECT_EQ(GenerateAll(*generator), 1);

    // The splat and grass layers read the ground as it was; the heights are those of the file.
    const Ground result = ReadGround();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            const int cell = row * side + column;
            EXPECT_THAT(result.heights[cell] / 8, FloatNear(RampSample(column, side - 1 - row), 1e-6f));
            const Color weights = result.firstAlphamap[cell];
            EXPECT_THAT(weights.r, FloatNear(OldHeight(column, row), 0.6f * byteStep));
            EXPECT_THAT(weights.g, FloatNear(1 - OldHeight(column, row), 0.6f * byteStep));
            EXPECT_EQ(weights.b, 0);
            EXPECT_EQ(result.grass[cell], std::min(column + 2 * row, 16));
        }
    }
}

TEST_F(AreaScanTest, AnExportRunCarriesTheHeightsInItsPictureAndLeavesTheGround) {
    AddRampLayer();
    generator->heightmapOutputOn = generator->exportHeightmap = true;

    GenerateAll(*generator);

    const Texture2D& picture = *generator->exportTexture;
    ASSERT_EQ(picture.width(), side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            const Color32 pixel = picture.GetPixel(column, row);
            EXPECT_EQ(pixel.r, 0);
            EXPECT_THAT((pixel.g * 256 + pixel.b) / 65535.0f,
                        FloatNear(RampSample(column, side - 1 - row), 1.5f / 65535));
            EXPECT_EQ(ground().GetHeight(column, row), OldMetres(column, row));
        }
    }
}

TEST_F(AreaScanTest, PixelsWithNothingToPaintLeaveTheGroundTexturesAlone) {
    // No weight at all, and a colour for which there is no texture after the splat textures.
    AddLayer(Splat, FilterInputKind::Constant);
    AddLayer(ColourMap, FilterInputKind::Constant).constantValue = 0.5f;
    generator->splatOutputOn = generator->colourMapOutputOn = true;

    GenerateAll(*generator);

    ASSERT_EQ(ground().alphamapTextures().size(), 1);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            EXPECT_EQ(ground().alphamapTextures()[0]->GetPixel(column, row), Color(1, 0, 0, 0));
        }
    }
    EXPECT_THAT(tile().pixelSplat.items(), testing::Each(0.0f));
    EXPECT_THAT(tile().pixelColour.items(), testing::Each(0.0f));
}

TEST_F(AreaScanTest, EightGroundTexturesShareOneTotalOverTwoAlphamaps) {
    generator->tiles.Clear();
    AddTile({}, {8, 8, 8}, 8);
    // The first entry spreads itself over all eight textures by the weights 1 to 8; the others add nothing.
    AddLayer(Splat, FilterInputKind::Constant, 0.5f);
    SplatOutputSettings& splat = layer(0).splatSettings;
    splat.weights.curve = AnimationCurve::Linear(0, 0, 1, 1);
    for (int entry = 0; entry < 3; ++entry) {
        splat.bandCurves[entry].curve = AnimationCurve::Linear(0, entry == 0, 1, entry == 0);
    }
    SplatWeightEntry& spread = splat.weightRows[0];
    spread.spread = true;
    spread.weights = {1, 2, 3, 4, 5, 6, 7, 8};
    spread.weightTotal = 36;
    generator->splatOutputOn = true;

    GenerateAll(*generator);

    ASSERT_EQ(ground().alphamapTextures().size(), 2);
    for (const auto& [column, row] : {std::pair(0, 0), std::pair(3, 5), std::pair(8, 8)}) {
        SCOPED_TRACE(testing::Message() << column << ", " << row);
        for (int texture = 0; texture < 2; ++texture) {
            const Color weights = ground().alphamapTextures()[texture]->GetPixel(column, row);
            for (int channel = 0; channel < 4; ++channel) {
                EXPECT_THAT(weights[channel], FloatNear((4 * texture + channel + 1) / 36.0f, 0.6f * byteStep));
            }
        }
    }
}

// ---- Slices

TEST_F(AreaScanTest, TheSameSeedGivesTheSameGroundHoweverTheRunIsSliced) {
    AddLayer(Heightmap, FilterInputKind::Random);
    AddHeightSplatLayer();
    AddLayer(Splat, FilterInputKind::Random, 0.5f);
    AddLayer(Grass, FilterInputKind::Random);
    AddLayer(Trees, FilterInputKind::Random, 0.3f);
    layer(4).reseedPerPoint = false;  // so that the trees follow the draws of every pixel before them
    layer(4).treeSettings->insertEntry(0, *generator, /*withFilter=*/true);
    generator->heightmapOutputOn = generator->splatOutputOn = generator->grassOutputOn = true;
    generator->treeOutputOn = true;
    generator->seed = 7;

    // Each step ends after the pixel at which the clock has passed a sixtieth of a second.
    const auto generateSliced = [&](double secondsPerReading) {
        SetGround(0, OldMetres);
        Global<Clock>().realTimeSource = [now = 0.0, secondsPerReading]() mutable { return now += secondsPerReading; };
        const Ref<TerrainGenerator> clone = Instantiate(generator->gameObject())->GetComponent<TerrainGenerator>();
        const int steps = GenerateAll(*clone);
        Global<Clock>().realTimeSource = nullptr;
        Destroy(clone->gameObject());
        return std::pair(steps, ReadGround());
    };
    const auto [wholeSteps, whole] = generateSliced(0);
    const auto [singleSteps, single] = generateSliced(1);
    const auto [sevenSteps, sevens] = generateSliced(1.0 / 60 / 6.5);

    EXPECT_EQ(wholeSteps, 1);
    EXPECT_EQ(singleSteps, side * side + 1);  // the last one only finds the pass over
    EXPECT_EQ(sevenSteps, (side * side + 6) / 7);
    EXPECT_THAT(whole.trees.size(), testing::AllOf(testing::Gt(5u), testing::Lt(40u)));
    EXPECT_NE(whole.heights, std::vector<float>(side * side, whole.heights[0]));
    for (const Ground* sliced : {&single, &sevens}) {
        EXPECT_EQ(sliced->heights, whole.heights);
        EXPECT_EQ(sliced->firstAlphamap, whole.firstAlphamap);
        EXPECT_EQ(sliced->grass, whole.grass);
        ExpectSameTrees(sliced->trees, whole.trees);
    }
}

TEST_F(AreaScanTest, ARunThroughTheDriverLeavesTheTemplatesStackAsItWas) {
    AddRampLayer();
    AddHeightSplatLayer();
    AddHeightGrassLayer();
    AddLayer(Trees, FilterInputKind::Random, 0.3f);
    layer(3).treeSettings->insertEntry(0, *generator, /*withFilter=*/true);
    // The clones tell the template how many trees they have planted, on purpose.
    const auto stack = [&] {
        std::istringstream text(Writer().Write(static_cast<const GeneratorStack&>(*generator)).ToYaml());
        std::string kept;
        for (std::string line; std::getline(text, line);) {
            if (line.find("placedCount") == std::string::npos) kept += line + '\n';
        }
        return kept;
    };
    const std::string before = stack();

    const Ref<RuntimeTerrainGenerationDriver> driver = Make<RuntimeTerrainGenerationDriver>(
        [](auto& stages) { stages.heightmapStage = stages.splatStage = stages.treeStage = stages.grassStage = true; });
    ASSERT_TRUE(RunUntil([&] { return driver->stageIndex == 5 && !driver->cloneObject; }));

    EXPECT_THAT(ground().GetHeight(2, 3) / 8, FloatNear(RampSample(2, 5), 1e-6f)) << "the run has taken place";
    EXPECT_FALSE(ground().treeInstances().empty());
    EXPECT_EQ(stack(), before);
}

// ---- Passes and their ends

TEST_F(AreaScanTest, AnAreaWithoutAPositiveStepEndsTheRun) {
    AddLayer(Heightmap, FilterInputKind::Constant);
    generator->heightmapOutputOn = true;
    const auto messages = [&] {
        return std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.find("pixel step") != std::string::npos; });
    };
    for (const Vector2 step : {Vector2(0, 1), Vector2(1, 0), Vector2(-1, 1), Vector2(1, -0.5f)}) {
        SCOPED_TRACE(testing::Message() << step.x << ", " << step.y);
        ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
        generator->generating = true;
        generator->currentGroup->area->pixelStep = step;
        for (int call = 0; call < 2; ++call) {
            const auto before = messages();
            EXPECT_EQ(generator->GenerateStep(*generator->currentGroup), StepResult::NoPixelStep);
            EXPECT_FALSE(generator->generating);
            EXPECT_FALSE(generator->stepInProgress);
            EXPECT_EQ(messages(), before + 1);
        }
    }
}

TEST_F(AreaScanTest, AWriteBackThatFailsHasAlreadyEndedTheRun) {
    AddLayer(Heightmap, FilterInputKind::Constant);
    generator->heightmapOutputOn = true;
    ASSERT_EQ(generator->StartGeneration(), StartResult::Started);
    generator->generating = true;
    tile().terrain = nullptr;  // a heights-only pass reads no terrain until it writes the heights back

    EXPECT_THROW(generator->GenerateStep(*generator->currentGroup), NullReferenceError);
    EXPECT_FALSE(generator->generating);
}

TEST_F(AreaScanTest, TheEndOfASubGroupPassGoesBackToTheParentsTile) {
    AddTile({8, 0, 0});
    generator->AddGroup(true);
    LayerGroup& subGroup = *generator->groups[1];
    subGroup.area->pixelStep = {1, 1};
    subGroup.area->areaRect = {2, 2, 3, 3};
    subGroup.scanStartZ = 1;  // below the area: the pass is over
    generator->generating = true;
    generator->groupStack = {0, 1};
    generator->currentGroup = generator->groups[1];
    group().scanTileIndex = 1;
    generator->currentTile = generator->tiles[0];  // where the sub-group's last object stood

    EXPECT_EQ(generator->GenerateStep(subGroup), StepResult::PassComplete);
    EXPECT_EQ(generator->currentGroup, generator->groups[0]);
    EXPECT_EQ(generator->currentTile, generator->tiles[1]);
    EXPECT_THAT(generator->groupStack.items(), testing::ElementsAre(0));
    EXPECT_TRUE(generator->generating);
}

TEST_F(AreaScanTest, ARunWhoseLastTileIsNotSelectedStillLinksTheTiles) {
    AddTile({8, 0, 0}).selected = false;
    for (const auto& each : generator->tiles) each->gridSize = {2, 1};
    AddLayer(Heightmap, FilterInputKind::Constant).constantValue = 0.25f;
    generator->heightmapOutputOn = true;

    GenerateAll(*generator);

    EXPECT_EQ(ground(0).GetHeight(4, 4), 2);
    EXPECT_EQ(ground(1).GetHeight(4, 4), OldMetres(4, 4));
    const Ref<TerrainNeighbourLinker> linker = tile(0).terrain->GetComponent<TerrainNeighbourLinker>();
    ASSERT_TRUE(linker);
    EXPECT_EQ(linker->rightNeighbour, tile(1).terrain);
}

TEST_F(AreaScanTest, AMeshSourceRunTakesWorldPositionsAndAFlatMeshHasNoHeight) {
    // A flat square of 20 m whose top is its own y of 0, standing at y = 5.
    const auto mesh = New<Mesh>();
    mesh->SetVertices({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    const Ref<GameObject> plane = MakeObject("Plane", {100, 5, 200});
    plane->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    plane->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    MeshSource& source = *generator->meshSources.Add(MakeShared<MeshSource>());
    source = {.sourceObject = plane,
              .sourceTransform = plane->transform(),
              .meshFilter = plane->GetComponent<MeshFilter>(),
              .mesh = mesh,
              .meshCollider = plane->GetComponent<MeshCollider>()};
    generator->settings.useTerrainTiles = false;
    AddLayer(Trees, FilterInputKind::Height);  // with no tree entry: it reads the ground and plants nothing
    generator->treeOutputOn = true;

    ASSERT_EQ(generator->StartFromMeshSources(), StartResult::Started);
    generator->generating = true;
    EXPECT_EQ(generator->GenerateStep(*generator->currentGroup), StepResult::PassComplete);

    EXPECT_FALSE(generator->generating);
    EXPECT_TRUE(generator->heightReference.hit);
    EXPECT_EQ(generator->meshSourceTop, 0);
    EXPECT_EQ(generator->pixelHeight, 0);
    // The last pixel is the area's far corner, in the world.
    EXPECT_EQ(std::pair(generator->pixelLocalX, generator->pixelLocalZ), std::pair(110.0f, 190.0f));
    EXPECT_EQ(std::pair(generator->unrotatedLocalX, generator->unrotatedLocalZ), std::pair(110.0f, 190.0f));
}

// ---- The slope under a pixel

TEST_F(AreaScanTest, SlopeIsMeasuredOverTheWindowsCorners) {
    struct Case {
        std::string_view name;
        Vector3 size;
        std::function<float(int, int)> metres;
        int rounding;
        Vector2 point;
        float degrees;
    };
    const auto byColumn = [](float rise) { return [rise](int column, int) { return column * rise; }; };
    const auto fromRowFour = [](int, int row) { return std::max(row - 3, 0) * 1.0f; };
    // Over the run of three samples of 8/9 m, a rise of 2 m reads atan(0.75).
    const Case cases[] = {
        {"flat", {8, 10, 8}, [](int, int) { return 0.0f; }, 0, {4, 4}, 0},
        {"a metre a metre", {8, 10, 8}, byColumn(1), 0, {4, 4}, 36.869898f},
        {"slid inside at the left edge", {8, 10, 8}, byColumn(1), 0, {0, 4}, 36.869898f},
        {"slid inside at the top edge", {8, 10, 8}, byColumn(1), 0, {8, 8}, 36.869898f},
        {"0.4 m to a hundredth", {8, 10, 8}, byColumn(0.2f), 0, {4, 4}, 8.4475272f},
        {"0.4 m to a metre", {8, 10, 8}, byColumn(0.2f), 100, {4, 4}, 0},
        {"rows of 2 m, below the rise", {8, 10, 16}, fromRowFour, 0, {4, 4}, 0},
        {"rows of 2 m, on the rise", {8, 10, 16}, fromRowFour, 0, {4, 10}, 36.869898f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        generator->tiles.Clear();
        TerrainTile& one = AddTile({}, each.size);
        SetGround(0, each.metres);
        generator->settings.slopeRounding = each.rounding;
        EXPECT_THAT(generator->SampleTerrainSlope(one, 1, each.point.x, each.point.y), FloatNear(each.degrees, 1e-4f));
    }
}

TEST_F(AreaScanTest, SlopeAtATilesEdgeTakesTheNeighboursSamples) {
    TerrainTile& right = AddTile({8, 0, 0});
    for (const auto& each : generator->tiles) each->gridSize = {2, 1};
    SetGround(0, [](int column, int) { return column == 7 ? 3.0f : 0.0f; });
    SetGround(1, [](int, int) { return 0.0f; });

    // The border samples are shared: the left tile's column 8 is the right tile's column 0.
    EXPECT_THAT(generator->SampleTerrainSlope(right, 1, 0, 4), FloatNear(48.366461f, 1e-4f));
    EXPECT_THAT(generator->SampleTerrainSlope(tile(0), 1, 8, 4), FloatNear(48.366461f, 1e-4f));
    EXPECT_EQ(generator->SampleTerrainSlope(tile(0), 1, 7.5f, 4), 0) << "the window's middle is not read";
    EXPECT_EQ(generator->SampleTerrainSlope(right, 1, 4, 4), 0);
}

TEST_F(AreaScanTest, AGapInTheGridReadsTheFirstTileAndIsReportedOnceOutsideASlice) {
    TerrainTile& middle = AddTile({8, 0, 0});
    for (const auto& each : generator->tiles) each->gridSize = {3, 1};
    SetGround(0, [](int column, int) { return column == 1 ? 3.0f : 0.0f; });
    SetGround(1, [](int, int) { return 0.0f; });

    // There is no tile in column 2, so the right samples come from the first tile's column 1.
    EXPECT_THAT(generator->SampleTerrainSlope(middle, 1, 8, 4), FloatNear(48.366461f, 1e-4f));
    EXPECT_THAT(generator->SampleTerrainSlope(middle, 1, 8, 4), FloatNear(48.366461f, 1e-4f));
    EXPECT_EQ(std::ranges::count_if(logLines(),
                                    [](const std::string& line) { return line.find("gap") != std::string::npos; }),
              1);

    // A clone makes its template forget the grid as well.
    const Ref<TerrainGenerator> clone = Instantiate(generator->gameObject())->GetComponent<TerrainGenerator>();
    clone->templateGenerator = generator;
    clone->stepInProgress = false;
    clone->SampleTerrainSlope(*clone->tiles[1], 1, 8, 4);
    EXPECT_EQ(tile(1).gridX, 0);
    EXPECT_EQ(tile(1).gridSize, Vector2::one);
}

}  // namespace
}  // namespace orvenfold
