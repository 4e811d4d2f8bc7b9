/*
 * Checks how a terrain generator turns filters, sub-filters, value curves and images into layer
 * values, heights and splat, colour and grass weights. Most tests set by hand the state that the
 * generator has at one pixel, evaluate the current layer's filters in order, and read the results
 * from the generator, the filters, the layer and the tile. One fixture runs a whole generation
 * instead, and tests near the end draw previews. The state outlives an evaluation: carries,
 * counters, remembered outputs and tile weights go on into the next one unless a test resets them.
 * Input kinds and combine modes are tables whose rows become tests of their own.
 */
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using enum LayerOutputKind;
using enum FilterInputKind;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Floats = std::vector<float>;

// No test writes down a number drawn from this seed. The expected draws are replayed from it, so
// another seed would serve as well.
constexpr int seed = 5;
// The cast masks are 1 << boxLayer. A box on otherLayer is therefore in the scene but outside the
// mask, which is how a cast is made to miss it.
constexpr int boxLayer = 8, otherLayer = 9;
constexpr float tolerance = 1e-4f;

/// A 32 m square tile, 100 m high, at the world's origin, with the pixel context of the scan at (4, 6) on a heightmap
/// layer: one metre steps, four splat prototypes, three colour channels and two grass prototypes.
class FilterEvaluation : public EngineTest {
public:
    // Puts in place by hand what a filter reads at a pixel, so that EvaluateFilter can be called
    // without a run. The group and the tile must be added before they can be made the current
    // ones.
    FilterEvaluation() {
        generator->AddGroup(false);
        LayerGroup& group = *generator->groups[0];
        group.area->areaRect = {0, 0, 32, 32};
        group.area->pixelStep = {1, 1};

        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        const Ref<TerrainData> data = New<TerrainData>();
        // 33 samples have 32 gaps, so over 32 m they lie 1 m apart, which is the
        // heightmapPixelSize set below.
        data->SetHeightmapResolution(33);
        data->SetSize({32, 100, 32});
        tile.terrain = Terrain::CreateTerrainGameObject(data)->GetComponent<Terrain>();
        tile.size = {32, 100, 32};
        tile.worldRect = {0, 0, 32, 32};
        tile.heightmapPixelSize = {1, 1};
        tile.splatCount = 4;
        // One slot for each of the four prototypes. Blend scales layerSplat, or pixelSplat when
        // the filter has onExisting set, and the block mode of images counts into filterSplat.
        tile.layerSplat = tile.filterSplat = tile.pixelSplat = List<float>(4);
        tile.colourChannelCount = 3;
        tile.layerColour = tile.pixelColour = List<float>(3);
        tile.pixelGrass = List<float>(2);

        generator->currentGroup = generator->groups[0];
        generator->currentTile = generator->tiles[0];
        // As large as the heightmap, so that the pixel (4, 6) set below lies inside it.
        generator->heightBuffer = Grid<float>(33, 33);
        generator->heightPixelX = 4;
        generator->heightPixelY = 6;
        // given::Alphamap colours pixel (1, 1) of its texture to match this place.
        generator->splatPixelX = generator->splatPixelY = 1;
        // The same place as the default x and z of EvaluateLayer. Raw files and images are looked
        // up at this position, but smoothing goes by the arguments, so a test that moves the pixel
        // may have to change both.
        generator->pixelLocalPosition = {4, 6};
        // Inside the window from 400 to 600 of given::Window, and exactly on the edge of the two
        // set-ups that begin or end a window at 500.
        generator->pixelRandom = 500;
        UseLayer(Heightmap);
    }

    TerrainTile& tile() const { return *generator->tiles[0]; }
    GeneratorLayer& layer() const { return *generator->currentLayer; }
    // Starts a layer without filters. The generator's filter list, the tile's weights and the
    // deferred carry stay as they were. A reference to the former layer must not be used
    // afterwards, because currentLayer no longer holds it.
    GeneratorLayer& UseLayer(LayerOutputKind kind) const {
        generator->currentLayer = MakeShared<GeneratorLayer>();
        layer().kind = kind;
        return layer();
    }

    /// One of the layer's filters, with no value curves, so that it gives its input as it is.
    LayerFilter& AddFilter(FilterInputKind kind, FilterCombineMode mode = FilterCombineMode::Add) const {
        LayerFilter& filter = *generator->filters.Add(MakeShared<LayerFilter>());
        filter.inputKind = kind;
        filter.combineMode = mode;
        filter.curves.Clear();
        // The layer keeps positions in the generator's list rather than filters, so the filter has
        // to be in that list first; its position is then size - 1. Filters are evaluated in the
        // order in which they were added.
        layer().filters.indices().Add(generator->filters.size() - 1);
        return filter;
    }
    LayerFilter& AddConstant(float value, FilterCombineMode mode = FilterCombineMode::Add) const {
        LayerFilter& filter = AddFilter(Constant, mode);
        filter.constantValue = value;
        return filter;
    }
    LayerSubFilter& AddSubFilter(LayerFilter& filter, FilterInputKind kind) const {
        LayerSubFilter& sub = *generator->subFilters.Add(MakeShared<LayerSubFilter>());
        sub.inputKind = kind;
        sub.valueCurves.Clear();
        // The position goes into the filter's own list. The order of the calls matters: from a
        // factor of 0, adding 0.2 and then taking Max of 1 at strength 0.5 gives 0.6, the other
        // way round 0.7.
        filter.subFilters.indices().Add(generator->subFilters.size() - 1);
        return sub;
    }

    /// The layer's filters at the pixel, as the scan calls them; gives the layer value.
    float EvaluateLayer(float x = 4, float z = 6) const {
        // Resets the layer value and the strength and nothing else. A second call goes on from the
        // deferred carry, pass counts, remembered outputs and tile weights of the first, which
        // some tests rely on and others undo by hand.
        generator->layerValue = 0;
        generator->filterStrength = 1;
        // EvaluateFilter takes z before x, the reverse of this method's own order. The direct
        // calls with (6, 4) below mean the same pixel, x = 4 and z = 6.
        for (const int index : layer().filters.indices()) generator->EvaluateFilter(*generator->filters[index], z, x);
        return generator->layerValue;
    }

    /// Each pixel's red is its column and its green its row, in 255ths.
    static Ref<Texture2D> CoordinateImage(int side) {
        // A side of up to 256 keeps the coordinates readable, since the largest is then 255 / 255
        // = 1.
        Ref<Texture2D> image = New<Texture2D>(side, side);
        for (int x = 0; x < side; ++x) {
            for (int z = 0; z < side; ++z) image->SetPixel(x, z, {x / 255.0f, z / 255.0f, 0, 1});
        }
        return image;
    }
    static Ref<Texture2D> PlainImage(int side, Color colour = Color::black) {
        Ref<Texture2D> image = New<Texture2D>(side, side);
        for (int x = 0; x < side; ++x) {
            for (int z = 0; z < side; ++z) image->SetPixel(x, z, colour);
        }
        return image;
    }
    // Undoes CoordinateImage: a red of 10 / 255 gives back column 10. The rounding removes what
    // storing the colour and multiplying by 255 may leave over.
    static Vector2 PixelOf(Color colour) { return {Mathf::Round(colour.r * 255), Mathf::Round(colour.g * 255)}; }

    /// A 2 x 2 file whose first row rises from 0 to 1, read from the low z.
    void GiveRawFile(FilterBase& filter) const {
        TileFileLink& file = *generator->rawFiles.Add(MakeShared<TileFileLink>());
        file.width = file.height = 2;
        // Set by hand because the bytes are given here and not read from a file.
        file.usable = file.loaded = true;
        file.bytes = {0x00, 0x00, 0xff, 0xff, 0x00, 0x00, 0xff, 0xff};
        filter.rawInput = MakeShared<ImageProjection>();
        // Index 0 is this file as long as it is the first in the generator's list, so a test may
        // call this once.
        filter.rawInput->fileIndices = {0};
        filter.rawInput->rowsFromLowZ = true;
    }

    /// A box whose top is 5 m up, under the pixel.
    void PlaceBox(int layerNumber) {
        // The centre is 2.5 m up and the box 5 m high, so its top is at 5 m. It reaches from 2.5
        // to 6.5 in x and from 4 to 8 in z, with the pixel at (4, 6) well inside.
        AddObjects(R"(
            - {name: Box, position: [4.5, 2.5, 6], components: [BoxCollider: {size: [4, 5, 4]}]}
        )");
        At("Box")->SetLayer(layerNumber);
    }

    // Foretells the next random draw: it draws once and then seeds again, so that the code under
    // test starts from the same place. Call it last before the evaluation, as a draw in between
    // would shift the sequence.
    float FirstDraw() const {
        Random::SetSeed(seed);
        const float draw = Random::value();
        Random::SetSeed(seed);
        return draw;
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

// ---- A whole run

/// A run on one 33 x 33 tile of 32 m, 100 m high, that writes heights alone.
class GeneratedTile : public EngineTest {
public:
    // Leaves the current group, the current tile and the height buffer unset, unlike
    // FilterEvaluation, because here a real run is started that has to choose them itself.
    GeneratedTile() {
        generator->AddGroup(false);
        generator->groups[0]->area->useOwnArea = false;
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        const Ref<TerrainData> data = New<TerrainData>();
        data->SetHeightmapResolution(33);
        data->SetSize({32, 100, 32});
        tile.terrain = Terrain::CreateTerrainGameObject(data)->GetComponent<Terrain>();
        tile.area->areaRect = tile.area->fullRect = {0, 0, 32, 32};
        tile.size = {32, 100, 32};  // as a front end reads them back from the terrain
        tile.heightmapPixelSize = {1, 1};
        generator->colourMapOutputOn = generator->splatOutputOn = generator->treeOutputOn = false;
        generator->grassOutputOn = generator->objectOutputOn = false;
        LayerGroup& group = *generator->groups[0];
        // The group's first layer, which AddFilter below looks up as layers[0].
        generator->NewLayer(group, 0, Heightmap, 0, 0, false, false, false);
    }

    // Goes through the generator's own AddFilter and keeps the curves that a filter is created
    // with, where the helper of FilterEvaluation clears them. Adding at the end of the list makes
    // the order of calls the order of evaluation.
    LayerFilter& AddFilter() {
        FilterReferenceList& refs = generator->groups[0]->layers[0]->filters;
        generator->AddFilter(refs.indices().size(), refs);
        return *generator->filters.Last();
    }

    /// Metres, at a heightmap column and row.
    float HeightAfterRun(int column, int row) {
        EXPECT_EQ(generator->StartGeneration(), StartResult::Started);
        generator->generating = true;  // as the driver does
        // The limit of 100 steps turns a run that never ends into a failed expectation below
        // instead of a test that hangs.
        for (int step = 0; generator->generating && step < 100; ++step)
            generator->GenerateStep(*generator->currentGroup);
        EXPECT_FALSE(generator->generating);
        // The heights stay in the terrain data after the run, so a test can read further places
        // without running again.
        return generator->tiles[0]->terrain->terrainData->GetHeight(column, row);
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

// Takes two filters through a real run: the first adds a sine of x to the layer value and the
// second halves it, so their order has to survive the whole way to the terrain.
TEST_F(GeneratedTile, TheFiltersShapeTheHeights) {
    AddFilter().source = FilterSource::Function;
    LayerFilter& half = AddFilter();
    half.inputKind = Constant;
    half.constantValue = 0.5f;
    half.combineMode = FilterCombineMode::Multiply;
    // 0.5 sin(x / 20) of the 100 m, at x = 10 and x = 32 metres
    EXPECT_NEAR(HeightAfterRun(10, 7), 50 * Mathf::Sin(0.5f), 0.01f);
    // Column 32 is the last of the 33, so the far edge is covered too. The row differs from the
    // first check but plays no part, since the sine goes by x alone.
    EXPECT_NEAR(generator->tiles[0]->terrain->terrainData->GetHeight(32, 30), 50 * Mathf::Sin(1.6f), 0.01f);
}

// ---- Inputs

/// `expected` is NaN where the value is the first random draw after seeding.
struct InputRow {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters,
    // digits and underscores, as GoogleTest asks.
    const char* name;
    FilterInputKind kind;
    // Takes the base class so that one set-up can serve filters and sub-filters. It is a plain
    // function pointer, to which a lambda converts only if it captures nothing.
    void (*setUp)(FilterEvaluation&, FilterBase&);
    float expected;
};
// A marker, as the draw is not known before the test runs. NaN can't be mistaken for a real
// expected value, but it is unequal even to itself and has to be found with std::isnan.
constexpr float firstDraw = std::numeric_limits<float>::quiet_NaN();

// For kinds that need nothing beyond what the fixture has set.
void Nothing(FilterEvaluation&, FilterBase&) {}

/// Set-ups that filters and sub-filters share.
namespace given {

void Height(FilterEvaluation& test, FilterBase&) { test.generator->pixelHeight = 0.3f; }
void Slope(FilterEvaluation& test, FilterBase&) { test.generator->pixelSlope = 45; }
// Of unit length: 0.36 + 0.4096 + 0.2304 = 1. The negative z shows that absolute values are added:
// 0.6 + 0.48 = 1.08, where a signed sum would give 0.12.
void Normal(FilterEvaluation& test, FilterBase&) { test.generator->pixelNormal = {0.6f, 0.64f, -0.48f}; }
void LayerValue(FilterEvaluation& test, FilterBase&) { test.generator->layerValue = 0.25f; }
/// Pixel (4, 6), under the pixel's local position, has a red of 0.2.
void Image(FilterEvaluation&, FilterBase& filter) {
    filter.image.images = {FilterEvaluation::PlainImage(8)};
    // Green and blue are far from red, so a value taken from another channel, or from a mean of
    // them, would not pass for 0.2.
    filter.image.images[0]->SetPixel(4, 6, {0.2f, 0.9f, 0.9f, 1});
}
void Window(FilterEvaluation&, FilterBase& filter) { filter.windowLow = 400, filter.windowHigh = 600; }
// Puts the pixel's 500 on the lower edge of the window. A filter counts the edge as outside and
// gives 0, a sub-filter counts it as inside and draws.
void WindowFromPixel(FilterEvaluation&, FilterBase& filter) { filter.windowLow = 500, filter.windowHigh = 600; }
void WindowToPixel(FilterEvaluation&, FilterBase& filter) { filter.windowLow = 400, filter.windowHigh = 500; }
void Raw(FilterEvaluation& test, FilterBase& filter) {
    test.GiveRawFile(filter);
    // Raw files are read at the local position and not at the x and z given to EvaluateFilter. 0.5
    // lies midway between the two columns of the file, hence the expected 0.5.
    test.generator->pixelLocalPosition = {0.5f, 0};
}
// Reads the weight from the pixel itself. The two set-ups below switch the splat output off, and
// the channel is then looked up in the tile's alphamap textures.
void PixelSplat(FilterEvaluation& test, FilterBase& filter) {
    test.tile().pixelSplat[2] = 0.6f;
    filter.channelIndex = 2;
}
// The tile has been given no alphamap textures, so texture 1 does not exist. The input is then 1
// and not 0.
void NoAlphamap(FilterEvaluation& test, FilterBase& filter) {
    test.generator->splatOutputOn = false;
    filter.textureIndex = 1;
    filter.channelIndex = 6;
}
void Alphamap(FilterEvaluation& test, FilterBase& filter) {
    test.generator->splatOutputOn = false;
    test.tile().alphamapTextures = {FilterEvaluation::PlainImage(4)};
    // The pixel is the fixture's splat pixel. The four channels hold 0.6 just once, in blue, which
    // is channel 2.
    test.tile().alphamapTextures[0]->SetPixel(1, 1, {0, 0.2f, 0.6f, 0});
    filter.channelIndex = 2;
}
// A ray gives the height of what it hits as a share of the terrain's height, so the box counts as
// 5 / 100 = 0.05.
void RayOnBox(FilterEvaluation& test, FilterBase& filter) {
    test.PlaceBox(boxLayer);
    filter.castKind = CastKind::Ray;
    filter.castLayerMask = 1 << boxLayer;
}
// The box is under the pixel but on a layer outside the mask, so the ray misses it and the input
// is 0.
void RayPastBox(FilterEvaluation& test, FilterBase& filter) {
    test.PlaceBox(otherLayer);
    filter.castKind = CastKind::Ray;
    filter.castLayerMask = 1 << boxLayer;
}
// Leaves castKind alone, since the sphere is the default. A sphere gives no height but a mask the
// other way round: 0 where it touches something on the mask, 1 where it is free.
void SphereOnBox(FilterEvaluation& test, FilterBase& filter) {
    test.PlaceBox(boxLayer);
    filter.castLayerMask = 1 << boxLayer;
}
void SpherePastBox(FilterEvaluation& test, FilterBase& filter) {
    test.PlaceBox(otherLayer);
    filter.castLayerMask = 1 << boxLayer;
}

}  // namespace given

// An unchecked cast. It holds because FilterInput hands LayerFilter objects to the rows of
// filterInputs, and SubFilterInput hands LayerSubFilter objects to those of subFilterInputs; a row
// that used the wrong helper would have undefined behaviour.
LayerFilter& AsFilter(FilterBase& filter) { return static_cast<LayerFilter&>(filter); }
LayerSubFilter& AsSubFilter(FilterBase& filter) { return static_cast<LayerSubFilter&>(filter); }

const InputRow filterInputs[] = {
    {"Height", Height, given::Height, 0.3f},
    {"SlopeOf45Degrees", Slope, given::Slope, 0.5f},
    // abs(nx) + abs(nz) with the default curves: 0.6 + 0.48
    {"Direction", Direction, given::Normal, 1.08f},
    {"DirectionOfLevelGround", Direction,
     [](auto& test, auto&) {
         test.generator->pixelNormal = {0, 1, 0};
     },
     0},
    {"ImageRed", Image, given::Image, 0.2f},
    {"Random", Random, Nothing, firstDraw},
    {"RandomWindowAroundPixel", RandomWindow, given::Window, firstDraw},
    {"RandomWindowFromPixelIsStrict", RandomWindow, given::WindowFromPixel, 0},
    {"RandomWindowToPixelIsStrict", RandomWindow, given::WindowToPixel, 0},
    {"Constant", Constant, [](auto&, auto& filter) { AsFilter(filter).constantValue = 0.7f; }, 0.7f},
    {"CurrentValue", CurrentValue, given::LayerValue, 0.25f},
    // 0.25 of the layer + 0.5 already in the heights
    {"CurrentValueOnExistingHeights", CurrentValue,
     [](auto& test, auto& filter) {
         given::LayerValue(test, filter);
         test.generator->heightAtPixel() = 0.5f;
         // Makes the current value include the height already there, which heightAtPixel has just
         // set.
         AsFilter(filter).onExisting = 1;
     },
     0.75f},
    {"CurrentValueOnExistingElsewhere", CurrentValue,
     [](auto& test, auto& filter) {
         given::LayerValue(test, filter);
         // Replaces the current layer after the filter was added to the former one. The filter is
         // still evaluated, because FilterInput passes it to EvaluateFilter itself. On this trees
         // layer, onExisting gives 0 and not the 0.25 of the layer value.
         test.UseLayer(Trees);
         AsFilter(filter).onExisting = 1;
     },
     0},
    {"CountLimit", CountLimit, Nothing, 0},
    // halfway between samples of 0 and 65535
    {"RawHeight", RawHeight, given::Raw, 0.5f},
    {"SplatChannelOfPixel", SplatChannel,
     [](auto& test, auto& filter) {
         given::PixelSplat(test, filter);
         // For a splat channel the filter's constant is a threshold: 0.6 passes 0.5 and is given
         // as it is, while the next row's 0.7 turns it into 0.
         AsFilter(filter).constantValue = 0.5f;
     },
     0.6f},
    {"SplatChannelBelowThreshold", SplatChannel,
     [](auto& test, auto& filter) {
         given::PixelSplat(test, filter);
         AsFilter(filter).constantValue = 0.7f;
     },
     0},
    {"SplatChannelWithoutTexture", SplatChannel,
     [](auto& test, auto& filter) {
         given::NoAlphamap(test, filter);
         // Above the expected 1, which shows that the 1 of a missing texture is not held against
         // the threshold.
         AsFilter(filter).constantValue = 2;
     },
     1},
    // blue of texture 0
    {"SplatChannelOfAlphamap", SplatChannel, given::Alphamap, 0.6f},
    // the top at 5 m of a 100 m terrain
    {"CastRayOnMask", Cast, given::RayOnBox, 0.05f},
    {"CastRayOffMask", Cast, given::RayPastBox, 0},
    {"CastSphereOnMask", Cast, given::SphereOnBox, 0},
    {"CastSphereOffMask", Cast, given::SpherePastBox, 1},
    // sin(4 / 20)
    {"SineOfX", Height, [](auto&, auto& filter) { AsFilter(filter).source = FilterSource::Function; }, 0.198669f},
};

// Repeats the rows on which filters and sub-filters agree and shows where they part. A sub-filter
// gives 0 for a direction, for example, and takes the edges of a random window as inside.
const InputRow subFilterInputs[] = {
    {"Height", Height, given::Height, 0.3f},
    {"SlopeOf45Degrees", Slope, given::Slope, 0.5f},
    {"DirectionIsNotRead", Direction, given::Normal, 0},
    {"CurrentValueIsNotRead", CurrentValue, given::LayerValue, 0},
    {"ImageRed", Image, given::Image, 0.2f},
    {"Random", Random, Nothing, firstDraw},
    {"RandomWindowFromPixelIsInclusive", RandomWindow, given::WindowFromPixel, firstDraw},
    {"RandomWindowToPixelIsInclusive", RandomWindow, given::WindowToPixel, firstDraw},
    {"RandomWindowOutside", RandomWindow, [](auto&, auto& sub) { sub.windowLow = 600, sub.windowHigh = 700; }, 0},
    {"Constant", Constant, [](auto&, auto& sub) { AsSubFilter(sub).constant = 0.7f; }, 0.7f},
    {"RawHeight", RawHeight, given::Raw, 0.5f},
    {"SplatChannelOfPixel", SplatChannel, given::PixelSplat, 0.6f},
    {"SplatChannelBelowThreshold", SplatChannel,
     [](auto& test, auto& sub) {
         given::PixelSplat(test, sub);
         // A sub-filter keeps its threshold in constant, where a filter has it in constantValue.
         AsSubFilter(sub).constant = 0.7f;
     },
     0},
    {"SplatChannelWithoutTexture", SplatChannel, given::NoAlphamap, 1},
    {"SplatChannelOfAlphamap", SplatChannel, given::Alphamap, 0.6f},
    {"CastRayOnMask", Cast, given::RayOnBox, 0.05f},
    {"CastRayOffMask", Cast, given::RayPastBox, 0},
    {"CastSphereOnMask", Cast, given::SphereOnBox, 0},
    {"CastSphereOffMask", Cast, given::SpherePastBox, 1},
};

class FilterInput : public FilterEvaluation, public testing::WithParamInterface<InputRow> {};

TEST_P(FilterInput, GivesItsValueAsItIsWithoutCurvesOrSubFilters) {
    LayerFilter& filter = AddFilter(GetParam().kind);
    GetParam().setUp(*this, filter);
    // Comes after the set-up and right before the evaluation, because FirstDraw leaves the
    // generator of random numbers seeded for the next draw.
    const float expected = std::isnan(GetParam().expected) ? FirstDraw() : GetParam().expected;
    generator->filterStrength = 1;
    // Called directly, since EvaluateLayer would set the layer value to 0 and wipe out what the
    // rows for CurrentValue have put there.
    generator->EvaluateFilter(filter, 6, 4);
    EXPECT_NEAR(generator->filterValue, expected, tolerance);
    EXPECT_EQ(generator->subFilterFactor, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilterInput, testing::ValuesIn(filterInputs),
                         [](const auto& info) { return std::string(info.param.name); });

class SubFilterInput : public FilterEvaluation, public testing::WithParamInterface<InputRow> {};

/// From a factor of 0, `Add` at strength 1 makes the factor the sub-filter's value.
TEST_P(SubFilterInput, BecomesTheFactorWhenAddedToZero) {
    // In the comments of these tests K is the filter's strength, N the factor of its sub-filters,
    // v the filter's value and S the layer's strength. A constant of 1 makes K and v drop out, so
    // the layer value shows N itself.
    LayerFilter& filter = AddConstant(1);
    filter.subFiltersStartAtZero = true;
    LayerSubFilter& sub = AddSubFilter(filter, GetParam().kind);
    sub.combineMode = SubFilterCombineMode::Add;
    GetParam().setUp(*this, sub);
    const float expected = std::isnan(GetParam().expected) ? FirstDraw() : GetParam().expected;
    const float layerValue = EvaluateLayer();
    EXPECT_NEAR(generator->subFilterFactor, expected, tolerance);
    EXPECT_NEAR(layerValue, expected, tolerance);  // K N v with K = v = 1
    EXPECT_EQ(generator->filterStrength, 1) << "a sub-filter leaves the filter's strength";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SubFilterInput, testing::ValuesIn(subFilterInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterEvaluation, EverySubFilterDrawsOnceAndAWindowCountsItsPixels) {
    // The filter's own draw comes first, followed by one for each sub-filter, even for the
    // constant that has no use for it. Leaving a draw out would shift all later random values of a
    // run with the same seed.
    LayerFilter& filter = AddFilter(Random);
    LayerSubFilter& window = AddSubFilter(filter, RandomWindow);
    given::Window(*this, window);
    AddSubFilter(filter, Constant).constant = 1;
    Random::SetSeed(seed);
    const float own = Random::value();
    const float first = Random::value();
    const float second = Random::value();
    const float after = Random::value();

    Random::SetSeed(seed);
    EvaluateLayer();
    EXPECT_EQ(generator->filterValue, own);
    // The pixel's 500 lies between 400 and 600, so it is counted once.
    EXPECT_EQ(window.windowHits, 1);
    EXPECT_EQ(Random::value(), after) << "the sub-filters drew " << first << " and " << second;
}

TEST_F(FilterEvaluation, ARayThatMissesTakesTheStrengthButNotTheGrass) {
    UseLayer(Grass).strength = 0.5f;
    layer().grassSettings.weights.curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Flat at 0.8, so the entry gets the same band from the ray's value of 0 as from the
    // constant's 0.4. Each filter adds 0.8 x 0.5 = 0.4, which makes 0.8 together.
    layer().grassSettings.bandCurves[0].curve = AnimationCurve::Linear(0, 0.8f, 1, 0.8f);
    // Grass goes to prototype 1, which is why the second of the two slots is filled below.
    layer().grassSettings.grassEntries[0].prototypeIndex = 1;
    LayerFilter& filter = AddFilter(Cast);
    given::RayPastBox(*this, filter);
    AddConstant(0.4f);  // on heights this would add 0.4 with a strength of 1

    EvaluateLayer();
    // The miss had set the strength to 0, and the constant filter after it set its own again. The
    // loss is confined to the filter that missed.
    EXPECT_EQ(generator->filterStrength, 1);
    // The ray: K = 0, v = 0, but grass gets curve(0) x S x N = 0.8 x 0.5; the constant adds 0.8 x 0.5 again.
    EXPECT_THAT(tile().pixelGrass, Pointwise(FloatNear(tolerance), Floats{0.0f, 0.8f}));

    UseLayer(Heightmap);
    AddFilter(Cast).castKind = CastKind::Ray;
    EXPECT_EQ(EvaluateLayer(), 0) << "K = 0 keeps a miss out of the heights";
}

// ---- Value curves

TEST_F(FilterEvaluation, CurvesMapJitterAndAddNoiseInTheirOrder) {
    // The curves run in list order, each on the result of the one before. The first doubles 0.25
    // to 0.5. The other two are flat, so their size stays 0.1 and 0.2 whatever value the jitter
    // hands on.
    LayerFilter& filter = AddConstant(0.25f);
    filter.curves.Add(CurveSetting::Line({0, 0}, {1, 2}));                                      // 0.5
    filter.curves.Add(CurveSetting::Line({0, 0.1f}, {1, 0.1f})).mode = ValueCurveMode::Jitter;  // +-0.1
    CurveSetting& noise = filter.curves.Add(CurveSetting::Line({0, 0.2f}, {1, 0.2f}));
    noise.mode = ValueCurveMode::Noise;
    noise.noiseAmount = 0.5f;

    Random::SetSeed(seed);
    // The jitter is the first draw of the evaluation, so the same call after the same seed
    // foretells it.
    const float jitter = Random::Range(-0.1f, 0.1f);
    const float n = generator->FractalPerlin(4, 6, 0, 0, noise.noiseResolution, 1, 2);
    Random::SetSeed(seed);
    EvaluateLayer();
    // Two-sided noise: 2 n a k - a with a = 0.2 and k = 0.5.
    EXPECT_NEAR(generator->filterValue, 0.5f + jitter + (2 * n * 0.2f * 0.5f - 0.2f), tolerance);

    // One-sided drops the shift, so both curves can now only raise the value: the jitter draws
    // from 0 to 0.1 and the noise adds n x 0.1.
    noise.oneSided = true;
    filter.curves[1].oneSided = true;
    Random::SetSeed(seed);
    const float oneSidedJitter = Random::Range(0.0f, 0.1f);
    Random::SetSeed(seed);
    EvaluateLayer();
    EXPECT_NEAR(generator->filterValue, 0.5f + oneSidedJitter + n * 0.2f * 0.5f, tolerance);
}

// ---- Combine modes

struct CombineRow {
    const char* name;
    FilterCombineMode mode;
    float value;
    float expected;
};

class FilterCombine : public FilterEvaluation, public testing::WithParamInterface<CombineRow> {};

/// A first filter adds 0.6; the second, at strength 0.5, has V = K N v = 0.5 v.
TEST_P(FilterCombine, FoldsTheSecondFilterIntoTheHeight) {
    AddConstant(0.6f);
    // The expected values start from a layer value of 0.6. With a value of 0.4, V is 0.2, so Add
    // gives 0.8 and Multiply 0.12.
    AddConstant(GetParam().value, GetParam().mode).strength = 0.5f;
    EXPECT_NEAR(EvaluateLayer(), GetParam().expected, tolerance);
}

// Nothing holds the layer value to 1, as Divide shows with 3. Dividing by a V of 0 leaves the
// value alone instead of making it infinite.
const CombineRow combineRows[] = {
    {"Add", FilterCombineMode::Add, 0.4f, 0.8f},             // 0.6 + 0.2
    {"Subtract", FilterCombineMode::Subtract, 0.4f, 0.4f},   // 0.6 - 0.2
    {"Blend", FilterCombineMode::Blend, 0.4f, 0.5f},         // 0.6 x 0.5 + 0.4 x 0.5
    {"Multiply", FilterCombineMode::Multiply, 0.4f, 0.12f},  // 0.6 x 0.2
    {"Divide", FilterCombineMode::Divide, 0.4f, 3},          // 0.6 / 0.2
    {"DivideByZero", FilterCombineMode::Divide, 0, 0.6f},    // unchanged
    {"Difference", FilterCombineMode::Difference, 2, 0.4f},  // |0.6 - 1|
    {"Average", FilterCombineMode::Average, 0.4f, 0.7f},     // 0.6 + 0.2 / 2 filters
    {"MaxBelow", FilterCombineMode::Max, 0.4f, 0.6f},        // 0.2 <= 0.6
    {"MaxEqual", FilterCombineMode::Max, 1.2f, 0.6f},        // 0.6 <= 0.6
    {"MaxAbove", FilterCombineMode::Max, 2, 1},              // 1 > 0.6
    {"MinBelow", FilterCombineMode::Min, 0.4f, 0.2f},        // 0.2 < 0.6
    {"MinAbove", FilterCombineMode::Min, 2, 0.6f},           // 1 >= 0.6
};

INSTANTIATE_TEST_SUITE_P(Modes, FilterCombine, testing::ValuesIn(combineRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterEvaluation, BlendOnExistingHeightsBlendsTheHeightAndKeepsTheLayerValue) {
    generator->heightAtPixel() = 0.2f;
    AddConstant(0.6f);
    LayerFilter& blend = AddConstant(0.4f, FilterCombineMode::Blend);
    blend.strength = 0.5f;
    blend.onExisting = 1;
    // Both results are 0.6 but for different reasons: the layer value is still what the first
    // filter added, and the height is what the blend made of 0.2 + 0.6.
    EXPECT_NEAR(EvaluateLayer(), 0.6f, tolerance);
    EXPECT_NEAR(generator->heightAtPixel(), 0.6f, tolerance);  // (0.2 + 0.6) x 0.5 + 0.4 x 0.5
}

TEST_F(FilterEvaluation, MaxLeavesTheValueOfOtherLayersAloneAndMinSetsIt) {
    // On a heightmap layer the same Max would give 0.9, as the FilterCombine rows show. Here the
    // larger value is refused.
    UseLayer(Trees);
    AddConstant(0.2f);
    AddConstant(0.9f, FilterCombineMode::Max);
    EXPECT_NEAR(EvaluateLayer(), 0.2f, tolerance);

    UseLayer(Trees);
    AddConstant(0.8f);
    AddConstant(0.4f, FilterCombineMode::Min).strength = 0.5f;  // K N v = 0.2 < 0.8, and L = v
    // The comparison uses the weakened 0.2, but the layer takes the plain 0.4. A heightmap layer
    // would take 0.2, as in the MinBelow row.
    EXPECT_NEAR(EvaluateLayer(), 0.4f, tolerance);
}

TEST_F(FilterEvaluation, ADeferredFilterHandsItsLayerValueToTheNextFilter) {
    AddConstant(0.3f).valueOnly = true;
    AddConstant(0.2f);
    // The 0.3 counts twice: the deferred filter still adds it to the layer value, and the carry
    // raises the next filter's value from 0.2 to 0.5.
    EXPECT_NEAR(EvaluateLayer(), 0.8f, tolerance);  // 0.3, then 0.2 + the carry of 0.3
    // The carry is used up by one filter, or it would go on raising those that follow.
    EXPECT_EQ(generator->deferredCarry, 0);

    // Last in its layer, it hands the carry to the first filter of the next.
    UseLayer(Heightmap);
    AddConstant(0.3f).valueOnly = true;
    EvaluateLayer();
    UseLayer(Heightmap);
    AddConstant(0.1f);
    // EvaluateLayer began the layer value at 0 but left the carry alone, so this is 0.1 + 0.3.
    EXPECT_NEAR(EvaluateLayer(), 0.4f, tolerance);
}

TEST_F(FilterEvaluation, ColourLayersAddTheRampsColourAndBlendIntoThePixel) {
    UseLayer(ColourMap).strength = 0.5f;
    TextureCurve& ramp = *layer().colourMapSettings.curves[0];
    // A line from 0 to 0 and from 1 to 1, so the ramp is read at the filter's value itself.
    ramp.weights.curve = AnimationCurve::Linear(0, 0, 1, 1);
    ramp.redCurve = AnimationCurve::Linear(0, 0, 1, 1);
    ramp.greenCurve = AnimationCurve::Linear(0, 1, 1, 0);
    ramp.blueCurve = AnimationCurve::Linear(0, 0.5f, 1, 0.5f);
    AddConstant(0.25f);
    tile().pixelColour = {0.2f, 0.2f, 0.2f};
    // A blend on a colour layer writes into the pixel's colour and leaves layerColour as the first
    // filter made it. For red that is 0.2 x 0.5 + 1 x 0.5 = 0.6.
    AddConstant(1, FilterCombineMode::Blend);

    EvaluateLayer();
    // The ramp at 0.25 x S: (0.25, 0.75, 0.5) x 0.5.
    EXPECT_THAT(tile().layerColour, Pointwise(FloatNear(tolerance), Floats{0.125f, 0.375f, 0.25f}));
    // 0.2 x (1 - K S N) + the ramp at 1, (1, 0, 0.5), x K S N, with K S N = 0.5.
    EXPECT_THAT(tile().pixelColour, Pointwise(FloatNear(tolerance), Floats{0.6f, 0.1f, 0.35f}));
}

/// Entry 0 paints prototype 0 fully and entry 1 paints prototype 2 by the value, at a layer strength of 0.5.
class SplatCombine : public FilterEvaluation {
public:
    SplatCombine() {
        UseLayer(Splat).strength = 0.5f;
        SplatOutputSettings& splat = layer().splatSettings;
        splat.weights.curve = AnimationCurve::Linear(0, 0, 1, 1);
        // The entries are described by parallel lists: prototype, band curve and row of weights at
        // the same index belong together. Each row has four weights, one for each prototype of the
        // tile.
        splat.prototypeIndices = {0, 2};
        splat.bandCurves = {CurveSetting::Line({0, 1}, {1, 1}), CurveSetting::Line({0, 0}, {1, 1})};
        splat.weightRows = {SplatWeightEntry(4), SplatWeightEntry(4)};
    }
    SplatOutputSettings& splat() const { return layer().splatSettings; }
};

TEST_F(SplatCombine, EachEntryPaintsItsPrototypeOrSpreadsByItsWeights) {
    AddConstant(0.4f);
    EvaluateLayer();
    // Entry 0 gives its band of 1 x S = 0.5 to slot 0, and entry 1 its band of 0.4 x S = 0.2 to
    // slot 2.
    EXPECT_THAT(tile().layerSplat, Pointwise(FloatNear(tolerance), Floats{0.5f, 0.0f, 0.2f, 0.0f}));

    // Entry 0 spreads its band of 1 by the weights 1 and 3 of a total of 4.
    tile().layerSplat.Fill(0);
    SplatWeightEntry& row = splat().weightRows[0];
    row.weights = {1, 3, 0, 0};
    row.spread = true;
    // Kept beside the weights and set along with them. The shares are 1 / 4 and 3 / 4 of the band
    // x S of 0.5, that is 0.125 and 0.375.
    row.weightTotal = 4;
    EvaluateLayer();
    EXPECT_THAT(tile().layerSplat, Pointwise(FloatNear(tolerance), Floats{0.125f, 0.375f, 0.2f, 0.0f}));
}

TEST_F(SplatCombine, ASpreadEntryWithoutWeightsAddsNothing) {
    // No weights are given, so there is nothing to share the band out by. Entry 0 then adds 0
    // rather than a NaN, and entry 1 paints as before.
    splat().weightRows[0].spread = true;
    AddConstant(0.4f);
    EvaluateLayer();
    EXPECT_THAT(tile().layerSplat, Pointwise(FloatNear(tolerance), Floats{0.0f, 0.0f, 0.2f, 0.0f}));
}

TEST_F(SplatCombine, AnImagesColourPaintsNoMoreEntriesThanTheLayerHas) {
    LayerFilter& filter = AddFilter(Image);
    filter.image.images = {PlainImage(8, {0.2f, 0.4f, 0.6f, 0.8f})};
    // The channels take the place of the bands. Entry 0's band is flat at 1 and would have given
    // 0.5 in slot 0, but red gives 0.2 x 0.5 = 0.1.
    filter.image.colourOutput = true;
    EvaluateLayer();
    // Red and green, x S, to the two entries' prototypes 0 and 2; blue and alpha have no entry.
    EXPECT_THAT(tile().layerSplat, Pointwise(FloatNear(0.003f), Floats{0.1f, 0.0f, 0.2f, 0.0f}));
}

TEST_F(SplatCombine, BlendScalesTheLayerOrThePixelByWhatItPaints) {
    tile().layerSplat = tile().pixelSplat = {1, 1, 1, 1};
    AddConstant(0.4f, FilterCombineMode::Blend);
    EvaluateLayer();
    // T x (1 - K S N) + share x K S N, with K S N = 0.5.
    EXPECT_THAT(tile().layerSplat, Pointwise(FloatNear(tolerance), Floats{1.0f, 0.5f, 0.7f, 0.5f}));

    // Only layerSplat is set again. The first blend must not have touched pixelSplat, otherwise
    // the 0.5 expected below would come out smaller.
    tile().layerSplat = {1, 1, 1, 1};
    generator->filters[0]->onExisting = 1;
    EvaluateLayer();
    EXPECT_THAT(tile().pixelSplat, Pointwise(FloatNear(tolerance), Floats{0.5f, 0.5f, 0.5f, 0.5f}));
    // With onExisting the scaling falls on pixelSplat, and layerSplat just gets the paint on top:
    // 1 + 0.5 for entry 0 and 1 + 0.2 for entry 1.
    EXPECT_THAT(tile().layerSplat, Pointwise(FloatNear(tolerance), Floats{1.5f, 1.0f, 1.2f, 1.0f}));
}

TEST_F(SplatCombine, BlendingTheCurrentValueFadesOutsideTheMask) {
    tile().layerSplat = {1, 1, 1, 1};
    LayerFilter& filter = AddFilter(CurrentValue, FilterCombineMode::Blend);
    // Makes the factor come from the sub-filter alone, so that it is 0.6.
    filter.subFiltersStartAtZero = true;
    AddSubFilter(filter, Constant).constant = 0.6f;
    EvaluateLayer();
    // N = 0.6, so each weight x (1 - K S (1 - N)) = 1 - 0.5 x 0.4.
    EXPECT_THAT(tile().layerSplat, Pointwise(FloatNear(tolerance), Floats{0.8f, 0.8f, 0.8f, 0.8f}));
}

TEST_F(FilterEvaluation, GrassTakesNeitherBlendNorTheFiltersStrength) {
    UseLayer(Grass);
    layer().grassSettings.weights.curve = AnimationCurve::Linear(0, 0, 1, 1);
    layer().grassSettings.bandCurves[0].curve = AnimationCurve::Linear(0, 0, 1, 1);
    // The strength of 0.1 would leave 0.05 if it counted, but the grass gets the full 0.5.
    AddConstant(0.5f).strength = 0.1f;
    AddConstant(0.9f, FilterCombineMode::Blend);
    EvaluateLayer();
    EXPECT_THAT(tile().pixelGrass, Pointwise(FloatNear(tolerance), Floats{0.5f, 0.0f}));
    EXPECT_THAT(layer().grassSettings.entryValues, ElementsAre(FloatNear(0.9f, tolerance)))
        << "the band is worked out also where blending adds nothing";
}

TEST_F(FilterEvaluation, AFilterThatMaxRefusesStillWeighsItsEntries) {
    UseLayer(Grass);
    layer().grassSettings.weights.curve = AnimationCurve::Linear(0, 0, 1, 1);
    layer().grassSettings.bandCurves[0].curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Higher than the 0.3 below, so that Max refuses the filter. EvaluateFilter is called directly
    // because EvaluateLayer would reset this to 0.
    generator->layerValue = 1;
    generator->filterStrength = 1;
    LayerFilter& filter = AddConstant(0.3f, FilterCombineMode::Max);
    generator->EvaluateFilter(filter, 6, 4);
    EXPECT_EQ(generator->layerValue, 1);
    EXPECT_THAT(tile().pixelGrass, ElementsAre(0, 0));
    // The entry's band is worked out before or apart from the refusal, so entryValues holds 0.3
    // although no grass was added.
    EXPECT_THAT(layer().grassSettings.entryValues, ElementsAre(FloatNear(0.3f, tolerance)));
}

// ---- Sub-filter combine modes

struct SubFilterStep {
    SubFilterCombineMode mode;
    float value, strength;
};
struct SubFilterCombineRow {
    const char* name;
    bool startAtZero;
    std::vector<SubFilterStep> steps;
    float expected;
};

class SubFilterCombine : public FilterEvaluation, public testing::WithParamInterface<SubFilterCombineRow> {};

TEST_P(SubFilterCombine, GivesTheFactor) {
    // At a value and strength of 1, the layer value equals the factor, so both expectations below
    // look at the same number.
    LayerFilter& filter = AddConstant(1);
    filter.subFiltersStartAtZero = GetParam().startAtZero;
    for (const SubFilterStep& step : GetParam().steps) {
        LayerSubFilter& sub = AddSubFilter(filter, Constant);
        sub.combineMode = step.mode;
        sub.constant = step.value;
        sub.strength = step.strength;
    }
    EXPECT_NEAR(EvaluateLayer(), GetParam().expected, tolerance);
    EXPECT_NEAR(generator->subFilterFactor, GetParam().expected, tolerance);
}

using enum SubFilterCombineMode;
// A filter's Max and Min take the weakened value outright. Here they mix by the strength s: s x v
// plus the old factor x (1 - s). Average divides each value by the number of sub-filters. The
// factor is not held to 1, as Add shows with 1 + 0.15.
const SubFilterCombineRow subFilterCombineRows[] = {
    {"MaxOnlyAboveTheFactor", false, {{Max, 0.5f, 1}}, 1},
    {"MaxFromZero", true, {{Max, 0.7f, 0.5f}}, 0.35f},                          // 0.35 + 0 x 0.5
    {"MaxKeepsPartOfTheFactor", true, {{Add, 0.2f, 1}, {Max, 1, 0.5f}}, 0.6f},  // 0.5 + 0.2 x 0.5
    {"Min", false, {{Min, 0.4f, 0.5f}}, 0.7f},                                  // 0.2 + 1 x 0.5
    {"MinOnlyBelowTheFactor", false, {{Min, 2, 0.5f}}, 1},
    {"Average", true, {{Average, 0.4f, 1}, {Average, 0.6f, 1}}, 0.5f},  // 0.4 / 2 + 0.6 / 2
    {"Add", false, {{Add, 0.3f, 0.5f}}, 1.15f},
    {"Subtract", false, {{Subtract, 0.3f, 0.5f}}, 0.85f},
};

INSTANTIATE_TEST_SUITE_P(Modes, SubFilterCombine, testing::ValuesIn(subFilterCombineRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterEvaluation, StartingAtZeroNeedsASubFilter) {
    // Without sub-filters nothing could raise the factor from 0 and the filter would be lost, so
    // the setting is passed over and the factor is 1.
    AddConstant(0.5f).subFiltersStartAtZero = true;
    EXPECT_NEAR(EvaluateLayer(), 0.5f, tolerance);
    EXPECT_EQ(generator->subFilterFactor, 1);
}

TEST_F(FilterEvaluation, ACountLimitShutsTheFilterOffAfterItsPixels) {
    // The default limit lets one pixel through. The second evaluation finds it used up, gives a
    // factor of 0 and counts no further.
    LayerSubFilter& limit = AddSubFilter(AddConstant(0.5f), CountLimit);
    EXPECT_NEAR(EvaluateLayer(), 0.5f, tolerance);  // counted, and its factor of 1 kept
    EXPECT_EQ(limit.passCount, 1);
    EXPECT_EQ(EvaluateLayer(), 0);
    EXPECT_EQ(limit.passCount, 1);
}

// ---- Smoothing

/// The filter has 1 and remembers 0.2 at the last pixel, in column 3, and 0.6 in column 4 of the row before.
class Smoothing : public FilterEvaluation {
public:
    Smoothing() : filter(AddConstant(1)), sub(AddSubFilter(filter, Constant)) {
        filter.keepsOutputs = true;
        filter.lastOutput = {0.2f};
        // The column just before the pixel's 4, so the remembered 0.2 counts as its neighbour's
        // value.
        filter.lastColumn = 3;
        filter.rowOutputs = List<float>(32);
        filter.rowOutputs[4] = 0.6f;
        sub.smoothMode = SubFilterSmoothMode::Linear;
        // For a smoothing sub-filter the constant is the pull: 1 replaces the value by the mean of
        // its neighbours, 0 keeps it.
        sub.constant = 1;
    }
    // Has to be declared before sub. Members are initialised in the order of their declaration,
    // and the constructor needs this one to create the other.
    LayerFilter& filter;
    LayerSubFilter& sub;
};

TEST_F(Smoothing, DrawsTheValueTowardsTheLastPixelAndTheRowBefore) {
    EvaluateLayer();
    EXPECT_NEAR(generator->filterValue, 0.4f, tolerance);  // (0.2 + 0.6) / 2 at a pull of 1
    EXPECT_EQ(filter.lastColumn, 4);
    // What is remembered is the smoothed 0.4 and not the filter's own 1, so the smoothing carries
    // on from pixel to pixel and from row to row.
    EXPECT_NEAR(filter.rowOutputs[4], 0.4f, tolerance);
    EXPECT_NEAR(filter.lastOutput[0], 0.4f, tolerance);
}

TEST_F(Smoothing, APullOfZeroKeepsTheValue) {
    sub.constant = 0;
    EvaluateLayer();
    EXPECT_NEAR(generator->filterValue, 1, tolerance);
}

TEST_F(Smoothing, WithoutARowBeforeOnlyTheLastPixelCounts) {
    // The row before lies one step towards higher z.
    EvaluateLayer(4, 31.5f);                               // the row before, at 32.5, is off the tile
    // The filter's own value of 1 stands in for the missing neighbour.
    EXPECT_NEAR(generator->filterValue, 0.6f, tolerance);  // (0.2 + 1) / 2

    // The evaluation above moved the column on to 4 and remembered 0.6, so both are put back to
    // what the constructor had set.
    filter.lastColumn = 3;
    filter.lastOutput[0] = 0.2f;
    tile().tileIndex = 1;  // no tile has that place, so there is no row before
    EvaluateLayer();
    EXPECT_NEAR(generator->filterValue, 0.6f, tolerance);
}

TEST_F(Smoothing, AColumnBeyondTheKeptOutputsTakesTheLast) {
    // There are 32 kept outputs, so column 100 is held to index 31 and nothing is written past the
    // end of the list.
    EvaluateLayer(100);
    EXPECT_EQ(filter.lastColumn, 31);
    EXPECT_NEAR(filter.rowOutputs[31], generator->filterValue, tolerance);
}

TEST_F(Smoothing, WithoutALastValueTheColumnIsKeptBeforeTheError) {
    sub.smoothMode = SubFilterSmoothMode::None;
    filter.lastOutput.Clear();
    // Fixes the order of the writes. The column and the row's output are stored first and the last
    // value after them, so the filter is left partly updated when the last value has no place to
    // go.
    EXPECT_THROW(EvaluateLayer(), IndexError);
    EXPECT_EQ(filter.lastColumn, 4);
    EXPECT_NEAR(filter.rowOutputs[4], 1, tolerance);
}

// ---- Images

/// A 256 x 256 image whose pixels tell their coordinates.
class ImageSampling : public FilterEvaluation {
public:
    ImageSampling() { image.images = {CoordinateImage(256)}; }
    // Gives the coordinates of the pixel that was really read, as the image tells them through its
    // colours.
    Vector2 Sample(float x, float z) { return PixelOf(generator->SampleImagePixel(image, x, z)); }
    ImageSource image;
};

TEST_F(ImageSampling, MapsTheLocalPositionToAPixel) {
    EXPECT_EQ(Sample(10, 20), Vector2(10, 20));
    EXPECT_EQ(Sample(10.5f, 20.5f), Vector2(10, 20)) << "halves go to the even pixel";
    EXPECT_EQ(Sample(11.5f, 20.5f), Vector2(12, 20));
    // The generator remembers the column it read last, here the 12 from the line above.
    EXPECT_EQ(generator->imagePixelX, 12);

    image.flipX = true;
    // Mirrored about the width of 256: 255 - 10 = 245.
    EXPECT_EQ(Sample(10, 20), Vector2(245, 20));
    image.flipX = false;
    image.metresPerPixel = {2, 4};
    // Taken off after the division by the metres per pixel, so the offset counts in pixels and not
    // in metres.
    image.offsetX = 2;
    image.scaleZ = 0.5f;
    EXPECT_EQ(Sample(10, 20), Vector2(3, 10));  // (10 / 2 - 2) / 1, (20 / 4) / 0.5
}

TEST_F(ImageSampling, AcrossTheGridATileTakesItsShareOfTheImage) {
    image.placement = ProjectionMode::AcrossGrid;
    tile().gridSize = {2, 2};
    tile().gridX = 1;
    // Of two tiles side by side the second begins at half the image's width: 256 x 1 / 2 = 128.
    // The local position is then added to that.
    EXPECT_EQ(Sample(0, 0), Vector2(128, 0));
    EXPECT_EQ(Sample(10, 20), Vector2(138, 20));
}

TEST_F(ImageSampling, OverARectangleTheImageIsMovedAndNotRounded) {
    image.placement = ProjectionMode::AreaRect;
    generator->currentGroup->area->localRect = {2, 3, 100, 100};
    // The rectangle's corner is taken off first: 11.5 - 2 and 20.5 - 3. Rounding halves to even,
    // as the placement above does, would have given 10 and 18.
    EXPECT_EQ(Sample(11.5f, 20.5f), Vector2(9, 17));  // 9.5 and 17.5, truncated
    generator->currentGroup->area->imageOrigin = {1, 1};
    // The image's origin is taken off as well: 8.5 and 16.5, truncated.
    EXPECT_EQ(Sample(11.5f, 20.5f), Vector2(8, 16));
}

TEST_F(ImageSampling, BlackOutsideMakesAllButTheFarEdgesBlack) {
    // With Clamp, the image answers for a place outside it with its edge pixel, so 256 reads
    // column 255 and -1 reads column 0 once blackOutside is off.
    image.images[0]->wrapMode = TextureWrapMode::Clamp;
    image.blackOutside = true;
    EXPECT_EQ(generator->SampleImagePixel(image, -1, 5), Color::black);
    EXPECT_EQ(Sample(256, 5), Vector2(255, 5)) << "one pixel past the edge still reads the image";
    image.blackOutside = false;
    EXPECT_EQ(Sample(-1, 5), Vector2(0, 5));
}

TEST_F(ImageSampling, TintsTheColourButNotAMissingImage) {
    image.tint = {0.5f, 1, 1, 0.5f};
    // The red of 200 is halved to 100 and the green of 100 is kept. The alpha is multiplied too.
    EXPECT_THAT(generator->SampleImagePixel(image, 200, 100), IsNear(Color(100 / 255.0f, 100 / 255.0f, 0, 0.5f)));
    image.images[0] = nullptr;
    // The tint would have halved the alpha as well, so plain black shows that it was not applied.
    EXPECT_EQ(generator->SampleImagePixel(image, 200, 100), Color::black);
}

TEST_F(ImageSampling, TheTileChoosesItsImageByItsPlaceBeforeTheRun) {
    LayerFilter& filter = AddFilter(Image);
    filter.image.images = {CoordinateImage(2), CoordinateImage(2)};
    tile().liveIndex = 3;
    generator->SelectTileImages(0);
    // Place 3 among two images comes to the second one.
    EXPECT_EQ(filter.image.currentImage, 1);

    // Set back to 0, so that a choice made in spite of fixedImage would show as 1.
    filter.image.currentImage = 0;
    filter.image.fixedImage = true;
    generator->SelectTileImages(0);
    EXPECT_EQ(filter.image.currentImage, 0);
}

/// The image is one colour, (0.2, 0.4, 0.6).
class ColourRanges : public FilterEvaluation {
public:
    ColourRanges() { image.images = {PlainImage(8, colour)}; }
    DerivedCurveSetting& AddRange(Color from, Color to) {
        auto& range = *image.colourRamp->colourKeys.Add(MakeShared<DerivedCurveSetting>());
        // A line from 0 to 0 and from 1 to 1, so a matching range gives its weight as the value.
        range.curve = AnimationCurve::Linear(0, 0, 1, 1);
        range.fromColour = from;
        range.toColour = to;
        return range;
    }
    void Evaluate() { generator->EvaluateImageInput(image, 4, 6); }

    const Color colour{0.2f, 0.4f, 0.6f, 1};
    ImageSource image;
};

TEST_F(ColourRanges, WithoutRangesTheRedIsTheValue) {
    Evaluate();
    EXPECT_TRUE(image.hasValue);
    EXPECT_NEAR(image.value, 0.2f, tolerance);
}

TEST_F(ColourRanges, TheLastMatchingRangeGivesTheValue) {
    // The weight is the distance of the colour from the start of the range, summed over the
    // channels, divided by the summed width. Here that is (0.2 + 0.4 + 0.6) / 3 = 0.4, and for the
    // next range (0.1 + 0.1 + 0.2) / 0.8 = 0.5.
    AddRange(Color::black, Color::white);                    // weight 1.2 / 3
    AddRange({0.1f, 0.3f, 0.4f}, {0.3f, 0.5f, 0.8f});        // weight 0.4 / 0.8
    AddRange({0.5f, 0.5f, 0.5f}, {1, 1, 1}).rangeValue = 9;  // no match
    Evaluate();
    EXPECT_TRUE(image.hasValue);
    EXPECT_NEAR(image.value, 0.5f, 0.01f);

    // Now the range from black to white is the later of the two that match, so the result changes
    // from 0.5 to 0.4.
    image.colourRamp->colourKeys.Swap(0, 1);
    Evaluate();
    EXPECT_NEAR(image.value, 0.4f, 0.01f);
}

TEST_F(ColourRanges, InvertedRangesMatchWhatTheyLeaveOut) {
    DerivedCurveSetting& exact = AddRange(Color::white, Color::white);
    // The image's colour is not white, so the exact match fails and its inversion succeeds, giving
    // the range's own value.
    exact.exactMatch = exact.invertMatch = true;
    exact.rangeValue = 0.3f;
    Evaluate();
    EXPECT_TRUE(image.hasValue);
    EXPECT_NEAR(image.value, 0.3f, tolerance);

    exact.exactMatch = false;
    // The range now begins at 0.5 in each channel and the colour's red is 0.2, so the colour is
    // outside and the inverted range matches.
    exact.fromColour = {0.5f, 0.5f, 0.5f};
    Evaluate();
    EXPECT_NEAR(image.value, 1, tolerance);  // 1 - curve(0)

    exact.invertMatch = false;
    // The same range without the inversion finds no match, and the image has no value to give.
    Evaluate();
    EXPECT_FALSE(image.hasValue);
}

TEST_F(ColourRanges, RangesThatFeedEntriesGiveTheEntrysValueAndTheirWeightAsStrength) {
    // One centre for each entry. A range that feeds entry 2 gives the centre 0.9 as the value,
    // whatever its own weight is.
    UseLayer(Splat).splatSettings.weights.centres = {0.1f, 0.5f, 0.9f};
    DerivedCurveSetting& range = AddRange({0.1f, 0.3f, 0.4f}, {0.3f, 0.5f, 0.8f});  // weight 0.4 / 0.8
    range.entryIndex = 2;
    image.keyedOutput = true;
    generator->filterStrength = 1;
    Evaluate();
    EXPECT_TRUE(image.hasValue);
    EXPECT_NEAR(image.value, 0.9f, tolerance);
    EXPECT_NEAR(image.rangeWeight, 0.5f, 0.01f);
    // The range's weight goes into the strength, which began at 1, and not into the value.
    EXPECT_NEAR(generator->filterStrength, 0.5f, 0.01f);

    // Inverted, a colour outside gives the entry's value but no result.
    range.invertMatch = true;
    range.fromColour = {0.5f, 0.5f, 0.5f};
    range.entryIndex = 1;
    generator->filterStrength = 1;
    Evaluate();
    EXPECT_FALSE(image.hasValue);
    EXPECT_NEAR(image.value, 0.5f, tolerance);
    EXPECT_EQ(generator->filterStrength, 1);
}

/// An 8 x 8 black image with red at (0, 4), (1, 4) and (0, 5), sampled at (0, 5) on a splat layer.
class BlockCounting : public ColourRanges {
public:
    BlockCounting() {
        image.images = {PlainImage(8)};
        for (const auto& [x, z] : {std::pair(0, 4), {1, 4}, {0, 5}}) image.images[0]->SetPixel(x, z, Color::red);
        image.blockMode = true;
        UseLayer(Splat).splatSettings.prototypeIndices = {3, 1};
        // Both ends of the range are red, so just the red pixels match it, each counting 0.4.
        AddRange(Color::red, Color::red).rangeValue = 0.4f;
    }
    // Hides the method of ColourRanges in order to sample at the image's left edge.
    void Evaluate() { generator->EvaluateImageInput(image, 0, 5); }
};

TEST_F(BlockCounting, ShrinksTheBlockAtTheLeftEdgeAndAddsEachMatchsShare) {
    Evaluate();
    EXPECT_EQ(generator->imagePixelX, 0);
    EXPECT_EQ(generator->imagePixelZ, 4);
    // The block has shrunk to the 2 x 2 pixels from (0, 4), in which (1, 5) alone is black. That
    // makes 1 + 3 x 0.4 / 4 = 1.3.
    EXPECT_NEAR(image.value, 1.3f, tolerance);  // the red of the sample + 3 of 4 pixels x 0.4
}

TEST_F(BlockCounting, ABlockWiderThanTheImageFailsInTheEngine) {
    // 9 pixels round column 4 of 8: the right edge moves the block to column -2.
    image.blockRadius = 4;
    EXPECT_THROW(generator->EvaluateImageInput(image, 4, 5), ArgumentError);
    // The block's position is stored before the read that throws, so it can still be seen here.
    EXPECT_EQ(generator->imagePixelX, -2);
}

TEST_F(BlockCounting, RangesThatFeedEntriesCountForTheEntrysPrototype) {
    image.keyedOutput = true;
    image.colourRamp->colourKeys[0]->entryIndex = 1;
    // Filled with ones to show that the count starts from 0 and does not add to what was there.
    tile().filterSplat = {1, 1, 1, 1};
    Evaluate();
    // Entry 1 stands for prototype 1, the second of {3, 1}. It gets the share of matching pixels,
    // 3 / 4, and the range's value of 0.4 plays no part.
    EXPECT_THAT(tile().filterSplat, Pointwise(FloatNear(tolerance), Floats{0.0f, 0.75f, 0.0f, 0.0f}));

    // The splat layer then paints what was counted, x S.
    AddFilter(Image).image = image;
    // The image is looked up at the local position, so passing (0, 5) to EvaluateLayer would not
    // be enough.
    generator->pixelLocalPosition = {0, 5};
    EvaluateLayer(0, 5);
    EXPECT_THAT(tile().layerSplat, Pointwise(FloatNear(tolerance), Floats{0.0f, 0.75f, 0.0f, 0.0f}));
}

// ---- The preview

TEST_F(FilterEvaluation, ThePreviewDrawsTheAreaFromItsCorner) {
    // 128 columns over 128 m make one metre each, and 128 rows over 64 m make half a metre each.
    tile().area->areaRect = {10, 20, 128, 64};
    const Ref<Texture2D> preview = New<Texture2D>(128, 128);
    // Added to the generator but to no layer. The empty list expected below thus shows that the
    // preview leaves the filter in no layer either, and that the layer current before it is
    // current again.
    LayerFilter& sine = *generator->filters.Add(MakeShared<LayerFilter>());
    sine.source = FilterSource::Function;
    sine.curves.Clear();
    sine.previewTexture = preview;
    generator->RenderFilterPreview(sine);
    EXPECT_EQ(layer().kind, Heightmap);
    EXPECT_TRUE(layer().filters.indices().empty());
    // Column 0 is x = 10 and column 127 is x = 137; each row is half a metre.
    EXPECT_NEAR(preview->GetPixel(0, 0).r, Mathf::Sin(0.5f), 0.003f);
    EXPECT_NEAR(preview->GetPixel(127, 127).r, Mathf::Sin(6.85f), 0.003f);
}

TEST_F(FilterEvaluation, ThePreviewAveragesOverOneFilter) {
    const Ref<Texture2D> preview = New<Texture2D>(128, 128);
    tile().area->areaRect = {0, 0, 128, 128};
    LayerFilter& average = *generator->filters.Add(MakeShared<LayerFilter>());
    average.inputKind = Constant;
    average.constantValue = 0.6f;
    // Average divides by the number of filters. A count of one gives 0.6, and a count of two would
    // give 0.3.
    average.combineMode = FilterCombineMode::Average;
    average.curves.Clear();
    average.previewTexture = preview;
    generator->RenderFilterPreview(average);
    EXPECT_THAT(preview->GetPixel(5, 7), IsNear(Color(0.6f, 0.6f, 0.6f, 1), 0.003f));
}

/// A tree entry's filters are evaluated on their layer, which may have no filters of its own: an average over no
/// filters would make the value infinite (or NaN for a value of 0), so it is an average over one.
TEST_F(FilterEvaluation, AnAverageOnALayerWithoutFiltersOfItsOwnIsOverOne) {
    UseLayer(Trees);
    LayerFilter& entryFilter = *generator->filters.Add(MakeShared<LayerFilter>());
    entryFilter.inputKind = Constant;
    entryFilter.combineMode = FilterCombineMode::Average;
    entryFilter.curves.Clear();
    for (const float value : {0.4f, 0.0f}) {
        entryFilter.constantValue = value;
        // Each round starts from 0, because the filter adds to the layer value and the first round
        // would show in the second.
        generator->layerValue = 0;
        generator->EvaluateFilter(entryFilter, 6, 4);
        EXPECT_EQ(generator->layerValue, value);
    }
}

/// A sixth of a metre is below the spacing of floats a thousand kilometres out, so a sum of steps would never
/// leave the first column there; the samples are counted instead.
TEST_F(FilterEvaluation, ThePreviewOfASmallAreaFarOutIsDrawnWhole) {
    const Ref<Texture2D> preview = New<Texture2D>(128, 128);
    // One metre over 128 columns is a step of 1 / 128 m, while floats near 1,000,000 are 1 / 16 m
    // apart. Adding one step to the start would round back to the start.
    tile().area->areaRect = {1e6f, 0, 1, 1};
    LayerFilter& constant = *generator->filters.Add(MakeShared<LayerFilter>());
    constant.inputKind = Constant;
    constant.constantValue = 0.6f;
    constant.curves.Clear();
    constant.previewTexture = preview;
    generator->RenderFilterPreview(constant);
    // The last column of the last row has its colour only if both directions were drawn to their
    // end.
    EXPECT_THAT(preview->GetPixel(127, 127), IsNear(Color(0.6f, 0.6f, 0.6f, 1), 0.003f));
}

}  // namespace
}  // namespace orvenfold
