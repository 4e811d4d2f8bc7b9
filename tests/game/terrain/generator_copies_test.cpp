/*
 * Exercises the generator's copying of groups, filters and group entries. Layers and tree entries
 * refer to filters, and filters to sub-filters, by index into lists that the generator holds, so a
 * shallow copy repeats the indices while a deep one appends new records and points at those.
 * Insertions and removals shift positions in these lists, and the tests check the renumbering
 * along with the copied values. The fixture supplies a generator with a group and a tile, and each
 * test builds its own layers or filters on it.
 */
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class GeneratorCopies : public EngineTest {
protected:
    // The generator comes from its member initialiser, which runs before this body although it is
    // declared further down.
    GeneratorCopies() {
        generator->AddGroup(false);
        generator->tiles.Add(MakeShared<TerrainTile>());
    }

    /// A tree layer with a filter of its own and one tree entry with another.
    GeneratorLayer& AddTreeLayer(LayerGroup& group) {
        generator->NewLayer(group, group.layers.size(), LayerOutputKind::Trees, 0, group.layers.size(),
                            /*addFilter=*/true, false, false);
        GeneratorLayer& layer = *group.layers.Last();
        // The entry starts without a filter, so the AddFilter call below supplies its only one and
        // TreeFilterOf can read slot 0.
        layer.treeSettings->insertEntry(0, *generator, /*withFilter=*/false);
        PrefabBoundsEntry& tree = *layer.treeSettings->treeEntries[0];
        generator->AddFilter(0, tree.filters);
        return layer;
    }
    // Gives a position in the generator's filter list, not a filter. Removing an earlier filter
    // shifts it, so callers ask again instead of keeping the number.
    static int TreeFilterOf(const GeneratorLayer& layer) {
        return layer.treeSettings->treeEntries[0]->filters.indices()[0];
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(GeneratorCopies, ADeepGroupCopyGivesItsLayersAndTreeEntriesFiltersOfTheirOwn) {
    LayerGroup& group = *generator->groups[0];
    const GeneratorLayer& layer = AddTreeLayer(group);
    const int before = generator->filters.size();

    const Shared<LayerGroup> shallow = generator->CopyGroup(group, /*deep=*/false);
    EXPECT_EQ(generator->filters.size(), before);
    EXPECT_EQ(shallow->layers[0]->filters.indices(), layer.filters.indices());
    // Equal indices mean that the shallow copy shares its filters with the source, so editing one
    // of them would affect both groups.
    EXPECT_EQ(TreeFilterOf(*shallow->layers[0]), TreeFilterOf(layer));

    const Shared<LayerGroup> deep = generator->CopyGroup(group, /*deep=*/true);
    ASSERT_EQ(generator->filters.size(), before + 2);
    const GeneratorLayer& copied = *deep->layers[0];
    // New filters go at the end, the layer's before the tree entry's: with 2 filters beforehand,
    // the copies get indices 2 and 3.
    EXPECT_THAT(copied.filters.indices().items(), ElementsAre(before));
    EXPECT_EQ(TreeFilterOf(copied), before + 1);
    EXPECT_NE(generator->filters[TreeFilterOf(copied)], generator->filters[TreeFilterOf(layer)]);
    EXPECT_NE(deep->layers[0], group.layers[0]);

    // The source may now go without taking the copy's filters along.
    const Shared<LayerFilter> treeFilter = generator->filters[TreeFilterOf(copied)];
    generator->groups.Add(deep);
    // This drops the source's 2 filters, so the copy's indices 2 and 3 have to come down into 0
    // and 1 to go on naming the same filters. The handle kept above identifies the tree filter
    // after its number has changed.
    generator->RemoveGroup(0);
    ASSERT_EQ(generator->filters.size(), 2);
    EXPECT_EQ(generator->filters[TreeFilterOf(copied)], treeFilter);
    EXPECT_NE(copied.filters.indices()[0], TreeFilterOf(copied));
}

TEST_F(GeneratorCopies, AFilterCopyIsUnmarkedAndADeepOneHasSubFiltersOfItsOwn) {
    LayerFilter filter;
    for (int i = 0; i < 4; ++i) generator->subFilters.Add(MakeShared<LayerSubFilter>());
    // The doubled index tells one copy per mention from one copy per distinct sub-filter: the deep
    // copy makes two, at 4 and 5, for a total of 6.
    filter.subFilters.indices() = {3, 3};
    filter.locateMark = true;
    filter.markText = "Ridge";
    filter.displayColour = {1, 1, 1, 1};
    // Both labels get the same text, yet the copy keeps only the one on normalY; the one on
    // normalXNegative goes back to the CurveSetting default.
    filter.normalY.label = filter.normalXNegative.label = "Edited";
    filter.image.colourRamp->colourKeys.Add(MakeShared<DerivedCurveSetting>())->fetchMark = true;

    const Shared<LayerFilter> plain = generator->CopyFilter(filter, /*deep=*/false);
    EXPECT_THAT(plain->subFilters.indices().items(), ElementsAre(3, 3));

    const Shared<LayerFilter> copy = generator->CopyFilter(filter, /*deep=*/true);
    // Starting at 4 also shows that the shallow copy before it added no sub-filters.
    EXPECT_THAT(copy->subFilters.indices().items(), ElementsAre(4, 5));
    EXPECT_EQ(generator->subFilters.size(), 6);
    EXPECT_NE(generator->subFilters[4], generator->subFilters[5]);
    EXPECT_FALSE(copy->locateMark);
    EXPECT_EQ(copy->markText, Marks().markText);
    EXPECT_EQ(copy->displayColour, Color(2, 2, 2, 1));
    EXPECT_FALSE(copy->image.colourRamp->colourKeys[0]->fetchMark);
    EXPECT_EQ(copy->normalY.label, "Edited");
    EXPECT_EQ(copy->normalXNegative.label, CurveSetting().label);
    EXPECT_TRUE(filter.locateMark);  // the source keeps its own
}

TEST_F(GeneratorCopies, AGroupEntryIsCopiedInFrontOfTheTargetEntryInItsOrder) {
    LayerGroup& group = *generator->groups[0];
    for (int i = 0; i < 8; ++i) {
        generator->NewLayer(group, i, LayerOutputKind::Heightmap, 0, i, false, false, false);
        group.layers[i]->strength = static_cast<float>(i);
    }
    // Entry 0 already exists, so this one becomes entry 1. Each layer's strength equals its first
    // index, which lets the checks tell where a layer went.
    group.entries.entries.Add(MakeShared<LayerEntry>())->layerIndices = {2};
    group.entries.entries[0]->layerIndices = {4, 7};
    group.entries.entries[0]->entryName = "Hills";

    // The copies go in at layer 2, where entry 1 begins. After the first insertion the source
    // layer from index 7 stands at 8, and reading index 7 again would pick up strength 6.
    generator->CopyGroupEntry(group, 0, group, 1);

    ASSERT_EQ(group.layers.size(), 10);
    EXPECT_EQ(group.layers[2]->strength, 4);
    EXPECT_EQ(group.layers[3]->strength, 7);
    EXPECT_EQ(group.layers[4]->strength, 2);
    EXPECT_THAT(group.entries.entries[1]->layerIndices.items(), ElementsAre(2, 3, 4));
    EXPECT_EQ(group.entries.entries[1]->entryName, "Hills copy");
}

TEST_F(GeneratorCopies, AnEntryCopiedIntoItselfGetsCopiesOfTheLayersItHeld) {
    LayerGroup& group = *generator->groups[0];
    for (int i = 0; i < 2; ++i) {
        generator->NewLayer(group, i, LayerOutputKind::Heightmap, 0, i, false, false, false);
        group.layers[i]->strength = 5.0f + i;
    }

    generator->CopyGroupEntry(group, 0, group, 0);

    // Read again after each insertion, the entry's own indices would name the new blank layer and the wrong one.
    ASSERT_EQ(group.layers.size(), 4);
    // The remainder is taken before the sum, so the expected strengths are 5, 6, 5, 6: the copied
    // pair keeps the order of its source.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(group.layers[i]->strength, 5.0f + i % 2) << i;
    EXPECT_NE(group.layers[0], group.layers[2]);
    EXPECT_NE(group.layers[1], group.layers[3]);
    EXPECT_THAT(group.entries.entries[0]->layerIndices.items(), ElementsAre(0, 1, 2, 3));
}

TEST_F(GeneratorCopies, ALayerWhoseCopyFailsLeavesABlankColourMapLayerInItsPlace) {
    LayerGroup& group = *generator->groups[0];
    generator->NewLayer(group, 0, LayerOutputKind::Heightmap, 0, 0, false, false, false);
    group.layers[0]->filters.indices() = {99};  // past the end of the filters
    group.entries.entries.Add(MakeShared<LayerEntry>());

    // The blank layer goes in before the copying that throws and is not taken out again, so a
    // caller that catches the IndexError finds one more layer, already listed in the target entry.
    EXPECT_THROW(generator->CopyGroupEntry(group, 0, group, 1), IndexError);

    ASSERT_EQ(group.layers.size(), 2);
    EXPECT_EQ(group.layers[1]->kind, LayerOutputKind::ColourMap);
    EXPECT_THAT(group.entries.entries[1]->layerIndices.items(), ElementsAre(1));
    EXPECT_EQ(group.layers[0]->kind, LayerOutputKind::Heightmap);
}

}  // namespace
}  // namespace orvenfold
