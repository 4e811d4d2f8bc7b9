/*
 * Runs SyncPrototypesAndValidate with different request words and checks what it reports, repairs,
 * removes, flags or sizes in a generator's stack. Layers refer to filters, and filters to
 * sub-filters, by index into flat lists that the generator holds, so a removal must leave those
 * indices pointing at the right records. The fixture supplies one group and one tile; tests add
 * layers, hang filters on them and call Validate once the stack is complete. Log lines, reference
 * counts and the lists themselves show the outcome.
 */
#include <set>

#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using enum LayerOutputKind;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A generator with one group, over one tile whose terrain has two ground textures.
class StackValidation : public EngineTest {
protected:
    StackValidation() {
        // Group 0 exists from here on, which makes AddLayer's default group index valid.
        generator->AddGroup(false);
        const Ref<TerrainData> data = New<TerrainData>();
        data->SetSplatPrototypes(List<SplatPrototype>(2));
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        tile.terrain = Terrain::CreateTerrainGameObject(data)->GetComponent<Terrain>();
    }

    // Appends a layer: the group's size before the call serves as the new position, and the layer
    // is then read back as the last one. The reference stays good while the group holds the layer,
    // since the list stores shared pointers.
    GeneratorLayer& AddLayer(LayerOutputKind kind, int groupIndex = 0) {
        LayerGroup& group = *generator->groups[groupIndex];
        const int end = group.layers.size();
        generator->NewLayer(group, end, kind, 0, end, /*addFilter=*/false, /*census=*/false, /*heightPreset=*/false);
        return *group.layers.Last();
    }
    // Adds a filter at the end of refs and reads it back from the end of the generator's list. The
    // shared pointer returned keeps the filter alive after a removal, so a later record cannot
    // take its address and pass for it.
    Shared<LayerFilter> AddFilter(FilterReferenceList& refs) {
        generator->AddFilter(refs.indices().size(), refs);
        return generator->filters.Last();
    }
    Shared<LayerSubFilter> AddSubFilter(LayerFilter& filter) {
        generator->AddSubFilter(filter.subFilters.indices().size(), filter.subFilters);
        return generator->subFilters.Last();
    }

    // Gathers bare addresses, so that lists are compared as sets, whatever order a removal leaves
    // them in.
    template <class Record>
    static std::set<Record*> Held(const List<Shared<Record>>& records) {
        std::set<Record*> held;
        for (const auto& record : records) held.insert(record.get());
        return held;
    }

    void Validate(std::string_view request) { generator->SyncPrototypesAndValidate(request, 0, false); }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(StackValidation, ARepairSparesWhatSwitchedOffLayersAndFiltersReferTo) {
    GeneratorLayer& on = AddLayer(Heightmap);
    const Shared<LayerFilter> used = AddFilter(on.filters);
    const Shared<LayerFilter> off = AddFilter(on.filters);
    off->active = false;
    const Shared<LayerSubFilter> underOff = AddSubFilter(*off);
    GeneratorLayer& inactive = AddLayer(Heightmap);
    inactive.enabled = false;
    const Shared<LayerFilter> ofInactive = AddFilter(inactive.filters);
    const Shared<LayerSubFilter> underInactive = AddSubFilter(*ofInactive);
    // No layer or filter refers to these two. They sit behind the records that must survive, the
    // filter at index 3 and the sub-filter at index 2.
    const Shared<LayerFilter> loose = generator->filters.Add(MakeShared<LayerFilter>());
    const Shared<LayerSubFilter> looseSub = generator->subFilters.Add(MakeShared<LayerSubFilter>());

    Validate("repairReferences");

    EXPECT_EQ(Held(generator->filters), (std::set{used.get(), off.get(), ofInactive.get()}));
    EXPECT_EQ(Held(generator->subFilters), (std::set{underOff.get(), underInactive.get()}));
    // Looks the record up through the stored index, so the check would also hold if the repair
    // renumbered the list.
    EXPECT_EQ(generator->filters[inactive.filters.indices()[0]], ofInactive);
    EXPECT_EQ(generator->subFilters[off->subFilters.indices()[0]], underOff);
}

TEST_F(StackValidation, ABrokenReferenceIsReportedAndDroppedOnlyByARepair) {
    for (const auto& [request, kept] : {std::pair{"repairReferences", false}, std::pair{"countReferences", true}}) {
        SCOPED_TRACE(request);
        generator->groups[0]->layers.Clear();
        generator->filters.Clear();
        GeneratorLayer& layer = AddLayer(Heightmap);
        for (int i = 0; i < 3; ++i) AddFilter(layer.filters);
        // The filters have indices 0 to 2, so 3 is the first one past the end.
        layer.filters.indices().Add(3);

        Validate(request);

        EXPECT_THAT(logLines(), Contains(HasSubstr("filter 3 is broken")));
        EXPECT_EQ(layer.filters.indices().Contains(3), kept);
        EXPECT_EQ(generator->filters.size(), 3);
    }
}

TEST_F(StackValidation, ANegativeIndexIsABrokenReferenceThatNeverReadsItsList) {
    // Counting comes before repairing, so no earlier pass can have logged a sub-group message when
    // none is expected.
    for (const auto& [request, repaired] : {std::pair{"countReferences", false}, std::pair{"repairReferences", true}}) {
        SCOPED_TRACE(request);
        generator->groups[0]->layers.Clear();
        generator->filters.Clear();
        generator->subFilters.Clear();
        // An object layer is needed here because the sub-group reference sits in an object entry.
        GeneratorLayer& layer = AddLayer(Objects);
        const Shared<LayerFilter> filter = AddFilter(layer.filters);
        layer.filters.indices().Add(-1);
        filter->subFilters.indices().Add(-1);
        TerrainGenerator::InsertObjectEntry(*layer.objectSettings, 0);
        PlacedPrefabEntry& entry = *layer.objectSettings->objectEntries[0];
        entry.createsSubArea = true;
        entry.subAreaGroup = -1;

        Validate(request);

        EXPECT_THAT(logLines(), Contains(HasSubstr("filter -1 is broken")));
        EXPECT_THAT(logLines(), Contains(HasSubstr("sub-filter -1 is broken")));
        // Only a repair reports a broken sub-group, and clears it.
        EXPECT_EQ(std::ranges::count_if(
                      logLines(),
                      [](const std::string& line) { return line.find("sub-group -1 is broken") != std::string::npos; }),
                  repaired ? 1 : 0);
        EXPECT_EQ(layer.filters.indices().Contains(-1), !repaired);
        EXPECT_EQ(filter->subFilters.indices().Contains(-1), !repaired);
        EXPECT_EQ(entry.createsSubArea, !repaired);
        // A repair switches the sub-area off but leaves its group index as it was.
        EXPECT_EQ(entry.subAreaGroup, -1);
        // Neither counts as a reference.
        EXPECT_EQ(generator->settings.filterRefCount, 1);
        // The layer held the filter indices 0 and -1, of which 0 alone was counted. The filter's
        // one sub-filter index was -1, which leaves nothing to count.
        EXPECT_EQ(generator->settings.subFilterRefCount, 0);
        EXPECT_EQ(generator->settings.subGroupRefCount, 0);
    }
}

TEST_F(StackValidation, AGroupThatARemovalMovesToAPlaceAlreadyPassedIsPrunedAllTheSame) {
    generator->ClearOutputFlags();
    generator->objectOutputOn = true;
    // With the constructor's group this makes four, at places 0 to 3.
    for (int i = 0; i < 3; ++i) generator->AddGroup(false);
    // Group 2's switched-off layer places group 1, which sits before it: removing that group brings the last one,
    // group 3, to place 1, which the walk has passed.
    GeneratorLayer& off = AddLayer(Objects, 2);
    off.enabled = false;
    TerrainGenerator::InsertObjectEntry(*off.objectSettings, 0);
    off.objectSettings->objectEntries[0]->createsSubArea = true;
    off.objectSettings->objectEntries[0]->subAreaGroup = 1;
    const Shared<LayerGroup> last = generator->groups[3];
    // The object output is the only one switched on, so pruning has to take this splat layer out.
    AddLayer(Splat, 3);

    Validate("pruneToOutputs");

    ASSERT_EQ(generator->groups.size(), 3);
    // The last group fills the gap. Had the rest been shifted down instead, group 2 would stand
    // here.
    EXPECT_EQ(generator->groups[1], last);
    EXPECT_TRUE(last->layers.empty());  // its splat layer would run into buffers that no splat output sized
}

TEST_F(StackValidation, ARepairGivesASecondReferenceToAFilterACopyOfItsOwn) {
    const Shared<LayerFilter> shared = AddFilter(AddLayer(Heightmap).filters);
    GeneratorLayer& second = AddLayer(Heightmap);
    // Index 0 is the filter that the first layer already uses.
    second.filters.indices().Add(0);

    Validate("repairReferences");

    ASSERT_EQ(generator->filters.size(), 2);
    EXPECT_EQ(generator->filters[0], shared);
    // The original stays at index 0 for the first layer, and the second layer is pointed to the
    // copy at index 1.
    EXPECT_THAT(second.filters.indices(), ElementsAre(1));
    EXPECT_NE(generator->filters[1], shared);
}

TEST_F(StackValidation, PruningKeepsOnlyWhatTheOutputsThatAreOnUse) {
    generator->ClearOutputFlags();
    generator->splatOutputOn = true;
    AddLayer(Heightmap);
    GeneratorLayer& splat = AddLayer(Splat);  // its third entry paints a texture that the tile lacks
    AddLayer(Splat).enabled = false;
    AddLayer(Grass);

    Validate("pruneToOutputs");

    // Four layers went in. The height and grass layers go because their outputs are off, and the
    // other splat layer goes because it is itself switched off.
    ASSERT_EQ(generator->groups[0]->layers.size(), 1);
    EXPECT_EQ(generator->groups[0]->layers[0].get(), &splat);
    // Entry 2 is dropped, since the terrain's two textures have the indices 0 and 1.
    EXPECT_THAT(splat.splatSettings.prototypeIndices, ElementsAre(0, 1));
}

TEST_F(StackValidation, HeightLayersAreFoundOnlyWhereTheyAreOn) {
    AddLayer(Heightmap).enabled = false;
    Validate("findHeightLayers");
    EXPECT_FALSE(generator->heightLayerPresent);

    // The switched-off layer is still in the group, so it is this second one that turns the flag
    // on.
    AddLayer(Heightmap);
    Validate("findHeightLayers");
    EXPECT_TRUE(generator->heightLayerPresent);
}

TEST_F(StackValidation, AKindIsSelectedUnlessTheChoiceIsInverted) {
    GeneratorLayer& grass = AddLayer(Grass);
    GeneratorLayer& trees = AddLayer(Trees);

    Validate("selectKind kindGrass");
    EXPECT_TRUE(grass.displayFlag);
    EXPECT_FALSE(trees.displayFlag);

    // Inverting clears the grass flag that the first request set, but it does not select the other
    // kind in its place.
    Validate("selectKind kindGrass invertKind");
    EXPECT_FALSE(grass.displayFlag);
    EXPECT_FALSE(trees.displayFlag);
}

TEST_F(StackValidation, ColumnBuffersSpanTheAreaAndAnAreaWithoutStepsGetsOneColumn) {
    struct Case {
        bool groupArea;
        float width, step;
        int columns;
    };
    // A width of 64 by steps of 2 gives 64 / 2 + 1 = 33 columns over the group's area and 64 / 2 +
    // 2 = 34 over the tile. With a step of 0, 64 / 0 is infinite and 0 / 0 is not a number;
    // neither can size a buffer, so a single column is expected.
    for (const Case& c : {
             Case{true, 64, 2, 33},   // the group's area, one column per step and the last
             Case{false, 64, 2, 34},  // the tile's width, one column to spare
             Case{true, 64, 0, 1},    // no step: no endless buffer
             Case{true, 0, 0, 1},     // nor one of no columns
         }) {
        SCOPED_TRACE(testing::Message() << c.width << " m by steps of " << c.step);
        // Filters of earlier passes stay in the generator's list, so the checks below go through
        // this pass's own pointer.
        generator->groups[0]->layers.Clear();
        GeneratorLayer& layer = AddLayer(Heightmap);
        const Shared<LayerFilter> filter = AddFilter(layer.filters);
        AddSubFilter(*filter)->smoothMode = SubFilterSmoothMode::Linear;
        generator->useGroupArea = c.groupArea;
        GenerationArea& area = *(c.groupArea ? generator->groups[0]->area : generator->tiles[0]->area);
        area.areaRect = {0, 0, c.width, c.width};
        area.pixelStep = {c.step, c.step};
        generator->tiles[0]->size = {c.width, 20, c.width};

        Validate("prepareColumnBuffers");
        EXPECT_TRUE(filter->keepsOutputs);
        EXPECT_EQ(filter->rowOutputs.size(), c.columns);
        // Unlike the row outputs, this buffer does not grow with the columns.
        EXPECT_EQ(filter->lastOutput.size(), 1);
    }
}

}  // namespace
}  // namespace orvenfold
