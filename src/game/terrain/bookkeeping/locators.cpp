// Finding the records that a front end has marked.

#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

using Mark = bool Marks::*;
// Pointers to the two flags, so that one search serves both. A record type needs Marks as a base
// to be searched.
constexpr Mark locate = &Marks::locateMark, fetch = &Marks::fetchMark;

// Tells the lowest marked index, or -1. Further marked records go unnoticed, and the mark itself
// stays set.
template <class Record>
int FindMarked(const List<Shared<Record>>& records, Mark mark) {
    for (int i = 0; i < records.size(); ++i) {
        if (*records[i].*mark) return i;
    }
    return -1;
}

/// Searches one list of each of the owners. When a record has the mark, tells its owner's index and its own.
template <class Owner, class ListOf>
bool FindAmong(const List<Shared<Owner>>& owners, ListOf listOf, Mark mark, int& ownerIndex, int& index) {
    for (int i = 0; i < owners.size(); ++i) {
        // The invoke lets listOf be a pointer to a list member, as for layers, or a function such
        // as EntriesOf.
        const int found = FindMarked(std::invoke(listOf, *owners[i]), mark);
        if (found < 0) continue;
        ownerIndex = i;
        index = found;
        return true;
    }
    // Both outputs are left untouched here, so callers keep whatever they held before the search.
    return false;
}

// Hands back the owner itself, because the lists passed in are gathered for a single call and an
// index into them would mean nothing afterwards. Without a mark, owner and index both keep their
// old values.
template <class Owner, class Record>
void Locate(const List<Shared<Owner>>& owners, List<Shared<Record>> Owner::*records, Shared<Owner>& owner, int& index) {
    if (int ownerIndex = 0; FindAmong(owners, records, locate, ownerIndex, index)) owner = owners[ownerIndex];
}

// Without a mark the caller gets a new default record that is in no list, so changes to it do not
// reach the stack. The result therefore needs no null check.
template <class Owner, class Record>
Shared<Record> Fetch(const List<Shared<Owner>>& owners, List<Shared<Record>> Owner::*records) {
    int owner = 0, index = 0;
    return FindAmong(owners, records, fetch, owner, index) ? (*owners[owner].*records)[index] : MakeShared<Record>();
}

// The entries lie one level further down than a pointer to a member of the group can reach, hence
// a function.
const List<Shared<LayerEntry>>& EntriesOf(const LayerGroup& group) { return group.entries.entries; }

// The list is new but shares the outputs with their layers, so a record found through it is the
// live one.
template <class Output>
List<Shared<Output>> AllOutputs(const GeneratorStack& stack, Shared<Output> GeneratorLayer::*output) {
    List<Shared<Output>> outputs;
    for (const auto& group : stack.groups) {
        for (const auto& layer : group->layers) outputs.Add(*layer.*output);
    }
    return outputs;
}

// The order decides which record wins when several are marked: layers come first, then filters,
// sub-filters, stamps and the preview. FindAmong dereferences the ramps as it goes, so none of
// them may be null.
List<Shared<TextureCurve>> AllRamps(const TerrainGenerator& generator) {
    List<Shared<TextureCurve>> ramps;
    for (const auto& group : generator.groups) {
        for (const auto& layer : group->layers) {
            ramps.AddRange(layer->colourMapSettings.curves);
            for (const auto& tree : layer->treeSettings->treeEntries) ramps.Add(tree->colourRamp);
        }
    }
    for (const auto& filter : generator.filters) ramps.Add(filter->image.colourRamp);
    for (const auto& subFilter : generator.subFilters) ramps.Add(subFilter->image.colourRamp);
    for (const auto& stamp : generator.stampPainter->stamps) ramps.Add(stamp->ranges);
    ramps.Add(generator.colourPreview->ranges);
    return ramps;
}

}  // namespace

int TerrainGenerator::FindFilterLocateMark() const { return FindMarked(filters, locate); }

int TerrainGenerator::FindFilterFetchMark() const { return FindMarked(filters, fetch); }

int TerrainGenerator::FindSubFilterLocateMark() const { return FindMarked(subFilters, locate); }

// Not const, unlike its neighbours: a search that finds no mark also switches subFilterFetchState
// off.
int TerrainGenerator::FindSubFilterFetchMark() {
    const int index = FindMarked(subFilters, fetch);
    if (index < 0) subFilterFetchState = false;
    return index;
}

// Group and layer index are set together or not at all, so after a search without a mark they
// still name the layer found last.
void TerrainGenerator::LocateMarkedLayer() {
    FindAmong(groups, &LayerGroup::layers, locate, locatedLayerGroup, locatedLayer);
}

void TerrainGenerator::LocateFetchLayer() {
    FindAmong(groups, &LayerGroup::layers, fetch, fetchLayerGroup, fetchLayer);
}

void TerrainGenerator::LocateMarkedGroupEntry() {
    FindAmong(groups, EntriesOf, locate, locatedEntryGroup, locatedEntry);
}

void TerrainGenerator::LocateFetchGroupEntry() { FindAmong(groups, EntriesOf, fetch, fetchEntryGroup, fetchEntry); }

void TerrainGenerator::LocateMarkedObjectEntry() {
    Locate(AllOutputs(*this, &GeneratorLayer::objectSettings), &ObjectOutputSettings::objectEntries,
           locatedObjectSettings, locatedObjectEntry);
}

void TerrainGenerator::LocateMarkedTreeEntry() {
    Locate(AllOutputs(*this, &GeneratorLayer::treeSettings), &TreeOutputSettings::treeEntries, locatedTreeSettings,
           locatedTreeEntry);
}

// The owner may be the ramp of a layer, a tree entry, a filter, a sub-filter, a stamp or the
// preview, so it is kept as the ramp itself and not as an index.
void TerrainGenerator::LocateMarkedColourRange() {
    Locate(AllRamps(*this), &TextureCurve::colourKeys, locatedRangeOwner, locatedRangeIndex);
}

Shared<PlacedPrefabEntry> TerrainGenerator::FetchObjectEntry() const {
    return Fetch(AllOutputs(*this, &GeneratorLayer::objectSettings), &ObjectOutputSettings::objectEntries);
}

Shared<PrefabBoundsEntry> TerrainGenerator::FetchTreeEntry() const {
    return Fetch(AllOutputs(*this, &GeneratorLayer::treeSettings), &TreeOutputSettings::treeEntries);
}

Shared<DerivedCurveSetting> TerrainGenerator::FetchColourRange() const {
    return Fetch(AllRamps(*this), &TextureCurve::colourKeys);
}

}  // namespace orvenfold
