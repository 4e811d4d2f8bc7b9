/*
 * Builds small layer stacks on a TerrainGenerator and checks what its editing operations do to
 * them. Groups, filters, sub-filters and raw files sit in flat lists on the generator, and layers,
 * entries and tiles refer to them by index. Removing one moves the last element into the gap, so
 * many tests check which indices were rewritten and which were left alone. The fixture supplies a
 * generator with one group and one tile; its helpers append to that stack, and each test then
 * calls one operation and compares lists, indices or counters. The later tests cover linking a
 * clone to its template, random image picks, mark look-ups, areas and raw height files.
 */
#include <set>

#include "engine/terrain/terrain.h"
#include "game/terrain/model/data_copy_holder.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using enum LayerOutputKind;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StackEditing : public EngineTest {
protected:
    // Group 0 and tile 0 exist before a test body runs, so tests index both without checking. The
    // tile gets no terrain here; tests that need one call GiveTerrain.
    StackEditing() {
        generator->AddGroup(false);
        generator->tiles.Add(MakeShared<TerrainTile>());
    }

    // The group at groupIndex must exist already. The new layer goes to the end, so its position
    // equals the number of layers before the call. The reference is to the shared layer object and
    // not to a list slot, so it survives later growth of the list.
    GeneratorLayer& AddLayer(LayerOutputKind kind, int groupIndex = 0) {
        LayerGroup& group = *generator->groups[groupIndex];
        const int end = group.layers.size();
        generator->NewLayer(group, end, kind, 0, end, false, false, false);
        return *group.layers.Last();
    }
    // The index lands at the end of refs while the filter itself is taken from the end of the
    // generator's list. In a fresh stack the first filter therefore has index 0 for whichever list
    // asked for it, and tests count on that numbering.
    LayerFilter& AddFilter(FilterReferenceList& refs) {
        generator->AddFilter(refs.indices().size(), refs);
        return *generator->filters.Last();
    }
    LayerSubFilter& AddSubFilter(LayerFilter& filter) {
        generator->AddSubFilter(filter.subFilters.indices().size(), filter.subFilters);
        return *generator->subFilters.Last();
    }
    // Appends an entry to the layer and makes it the owner of group subGroup, first adding groups
    // until that index exists. With one group present, subGroup 2 adds groups 1 and 2. An existing
    // group is reused, which lets a test build cycles.
    PlacedPrefabEntry& AddOwner(GeneratorLayer& layer, int subGroup) {
        ObjectOutputSettings& objects = *layer.objectSettings;
        TerrainGenerator::InsertObjectEntry(objects, objects.objectEntries.size());
        while (generator->groups.size() <= subGroup) generator->AddGroup(false);
        objects.objectEntries.Last()->createsSubArea = true;
        objects.objectEntries.Last()->subAreaGroup = subGroup;
        return *objects.objectEntries.Last();
    }

    /// Declared as 3 x 3.
    TileFileLink& AddRawFile(const std::string& path) {
        TileFileLink& file = *generator->rawFiles.Add(MakeShared<TileFileLink>());
        file.filePath = path;
        // The tests take 18 bytes as the right length for this size: 3 x 3 samples of two bytes
        // each.
        file.width = file.height = 3;
        file.usable = true;
        return file;
    }
    // Gives the filter a fresh projection, so one set earlier is dropped. The numbers are
    // positions in the generator's rawFiles, and -1 stands for an empty slot. Taking FilterBase
    // lets it serve filters and sub-filters alike.
    static ImageProjection& ReadRaw(FilterBase& filter, List<int> files) {
        filter.inputKind = FilterInputKind::RawHeight;
        filter.rawInput = MakeShared<ImageProjection>();
        filter.rawInput->fileIndices = std::move(files);
        return *filter.rawInput;
    }
    static std::vector<std::string> PathsOf(const TerrainGenerator& owner) {
        std::vector<std::string> paths;
        for (const auto& file : owner.rawFiles) paths.push_back(file->filePath);
        return paths;
    }

    // The tile's areas and extents depend on this terrain's position, so the position is set here
    // along with the terrain. The terrain data is new and has no size set by this helper.
    Ref<Terrain> GiveTerrain(TerrainTile& tile, Vector3 position) {
        tile.terrain = Terrain::CreateTerrainGameObject(New<TerrainData>())->GetComponent<Terrain>();
        tile.terrain->transform()->SetPosition(position);
        return tile.terrain;
    }

    // GoogleTest constructs the fixture anew for each test, so no stack carries over. As a member
    // it is ready before the constructor body adds to it.
    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(StackEditing, NewLayersAreCountedAndSorted) {
    LayerGroup& group = *generator->groups[0];
    // Every layer is inserted at position 0, so the group ends up in reverse: second Trees,
    // Heightmap, first Trees, ColourMap. The filters keep the order of creation, so filters[1]
    // belongs to the first Trees layer and filters[2] to the Heightmap.
    for (const LayerOutputKind kind : {ColourMap, Trees, Heightmap, Trees}) {
        generator->NewLayer(group, 0, kind, 0, 0, /*addFilter=*/true, /*census=*/true, /*heightPreset=*/true);
    }
    EXPECT_EQ(generator->treeLayerCount, 2);
    EXPECT_EQ(generator->filters[1]->inputKind, FilterInputKind::Height);
    // The height preset was asked for here too, but a Heightmap layer's filter starts as Constant.
    EXPECT_EQ(generator->filters[2]->inputKind, FilterInputKind::Constant);

    // A copy of the list, used both to name layers by their old position and to restore the order
    // before the second sort.
    const auto before = group.layers;
    TerrainGenerator::SortAllEntries(group);
    // Both sorts put Heightmap first, then ColourMap, then Trees. They differ on equal kinds: this
    // one keeps the two Trees layers in their former order, while OrderEntryLayersByKind below
    // ends with them swapped.
    EXPECT_THAT(group.layers, ElementsAre(before[1], before[3], before[0], before[2]));
    group.layers = before;
    TerrainGenerator::OrderEntryLayersByKind(group, 0);
    EXPECT_THAT(group.layers, ElementsAre(before[1], before[3], before[2], before[0]));
}

TEST_F(StackEditing, RemovingAFilterRedirectsOnlyTheFirstReferenceToTheLast) {
    GeneratorLayer &first = AddLayer(Splat), &second = AddLayer(Splat);
    for (int i = 0; i < 5; ++i) AddFilter(first.filters);
    second.filters.indices() = {4};
    // Filter 4 is the last and moves into slot 2, so the first 4 found in a list becomes 2. The
    // call does not take the removed index out of the list, hence 2 appears twice afterwards. The
    // second list also holds 4 to show that the search stops at its first hit.
    generator->RemoveFilter(2);
    EXPECT_THAT(first.filters.indices(), ElementsAre(0, 1, 2, 3, 2));
    EXPECT_THAT(second.filters.indices(), ElementsAre(4));
}

// Group 0 owns group 2, which owns group 1. Removing the entry removes group 2, and on the way
// group 1. That inner removal moves the last group, which is 2 itself, into slot 1, so the outer
// removal must look up its group again instead of relying on the old index.
TEST_F(StackEditing, AGroupThatMovesWhileItIsRemovedIsStillFound) {
    AddOwner(AddLayer(Objects), 2);
    AddOwner(AddLayer(Objects, 2), 1);
    generator->RemoveObjectEntry(*generator->groups[0]->layers[0]->objectSettings, 0);
    EXPECT_EQ(generator->groups.size(), 1);
}

TEST_F(StackEditing, AnEntryForgetsItsRemovedSubGroup) {
    GeneratorLayer &cleared = AddLayer(Objects), &kept = AddLayer(Objects);
    const PlacedPrefabEntry& first = AddOwner(cleared, 2);
    AddOwner(cleared, 1);
    const PlacedPrefabEntry& survivor = AddOwner(kept, 3);
    const auto itsGroup = generator->groups[3];
    // The layer owns groups 2 and 1. Removing 2 moves group 3 into slot 2, and removing 1 moves it
    // on into slot 1. The surviving entry's index and the group's own groupIndex must both follow;
    // the opposite order of removal would end at 1 as well.
    generator->ClearLayerContents(*generator->groups[0], 0);
    EXPECT_FALSE(first.createsSubArea);
    EXPECT_EQ(first.subAreaGroup, -1);
    EXPECT_EQ(generator->groups[survivor.subAreaGroup], itsGroup);
    EXPECT_EQ(itsGroup->groupIndex, 1);
}

// Group 0 leads to group 1, whose own entry leads back to group 1. Each walk through sub-groups
// has to end in RecursionError here instead of descending without end: the depth calculation, the
// run reset and the removal.
TEST_F(StackEditing, ACycleOfSubGroupsRaisesAnError) {
    GeneratorLayer& layer = AddLayer(Objects);
    AddOwner(layer, 1);
    AddOwner(AddLayer(Objects, 1), 1);
    EXPECT_THROW(generator->AddGroup(/*withDepth=*/true), RecursionError);
    EXPECT_THROW(generator->ResetLayerRunState(layer), RecursionError);
    EXPECT_THROW(generator->RemoveGroup(1), RecursionError);
}

TEST_F(StackEditing, TheWayDownToALayerIsFollowed) {
    GeneratorLayer &beside = AddLayer(Objects), &outer = AddLayer(Objects);
    // This creates groups 1 to 3 at once, so the calls below only link existing ones. The target
    // is reached by 0, 1, 2 through outer and inner, while beside leads to group 3, a dead end.
    AddOwner(beside, 3);
    AddOwner(outer, 1);
    GeneratorLayer& inner = AddLayer(Objects, 1);
    AddOwner(inner, 2);
    const GeneratorLayer& target = AddLayer(Grass, 2);
    beside.markText = outer.markText = inner.markText = "a-a";

    LayerGroup& top = *generator->groups[0];
    // The second argument names the group in which the way must end. Naming the top group finds no
    // way to this layer, so the empty search text is not looked at and the result is false. Once
    // the right group is named, a replacement is attempted and the empty text raises
    // ArgumentError.
    EXPECT_FALSE(generator->ReplaceInSubGroupTexts(top, top, target, "", "aa"));
    EXPECT_THROW(generator->ReplaceInSubGroupTexts(top, *generator->groups[2], target, "", "aa"), ArgumentError);
    EXPECT_FALSE(generator->ReplaceInSubGroupTexts(top, top, target, "a", "aa"));
    EXPECT_TRUE(generator->ReplaceInSubGroupTexts(top, *generator->groups[2], target, "a", "aa"));
    // Only layers on the way to the target change, so beside keeps its text. Each "a" is replaced
    // once and the inserted text is not searched again, otherwise "aa" would keep growing.
    EXPECT_THAT(std::vector({beside.markText, outer.markText, inner.markText}), ElementsAre("a-a", "aa-aa", "aa-aa"));

    // Counts from depth 0 at group 0. Group 2 is two ownership steps below it, by way of group 1.
    generator->SetSubGroupDepth(0, 2, 0);
    EXPECT_EQ(generator->groups[2]->depth, 2);

    inner.objectSettings->objectEntries[0]->placedCount = 4;
    // Resetting outer reaches inner through the sub-group that outer's entry owns, so counters and
    // mark texts one level down are cleared too.
    generator->ResetLayerRunState(outer);
    EXPECT_EQ(inner.objectSettings->objectEntries[0]->placedCount, 0);
    EXPECT_EQ(inner.markText, defaultItemName);
}

TEST_F(StackEditing, AnEntrysSubGroupIsResetBeforeTheNextEntry) {
    GeneratorLayer& layer = AddLayer(Objects);
    // Index 5 is past the end of the two groups, so descending into this entry's sub-group raises
    // IndexError. The second entry still having its count of 4 shows that the descent happens
    // before the loop moves on.
    AddOwner(layer, 1).subAreaGroup = 5;
    TerrainGenerator::InsertObjectEntry(*layer.objectSettings, 1);
    layer.objectSettings->objectEntries[1]->placedCount = 4;
    EXPECT_THROW(generator->ResetLayerRunState(layer), IndexError);
    EXPECT_EQ(layer.objectSettings->objectEntries[1]->placedCount, 4);
}

// The settings here are free-standing and not attached to a layer, but insertEntry still puts the
// new filters in the generator's lists. The swap must move entry, weight and enabled flag together
// and refresh the sums: a receives the disabled entry and counts 0 enabled, b receives the weight
// 7.
TEST_F(StackEditing, EntriesChangeOwnersWithTheirWeights) {
    TreeOutputSettings a, b;
    a.insertEntry(0, *generator, /*withFilter=*/true);
    b.insertEntry(0, *generator, false);
    a.weights.weights[0] = 7;
    b.weights.enabled[0] = false;
    TerrainGenerator::SwapTreeEntries(a, 0, b, 0);
    EXPECT_EQ(a.weights.enabledCount, 0);
    EXPECT_EQ(b.weights.total, 7);

    // The filter was created with a's entry and is now reached through b, so the entry carried its
    // filter indices along. Both the filter and the sub-filter made with it start as Random.
    const LayerFilter& filter = *generator->filters[b.treeEntries[0]->filters.indices()[0]];
    EXPECT_EQ(filter.inputKind, FilterInputKind::Random);
    EXPECT_EQ(generator->subFilters[filter.subFilters.indices()[0]]->inputKind, FilterInputKind::Random);
}

TEST_F(StackEditing, ExchangesMarkWhatTheyMovedEachKindByItsOwnRule) {
    // Each record's own red decides; the record placed first is marked first.
    ObjectOutputSettings objectsA, objectsB;
    for (ObjectOutputSettings* objects : {&objectsA, &objectsB}) TerrainGenerator::InsertObjectEntry(*objects, 0);
    objectsA.objectEntries[0]->displayColour = {0.5f, 1, 1, 1};
    objectsA.weights.weights[0] = 30;
    TerrainGenerator::SwapObjectEntries(objectsA, 0, objectsB, 0);
    // The entry that came from B gains a mark, while the one from A, with red 0.5, arrives with
    // its colour unchanged.
    EXPECT_EQ(objectsA.objectEntries[0]->displayColour, Color(1.5f, 2, 1.5f, 1));
    EXPECT_EQ(objectsB.objectEntries[0]->displayColour, Color(0.5f, 1, 1, 1));
    // A new entry weighs 50, so the two totals simply change places: A now holds 50 and B holds
    // the 30 set above.
    EXPECT_EQ(std::pair(objectsA.weights.total, objectsB.weights.total), std::pair(50.0f, 30.0f));

    TreeOutputSettings trees;
    trees.insertEntry(0, *generator, false);
    trees.insertEntry(1, *generator, false);
    trees.treeEntries[0]->displayColour = neutralColour;
    trees.treeEntries[1]->displayColour = {1, 0, 0, 1};
    TerrainGenerator::SwapTreeEntries(trees, 0, trees, 1);
    // A marked tree entry gains 0.5 in red, green and blue and keeps its alpha: (1, 0, 0, 1)
    // becomes (1.5, 0.5, 0.5, 1). Both entries are in the same settings, so the swap must also
    // work when source and destination are one object.
    EXPECT_EQ(trees.treeEntries[0]->displayColour, Color(1.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(trees.treeEntries[1]->displayColour, neutralColour);

    TextureCurve rampA(1, 0), rampB(1, 0);
    rampB.colourKeys[0]->displayColour = {1.4f, 0, 0, 0};
    TerrainGenerator::SwapColourRanges(rampA, 0, rampB, 0);
    // A colour range gains 1 in all four channels, alpha included: (1.4, 0, 0, 0) becomes (2.4, 1,
    // 1, 1). Values above 1 are kept and not clamped.
    EXPECT_EQ(rampA.colourKeys[0]->displayColour, Color(2.4f, 1, 1, 1));
    EXPECT_EQ(rampB.colourKeys[0]->displayColour, neutralColour);
}

TEST_F(StackEditing, ANewCurveIsFlatOrACopyOfTheOneBefore) {
    List<CurveSetting> curves(1);
    curves[0].curve = AnimationCurve::Linear(0, 0.5f, 1, 1);
    TerrainGenerator::InsertCurveSetting(curves, 1, /*copyPrevious=*/false);
    EXPECT_EQ(curves[1].curve, AnimationCurve::Linear(0, 0, 1, 0));
    // The saved curve must start equal to the live one.
    EXPECT_EQ(curves[1].savedCurve, curves[1].curve);
    // Inserting at 1 copies the setting at 0 and pushes the flat curve on to 2.
    TerrainGenerator::InsertCurveSetting(curves, 1, /*copyPrevious=*/true);
    EXPECT_EQ(curves[1].curve, curves[0].curve);
    // Position 0 has no predecessor to copy. The size of 3 below shows that the failed call
    // inserted nothing.
    EXPECT_THROW(TerrainGenerator::InsertCurveSetting(curves, 0, /*copyPrevious=*/true), IndexError);
    EXPECT_EQ(curves.size(), 3);
}

TEST_F(StackEditing, AResetLeavesOneEmptyGroupOnTheTilesArea) {
    GeneratorLayer& objects = AddLayer(Objects);
    AddOwner(objects, 1);
    AddOwner(objects, 2);
    AddSubFilter(AddFilter(AddLayer(Splat).filters));
    const GeneratorLayer& colours = AddLayer(ColourMap);
    GeneratorLayer odd;
    // A value that none of the enumerators used here has. The count for it is -1, which keeps it
    // apart from the 0 of a kind without entries, such as ColourMap.
    odd.kind = static_cast<LayerOutputKind>(7);
    EXPECT_EQ(std::vector({TerrainGenerator::EntryCountOfLayer(objects), TerrainGenerator::EntryCountOfLayer(colours),
                           TerrainGenerator::EntryCountOfLayer(odd)}),
              std::vector({2, 0, -1}));

    generator->stackScratch = 4;
    // Layers with non-zero scratch values go into two different groups, so clearing just the first
    // group would be noticed.
    for (const int group : {0, 1}) generator->groups[group]->layers.Add(MakeShared<GeneratorLayer>())->scratch = 9;
    generator->ZeroLayerValues();
    EXPECT_EQ(generator->stackScratch, 0);
    for (const auto& group : generator->groups) {
        for (const auto& layer : group->layers) EXPECT_EQ(layer->scratch, 0);
    }

    generator->stackName = "old";
    generator->ResetStack();
    ASSERT_EQ(generator->groups.size(), 1);
    // The current group must point at the group left after the reset; the sub-groups that the
    // entries owned are gone.
    EXPECT_EQ(generator->currentGroup, generator->groups[0]);
    EXPECT_TRUE(generator->groups[0]->layers.empty());
    EXPECT_FALSE(generator->groups[0]->area->useOwnArea);
    EXPECT_TRUE(generator->filters.empty() && generator->subFilters.empty() && generator->stackName.empty());
    for (const LayerOutputKind kind : {Heightmap, ColourMap, Splat, Trees, Grass, Objects}) {
        EXPECT_FALSE(*generator->outputSwitch(kind));
    }

    constexpr LayerOutputKind kinds[] = {Heightmap, ColourMap, Splat, Trees, Grass, Objects};
    // Each choice must turn its own switch on and the previous one off. Objects comes last in the
    // array, and the check after the loop depends on that: an unknown kind leaves the Objects
    // switch on.
    for (const LayerOutputKind chosen : kinds) {
        generator->SelectSingleOutput(chosen);
        for (const LayerOutputKind kind : kinds) EXPECT_EQ(*generator->outputSwitch(kind), kind == chosen);
    }
    generator->SelectSingleOutput(static_cast<LayerOutputKind>(7));
    EXPECT_TRUE(*generator->outputSwitch(Objects));
}

// For each bulk switch, true flips every item on its own, and false gives all of them the value of
// the matching master flag. Items start in mixed states so that flipping and assigning give
// different results.
TEST_F(StackEditing, BulkSwitchesToggleOrTakeTheMasterValue) {
    FilterReferenceList& refs = AddLayer(Splat).filters;
    LayerFilter &on = AddFilter(refs), &off = AddFilter(refs);
    const LayerFilter& elsewhere = AddFilter(AddLayer(Splat).filters);
    off.active = false;
    generator->SetFiltersExpanded(refs, true);
    // The call changes the active flags of the filters in this list, whatever its name suggests.
    EXPECT_EQ(std::pair(on.active, off.active), std::pair(false, true));
    refs.allFiltersExpanded = false;
    generator->SetFiltersExpanded(refs, false);
    EXPECT_FALSE(on.active || off.active);
    // A filter reached through another layer's list is not touched.
    EXPECT_TRUE(elsewhere.active);
    // This tile has been given no terrain, and the call raises an error instead of skipping it.
    EXPECT_THROW(generator->SetDefaultSplatEntriesOn(*generator->tiles[0], false), NullReferenceError);

    TerrainTile &first = *generator->tiles[0], &second = *generator->tiles.Add(MakeShared<TerrainTile>());
    second.selected = false;
    generator->SetTilesSelected(true);
    EXPECT_EQ(std::pair(first.selected, second.selected), std::pair(false, true));
    generator->allTilesSelected = false;
    second.expanded = true;
    generator->SetTilesSelected(false);
    generator->SetTilesExpanded(true);
    EXPECT_FALSE(first.selected || second.selected);
    EXPECT_EQ(std::pair(first.expanded, second.expanded), std::pair(true, false));
    // The test never sets this master flag, so the result also shows that it starts as true.
    generator->SetTilesExpanded(false);
    EXPECT_TRUE(first.expanded && second.expanded);

    MeshSource &lit = *generator->meshSources.Add(MakeShared<MeshSource>()),
               &dark = *generator->meshSources.Add(MakeShared<MeshSource>());
    dark.active = false;
    generator->SetMeshSourcesActive(true);
    generator->SetMeshSourcesExpanded(false);
    EXPECT_EQ(std::pair(lit.active, dark.active), std::pair(false, true));
    EXPECT_TRUE(lit.expanded && dark.expanded);
    generator->SetMeshSourcesExpanded(true);
    generator->allMeshSourcesActive = false;
    generator->SetMeshSourcesActive(false);
    EXPECT_FALSE(lit.active || dark.active || lit.expanded || dark.expanded);
}

TEST_F(StackEditing, ChoicesAndCodesTranslate) {
    // These pairs must translate in both directions. The codes are not a constant distance from
    // the choices: 7 minus 4 is 3, but 9 minus 5 is 4 and 11 minus 6 is 5.
    for (const auto& [code, choice] : {std::pair{3, 0}, {7, 4}, {9, 5}, {11, 6}}) {
        EXPECT_EQ(TerrainGenerator::ChoiceIndexFromCode(code), choice);
        EXPECT_EQ(TerrainGenerator::CodeFromChoiceIndex(choice), code);
    }
    // Code 8 and choice 7 belong to none of the pairs above. They yield 3 and 6 instead of an
    // error.
    EXPECT_EQ(TerrainGenerator::ChoiceIndexFromCode(8), 3);
    EXPECT_EQ(TerrainGenerator::CodeFromChoiceIndex(7), 6);
}

TEST_F(StackEditing, ColourRangesFollowARemovedEntry) {
    FilterReferenceList& refs = AddLayer(Splat).filters;
    LayerFilter& filter = AddFilter(refs);
    filter.inputKind = FilterInputKind::Image;
    filter.image.keyedOutput = true;
    *filter.image.colourRamp = TextureCurve(4, 0);
    const auto before = filter.image.colourRamp->colourKeys;
    // Removing entry 1 drops the key that pointed at it, and the later keys move down by one: 2
    // becomes 1 and 3 becomes 2. The key for entry 0 stays as it is.
    generator->RenumberColourRanges(refs, 1);
    EXPECT_THAT(filter.image.colourRamp->colourKeys, ElementsAre(before[0], before[2], before[3]));
    EXPECT_THAT(std::vector({before[0]->entryIndex, before[2]->entryIndex, before[3]->entryIndex}),
                ElementsAre(0, 1, 2));

    // The flags run parallel to the three keys that are left, so only the last one, once the
    // fourth, is enabled and survives the pruning.
    filter.image.colourRamp->weights.enabled = {false, false, true};
    TerrainGenerator::PruneDisabledColourRanges(*filter.image.colourRamp);
    EXPECT_THAT(filter.image.colourRamp->colourKeys, ElementsAre(before[3]));
}

TEST_F(StackEditing, WhatNothingRefersToIsPurged) {
    GeneratorLayer& layer = AddLayer(Splat);
    for (int i = 0; i < 4; ++i) AddFilter(layer.filters);
    layer.filters.indices() = {1, 2};
    const auto before = generator->filters;
    generator->ClearFilterInUse();
    // Despite its name the call answers a question: it returns true just for the filters that a
    // layer refers to.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(generator->MarkFilterInUse(i), i == 1 || i == 2);

    // With false the purge only reports, one log line for each of the two filters without a
    // reference, and removes nothing.
    generator->PurgeUnusedFilters(false);
    EXPECT_EQ(logLines().size(), 2u);
    generator->PurgeUnusedFilters(true);
    // Filters 0 and 3 go. Of the two that stay, filter 2 ends up in slot 0, so the layer's
    // references {1, 2} turn into {1, 0}.
    EXPECT_THAT(generator->filters, ElementsAre(before[2], before[1]));
    EXPECT_THAT(layer.filters.indices(), ElementsAre(1, 0));

    generator->AddGroup(false);
    generator->ClearGroupInUse();
    // The added group has no owning entry and is removed. Group 0 has no owner either, yet it
    // stays.
    generator->PurgeUnusedGroups(true);
    EXPECT_EQ(generator->groups.size(), 1);
}

TEST_F(StackEditing, ACloneIsLinkedToItsTemplate) {
    const auto trees = AddLayer(Trees).treeSettings;
    trees->insertEntry(0, *generator, false);
    trees->treeEntries[0]->placedCount = 9;
    const auto objects = AddLayer(Objects).objectSettings;
    TerrainGenerator::InsertObjectEntry(*objects, 0);
    objects->maskMode = 1;
    objects->maskSource = MakeShared<ObjectMaskSource>();
    objects->maskSource->rows.Add({}).count = 3;

    const auto clone = Instantiate(generator);
    const auto& layers = clone->groups[0]->layers;
    // Without a template the call changes nothing, so the copied count of 9 is still there.
    clone->LinkCloneToTemplate();
    EXPECT_EQ(layers[0]->treeSettings->treeEntries[0]->placedCount, 9) << "it has no template yet";

    clone->templateGenerator = generator;
    clone->LinkCloneToTemplate();
    // Linking makes the clone's settings and entries refer to their counterparts in the template
    // and resets the clone's own counts.
    EXPECT_EQ(layers[0]->treeSettings->copySource.Lock(), trees);
    EXPECT_EQ(layers[0]->treeSettings->treeEntries[0]->placedCount, 0);
    EXPECT_EQ(layers[1]->objectSettings->objectEntries[0]->countTarget.Lock(), objects->objectEntries[0]);
    // The prepared mask is read from the template's settings, whose row asked for 3 points.
    EXPECT_EQ(objects->maskSource->rows[0].points.size(), 3);

    // The mask is made ready before the entries are linked, so an entry that the template lacks fails after it.
    TerrainGenerator::InsertObjectEntry(*layers[1]->objectSettings, 1);
    clone->objectImagePrepared = false;
    EXPECT_THROW(clone->LinkCloneToTemplate(), IndexError);
    EXPECT_TRUE(clone->objectImagePrepared);
}

TEST_F(StackEditing, TheLastImageIsNeverPicked) {
    LayerSubFilter& subFilter = AddSubFilter(AddFilter(AddLayer(Splat).filters));
    subFilter.inputKind = FilterInputKind::Image;
    subFilter.image.selectMode = ImageSelectMode::Random;
    subFilter.image.images.Resize(3);
    // PickGroupImages takes no argument and works on the current group, which therefore has to be
    // set first. The image sits on a sub-filter, so the walk must go from layer to filter to
    // sub-filter.
    generator->currentGroup = generator->groups[0];
    std::set<int> picked;
    for (int i = 0; i < 50; ++i) {
        generator->PickGroupImages();
        picked.insert(subFilter.image.currentImage);
    }
    // Of three images only 0 and 1 come up, because the upper end of the draw is left out. Fifty
    // rounds make it very unlikely that one of the two is missed by chance.
    EXPECT_THAT(picked, ElementsAre(0, 1));
}

TEST_F(StackEditing, AnEmptyImageListPicksTheFirstAndStillTakesItsDraw) {
    LayerFilter& filter = AddFilter(AddLayer(Splat).filters);
    filter.inputKind = FilterInputKind::Image;
    filter.image.selectMode = ImageSelectMode::Random;
    filter.image.images.Clear();
    filter.image.currentImage = 5;
    // Records the second value that seed 7 yields. After seeding again, the pick must use up
    // exactly one value, so that the next draw equals the recorded one. An empty list thus leaves
    // later random results where they would have been.
    Random::SetSeed(7);
    Random::value();
    const float second = Random::value();

    Random::SetSeed(7);
    generator->PickFilterImage(filter);
    EXPECT_EQ(filter.image.currentImage, 0);
    EXPECT_EQ(Random::value(), second);
}

TEST_F(StackEditing, TheObjectsOfAnEarlierRunAreCleared) {
    const auto entry = MakeShared<PlacedPrefabEntry>();
    const Ref<GameObject> parent = MakeObject(), ground = GiveTerrain(*generator->tiles[0], {})->gameObject();
    const Ref<GameObject> rock = MakeChild(parent), house = MakeChild(ground);
    const Ref<GameObject> tileParent = MakeChild(ground, tileObjectParentName);
    entry->parentTransform = parent->transform();

    generator->settings.objectParentPerTile = true;
    generator->ClearPlacedObjects(entry);
    // Per tile, only the child of the terrain with the reserved name is destroyed. Another child
    // of the same terrain and the entry's own parent are left alone.
    EXPECT_TRUE(rock && house && !tileParent);
    generator->settings.objectParentPerTile = false;
    generator->ClearPlacedObjects(entry);
    // Without a parent per tile, the children of the entry's parent are destroyed but the parent
    // itself stays.
    EXPECT_TRUE(parent && !rock);
}

TEST_F(StackEditing, ReleasingImagesForgetsTheAlphamapsButDestroysNothing) {
    const Ref<Texture2D> picture = New<Texture2D>(2, 2);
    LayerFilter& filter = AddFilter(AddLayer(Splat).filters);
    filter.image.images = {picture, nullptr};
    AddSubFilter(filter);  // with an empty image slot
    TerrainTile& tile = *generator->tiles[0];
    GiveTerrain(tile, {})->terrainData->SetSplatPrototypes(List<SplatPrototype>(2));
    generator->BindAllAlphamapTextures();
    // A copy of the list, so the textures can still be checked after the tile has let go of them.
    // Two splat prototypes fit in one alphamap, hence the size of 1.
    const List<Ref<Texture2D>> alphamaps = tile.alphamapTextures;
    ASSERT_EQ(alphamaps.size(), 1);

    generator->settings.useTerrainTiles = false;
    generator->ReleaseImageTextures();
    EXPECT_EQ(tile.alphamapTextures[0], alphamaps[0]);

    generator->settings.useTerrainTiles = true;
    generator->ReleaseImageTextures();
    ASSERT_EQ(tile.alphamapTextures.size(), 1);
    // The slot is emptied but not removed, so the list keeps its length.
    EXPECT_FALSE(tile.alphamapTextures[0]);
    EXPECT_TRUE(alphamaps[0] && picture);
    EXPECT_EQ(filter.image.images[0], picture);
    EXPECT_EQ(picture->width(), 2);
}

TEST_F(StackEditing, PlacementLookUpsTreatTheirBordersAsTold) {
    // Point 1 lies exactly on the border at x 3 and z 1 and still counts, and its height of 50
    // plays no part. Point 0 is too far off in z. Point 2 would fit too, but the search ends at
    // the first hit.
    EXPECT_EQ(TerrainGenerator::FindPointInBox({{0, 0, 9}, {3, 50, 1}, {1, 0, 0}}, {}, 3, 1, {}), 1);

    // The new record is 3 away from the stored one, and only the stored radius is compared: 2 and
    // 3 leave room, 4 does not. The newcomer's own 5 would rule out every case if it counted. A
    // refused record is not added.
    for (const auto& [storedRadius, fits] : {std::pair{2.0f, true}, {3, true}, {4, false}}) {
        SpacingRecords records;
        generator->auxSettings.position = {};
        generator->auxSettings.size.x = storedRadius;
        generator->TryAddSpacedRecord(records);
        generator->auxSettings.position.x = 3;
        generator->auxSettings.size.x = 5;
        EXPECT_EQ(generator->TryAddSpacedRecord(records), fits);
        EXPECT_EQ(records.size(), fits ? 2 : 1);
    }
}

TEST_F(StackEditing, LocatorsFindTheFirstMark) {
    generator->AddGroup(false);
    AddLayer(Splat, 1);
    GeneratorLayer& layer = AddLayer(Trees, 1);
    layer.fetchMark = true;
    generator->LocateMarkedLayer();
    generator->LocateFetchLayer();
    EXPECT_EQ(generator->locatedLayerGroup, 0);
    EXPECT_EQ(std::pair(generator->fetchLayerGroup, generator->fetchLayer), std::pair(1, 1));

    for (int i = 0; i < 2; ++i) layer.treeSettings->insertEntry(i, *generator, false);
    const auto tree = layer.treeSettings->treeEntries[1];
    // With no mark set the call still returns an entry, but one that is not in the list.
    EXPECT_FALSE(layer.treeSettings->treeEntries.Contains(generator->FetchTreeEntry()));
    tree->fetchMark = true;
    EXPECT_EQ(generator->FetchTreeEntry(), tree);
    tree->locateMark = true;
    generator->LocateMarkedTreeEntry();
    EXPECT_EQ(generator->locatedTreeSettings, layer.treeSettings);
    EXPECT_EQ(generator->locatedTreeEntry, 1);

    // Object entries are searched on every layer, whatever its kind.
    ObjectOutputSettings& objects = *generator->groups[1]->layers[0]->objectSettings;
    for (int i = 0; i < 3; ++i) TerrainGenerator::InsertObjectEntry(objects, i);
    // Two marks are set, and the one with the lower index is found.
    objects.objectEntries[2]->locateMark = objects.objectEntries[1]->locateMark = true;
    generator->LocateMarkedObjectEntry();
    EXPECT_EQ(generator->locatedObjectSettings, generator->groups[1]->layers[0]->objectSettings);
    EXPECT_EQ(generator->locatedObjectEntry, 1);

    // A group's entries: the first mark in group order is found, and without one the last find stays.
    List<Shared<LayerEntry>>& entries = generator->groups[1]->entries.entries;
    // The group already has one entry, so the added one gets index 1.
    entries.Add(MakeShared<LayerEntry>())->locateMark = true;
    entries[0]->fetchMark = true;
    generator->LocateMarkedGroupEntry();
    generator->LocateFetchGroupEntry();
    EXPECT_EQ(std::pair(generator->locatedEntryGroup, generator->locatedEntry), std::pair(1, 1));
    EXPECT_EQ(std::pair(generator->fetchEntryGroup, generator->fetchEntry), std::pair(1, 0));
    entries[1]->locateMark = entries[0]->fetchMark = false;
    generator->LocateMarkedGroupEntry();
    generator->LocateFetchGroupEntry();
    EXPECT_EQ(std::pair(generator->locatedEntryGroup, generator->locatedEntry), std::pair(1, 1));
    EXPECT_EQ(std::pair(generator->fetchEntryGroup, generator->fetchEntry), std::pair(1, 0));

    generator->colourPreview->ranges->insertColourKey(0, 0);
    // The test leaves the preview's mark set, and the second pass must nevertheless report the
    // tree entry's ramp.
    for (const auto& ramp : {generator->colourPreview->ranges, tree->colourRamp}) {
        ramp->colourKeys[0]->locateMark = true;
        generator->LocateMarkedColourRange();
        EXPECT_EQ(generator->locatedRangeOwner, ramp);
    }

    generator->subFilterFetchState = true;
    // The stack has no sub-filters at this point. The search yields -1 and also switches off the
    // state that asked for it.
    EXPECT_EQ(generator->FindSubFilterFetchMark(), -1);
    EXPECT_FALSE(generator->subFilterFetchState);
}

TEST_F(StackEditing, AreasAndTheMarkerFollowTheTiles) {
    TerrainTile& tile = *generator->tiles[0];
    tile.size = {1024, 10, 512};
    tile.gridSize = {2, 3};
    tile.area->areaRect = {512, 1024, 1024, 1024};
    GiveTerrain(tile, {-100, 0, 40})->terrainData->SetSize(tile.size);
    // The extent is tile size times grid size: 1024 x 2 = 2048 and 512 x 3 = 1536.
    EXPECT_EQ(generator->GetGridExtent(), Rect(0, 0, 2048, 1536));

    generator->PlaceAreaMarker(0);
    // The marker sits on the centre of the area, (1024, 1536), scaled here by 1/2 in x and 1/4 in
    // z and moved by the terrain's position: -100 + 512 = 412 and 40 + 384 = 424. Its size uses
    // the same factors: 1024 becomes 512 and 256.
    EXPECT_THAT(generator->transform()->position(), IsNear(412, 0, 424));
    EXPECT_THAT(generator->transform()->localScale(), IsNear(512, 50, 256));

    GenerationArea area;
    area.areaRect = Rect::MinMaxRect(-500, 100, 300, 9000);
    generator->FitAreaToTiles(area);
    // The tiles reach from (-100, 40) to (1948, 1576) in world space. Only edges outside that
    // range are pulled in, here the left one and the far one; 100 and 300 stay.
    EXPECT_EQ(area.areaRect, Rect::MinMaxRect(-100, 100, 300, 1576));

    generator->tiles.Add(MakeShared<TerrainTile>());
    const Ref<Terrain> ground = tile.terrain;
    // One tile stays in the list, but its terrain is destroyed as well. Without a terrain its
    // extent is an empty rectangle.
    generator->RemoveExtraTiles(/*destroyTerrains=*/true);
    EXPECT_EQ(generator->tiles.size(), 1);
    EXPECT_TRUE(ground) << "a terrain goes at the frame's end, not in the call";
    RunFrames();
    EXPECT_FALSE(ground);
    EXPECT_EQ(generator->GetTileExtent(0), Rect());
}

TEST_F(StackEditing, RawFilesAreRemovedAndPruned) {
    for (const char* path : {"a", "b", "C", "d", "e"}) AddRawFile(path).keep = false;
    generator->tiles[0]->rawFileIndex = 4;
    const ImageProjection& input = ReadRaw(AddFilter(AddLayer(Heightmap).filters), {1, -1});
    EXPECT_EQ(generator->FindRawFile("c"), 2);
    AddRawFile("Höhen/ÄSTE_ȘƯǄ.raw").keep = true;
    EXPECT_EQ(generator->FindRawFile("höhen/äste_șưǆ.RAW"), 5) << "letters beyond ASCII match in either case too";
    generator->rawFiles.RemoveAt(5);
    // In count mode the answer is true only for more than one reference. File 1 has just the
    // filter's.
    EXPECT_FALSE(generator->ScanRawFileReferences(1, /*countMode=*/true, false, false));
    EXPECT_FALSE(generator->RemoveRawFile(5));

    // The last file, "e", moves from 4 to 1 and the tile's index follows it. The filter's 1 is
    // left as it is and now means "e" too, which gives file 1 two references.
    EXPECT_TRUE(generator->RemoveRawFile(1));
    EXPECT_TRUE(generator->ScanRawFileReferences(1, /*countMode=*/true, false, false));
    generator->PruneRawFiles();
    // Files without a reference are dropped, so "e" ends up at index 0 and the filter's index
    // changes with it. The empty slot stays -1.
    EXPECT_THAT(PathsOf(*generator), ElementsAre("e"));
    EXPECT_THAT(input.fileIndices, ElementsAre(0, -1));
}

TEST_F(StackEditing, TheCheckLoadsAndFitsRawFilesOfTreeEntriesToo) {
    WriteContent("heights/good.raw", std::string(18, 'h'));
    const TileFileLink& file = AddRawFile("heights/good.raw");
    TreeOutputSettings& trees = *AddLayer(Trees).treeSettings;
    trees.insertEntry(0, *generator, /*withFilter=*/true);
    ImageProjection& input = ReadRaw(*generator->subFilters[0], {-1, 0});
    input.mode = ProjectionMode::AreaRect;
    generator->groups[0]->area->localRect = {0, 0, 20, 40};
    generator->tiles[0]->area->localRect = {0, 0, 2, 4};

    generator->CheckStackReferences();
    EXPECT_EQ(file.bytes.size(), 18);
    EXPECT_THAT(input.fileIndices, ElementsAre(0));
    // The area's size is divided by the steps between samples, one fewer than the samples: 20 / 2
    // = 10 and 40 / 2 = 20. The empty slot has been dropped from the list.
    EXPECT_EQ(input.metresPerPixel, Vector2(10, 20));

    // The new content is 16 bytes long and would no longer fit 3 x 3, so loading it again would be
    // noticed.
    WriteContent("heights/good.raw", "never read again");
    // Without an area of its own the group falls back on the tile's 2 x 4, which gives 1 and 2.
    generator->groups[0]->area->useOwnArea = false;
    generator->CheckStackReferences();
    EXPECT_EQ(input.metresPerPixel, Vector2(1, 2));
}

TEST_F(StackEditing, BadRawFilesAreReportedAndPassedOver) {
    WriteContent("good.raw", std::string(18, 'h'));
    WriteContent("short.raw", std::string(8, 'h'));
    for (const char* path : {"short.raw", "missing.raw", "../outside.raw", "good.raw"}) AddRawFile(path);
    FilterReferenceList& refs = AddLayer(Heightmap).filters;
    ReadRaw(AddFilter(refs), {0});
    ReadRaw(AddFilter(refs), {1});
    LayerFilter& survivor = AddFilter(refs);
    ReadRaw(survivor, {1, 3, 0});
    ReadRaw(AddSubFilter(survivor), {2});

    const auto clone = Instantiate(generator);
    clone->templateGenerator = generator;
    clone->CheckStackReferences();
    EXPECT_THAT(PathsOf(*clone), ElementsAre("good.raw"));
    // A filter left without a usable file is removed, and so is the sub-filter. The third filter
    // keeps just its reference to the good file, renumbered from 3 to 0.
    ASSERT_EQ(clone->filters.size(), 1);
    EXPECT_THAT(clone->filters[0]->rawInput->fileIndices, ElementsAre(0));
    EXPECT_TRUE(clone->subFilters.empty());
    // The message gives the expected length, 3 x 3 x 2 = 18 bytes, and the size that would match
    // the 8 bytes found: 2 x 2 x 2.
    EXPECT_THAT(logLines(), Contains(AllOf(HasSubstr("short.raw"), HasSubstr("18 bytes"), HasSubstr("2 x 2"))));
    EXPECT_THAT(logLines(), Contains(HasSubstr("'missing.raw' is missing")));

    // The template loses only the file that a filter found missing.
    EXPECT_THAT(PathsOf(*generator), ElementsAre("short.raw", "good.raw", "../outside.raw"));
    // Removing file 1 from the template moves the last file, "good.raw", from 3 into its place.
    // The reference to the removed file becomes -1, 3 becomes 1, and 0 stays.
    EXPECT_THAT(survivor.rawInput->fileIndices, ElementsAre(-1, 1, 0));
}

}  // namespace
}  // namespace orvenfold
