/*
 * Checks the bookkeeping of the object and tree outputs: entry lists with their parallel weights
 * and switches, copied options, labels, and the spacing test that decides whether a candidate has
 * room. Entries sit in the settings, while the filters of tree entries live in the generator's own
 * lists, so calls that create or remove those also take the generator. The tests build bare
 * settings and compare the rows before and after each call.
 */
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/outputs/object_output.h"
#include "game/terrain/model/outputs/tree_output.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::HasSubstr;

class PlacedOutputs : public EngineTest {
protected:
    Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(PlacedOutputs, ObjectOptionsAreCopiedEntryByEntryUntilOneHasNoPrefab) {
    ObjectOutputSettings objects;
    for (int i = 0; i < 3; ++i) TerrainGenerator::InsertObjectEntry(objects, i);
    objects.objectEntries[0]->prefab = MakeObject("Rock");
    objects.objectEntries[2]->prefab = MakeObject("Stump");
    PlacedPrefabEntry& source = *objects.objectEntries[2];
    source.clearParent = false;

    // Entries are handled in list order, and the missing prefab of entry 1 stops the loop. Entry 0
    // is already changed by then and stays so, while the source at index 2 has not been reached.
    EXPECT_THROW(objects.copyPlacementOptions(2, source, /*all=*/true), NullReferenceError);
    const PlacedPrefabEntry& first = *objects.objectEntries[0];
    EXPECT_FALSE(first.clearParent) << "the entry before the one without a prefab is done";
    EXPECT_EQ(first.displayColour, Color(1.5f, 2, 1.5f, 1));
    EXPECT_EQ(objects.objectEntries[1]->displayColour, neutralColour);
    EXPECT_EQ(source.displayColour, neutralColour);
    EXPECT_THAT(logLines(), testing::Contains(HasSubstr("Rock")));

    objects.objectEntries[1]->prefab = MakeObject("Fern");
    objects.weights.enabled[0] = false;
    // Without `all` the switches count: entry 0 is now off and skipped, and entry 1, which has a
    // prefab by now, receives the options.
    objects.copyPlacementOptions(2, source, /*all=*/false);
    EXPECT_FALSE(objects.objectEntries[1]->clearParent);
    EXPECT_EQ(objects.objectEntries[0]->displayColour, Color(1.5f, 2, 1.5f, 1)) << "a disabled entry is left alone";
    EXPECT_EQ(source.displayColour, Color(1.5f, 2, 1.5f, 1)) << "the source is marked too";
}

// An object swap moves the weights and switches of the two rows and rebuilds; a row's centre stays with the row, so
// a switched-off row keeps the centre it had (a tree swap, which swaps whole rows, carries it along).
TEST_F(PlacedOutputs, SwappingObjectEntriesLeavesEachRowItsCentre) {
    ObjectOutputSettings objects;
    for (int i = 0; i < 3; ++i) TerrainGenerator::InsertObjectEntry(objects, i);
    const Shared<PlacedPrefabEntry> first = objects.objectEntries[0], last = objects.objectEntries[2];
    objects.weights.weights[0] = 10;
    objects.weights.enabled[2] = false;
    objects.weights.rebuildFromWeights();
    // The switched-off row still has the centre from when three equal weights of 50 were in force:
    // (50 + 50 + 25) / 150 = 5/6.
    ASSERT_NEAR(objects.weights.centres[2], 5 / 6.0f, 1e-5f);

    objects.swapEntries(0, 2);
    EXPECT_EQ(objects.objectEntries[0], last);
    EXPECT_EQ(objects.objectEntries[2], first);
    EXPECT_EQ(first->displayColour, Color(1.5f, 2, 1.5f, 1));
    EXPECT_EQ(last->displayColour, Color(1.5f, 2, 1.5f, 1));
    EXPECT_THAT(objects.weights.weights, testing::ElementsAre(50, 50, 10));
    EXPECT_THAT(objects.weights.enabled, testing::ElementsAre(false, true, true));
    // Only the rows that are on share the total of 60: row 1 has its centre at 25 / 60 and row 2
    // at (50 + 5) / 60. Row 0 is now off and keeps the 5 / 60 it had before the swap.
    EXPECT_THAT(objects.weights.centres,
                testing::Pointwise(testing::FloatNear(1e-5f), std::vector{1 / 12.0f, 5 / 12.0f, 11 / 12.0f}));

    objects.swapEntries(0, 3);
    EXPECT_EQ(objects.objectEntries[0], last) << "a second place past the end changes nothing";
}

TEST_F(PlacedOutputs, ClearingTreeEntriesTakesTheirFiltersAlong) {
    TreeOutputSettings trees;
    for (int i = 0; i < 3; ++i) trees.insertEntry(i, *generator, /*withFilter=*/true);
    // Each tree entry made with a filter adds one to the generator's filters and one to its
    // sub-filters.
    ASSERT_EQ(generator->filters.size(), 3);
    EXPECT_EQ(generator->filters[0]->inputKind, FilterInputKind::Random);
    EXPECT_EQ(generator->subFilters[0]->inputKind, FilterInputKind::Random);
    EXPECT_TRUE(generator->subFilters[0]->optionsExpanded);

    // Clearing the entries without their filters would leave filters in the generator that no
    // entry uses.
    trees.clearEntries(*generator);
    EXPECT_TRUE(trees.treeEntries.empty());
    EXPECT_TRUE(trees.weights.weights.empty());
    EXPECT_TRUE(generator->filters.empty());
    EXPECT_TRUE(generator->subFilters.empty());
}

TEST_F(PlacedOutputs, LabelsCountTreesAlwaysAndObjectsFromTwo) {
    TreeOutputSettings trees;
    ObjectOutputSettings objects;
    EXPECT_EQ(trees.label, treeLabel);
    EXPECT_EQ(objects.label, objectLabel);
    trees.insertEntry(0, *generator, false);
    TerrainGenerator::InsertObjectEntry(objects, 0);
    EXPECT_THAT(trees.label, HasSubstr("1"));
    // One object is not counted in the label; the number appears with the second.
    EXPECT_THAT(objects.label, testing::Not(HasSubstr("1")));
    TerrainGenerator::InsertObjectEntry(objects, 0);
    EXPECT_THAT(objects.label, HasSubstr("2"));
}

TEST_F(PlacedOutputs, TheSpacingTestKeepsACopyOfWhatItAccepts) {
    SpacingRecords placed;
    // The candidate is not an argument: TryAddSpacedRecord reads position and radius, the latter
    // in size.x, from these settings of the generator.
    GeneratorAuxSettings& candidate = generator->auxSettings;
    candidate.size.x = 5;
    EXPECT_TRUE(generator->TryAddSpacedRecord(placed)) << "an empty list has room";

    // Set after the first record was stored, so a 7 in the second one shows that the whole
    // candidate is copied and not just its position.
    candidate.numberA = 7;
    struct Case {
        float distance, radius;  // from the one of radius 5
        bool accepted;
    };
    // The smaller of the two radii decides, and a distance equal to it is enough. Against the
    // stored 5, a candidate of radius 2 fits at 3 but not at 1, and one of radius 6 fits at 5 but
    // not at 4.99.
    for (const Case& c : {Case{3, 2, true}, {1, 2, false}, {1, 0, true}, {4.99f, 6, false}, {5, 6, true}}) {
        // Every case starts from the single stored record; an accepted candidate would otherwise
        // stand in the way of later ones.
        SpacingRecords records = placed;
        candidate.position.x = c.distance;
        candidate.size.x = c.radius;
        EXPECT_EQ(generator->TryAddSpacedRecord(records), c.accepted) << c.distance << " " << c.radius;
        ASSERT_EQ(records.size(), c.accepted ? 2 : 1);
        if (c.accepted) {
            EXPECT_EQ(records.records()[1].numberA, 7);
        }
    }
}

}  // namespace
}  // namespace orvenfold
