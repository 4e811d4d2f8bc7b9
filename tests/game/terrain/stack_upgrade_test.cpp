/*
 * Builds a small generator stack whose derived data is missing or stale, runs UpgradeStackData on
 * it from several stored versions and checks what was brought up to date. The fixture's
 * constructor lays the stack down, and MakeOldStack can lay it down again, since an upgrade
 * changes it in place. From version 0 the curves are rebuilt first, which reaches 1.04, and the
 * outputs are matched to their entries second, which reaches 1.8. ExpectSteps reads the result
 * back from the same records that the fixture spoiled.
 */
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/generator_layer.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// A stack as an older version stored it: curves that were never built from their rows, and outputs whose ranges
/// and weight rows lag behind their entries.
class StackUpgrade : public EngineTest {
protected:
    StackUpgrade() { MakeOldStack(); }

    // Clears the four lists before it fills them, so a second call gives the same stack again. It
    // leaves dataVersion as it is, so a test that needs a certain version sets it afterwards.
    void MakeOldStack() {
        generator->groups.Clear();
        generator->filters.Clear();
        generator->subFilters.Clear();
        generator->tiles.Clear();
        generator->groups.Add(MakeShared<LayerGroup>(0, 0))->layers.Add(MakeShared<GeneratorLayer>());
        generator->filters.Add(MakeShared<LayerFilter>());
        generator->subFilters.Add(MakeShared<LayerSubFilter>());
        for (ColourCurveRange* rows : {&ramp().weights, &filterRamp().weights, &subFilterRamp().weights}) {
            // The curve is emptied after the row goes in, so nothing that insertRow may have built
            // in it survives.
            rows->insertRow(0, 50);
            rows->curve = AnimationCurve();
        }
        for (ColourCurveRange* rows : outputRows()) {
            rows->insertRow(0, 50);
            rows->ranges.Clear();
            rows->rects.Clear();
        }
        layer().splatSettings.prototypeIndices = {0, 1};
        // One row of five weights stands against two prototype indices and the tile's three splat
        // entries. An upgraded result of two rows of three therefore cannot be mistaken for the
        // old one.
        layer().splatSettings.weightRows = {SplatWeightEntry(5)};
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        for (int i = 0; i < 3; ++i) tile.insertSplatEntry(0);
    }

    GeneratorLayer& layer() { return *generator->groups[0]->layers[0]; }
    TextureCurve& ramp() { return *layer().colourMapSettings.curves[0]; }
    TextureCurve& filterRamp() { return *generator->filters[0]->image.colourRamp; }
    TextureCurve& subFilterRamp() { return *generator->subFilters[0]->image.colourRamp; }
    // Points into the present layer, which MakeOldStack replaces, so the pointers must be fetched
    // again after it.
    std::vector<ColourCurveRange*> outputRows() {
        return {&layer().splatSettings.weights, &layer().grassSettings.weights, &layer().treeSettings->weights,
                &layer().objectSettings->weights};
    }

    /// Whether the curves were rebuilt, and whether the outputs were brought level with their entries.
    void ExpectSteps(bool curvesRebuilt, bool outputsMatched) {
        for (TextureCurve* each : {&ramp(), &filterRamp(), &subFilterRamp()})
            EXPECT_EQ(each->weights.curve.length() > 0, curvesRebuilt);
        for (ColourCurveRange* rows : outputRows())
            EXPECT_EQ(rows->ranges.size(), outputsMatched ? rows->weights.size() : 0);
        const List<SplatWeightEntry>& weightRows = layer().splatSettings.weightRows;
        // A failure here leaves this helper only; the calling test goes on.
        ASSERT_EQ(weightRows.size(), outputsMatched ? 2 : 1);
        for (const SplatWeightEntry& row : weightRows) EXPECT_EQ(row.weights.size(), outputsMatched ? 3 : 5);
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(StackUpgrade, EachVersionTakesOnlyTheStepsItLacks) {
    struct Case {
        float version;
        bool curvesRebuilt, outputsMatched;
        float after;
    };
    // A version above 1.8 is not lowered: 2 stays 2.
    for (const Case c : {Case{0, true, true, 1.8f}, Case{1.04f, false, true, 1.8f}, Case{1.8f, false, false, 1.8f},
                         Case{2, false, false, 2}}) {
        SCOPED_TRACE(c.version);
        generator->dataVersion = c.version;
        generator->UpgradeStackData();
        ExpectSteps(c.curvesRebuilt, c.outputsMatched);
        EXPECT_EQ(generator->dataVersion, c.after);
        MakeOldStack();
    }
}

TEST_F(StackUpgrade, AnEmptyStackEndsAtThePresentVersion) {
    generator->groups.Clear();
    generator->filters.Clear();
    generator->subFilters.Clear();
    generator->UpgradeStackData();
    EXPECT_EQ(generator->dataVersion, 1.8f);

    generator->dataVersion = 0;
    // Without layers there is nothing to match, so the missing tile raises no error here.
    generator->tiles.Clear();
    generator->UpgradeStackData();
    EXPECT_EQ(generator->dataVersion, 1.8f);
}

TEST_F(StackUpgrade, ALayerWithoutATileStopsTheSecondStepAfterTheRanges) {
    generator->tiles.Clear();
    EXPECT_THROW(generator->UpgradeStackData(), IndexError);
    // The curve step had been recorded when the output step threw. The weight rows keep their
    // single old row, because their turn comes after the ranges.
    EXPECT_EQ(generator->dataVersion, 1.04f);
    for (ColourCurveRange* rows : outputRows()) EXPECT_EQ(rows->ranges.size(), rows->weights.size());
    EXPECT_EQ(layer().splatSettings.weightRows.size(), 1);
}

}  // namespace
}  // namespace orvenfold
