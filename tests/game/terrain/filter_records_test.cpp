/*
 * Compares the curves that a default-made filter and sub-filter start with against a table of
 * sample points, then loads a generator from scene text and checks both it and its clone. The
 * first test works on bare records, without a generator. The second gives only three fields in its
 * text, so the other values it reads back are defaults that loading and cloning have to preserve.
 */
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using FilterRecords = EngineTest;

TEST_F(FilterRecords, NewFiltersAndSubFiltersShapeTheirInputs) {
    LayerFilter filter;
    LayerSubFilter subFilter;
    struct Row {
        const char* curve;
        // A reference, not a copy, so restoreSaved further down acts on the record's own setting;
        // filter and subFilter must outlive the table.
        CurveSetting& setting;
        ValueCurveMode mode;
        bool enabled;
        float time, value;
    };
    const Row rows[] = {
        {"filter identity", filter.curves[0], ValueCurveMode::Map, true, 0.3f, 0.3f},
        // A jitter of 0 that is left on still takes its random draw.
        {"filter jitter", filter.curves[1], ValueCurveMode::Jitter, true, 0.6f, 0},
        {"normal x below 0", filter.normalXNegative, ValueCurveMode::Map, true, -0.4f, 0.4f},
        {"normal x from 0", filter.normalXPositive, ValueCurveMode::Map, true, 0.4f, 0.4f},
        {"normal y", filter.normalY, ValueCurveMode::Map, true, 0.5f, 0},
        {"normal z below 0", filter.normalZNegative, ValueCurveMode::Map, true, -1, 1},
        {"normal z from 0", filter.normalZPositive, ValueCurveMode::Map, true, 1, 1},
        {"sub-filter identity", subFilter.valueCurves[0], ValueCurveMode::Map, true, 0.7f, 0.7f},
        {"sub-filter jitter", subFilter.valueCurves[1], ValueCurveMode::Jitter, false, 0.6f, 0},
    };
    ASSERT_EQ(filter.curves.size(), 2);
    ASSERT_EQ(subFilter.valueCurves.size(), 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.curve);
        EXPECT_EQ(row.setting.mode, row.mode);
        EXPECT_EQ(row.setting.enabled, row.enabled);
        EXPECT_FALSE(row.setting.oneSided);
        EXPECT_NEAR(row.setting.curve.Evaluate(row.time), row.value, 1e-6f);
        // Going back to the saved curve must give the same value at the same time, so a saved
        // curve that differed there would fail the second comparison. For normalXNegative, both
        // evaluations at -0.4 must give 0.4.
        row.setting.restoreSaved();
        EXPECT_NEAR(row.setting.curve.Evaluate(row.time), row.value, 1e-6f) << "the curve was saved";
    }
}

TEST_F(FilterRecords, FiltersFromASceneKeepWhatTheFileLeavesOut) {
    AddObjects(R"(
      - name: Generator
        components:
          - TerrainGenerator:
              filters: [{inputKind: Slope, castKind: Ray}]
              subFilters: [{inputKind: Cast}]
    )");
    const auto original = At<TerrainGenerator>("Generator");
    const auto clone = Instantiate(original);
    for (const Ref<TerrainGenerator>& generator : {original, clone}) {
        const LayerFilter& filter = *generator->filters[0];
        EXPECT_EQ(filter.inputKind, FilterInputKind::Slope);
        EXPECT_EQ(filter.curves.size(), 2);
        EXPECT_TRUE(filter.active);
        EXPECT_EQ(filter.lastColumn, LayerFilter::noColumn);
        // Ray comes from the scene text and the height of 20 does not, so giving one cast field
        // must leave its neighbour at the default.
        EXPECT_EQ(std::pair(filter.castKind, filter.castHeight), std::pair(CastKind::Ray, 20.f));
        const LayerSubFilter& subFilter = *generator->subFilters[0];
        EXPECT_EQ(subFilter.valueCurves.size(), 2);
        EXPECT_TRUE(subFilter.expanded);
        EXPECT_EQ(subFilter.castDirection, Vector3(0, -1, 0));
    }
    // It is the handles that must differ here: if they were shared, an edit to the clone's filter
    // or ramp would change the original's.
    EXPECT_NE(clone->filters[0], original->filters[0]);
    EXPECT_NE(clone->filters[0]->image.colourRamp, original->filters[0]->image.colourRamp);
}

}  // namespace
}  // namespace orvenfold
