/*
 * Exercises the terrain generator's records directly, mostly without running a generator: entry
 * lists, blended bands, curves, colour ramps, weighted rows, file names, image fitting, copying
 * and spacing. Many tests share one pattern: set plain fields, call the method that rebuilds the
 * derived curves or labels, then sample the result at points worked out by hand. The fixture
 * supplies the sampling, comparing and picking helpers for this. The last tests go the other way
 * and load generators from scene text, to check what is filled in for fields the text leaves out
 * and what a clone shares with its original.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/data_copy_holder.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

class StackRecords : public EngineTest {
protected:
    // The values come back in the order of the times given, so they can be compared place by place
    // with AreNear.
    static std::vector<float> Sample(const AnimationCurve& curve, std::initializer_list<float> times) {
        std::vector<float> values;
        for (const float time : times) values.push_back(curve.Evaluate(time));
        return values;
    }
    // Pointwise also requires equal lengths, so a sample too many or too few fails even when the
    // shared values agree within 0.0001.
    static auto AreNear(std::vector<float> values) { return Pointwise(FloatNear(1e-4f), values); }

    // Appends by inserting at the current row count, which keeps the rows in the order of the
    // arguments; the curve and centres are read afterwards without a separate rebuild.
    static ColourCurveRange Rows(std::initializer_list<float> weights) {
        ColourCurveRange rows;
        for (const float weight : weights) rows.insertRow(rows.weights.size(), weight);
        return rows;
    }
    // Turns a value from 0 to 1 into a row index. The curve yields a fraction of enabledCount:
    // with a count of 3, a curve value of 0.5 gives 1.5 and so row 1.
    static int Pick(const WeightedRows& rows, float value) {
        return Mathf::FloorToInt(rows.curve.Evaluate(value) * rows.enabledCount);
    }

    // Needs at least three vertices, because vertex 1 is written and the single triangle uses 0, 1
    // and 2. The other vertices stay at the origin, so the bounds measure exactly (1, 2, 3)
    // whatever the count.
    Ref<GameObject> MakeMeshObject(int vertexCount) {
        const auto mesh = New<Mesh>();
        List<Vector3> vertices(vertexCount);
        vertices[1] = {1, 2, 3};
        mesh->SetVertices(vertices);
        mesh->SetTriangles({0, 1, 2});
        Ref<GameObject> object = MakeObject();
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        return object;
    }
};

TEST_F(StackRecords, EntriesKeepListingTheirLayers) {
    LayerGroup group(3, 0);
    EXPECT_EQ(group.layers[0]->kind, LayerOutputKind::Splat);
    EXPECT_EQ(group.layers[1]->kind, LayerOutputKind::ColourMap);

    LayerEntryList& list = group.entries;
    // Inserting or removing a layer renumbers the references in both entries. Starting from 0, 1,
    // 2 in entry 0, layer 3 goes to entry 1; inserting a new layer 0 gives 0, 1, 2, 3 and 4;
    // removing layer 2 closes the gap to 0, 1, 2 and 3.
    list.insertEntry(1);
    list.insertLayerReference(3, 0, 1);
    list.insertLayerReference(0, 0, 0);
    list.removeLayerReference(2, 2, 0);
    EXPECT_THAT(list.entries[0]->layerIndices, ElementsAre(0, 1, 2));
    EXPECT_THAT(list.entries[1]->layerIndices, ElementsAre(3));

    // The result is left in foundEntry and foundPosition rather than returned. A missing layer
    // sets both to -1, overwriting the earlier hit.
    list.findLayer(2);
    EXPECT_EQ(std::pair(list.foundEntry, list.foundPosition), std::pair(0, 2));
    list.findLayer(9);
    EXPECT_EQ(std::pair(list.foundEntry, list.foundPosition), std::pair(-1, -1));

    // The last entry cannot be removed: two removals from two entries leave one, and the selection
    // falls back from 1 to 0.
    list.selectedEntry = 1;
    list.removeEntry(1);
    list.removeEntry(0);
    EXPECT_EQ(list.entries.size(), 1);
    EXPECT_EQ(list.selectedEntry, 0);

    group.setEnabledByKind(0, true, false, false, /*splat=*/true, false, false, false);
    EXPECT_FALSE(group.layers[0]->enabled);
    EXPECT_TRUE(group.layers[1]->enabled);

    // The swap also changes colours. The former layer 0 arrives at place 1 with one added to each
    // channel, alpha included: 0.2, 0.4, 0.6, 1 becomes 1.2, 1.4, 1.6, 2.
    group.layers[0]->colour = {0.2f, 0.4f, 0.6f, 1};
    group.swapLayers(0, 1);
    EXPECT_THAT(group.layers[0]->colour, IsNear(Color(1.5f, 1.5f, 1.5f, 1)));
    EXPECT_THAT(group.layers[1]->colour, IsNear(Color(1.2f, 1.4f, 1.6f, 2)));
}

TEST_F(StackRecords, BandsBlendAtTheirBorders) {
    SplatOutputSettings splat;
    const auto band = [&](int i, std::initializer_list<float> times) {
        return Sample(splat.bandCurves[i].curve, times);
    };
    // Three bands put the borders at 1/3 and 2/3. Each blend here reaches 1/12 to either side, so
    // the first runs from 1/4 to 5/12: band 0 is at 0.5 on the border, and band 1 at 0.3 is (0.3 -
    // 0.25) / (1/6) = 0.3.
    EXPECT_THAT(band(0, {0, 0.25f, 1 / 3.0f, 5 / 12.0f, 1}), AreNear({1, 1, 0.5f, 0, 0}));
    EXPECT_THAT(band(1, {0.25f, 0.3f, 5 / 12.0f, 7 / 12.0f, 0.75f}), AreNear({0, 0.3f, 1, 1, 0}));
    EXPECT_THAT(band(2, {7 / 12.0f, 2 / 3.0f, 0.75f, 1}), AreNear({0, 0.5f, 1, 1}));

    splat.widthMode = BandWidthMode::PerEntry;
    // A band's own width rules the border below it. Width 1 lets band 1 rise over 1/6 to either
    // side of 1/3, and width 0 for band 2 makes a hard step at 2/3, between the samples 0.66 and
    // 0.67.
    splat.bandWidths = {0.5f, 1, 0};
    splat.rebuildBandCurves();
    EXPECT_THAT(band(1, {1 / 6.0f, 1 / 3.0f, 0.5f, 0.66f, 0.67f}), AreNear({0, 0.5f, 1, 1, 0}));

    // Disabled bands give up their share: with only band 2 enabled it is 1 over the whole range,
    // including the part that belonged to the others.
    splat.weights.enabled = {false, false, true};
    splat.rebuildBandCurves();
    EXPECT_THAT(band(0, {0, 1}), AreNear({0, 0}));
    EXPECT_THAT(band(2, {0, 1}), AreNear({1, 1}));
}

TEST_F(StackRecords, BandsAddUpToOneWhateverTheirNumberAndWidth) {
    GrassOutputSettings grass;
    for (int count = 2; count <= 12; ++count) {
        // The entries accumulate from pass to pass, which is what makes count the number of bands
        // in the failure message.
        grass.insertEntry(0);
        for (const float width : {0.0f, 0.3f, 1.0f}) {
            grass.bandWidths[0] = width;
            grass.rebuildBandCurves();
            // The odd start keeps the samples off the borders between bands. At width 0 a border
            // is a step, and a sample right on it would depend on which side each curve takes.
            for (float value = 0.0037f; value < 1; value += 0.01f) {
                float sum = 0;
                for (const CurveSetting& band : grass.bandCurves) sum += band.curve.Evaluate(value);
                ASSERT_NEAR(sum, 1, 1e-3f) << count << " bands of width " << width << " at " << value;
            }
        }
    }
}

TEST_F(StackRecords, BlendedEntriesMoveWithTheirRows) {
    SplatOutputSettings splat;
    splat.weights.weights = {10, 20, 30};
    splat.entryNames = {"a", "b", "c"};
    // Place 5 does not exist, so the first swap does nothing. The second moves prototype indices
    // and weights but not names: removing place 1 then leaves weights 30, 10 beside names a, c.
    splat.swapEntries(0, 5);
    splat.swapEntries(0, 2);
    splat.removeEntry(1);
    splat.resizeWeightRows(4);
    EXPECT_THAT(splat.prototypeIndices, ElementsAre(2, 0));
    EXPECT_THAT(splat.weights.weights, ElementsAre(30, 10));
    EXPECT_THAT(splat.entryNames, ElementsAre("a", "c"));
    EXPECT_EQ(splat.weightRows[1].weights.size(), 4);
    // Two calls with the same argument give opposite results, first true and then false, so the
    // method alternates between calls and the argument is not the value written.
    for (const bool expected : {true, false}) {
        splat.applyRowFlagToAll(false);
        EXPECT_EQ(splat.weightRows[1].rowFlag, expected);
    }

    ColourMapOutputSettings colours;
    // The argument is not a target count: one call with 3 leaves two curves' names, and the curve
    // at place 1 carries the index 2.
    colours.stepCurveCount(3);
    EXPECT_EQ(colours.curveNames.size(), 2);
    EXPECT_EQ(colours.curves[1]->curveIndex, 2);
}

TEST_F(StackRecords, CurvesAreEditedAndStraightened) {
    CurveSetting setting;
    setting.setRemapMode();
    setting.save();
    setting.invert();
    EXPECT_THAT(Sample(setting.curve, {0, 0.25f, 1}), AreNear({1, 0.75f, 0}));
    // The second key at 0.5 replaces the first. Straightened, the curve runs from 1 through 0.3 to
    // 0, so 0.1 gives 1 - 0.7 * 0.2 = 0.86 and 0.9 gives 0.3 * 0.2 = 0.06. Restoring then returns
    // to the ramp saved before the inversion.
    setting.setKey(0.5f, 0.9f);
    setting.setKey(0.5f, 0.3f);
    setting.makeCurveLinear();
    EXPECT_THAT(Sample(setting.curve, {0.1f, 0.5f, 0.9f}), AreNear({0.86f, 0.3f, 0.06f}));
    setting.restoreSaved();
    EXPECT_THAT(Sample(setting.curve, {0.25f}), AreNear({0.25f}));

    // Two keys at the same time must both survive, since together they form the jump; losing one
    // would turn the step into a slope.
    const AnimationCurve step = LinearCurveBuilder::makeLinear({{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}});
    EXPECT_EQ(step.length(), 4);
    EXPECT_THAT(Sample(step, {0.499f, 0.501f}), AreNear({0, 1}));
}

TEST_F(StackRecords, ARampTakesTheNewColoursOfATextureRowByRow) {
    const auto texture = New<Texture2D>(3, 2);
    // Read row by row with repeats skipped, the pixels give red, green, blue, and white is left
    // out because the limit of 3 is reached. Column by column, blue would come second, and the
    // blue curve would peak at 0.5 instead of 1.
    texture->SetPixels({Color::red, Color::red, Color::green, Color::blue, Color::green, Color::white});
    TextureCurve ramp;
    ramp.maxTextureColours = 3;
    ramp.addColoursFromTexture(texture);
    ramp.rebuildChannelCurves();
    ASSERT_EQ(ramp.colourKeys.size(), 3);
    EXPECT_TRUE(ramp.colourKeys[2]->exactMatch);
    EXPECT_THAT(Sample(ramp.redCurve, {0, 0.125f, 0.5f, 1}), AreNear({1, 0.75f, 0, 0}));
    EXPECT_THAT(Sample(ramp.blueCurve, {0.5f, 0.75f, 1}), AreNear({0, 0.5f, 1}));
}

TEST_F(StackRecords, SplittingAKeyOpensTheGapsRoundIt) {
    constexpr float d = 1 / 255.0f;
    TextureCurve ramp(1, 0);
    ramp.colourKeys[0]->fromColour = {0.4f, 0.4f, 0.4f};
    ramp.colourKeys[0]->toColour = {0.6f, 0.6f, 0.6f};
    // The split key is switched off but kept, and two new keys cover what lies outside its range
    // 0.4 to 0.6: black up to one 1/255 step below, and one step above up to white. The step keeps
    // the new ranges from touching the old one. The shifted ends have alpha 2, so the sum is not
    // clamped.
    ramp.splitColourKey(0);
    EXPECT_THAT(ramp.weights.enabled, ElementsAre(false, true, true));
    EXPECT_EQ(ramp.colourKeys[1]->fromColour, Color::black);
    EXPECT_THAT(ramp.colourKeys[1]->toColour, IsNear(Color(0.4f - d, 0.4f - d, 0.4f - d, 2)));
    EXPECT_THAT(ramp.colourKeys[2]->fromColour, IsNear(Color(0.6f + d, 0.6f + d, 0.6f + d, 2)));
    EXPECT_EQ(ramp.colourKeys[2]->toColour, Color::white);
}

TEST_F(StackRecords, RowsArePickedInProportionToTheirWeights) {
    struct Case {
        ColourCurveRange rows;
        std::vector<int> picks;
    };
    // Weights 50, 50, 100 put the borders at 0.25 and 0.5, so 0.3 falls in row 1. When the weights
    // sum to zero the rows share equally, and 0.3 is still below 1/3. A row of weight zero beside
    // others is never picked in these cases, and its neighbours keep their own indices.
    for (const auto& [rows, picks] : {Case{Rows({50, 50, 100}), {0, 1, 2, 2}}, Case{Rows({0, 0, 0}), {0, 0, 1, 2}},
                                      Case{Rows({0, 50, 50}), {1, 1, 2, 2}}, Case{Rows({50, 0, 50}), {0, 0, 2, 2}}}) {
        EXPECT_EQ(std::vector({Pick(rows, 0.1f), Pick(rows, 0.3f), Pick(rows, 0.6f), Pick(rows, 0.9f)}), picks);
    }

    ColourCurveRange rows = Rows({50, 50, 100});
    // A centre is the middle of a row's share: the shares 0 to 0.25, 0.25 to 0.5 and 0.5 to 1 give
    // 0.125, 0.375 and 0.75.
    EXPECT_THAT(rows.centres, AreNear({0.125f, 0.375f, 0.75f}));
    // Inverting rows that are all enabled switches all of them off, and the curve is reduced to a
    // single key.
    rows.setAllEnabled(/*invert=*/true);
    EXPECT_EQ(rows.curve.length(), 1);

    WeightedShareList shares;
    // Inserting at the front reverses the order to 60, 30, 10; the swap restores 10, 30, 60 and
    // the removal leaves 10 and 30. Of their total of 40, row 0 takes 0 to 0.25 and row 1 the
    // rest, hence the centres.
    for (const float weight : {10, 30, 60}) shares.insertRow(0, weight);
    shares.swapRows(0, 2);
    shares.removeRow(2);
    EXPECT_THAT(shares.centres, AreNear({0.125f, 0.625f}));
}

TEST_F(StackRecords, RangesGiveWayToTheOneThatWasSet) {
    ColourCurveRange rows = Rows({1, 1, 1, 1, 1});
    rows.rangeMode = true;
    rows.enabled[3] = false;
    // With row 3 off, the four enabled rows take 25 each, so row 4 gets 75 to 100.
    rows.resetAll();
    EXPECT_EQ(rows.ranges[4], Vector2(75, 100));

    rows.ranges[2] = {20, 90};
    // The index names the range that wins. Row 1 stood at 25 to 50 and is pushed below 20, keeping
    // a width of 0.5; row 0 gives way to 19.5, and row 4 now starts at 90. Row 3 is disabled, so
    // its range is not checked.
    rows.update(2);
    EXPECT_THAT(rows.ranges,
                ElementsAre(Vector2(0, 19.5f), Vector2(19.5f, 20), Vector2(20, 90), testing::_, Vector2(90, 100)));
    EXPECT_EQ(Pick(rows, 0.85f), 2);

    rows.ranges[2] = {20, 100};
    rows.update(2);
    EXPECT_FLOAT_EQ(rows.curve[3].time, 0.99f) << "the last row keeps a sliver";
}

TEST_F(StackRecords, AreasSnapToTheEvenStep) {
    GenerationArea area;
    area.pixelStep = {10, 10};
    // Edges snap separately, and a half goes to the even multiple. The first rectangle spans 3 to
    // 23 and 14 to 34, giving 0 to 20 and 10 to 30. In the second, 25 is 2.5 steps and goes to 20,
    // while 35 is 3.5 steps and goes to 40.
    EXPECT_EQ(area.snapRect({3, 14, 20, 20}), Rect::MinMaxRect(0, 10, 20, 30));
    EXPECT_EQ(area.snapRect(Rect::MinMaxRect(25, 25, 35, 35)), Rect::MinMaxRect(20, 20, 40, 40));
}

TEST_F(StackRecords, FileNamesCarryTheirNumbers) {
    TileFileName name{.templateText = "_%x-%y-%z", .digitCount = 3, .x = 1, .y = 12, .z = 7};
    // Without a path there is nothing to split, and the call reports it by returning false.
    EXPECT_FALSE(name.splitPath());
    name.fullPath = "maps/isle_001-012-007.r16";
    EXPECT_TRUE(name.splitPath());
    // The arguments are offsets to x, y and z: 1 - 2, 12 + 0 and 7 + 1. The minus sign comes in
    // addition to the three padded digits, giving -001.
    EXPECT_EQ(name.filePathFor(-2, 0, 1), "maps/isle_-001-012-008.r16");

    // The extension occurs twice on purpose: the copy inside the name is taken out along with the
    // number part, leaving just isle.
    name.fullPath = "isle.r16_001-012-007.r16";
    TerrainGenerator::UpdatePatternNames(name);
    EXPECT_EQ(name.baseName, "isle");
}

// A file name is read as the class library reads one: a leading dot starts the extension and a final dot ends none.
TEST_F(StackRecords, PatternNamesSplitTheFileNameAsTheLibraryDoes) {
    struct Case {
        std::string fullPath, templateText;
        int digitCount;
        std::string baseName, extension;
    };
    for (const Case& c : {
             Case{"maps/isle_07.raw", "_%z", 2, "isle", ".raw"},
             Case{"maps/.raw", "_%z", 2, "", ".raw"},
             Case{"maps/name.", "_%z", 2, "name", ""},
             Case{"isle7", "%z", 0, "isle", ""},
         }) {
        SCOPED_TRACE(c.fullPath);
        // With z at 7 and two digits the number part is _07; with zero digits it is a plain 7
        // without padding. The two middle cases do not contain the part, and their names are still
        // split.
        TileFileName name{.fullPath = c.fullPath, .templateText = c.templateText, .digitCount = c.digitCount, .z = 7};
        TerrainGenerator::UpdatePatternNames(name);
        EXPECT_EQ(std::pair(name.baseName, name.extension), std::pair(c.baseName, c.extension));
    }

    // An empty number part cannot be taken out, nor a negative count of digits made; the names stay as they were.
    TileFileName empty{.fullPath = "isle_7.raw", .templateText = ""};
    TileFileName negative{.fullPath = "isle_7.raw", .digitCount = -1};
    // The base name is the telling half of this check, because .raw is also the extension in the
    // path. Reading Tile back shows that the error came before any name was written.
    for (TileFileName* name : {&empty, &negative}) {
        EXPECT_THROW(TerrainGenerator::UpdatePatternNames(*name), ArgumentError);
        EXPECT_EQ(std::pair(name->baseName, name->extension), std::pair(std::string("Tile"), std::string(".raw")));
    }
}

TEST_F(StackRecords, ATileDropsItsEntriesWithoutASource) {
    TerrainTile tile;
    for (int i = 0; i < 4; ++i) tile.insertDetailEntry(0);
    // Either a prototype or a texture counts as a source, so entries 0 and 3 stay and the two
    // between them go.
    tile.detailEntries[0]->prototype = MakeObject();
    tile.detailEntries[3]->prototypeTexture = New<Texture2D>();
    tile.removeDetailEntriesWithoutSource();
    EXPECT_EQ(tile.detailEntries.size(), 2);
    EXPECT_NO_THROW(tile.removeSplatEntry(0));
}

TEST_F(StackRecords, PicturesAreStretchedOverWhatTheyCover) {
    const auto tile = MakeShared<TerrainTile>();
    tile->gridSize = {2, 3};
    ImageSource source;
    source.images = {New<Texture2D>(11, 21)};
    source.computeMetresPerPixel(0, tile, {});
    EXPECT_EQ(source.metresPerPixel, Vector2::one) << "the tile has no terrain";

    tile->terrain = Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
    tile->terrain->terrainData->SetSize({100, 1, 400});
    // The list is const but the records it points to are not, which is why they can still be
    // filled in.
    const List files{MakeShared<TileFileLink>()};
    files[0]->width = 11;
    files[0]->height = 21;
    files[0]->usable = true;
    // The divisor is the pixel count less one, 10 by 20 for 11 by 21 pixels. One tile gives 100 /
    // 10 and 400 / 20; the 2 by 3 grid gives 200 / 10 and 1200 / 20; the rectangle, 50 by 60,
    // gives 5 and 3.
    for (const auto& [mode, expected] : {std::pair{ProjectionMode::PerTile, Vector2(10, 20)},
                                         {ProjectionMode::AcrossGrid, {20, 60}},
                                         {ProjectionMode::AreaRect, {5, 3}}}) {
        ImageProjection raw;
        raw.fileIndices = {0};
        raw.mode = source.placement = mode;
        raw.computeMetresPerPixel(0, tile, files, {7, 7, 50, 60});
        source.computeMetresPerPixel(0, tile, {7, 7, 50, 60});
        EXPECT_EQ(raw.metresPerPixel, expected);
        EXPECT_EQ(source.metresPerPixel, expected);
    }
}

// A fit needs a tile, even to a given area, and a file whose record is `usable`; a place past the slots fits nothing.
TEST_F(StackRecords, RawFilesFitOnlyWithATileAndAUsableFile) {
    const auto tile = MakeShared<TerrainTile>();
    tile->terrain = Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
    tile->terrain->terrainData->SetSize({100, 1, 400});
    const List files{MakeShared<TileFileLink>()};
    files[0]->width = 11;
    files[0]->height = 21;
    // The grid size is left as constructed here, so AcrossGrid gives the same result as PerTile.
    for (const auto& [mode, fitted] : {std::pair{ProjectionMode::PerTile, Vector2(10, 20)},
                                       {ProjectionMode::AcrossGrid, {10, 20}},
                                       {ProjectionMode::AreaRect, {5, 3}}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ImageProjection raw;
        raw.fileIndices = {0};
        raw.mode = mode;
        // Must be reset, as the previous pass left it true. The refusals run before the successful
        // fit, so no fitted value can be present in raw when they are checked.
        files[0]->usable = false;
        raw.computeMetresPerPixel(0, tile, files, {7, 7, 50, 60});
        EXPECT_EQ(raw.metresPerPixel, Vector2::one) << "the file is not usable";

        files[0]->usable = true;
        EXPECT_NO_THROW(raw.computeMetresPerPixel(0, nullptr, files, {7, 7, 50, 60}));
        EXPECT_EQ(raw.metresPerPixel, Vector2::one) << "there is no tile";
        raw.computeMetresPerPixel(1, tile, files, {7, 7, 50, 60});
        EXPECT_EQ(raw.metresPerPixel, Vector2::one) << "there is no second slot";
        raw.computeMetresPerPixel(0, tile, files, {7, 7, 50, 60});
        EXPECT_EQ(raw.metresPerPixel, fitted);
    }
}

TEST_F(StackRecords, AReferenceListCountsItsIndicesOnceRefreshed) {
    FilterReferenceList filters;
    SubFilterReferenceList subFilters;
    EXPECT_EQ(filters.label, oneFilterLabel);
    EXPECT_EQ(subFilters.label, oneSubFilterLabel);
    // Zero takes the singular form like one, and the plural starts at two. Only the length counts:
    // three equal indices still give 3.
    for (const auto& [indices, filterLabel, subFilterLabel] :
         {std::tuple<List<int>, std::string_view, std::string_view>{{}, "Filter (0)", "Sub-filter (0)"},
          {{3}, "Filter (1)", "Sub-filter (1)"},
          {{3, 0}, "Filters (2)", "Sub-filters (2)"},
          {{1, 1, 1}, "Filters (3)", "Sub-filters (3)"}}) {
        filters.filterIndices = subFilters.subFilterIndices = indices;
        filters.refreshLabel();
        subFilters.refreshLabel();
        EXPECT_EQ(filters.label, filterLabel);
        EXPECT_EQ(subFilters.label, subFilterLabel);
    }
}

TEST_F(StackRecords, SettingsAreCopiedToTheEnabledEntries) {
    const auto generator = Make<TerrainGenerator>();
    TreeOutputSettings trees;
    ObjectOutputSettings objects;
    for (int i = 0; i < 3; ++i) {
        trees.insertEntry(i, *generator, false);
        TerrainGenerator::InsertObjectEntry(objects, i);
    }
    // Entry 2 is the control: copies made with the last argument false must skip it, so it keeps
    // castHeight 20 and scaleMax 1.
    trees.weights.enabled[2] = objects.weights.enabled[2] = false;

    PrefabBoundsEntry& tree = *trees.treeEntries[1];
    tree.castHeight = 7;
    // The tree method takes the entry before its index, the object methods the index before the
    // entry.
    trees.copyPlacementSettings(tree, 1, false);
    EXPECT_EQ(trees.treeEntries[0]->castHeight, 7);
    EXPECT_EQ(trees.treeEntries[2]->castHeight, 20);
    EXPECT_EQ(tree.displayColour, Color(1.5f, 1.5f, 1.5f, 1));

    PlacedPrefabEntry& object = *objects.objectEntries[1];
    object.scaleMax = {2, 2, 2};
    object.rotationMap.source.colourRamp->insertColourKey(0, 0);
    objects.copyTransformSettings(1, object, false);
    // Asking for all entries reaches the disabled one too. The source ramp is cleared afterwards,
    // so the one key left in entry 2 proves that the ramp was copied and not shared.
    objects.copyMaskSettings(1, object, /*all=*/true);
    object.rotationMap.source.colourRamp->clearColourKeys();
    EXPECT_EQ(objects.objectEntries[0]->scaleMax.x, 2);
    EXPECT_EQ(objects.objectEntries[2]->scaleMax.x, 1);
    EXPECT_EQ(objects.objectEntries[2]->rotationMap.source.colourRamp->colourKeys.size(), 1);
    EXPECT_THROW(objects.copyPlacementOptions(1, object, false), NullReferenceError);
}

TEST_F(StackRecords, EntriesMeasureTheirMeshes) {
    PrefabBoundsEntry tree;
    tree.readMeshInfo(MakeMeshObject(1000));
    // An object without a mesh leaves the earlier measurements in place, in contrast to the placed
    // entry below, whose maxPerMesh drops to 0 once its prefab is destroyed.
    tree.readMeshInfo(MakeObject());
    EXPECT_EQ(tree.maxPerMesh, 64);
    EXPECT_EQ(tree.boundsSize, Vector3(1, 2, 3));

    PlacedPrefabEntry object;
    object.prefab = MakeMeshObject(24);
    object.updateMeshStatistics();
    EXPECT_EQ(std::pair(object.maxPerMesh, object.triangleIndexCount), std::pair(2625, 3));
    DestroyImmediate(object.prefab);
    object.updateMeshStatistics();
    EXPECT_EQ(object.maxPerMesh, 0);
}

TEST_F(StackRecords, OnlyEnabledMaterialVariantsArePicked) {
    const auto renderer = MakeObject()->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(New<Material>());
    MaterialVariantList variants;
    // The list has to be emptied first to show that picking from no variants throws an IndexError.
    variants.clearVariants();
    EXPECT_THROW(variants.applyRandomMaterial(renderer->gameObject()), IndexError);
    for (int i = 0; i < 3; ++i) {
        variants.insertVariant(i);
        variants.materials[i] = New<Material>();
    }
    variants.weights.weights = {25, 50, 75};
    variants.weights.enabled[1] = false;
    // Weights and switches were set directly, so the rows must be rebuilt before picking. Without
    // variant 1 the shares are 25 and 75 of 100, hence about 250 of 1000 draws for variant 0; the
    // margin of 60 is over four standard deviations.
    variants.weights.rebuildFromWeights();

    int counts[3] = {};
    for (int i = 0; i < 1000; ++i) {
        const int picked = variants.applyRandomMaterial(renderer->gameObject());
        ASSERT_EQ(renderer->sharedMaterial(), variants.materials[picked]);
        ++counts[picked];
    }
    EXPECT_NEAR(counts[0], 250, 60);
    EXPECT_EQ(counts[1], 0);

    variants.weights.enabled.Fill(false);
    // A copy of the shared generator, taken before the call and advanced by one draw. If the next
    // shared value matches it, the call consumed exactly one draw even with no variant enabled, so
    // later random results do not shift with the switches.
    RandomGenerator expected = Random::generator();
    expected.value();
    EXPECT_EQ(variants.applyRandomMaterial(renderer->gameObject()), 0);
    EXPECT_EQ(Random::value(), expected.value()) << "it still takes its draw";
}

TEST_F(StackRecords, TheSpacingIndexAnswersAsAFullSearchWould) {
    // The radii run from zero, which never refuses anything, to infinity, which leaves the
    // decision to the other record's radius.
    constexpr float radii[] = {0, 1e-4f, 0.5f, 2, 3.99f, 4, 11, 300, Mathf::Infinity};
    RandomGenerator random(5);
    SpacingRecords indexed;
    int refusals = 0;
    for (int i = 0; i < 3000; ++i) {
        GeneratorAuxSettings candidate;
        candidate.position = random.insideUnitSphere() * 60;
        candidate.position.y /= 10;
        candidate.size.x = radii[random.Range(0, std::ssize(radii))];
        // The plain rule the index must reproduce: two records clash when they are closer than the
        // smaller of their radii, held in size.x.
        const bool hasRoom = std::ranges::none_of(indexed.records().items(), [&](const GeneratorAuxSettings& record) {
            return Vector3::Distance(candidate.position, record.position) < std::min(candidate.size.x, record.size.x);
        });
        ASSERT_EQ(indexed.HasRoomFor(candidate), hasRoom) << i;
        hasRoom ? indexed.Add(candidate) : void(++refusals);
    }
    // Guards against an empty success: if hardly any candidate were refused, the comparison would
    // say little about the index.
    EXPECT_GT(refusals, 500);
}

TEST_F(StackRecords, AStackWrittenByHandIsCompletedAndClonedDeeply) {
    AddObjects(R"(
      - name: Generator
        components:
          - TerrainGenerator:
              filters: [{inputKind: Slope, combineMode: Max}]
              groups:
                - layers:
                    - {kind: Splat, filters: {filterIndices: [0]}, splatSettings: {prototypeIndices: [4, 2]}}
                    - kind: Trees
                      treeSettings:
                        weights: {weights: [10, 30]}
                        treeEntries: [{colourRamp: {colourKeys: [{}, {fromColour: [1, 0, 0]}]}}, {}]
                    - {kind: Objects, objectSettings: {objectEntries: [{prefab: /Rock}]}}
      - name: Rock
    )");
    const auto original = At<TerrainGenerator>("Generator");
    const auto clone = Instantiate(original);
    // The edits follow the cloning, so the clone must still show Slope and both colour keys.
    original->filters[0]->inputKind = FilterInputKind::Height;
    original->groups[0]->layers[1]->treeSettings->treeEntries[0]->colourRamp->clearColourKeys();

    const LayerGroup& group = *clone->groups[0];
    const TreeOutputSettings& trees = *group.layers[1]->treeSettings;
    const ObjectOutputSettings& objects = *group.layers[2]->objectSettings;
    EXPECT_EQ(clone->filters[0]->inputKind, FilterInputKind::Slope);
    // The file gives the group no entries, so it keeps a new group's one row, which lists no layer.
    ASSERT_EQ(group.entries.entries.size(), 1);
    EXPECT_THAT(group.entries.entries[0]->layerIndices, IsEmpty());
    // Two prototype indices are enough to get two band curves, with the border at 0.5. The weights
    // 10 and 30 likewise give picks that change at 10 / 40 = 0.25.
    EXPECT_THAT(Sample(group.layers[0]->splatSettings.bandCurves[1].curve, {0.3f, 0.5f, 0.7f}), AreNear({0, 0.5f, 1}));
    EXPECT_EQ(std::pair(Pick(trees.weights, 0.2f), Pick(trees.weights, 0.3f)), std::pair(0, 1));
    EXPECT_THAT(Sample(trees.treeEntries[0]->colourRamp->redCurve, {0.25f}), AreNear({0.25f}));
    EXPECT_THAT(objects.weights.enabled, ElementsAre(true));
    // The deep copy stops at scene objects: the clone refers to the same Rock, which the text
    // defines only after the generator that names it.
    EXPECT_EQ(objects.objectEntries[0]->prefab, At("Rock"));
}

// Without them, the first look at an entry's switch before a run would be past the end of the rows.
TEST_F(StackRecords, TreeAndObjectEntriesWrittenWithoutWeightsGetARowOfFiftyEach) {
    AddObjects(R"(
      - name: Ground
        components:
          - Terrain: {terrainData: {size: [64, 20, 64], trees: [{prefab: prefabs/nature/pine}, {prefab: prefabs/nature/birch}]}}
      - name: Rock
      - name: Generator
        components:
          - TerrainGenerator:
              tiles: [{terrain: /Ground}]
              groups:
                - layers:
                    - {kind: Trees, treeSettings: {treeEntries: [{prototypeIndex: 0}, {prototypeIndex: 1}]}}
                    - {kind: Objects, objectSettings: {objectEntries: [{prefab: /Rock}, {prefab: /Rock}]}}
    )");
    const auto generator = At<TerrainGenerator>("Generator");
    const LayerGroup& group = *generator->groups[0];
    const TreeOutputSettings& trees = *group.layers[0]->treeSettings;
    const ObjectOutputSettings& objects = *group.layers[1]->objectSettings;
    for (const ColourCurveRange* rows : {&trees.weights, &objects.weights}) {
        EXPECT_THAT(rows->weights, ElementsAre(50, 50));
        EXPECT_THAT(rows->enabled, ElementsAre(true, true));
        EXPECT_EQ(std::pair(Pick(*rows, 0.25f), Pick(*rows, 0.75f)), std::pair(0, 1));
    }

    // Both object entries name the same Rock and both remain, so equal prefabs are not merged.
    generator->SyncPrototypesAndValidate("pruneToOutputs", 0, false);
    EXPECT_EQ(trees.treeEntries.size(), 2);
    EXPECT_EQ(objects.objectEntries.size(), 2);
}

// A row's total is what `SumWeights` last gave it; reading a file does not sum it.
TEST_F(StackRecords, AWeightRowReadFromAFileKeepsTheTotalItGivesOrNone) {
    AddObjects(R"(
      - name: Generator
        components:
          - TerrainGenerator:
              groups:
                - layers:
                    - kind: Splat
                      splatSettings:
                        prototypeIndices: [0, 1]
                        weightRows: [{weights: [1, 3], spread: true}, {weights: [2, 2], spread: true, weightTotal: 8}]
    )");
    List<SplatWeightEntry>& rows = At<TerrainGenerator>("Generator")->groups[0]->layers[0]->splatSettings.weightRows;
    // The weights 1 and 3 are there, yet the total is 0 until summed. The second row's given 8
    // differs from its real sum of 4, which shows that the written number is kept.
    EXPECT_EQ(rows[0].weightTotal, 0);
    EXPECT_EQ(rows[1].weightTotal, 8);
    rows[0].SumWeights();
    EXPECT_EQ(rows[0].weightTotal, 4);
}

}  // namespace
}  // namespace orvenfold
