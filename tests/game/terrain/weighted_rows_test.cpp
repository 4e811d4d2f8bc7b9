#include "game/terrain/model/curves/weighted_rows.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class WeightedRowsTest : public EngineTest {
protected:
    /// Rows of 50, 10 and 50, all enabled.
    static ColourCurveRange Rows() {
        ColourCurveRange rows;
        for (const float weight : {50, 10, 50}) rows.insertRow(rows.weights.size(), weight);
        return rows;
    }
    static int Pick(const ColourCurveRange& rows, float value) {
        return Mathf::FloorToInt(rows.curve.Evaluate(value) * rows.enabledCount);
    }
};

TEST_F(WeightedRowsTest, AResetRowGoesByItsModeAndItsSwitch) {
    // By weights the row takes the weight of a new one, and the shares follow the weights.
    ColourCurveRange byWeight = Rows();
    byWeight.resetRow(1);
    EXPECT_THAT(byWeight.weights, ElementsAre(50, 50, 50));
    EXPECT_EQ(Pick(byWeight, 0.5f), 1);

    // By ranges an enabled row takes its equal part of the whole, and the others make way for it.
    ColourCurveRange byRange = Rows();
    byRange.rangeMode = true;
    byRange.resetAll();
    byRange.ranges[1] = {10, 20};
    byRange.update(1);
    byRange.resetRow(1);
    EXPECT_FLOAT_EQ(byRange.weights[1], 10);
    EXPECT_THAT(byRange.ranges[1], IsNear(Vector2(100 / 3.0f, 200 / 3.0f)));
    EXPECT_NEAR(byRange.ranges[0].y, 100 / 3.0f, 1e-4f);
    EXPECT_NEAR(byRange.ranges[2].x, 200 / 3.0f, 1e-4f);

    // A switched-off row has no range of its own: it gets its weight back, and the curve follows the weights even in
    // range mode, so the two enabled rows share evenly although both their ranges end at 100.
    ColourCurveRange switchedOff = Rows();
    switchedOff.rangeMode = true;
    switchedOff.enabled[1] = false;
    switchedOff.resetRow(1);
    EXPECT_FLOAT_EQ(switchedOff.weights[1], 50);
    EXPECT_EQ(Pick(switchedOff, 0.4f), 0);
    EXPECT_EQ(Pick(switchedOff, 0.6f), 1);
}

// Kept on purpose: with every row switched off there is no first or last enabled row to pin at 0 and 100, and
// reaching for one would index past the rows. The curve falls back to its single key.
TEST_F(WeightedRowsTest, SwitchingEveryRowOffInRangeModeLeavesTheRangesAndOneKey) {
    ColourCurveRange rows = Rows();
    rows.rangeMode = true;
    rows.resetAll();
    const List<Vector2> ranges = rows.ranges;
    rows.setAllEnabled(/*invert=*/true);
    EXPECT_EQ(rows.ranges, ranges);
    EXPECT_EQ(rows.enabledCount, 0);
    EXPECT_EQ(rows.curve.length(), 1);
}

}  // namespace
}  // namespace orvenfold
