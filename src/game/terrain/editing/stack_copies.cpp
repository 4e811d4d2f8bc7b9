// Independent copies of the stack's records, and bringing an old stack up to date.

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/data_copy_holder.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// Duplicates layers, groups, filters and tree entries so that a copy can be edited apart from its
// source, and raises a stored stack to the present data version. Records refer to each other by
// index, so a plain duplicate still names its source's filters; a deep copy appends new filters
// and sub-filters to the generator's lists and writes their numbers into the copy.
// ReferenceTransfer does this between a generator and a DataCopyHolder, whose lists are separate,
// and follows sub-area groups too. UpgradeStackData stands apart from the copying: it changes the
// stored records in place, stage by stage.
constexpr float versionWithRangeCurves = 1.04f, presentVersion = 1.8f;

template <class Record>
Shared<Record> Duplicate(const Record& record) {
    return MakeShared<Record>(DeepCopy(record));
}

template <class Record>
Shared<Record> UnmarkedDuplicate(const Record& record) {
    Shared<Record> copy = Duplicate(record);
    copy->resetMarks();
    return copy;
}

template <class Filter>
Shared<Filter> FreshFilter(const Filter& filter) {
    Shared<Filter> copy = UnmarkedDuplicate(filter);
    // The ranges of the colour ramp carry marks of their own, so they are reset one by one as well
    // as the filter.
    for (const auto& range : copy->image.colourRamp->colourKeys) range->resetMarks();
    copy->displayColour = neutralColour;
    return copy;
}

/// Gives the record's place.
template <class Record>
int Append(List<Shared<Record>>& records, Shared<Record> record) {
    records.Add(std::move(record));
    return records.size() - 1;
}

// Expects a layer that is already a duplicate: its lists still hold the source's filter numbers,
// and each is replaced by a list that names new records. Run on the source itself, it would leave
// the old filters in the generator with this layer no longer naming them.
void GiveOwnFilters(TerrainGenerator& generator, GeneratorLayer& layer) {
    layer.forEachFilterList([&](FilterReferenceList& refs) { refs = generator.CopyFilterReferences(refs); });
}

/// The lists into which a stack's indices point: the generator's, or a holder's.
struct StackLists {
    // These are references, so a transfer appends straight to the generator's or holder's lists,
    // which must outlive this object.
    List<Shared<LayerGroup>>& groups;
    List<Shared<LayerFilter>>& filters;
    List<Shared<LayerSubFilter>>& subFilters;

    explicit StackLists(GeneratorStack& stack)
        : groups(stack.groups), filters(stack.filters), subFilters(stack.subFilters) {}
    explicit StackLists(DataCopyHolder& holder)
        : groups(holder.groupList), filters(holder.filterList), subFilters(holder.subFilterList) {}
};

/// Copies all that a layer refers to into another stack, and points the layer's plain copy there at it.
struct ReferenceTransfer {
    TerrainGenerator& generator;
    StackLists from, to;
    bool resetsMarks;

    // Both lists must have the same length, as they do when the second belongs to a plain copy of
    // the first's owner. Each number is read from the source list and overwritten at the same
    // position in the copy.
    void CarryFilters(const FilterReferenceList& refs, FilterReferenceList& copiedRefs) const {
        for (int i = 0; i < refs.indices().size(); ++i) {
            // A deep copy would look up sub-filters in the generator's own lists and append them
            // there, which is wrong for a holder on either side. The loop below does that part
            // with the lists of this transfer.
            const Shared<LayerFilter> filter = generator.CopyFilter(*from.filters[refs.indices()[i]], /*deep=*/false);
            copiedRefs.indices()[i] = Append(to.filters, filter);
            // Until it is overwritten, the index still is the source's number, so it must be
            // looked up in `from` before the new place in `to` is stored.
            for (int& index : filter->subFilters.indices()) {
                index = Append(to.subFilters, TerrainGenerator::CopySubFilter(*from.subFilters[index]));
            }
        }
    }

    // Calls CarryLayer for the group's layers, which may call back here for nested sub-areas. A
    // group that two entries share is copied once for each of them.
    int CarrySubGroup(const LayerGroup& group) const {
        const Shared<LayerGroup> copy = generator.CopyGroup(group, /*deep=*/false);
        // The place is taken before the layers are carried, because nested sub-areas append
        // further groups. If `to` holds 3 groups, this one gets 3 and a sub-area within it 4.
        const int place = Append(to.groups, copy);
        for (int i = 0; i < group.layers.size(); ++i) CarryLayer(*group.layers[i], *copy->layers[i]);
        return place;
    }

    void CarryLayer(const GeneratorLayer& layer, GeneratorLayer& copy) const {
        const RecursionGuard cycle;
        if (resetsMarks) copy.resetMarks();
        CarryFilters(layer.filters, copy.filters);

        const auto& trees = layer.treeSettings->treeEntries;
        for (int i = 0; i < trees.size(); ++i)
            CarryFilters(trees[i]->filters, copy.treeSettings->treeEntries[i]->filters);

        const auto& objects = layer.objectSettings->objectEntries;
        for (int i = 0; i < objects.size(); ++i) {
            // Without a sub-area, the entry's group number is not looked up, so it need not name a
            // group in the source lists.
            if (!objects[i]->createsSubArea) continue;
            copy.objectSettings->objectEntries[i]->subAreaGroup = CarrySubGroup(*from.groups[objects[i]->subAreaGroup]);
        }
    }
};

// Applies the copy to the enabled entries, or to all of them on request, and brightens each entry
// it reaches, the source included.
template <class Copy>
void CopyToTreeEntries(TreeOutputSettings& output, int source, bool all, Copy copy) {
    for (int i = 0; i < output.treeEntries.size(); ++i) {
        if (!output.weights.enabled[i] && !all) continue;
        PrefabBoundsEntry& entry = *output.treeEntries[i];
        // The source must not be copied onto itself: CopyEntryFilters removes the target's filters
        // first, and would so lose the very ones it is to copy.
        if (i != source) copy(*output.treeEntries[source], entry);
        Brighten(entry.displayColour, {0.5f, 0.5f, 0.5f, 0.5f});
    }
}

template <class Visit>
void ForEachLayer(const GeneratorStack& stack, Visit visit) {
    for (const auto& group : stack.groups) {
        for (const auto& layer : group->layers) visit(*layer);
    }
}

}  // namespace

// Marks are kept, unlike in CopyLayer. Without `deep`, the copy's layers still name the filters of
// the original's layers; sub-area group numbers are left alone in both cases. The result is not
// added to the stack.
Shared<LayerGroup> TerrainGenerator::CopyGroup(const LayerGroup& group, bool deep) {
    Shared<LayerGroup> copy = Duplicate(group);
    if (deep) {
        for (const auto& layer : copy->layers) GiveOwnFilters(*this, *layer);
    }
    return copy;
}

// Takes the layers in the order of the entry's indices. The new group belongs to no stack until
// the caller adds it.
Shared<LayerGroup> TerrainGenerator::CopyEntryLayersToNewGroup(const LayerGroup& group, int entry, bool deep) {
    auto copy = MakeShared<LayerGroup>(0, 0);
    for (const int index : group.entries.entries[entry]->layerIndices) {
        copy->layers.Add(CopyLayer(*group.layers[index], deep, /*withSubGroups=*/false));
    }
    return copy;
}

void TerrainGenerator::CopyGroupEntry(const LayerGroup& sourceGroup, int sourceEntry, LayerGroup& targetGroup,
                                      int targetEntry) {
    const LayerEntry& source = *sourceGroup.entries.entries[sourceEntry];
    LayerEntry& target = *targetGroup.entries.entries[targetEntry];
    target.entryName = source.entryName + " copy";
    target.entryFlag1 = source.entryFlag1;
    target.enabledValue = source.enabledValue;

    // Taken beforehand: an entry copied into itself gains each new layer in its own list, and its indices no longer
    // name the layers it held.
    List<Shared<GeneratorLayer>> lastFirst;
    // Each layer goes in at the front of the entry, so the last must go first to keep the order:
    // A, B, C is held as C, B, A, and inserting those one by one at the front gives A, B, C again.
    for (const int index : source.layerIndices) lastFirst.Insert(0, sourceGroup.layers[index]);
    const int front = LayerIndexAtEntryPosition(0, targetEntry, targetGroup);
    for (const auto& layer : lastFirst) {
        // A colour map layer holds the place until its copy arrives, and stays if the copy fails.
        NewLayer(targetGroup, front, LayerOutputKind::ColourMap, targetEntry, 0, /*addFilter=*/false,
                 /*census=*/false, /*heightPreset=*/false);
        targetGroup.layers[front] = CopyLayer(*layer, /*deep=*/true, /*withSubGroups=*/true);
    }
    // Counting waits until the copies are in place, since each placeholder has the colour map kind
    // whatever the kind of the layer that replaces it.
    CountLayersByKind();
}

// Without `deep`, the copy shares its source's filters by number, so a change to one of them shows
// in both layers. The caller puts the copy into a group.
Shared<GeneratorLayer> TerrainGenerator::CopyLayer(const GeneratorLayer& layer, bool deep, bool withSubGroups) {
    Shared<GeneratorLayer> copy = UnmarkedDuplicate(layer);
    if (deep) GiveOwnFilters(*this, *copy);
    if (withSubGroups) CopyOrRemoveSubGroups(*copy, 1);
    copy->statusText.clear();
    copy->colour = neutralColour;
    return copy;
}

// The new records go to the end of `filters`, so existing numbers stay valid: with 5 filters, a
// list of {1, 3} gives a copy of {5, 6}. The given list is not changed.
FilterReferenceList TerrainGenerator::CopyFilterReferences(const FilterReferenceList& refs) {
    FilterReferenceList copy;
    for (const int index : refs.indices())
        copy.indices().Add(Append(filters, CopyFilter(*filters[index], /*deep=*/true)));
    copy.refreshLabel();
    return copy;
}

Shared<LayerFilter> TerrainGenerator::CopyFilter(const LayerFilter& filter, bool deep) {
    Shared<LayerFilter> copy = FreshFilter(filter);
    // The sub-filter numbers are looked up in this generator, so `deep` suits only a filter whose
    // numbers refer to its lists.
    if (deep) {
        for (int& index : copy->subFilters.indices()) index = Append(subFilters, CopySubFilter(*subFilters[index]));
    }
    // `normalY` keeps its label.
    for (CurveSetting* curve : {&copy->extraCurveB, &copy->normalXNegative, &copy->normalXPositive,
                                &copy->normalZNegative, &copy->normalZPositive}) {
        curve->label = defaultCurveLabel;
    }
    return copy;
}

Shared<LayerSubFilter> TerrainGenerator::CopySubFilter(const LayerSubFilter& subFilter) {
    return FreshFilter(subFilter);
}

Shared<PrefabBoundsEntry> TerrainGenerator::CopyPrefabBoundsEntry(const PrefabBoundsEntry& entry) {
    Shared<PrefabBoundsEntry> copy = UnmarkedDuplicate(entry);
    // The entry always gets filters of its own. Only the numbers are replaced; the rest of the
    // filter list stays as duplicated.
    copy->filters.indices() = CopyFilterReferences(entry.filters).indices();
    copy->placedCount = 0;
    return copy;
}

Shared<PlacedPrefabEntry> TerrainGenerator::CopyPlacedPrefabEntry(const PlacedPrefabEntry& entry) {
    Shared<PlacedPrefabEntry> copy = UnmarkedDuplicate(entry);
    copy->displayColour = neutralColour;
    copy->placedCount = 0;
    return copy;
}

Shared<DerivedCurveSetting> TerrainGenerator::CopyColourRange(const DerivedCurveSetting& range) {
    return UnmarkedDuplicate(range);
}

Shared<TextureCurve> TerrainGenerator::CopyTextureCurve(const TextureCurve& curve) { return Duplicate(curve); }

CurveSetting TerrainGenerator::CopyCurveSetting(const CurveSetting& curve) { return curve; }

Shared<TerrainTile> TerrainGenerator::CopyDataObject(const TerrainTile& tile) { return Duplicate(tile); }

ItemTag TerrainGenerator::CopyDataObjectB(const ItemTag& tag) { return tag; }

SplatWeightEntry TerrainGenerator::CopyDataObjectC(const SplatWeightEntry& row) { return row; }

// The holder must already have a plain copy of the layer at the given place, with the same filter
// lists, tree entries and object entries, because they are matched by position.
void TerrainGenerator::ExportLayerReferences(int group, int layer, int heldGroup, int heldLayer,
                                             DataCopyHolder& holder) {
    const ReferenceTransfer transfer{*this, StackLists(*this), StackLists(holder), /*resetsMarks=*/true};
    transfer.CarryLayer(*groups[group]->layers[layer], *holder.groupList[heldGroup]->layers[heldLayer]);
}

// The reverse of the export, with the same precondition on the generator's layer. That layer keeps
// its marks, while its filters arrive unmarked through CopyFilter.
void TerrainGenerator::ImportLayerReferences(int group, int layer, int heldGroup, int heldLayer,
                                             DataCopyHolder& holder) {
    const ReferenceTransfer transfer{*this, StackLists(holder), StackLists(*this), /*resetsMarks=*/false};
    transfer.CarryLayer(*holder.groupList[heldGroup]->layers[heldLayer], *groups[group]->layers[layer]);
}

void TerrainGenerator::CopyEntryFilters(TreeOutputSettings& output, int source, bool all) {
    CopyToTreeEntries(output, source, all, [&](const PrefabBoundsEntry& from, PrefabBoundsEntry& to) {
        // Removal has to precede the assignment, after which the entry no longer names its old
        // filters.
        RemoveAllFilters(to.filters);
        to.filters = CopyFilterReferences(from.filters);
    });
}

void TerrainGenerator::CopyEntryColourRanges(TreeOutputSettings& output, int source, bool all) {
    CopyToTreeEntries(output, source, all, [](const PrefabBoundsEntry& from, PrefabBoundsEntry& to) {
        to.colourRamp = CopyTextureCurve(*from.colourRamp);
    });
}

// The stages build on each other: a stack at 0 runs both, one at 1.04 only the second, and one at
// 1.8 returns at once.
void TerrainGenerator::UpgradeStackData() {
    if (dataVersion >= presentVersion) return;
    if (dataVersion < versionWithRangeCurves) {
        ForEachLayer(*this, [](GeneratorLayer& layer) {
            for (const auto& ramp : layer.colourMapSettings.curves) RebuildEntryRangeCurve(*ramp);
        });
        for (const auto& filter : filters) RebuildEntryRangeCurve(*filter->image.colourRamp);
        for (const auto& subFilter : subFilters) RebuildEntryRangeCurve(*subFilter->image.colourRamp);
        dataVersion = versionWithRangeCurves;
    }
    ForEachLayer(*this, [](GeneratorLayer& layer) {
        layer.splatSettings.weights.syncRanges();
        layer.grassSettings.weights.syncRanges();
        layer.treeSettings->weights.syncRanges();
        layer.objectSettings->weights.syncRanges();
    });
    ResizeSplatWeightsToPrototypes();
    dataVersion = presentVersion;
}

// The first tile sets the row count for every layer, so a stack with layers needs at least one
// tile here.
void TerrainGenerator::ResizeSplatWeightsToPrototypes() {
    ForEachLayer(*this,
                 [&](GeneratorLayer& layer) { layer.splatSettings.resizeWeightRows(tiles[0]->splatEntries.size()); });
}

void TerrainGenerator::RebuildEntryRangeCurve(TextureCurve& ramp) { ramp.weights.rebuildFromWeights(); }

}  // namespace orvenfold
