/*
 * Checks how the terrain generator's records start out: a weight row sizes and sums itself, and a
 * cloned generator gets helper objects of its own instead of sharing the original's.
 */
#include "game/terrain/model/outputs/blended_outputs.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

using GeneratorRecord = EngineTest;

TEST_F(GeneratorRecord, AWeightRowSumsItsWeightsAfresh) {
    // A negative count must give an empty row rather than fail.
    EXPECT_TRUE(SplatWeightEntry(-2).weights.empty());
    SplatWeightEntry row(3);
    EXPECT_THAT(row.weights, ElementsAre(0, 0, 0));
    row.weights = {0.5f, 0.25f, 1};
    row.SumWeights();
    // The second call shows that the total starts from zero each time: 0.5 + 0.25 + 1 is 1.75,
    // where a running total would reach 3.5.
    row.SumWeights();
    EXPECT_EQ(row.weightTotal, 1.75f);
}

TEST_F(GeneratorRecord, AFreshGeneratorLacksNoRecordAndItsCloneSharesNone) {
    const auto original = Make<TerrainGenerator>();
    const auto clone = Instantiate(original);
    EXPECT_TRUE(original->groups.empty() && original->filters.empty() && original->subFilters.empty() &&
                original->tiles.empty() && original->meshSources.empty());
    EXPECT_EQ(original->settings.defaultSplatEntries.size(), 3);

    // Both pointers must be set as well as unequal, so a helper that is missing from either
    // generator fails the test too.
    const auto distinct = [](const auto& a, const auto& b) { return a && b && a != b; };
    EXPECT_TRUE(distinct(original->colourPreview, clone->colourPreview));
    EXPECT_TRUE(distinct(original->colourPreview->ranges, clone->colourPreview->ranges));
    EXPECT_TRUE(distinct(original->noisePreview, clone->noisePreview));
    EXPECT_TRUE(distinct(original->stampPainter, clone->stampPainter));
    EXPECT_TRUE(distinct(original->stampPainter->current, clone->stampPainter->current));
    EXPECT_TRUE(distinct(original->generatorArea, clone->generatorArea));
}

}  // namespace
}  // namespace orvenfold
