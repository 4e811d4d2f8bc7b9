// The entries of a layer's outputs, the lists of curves and points, and the bulk switches.

#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/outputs/object_output.h"
#include "game/terrain/model/outputs/tree_output.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// The position in this table is the choice and the value is its code, so reordering the table
// changes what a stored choice means. For example, choice 5 has the code 9.
constexpr int choiceCodes[] = {3, 4, 5, 6, 7, 9, 11};
// A position in the table, not a code: it selects the code 6.
constexpr int defaultChoice = 3;

/// Exchanges two entries, of one owner or of two, together with their rows.
template <class Owner, class Entry>
void ExchangeEntries(List<Shared<Entry>> Owner::*entries, Owner& ownerA, int a, Owner& ownerB, int b) {
    // These are references to the places in the lists, not to the entries. After the swap `first`
    // therefore names the entry that has arrived at place a, and both arrivals are marked as
    // changed.
    Shared<Entry>& first = (ownerA.*entries)[a];
    Shared<Entry>& second = (ownerB.*entries)[b];
    std::swap(first, second);
    // The weights live beside the entries in rows with the same index, so a row's share has to
    // travel with its entry.
    ownerA.weights.exchangeShare(a, ownerB.weights, b);
    first->markChanged();
    second->markChanged();
    ownerA.weights.rebuildFromWeights();
    // Within one owner the rebuild above has already covered both rows.
    if (&ownerB != &ownerA) ownerB.weights.rebuildFromWeights();
}

// Item and Holder are deduced separately because the flag may belong to a base class, as
// `PlacedEntry::expanded` does for tree entries and object entries alike.
template <class Item, class Holder>
void SetEach(const List<Shared<Item>>& items, bool Holder::*flag, bool toggle, bool master) {
    for (const auto& item : items) ToggleOrSet(*item.*flag, toggle, master);
}

// Reaches just the filters that the indices name in the generator's flat list; those of other
// layers stay as they are.
template <class Filter, class Holder>
void SetReferenced(const List<Shared<Filter>>& all, const List<int>& indices, bool Holder::*flag, bool toggle,
                   bool master) {
    for (const int index : indices) ToggleOrSet(*all[index].*flag, toggle, master);
}

// The switches of entries are kept in the weight rows, not in the entries. The count comes from
// the entry list, so there must be at least that many rows.
void SetRows(ColourCurveRange& rows, int count, bool toggle, bool master) {
    for (int row = 0; row < count; ++row) ToggleOrSet(rows.enabled[row], toggle, master);
}

}  // namespace

// Entry and row go in at the same index, which keeps the two lists parallel. An entry without its
// row would shift the weight of those behind it.
void TerrainGenerator::InsertObjectEntry(ObjectOutputSettings& output, int index) {
    output.objectEntries.Insert(index, MakeShared<PlacedPrefabEntry>());
    output.weights.insertRow(index, defaultRowWeight);
    output.refreshLabel();
}

void TerrainGenerator::RemoveObjectEntry(ObjectOutputSettings& output, int index) {
    if (output.objectEntries.empty()) return;
    // Holding a share keeps the entry alive through the removals that follow.
    const Shared<PlacedPrefabEntry> entry = output.objectEntries[index];
    // A sub-area is a whole group in the generator's list, so it goes with the entry that led to
    // it. RemoveGroup in turn takes the groups below it, which makes this step recursive.
    if (entry->createsSubArea) RemoveGroup(entry->subAreaGroup);
    output.objectEntries.RemoveAt(index);
    output.weights.removeRow(index);
    output.refreshLabel();
}

// Works from the back, so no remaining entry or row has to move up. Going through
// RemoveObjectEntry also removes the sub-area groups.
void TerrainGenerator::RemoveAllObjectEntries(ObjectOutputSettings& output) {
    while (!output.objectEntries.empty()) RemoveObjectEntry(output, output.objectEntries.size() - 1);
}

void TerrainGenerator::SwapObjectEntries(ObjectOutputSettings& outputA, int a, ObjectOutputSettings& outputB, int b) {
    ExchangeEntries(&ObjectOutputSettings::objectEntries, outputA, a, outputB, b);
}

void TerrainGenerator::SwapTreeEntries(TreeOutputSettings& outputA, int a, TreeOutputSettings& outputB, int b) {
    ExchangeEntries(&TreeOutputSettings::treeEntries, outputA, a, outputB, b);
}

// A curve's colour keys have weight rows just as the entries of an output do, so the same exchange
// serves them, within one curve or between two.
void TerrainGenerator::SwapColourRanges(TextureCurve& curveA, int a, TextureCurve& curveB, int b) {
    ExchangeEntries(&TextureCurve::colourKeys, curveA, a, curveB, b);
}

// With copyPrevious the index must be at least 1, because the setting before it is read. Otherwise
// the new curve is a flat line at 0 from x = 0 to x = 1.
void TerrainGenerator::InsertCurveSetting(List<CurveSetting>& list, int index, bool copyPrevious) {
    list.Insert(index, copyPrevious ? CopyCurveSetting(list[index - 1]) : CurveSetting::Line({0, 0}, {1, 0}));
}

void TerrainGenerator::InsertPointSet(List<ColourPointList>& list, int index) { list.Insert(index, {}); }

void TerrainGenerator::RemovePointSetAt(List<ColourPointList>& list, int index) { list.RemoveAt(index); }

void TerrainGenerator::SetFiltersExpanded(const FilterReferenceList& refs, bool toggle) {
    SetReferenced(filters, refs.indices(), &LayerFilter::active, toggle, refs.allFiltersExpanded);
}

// The flag sits in the base class of filters and sub-filters, so SetSubFiltersOptionsExpanded
// names the same member for its own list.
void TerrainGenerator::SetFiltersOptionsExpanded(const FilterReferenceList& refs, bool toggle) {
    SetReferenced(filters, refs.indices(), &FilterBase::optionsExpanded, toggle, refs.allFiltersOptionsExpanded);
}

void TerrainGenerator::SetSubFiltersExpanded(const SubFilterReferenceList& refs, bool toggle) {
    SetReferenced(subFilters, refs.indices(), &LayerSubFilter::expanded, toggle, refs.allSubFiltersExpanded);
}

void TerrainGenerator::SetSubFiltersOptionsExpanded(const SubFilterReferenceList& refs, bool toggle) {
    SetReferenced(subFilters, refs.indices(), &FilterBase::optionsExpanded, toggle, refs.allSubFiltersOptionsExpanded);
}

// Works on the whole list of tiles, and the generator's field supplies the master value.
void TerrainGenerator::SetTilesSelected(bool toggle) {
    SetEach(tiles, &TerrainTile::selected, toggle, allTilesSelected);
}

void TerrainGenerator::SetTilesExpanded(bool toggle) {
    SetEach(tiles, &TerrainTile::expanded, toggle, allTilesExpanded);
}

void TerrainGenerator::SetMeshSourcesActive(bool toggle) {
    SetEach(meshSources, &MeshSource::active, toggle, allMeshSourcesActive);
}

void TerrainGenerator::SetMeshSourcesExpanded(bool toggle) {
    SetEach(meshSources, &MeshSource::expanded, toggle, allMeshSourcesExpanded);
}

void TerrainGenerator::SetTreeEntriesEnabled(TreeOutputSettings& output, bool toggle) {
    SetRows(output.weights, output.treeEntries.size(), toggle, output.defaultEnabled);
    // The rows' switches have just changed, so the values derived from them are rebuilt once,
    // after the last row.
    output.weights.rebuildFromWeights();
}

void TerrainGenerator::SetTreeEntriesExpanded(TreeOutputSettings& output, bool toggle) {
    SetEach(output.treeEntries, &PlacedEntry::expanded, toggle, output.allEntriesExpanded);
}

void TerrainGenerator::SetObjectEntriesEnabled(ObjectOutputSettings& output, bool toggle) {
    SetRows(output.weights, output.objectEntries.size(), toggle, output.defaultEnabled);
    output.weights.rebuildFromWeights();
}

void TerrainGenerator::SetObjectEntriesExpanded(ObjectOutputSettings& output, bool toggle) {
    SetEach(output.objectEntries, &PlacedEntry::expanded, toggle, output.defaultEntryExpanded);
}

void TerrainGenerator::SetColourRangesEnabled(TextureCurve& curve, bool toggle) {
    SetRows(curve.weights, curve.colourKeys.size(), toggle, curve.defaultEnabled);
}

// The switches belong to this tile's own entries; the master value comes from the same tile.
void TerrainGenerator::SetSplatPrototypesOn(TerrainTile& tile, bool toggle) {
    SetEach(tile.splatEntries, &PrototypeEntry::entrySwitch, toggle, tile.splatDefaultSwitch);
}

void TerrainGenerator::SetTreePrototypesOn(TerrainTile& tile, bool toggle) {
    SetEach(tile.treeEntries, &PrototypeEntry::entrySwitch, toggle, tile.treeDefaultSwitch);
}

void TerrainGenerator::SetDetailPrototypesOn(TerrainTile& tile, bool toggle) {
    SetEach(tile.detailEntries, &PrototypeEntry::entrySwitch, toggle, tile.detailDefaultSwitch);
}

// Changes the generator-wide default entries. The tile is not modified and supplies just the
// master value.
void TerrainGenerator::SetDefaultSplatEntriesOn(const TerrainTile& tile, bool toggle) {
    SetEach(settings.defaultSplatEntries, &PrototypeEntry::entrySwitch, toggle, tile.splatDefaultSwitch);
}

int TerrainGenerator::ChoiceIndexFromCode(int code) {
    const int* const found = std::ranges::find(choiceCodes, code);
    // Code 9 gives 5, its position in the table. Code 8 is not in the table, so it gives the
    // default choice 3.
    return found == std::end(choiceCodes) ? defaultChoice : static_cast<int>(found - choiceCodes);
}

// Inverse of ChoiceIndexFromCode for the codes in the table. A choice outside 0 to 6, such as 12,
// gives the code at the default place, which is 6.
int TerrainGenerator::CodeFromChoiceIndex(int choice) {
    return choiceCodes[choice >= 0 && choice < std::ssize(choiceCodes) ? choice : defaultChoice];
}

}  // namespace orvenfold
