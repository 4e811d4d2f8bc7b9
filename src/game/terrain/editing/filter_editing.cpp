// Filters and sub-filters: the two flat lists, and the references into them.

#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

template <class Filter, class Refs>
void AddTo(List<Shared<Filter>>& all, Refs& refs, int position, int tileCount) {
    Filter& filter = *all.Add(MakeShared<Filter>());
    // The filter is appended to the flat list, so existing indices stay valid, and the position
    // applies to the reference list alone. With four filters and references 0, 2, adding at
    // position 1 gives 0, 4, 2.
    refs.indices().Insert(position, all.size() - 1);
    // With more than one tile the image is laid across the grid; with a single tile the filter
    // keeps its default placement.
    if (tileCount > 1) filter.image.placement = ProjectionMode::AcrossGrid;
    refs.refreshLabel();
}

// Removes the reference and leaves the filter in the flat list.
template <class Refs>
void Drop(Refs& refs, int position) {
    refs.indices().RemoveAt(position);
    refs.refreshLabel();
}

// Swaps the filters and leaves the reference lists alone. The two references keep their numbers
// and thereby exchange what they lead to, which also works across two layers.
template <class Filter>
void Exchange(List<Shared<Filter>>& all, int a, int b, bool highlight) {
    all.Swap(a, b);
    if (!highlight) return;
    for (const int moved : {a, b}) Brighten(all[moved]->displayColour);
}

template <class Filter, class Refs>
void ExchangeReferenced(List<Shared<Filter>>& all, const Refs& refsA, int a, const Refs& refsB, int b, bool highlight) {
    // Only b is checked, so a request to move past either end of a list does nothing. The caller
    // must pass a valid a.
    if (b >= 0 && b < refsB.indices().size()) Exchange(all, refsA.indices()[a], refsB.indices()[b], highlight);
}

}  // namespace

void TerrainGenerator::AddFilter(int position, FilterReferenceList& refs) {
    AddTo(filters, refs, position, tiles.size());
}

void TerrainGenerator::RemoveFilterAt(int position, FilterReferenceList& refs) {
    if (refs.indices().empty()) return;
    // Read before the reference is dropped, since the position names another filter or none after
    // that.
    const int index = refs.indices()[position];
    // Sub-filters are reached through their filter, so they go first. This changes the list of
    // sub-filters and not that of the filters, so the index stays valid.
    RemoveAllSubFilters(*filters[index]);
    DropFilterReference(refs, position);
    RemoveFilter(index);
}

void TerrainGenerator::DropFilterReference(FilterReferenceList& refs, int position) { Drop(refs, position); }

// The last filter takes the freed place so that the other indices stay valid, and the one
// reference to it is redirected. Removing filter 1 of five puts filter 4 at place 1. The removed
// filter's own reference must be gone by then, as RemoveFilterAt ensures.
void TerrainGenerator::RemoveFilter(int index) {
    FillGapWithLast(filters, index);
    RedirectFilterReference(index);
}

void TerrainGenerator::RemoveAllFilters(FilterReferenceList& refs) {
    while (!refs.indices().empty()) RemoveFilterAt(0, refs);
}

void TerrainGenerator::SwapReferencedFilters(const FilterReferenceList& refsA, int a, const FilterReferenceList& refsB,
                                             int b, bool highlight) {
    ExchangeReferenced(filters, refsA, a, refsB, b, highlight);
}

void TerrainGenerator::SwapFilters(int a, int b, bool highlight) { Exchange(filters, a, b, highlight); }

void TerrainGenerator::AddSubFilter(int position, SubFilterReferenceList& refs) {
    AddTo(subFilters, refs, position, tiles.size());
}

void TerrainGenerator::RemoveSubFilterAt(int position, SubFilterReferenceList& refs) {
    if (refs.indices().empty()) return;
    const int index = refs.indices()[position];
    // Checked before the reference goes, while both lists are still unchanged.
    CheckIndex(index, subFilters.size());
    DropSubFilterReference(refs, position);
    RemoveSubFilter(index);
}

void TerrainGenerator::DropSubFilterReference(SubFilterReferenceList& refs, int position) { Drop(refs, position); }

// Follows the same scheme as RemoveFilter, so the order of sub-filters in the flat list carries no
// meaning; their order lies in the reference lists.
void TerrainGenerator::RemoveSubFilter(int index) {
    FillGapWithLast(subFilters, index);
    RedirectSubFilterReference(index);
}

void TerrainGenerator::RemoveAllSubFilters(LayerFilter& filter) {
    while (!filter.subFilters.indices().empty()) RemoveSubFilterAt(0, filter.subFilters);
}

void TerrainGenerator::SwapReferencedSubFilters(const SubFilterReferenceList& refsA, int a,
                                                const SubFilterReferenceList& refsB, int b, bool highlight) {
    ExchangeReferenced(subFilters, refsA, a, refsB, b, highlight);
}

void TerrainGenerator::SwapSubFilters(int a, int b, bool highlight) { Exchange(subFilters, a, b, highlight); }

void TerrainGenerator::ResetMarks() {
    editingFlags.fill(false);
    subFilterFetchState = false;
    const auto resetCurveLabels = [](const auto& all) {
        for (const auto& filter : all) {
            for (CurveSetting& curve : filter->shapingCurves()) curve.label = defaultCurveLabel;
        }
    };
    // Filters and sub-filters are different types, hence the generic lambda. On empty lists, as in
    // ResetStack, this does nothing.
    resetCurveLabels(filters);
    resetCurveLabels(subFilters);
}

}  // namespace orvenfold
