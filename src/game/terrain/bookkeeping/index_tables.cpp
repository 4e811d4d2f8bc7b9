// Keeping the stack's indices true, and clearing out what nothing refers to.

#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// Gives a pointer into the list itself, so that the caller can overwrite the index in place. It
// must be used before the list changes size.
int* FindIn(List<int>& indices, int index) {
    const int position = indices.IndexOf(index);
    return position < 0 ? nullptr : &indices[position];
}

/// The first place in the stack that holds that filter's index, or null.
int* FindFilterReference(const GeneratorStack& stack, int index) {
    int* found = nullptr;
    for (const auto& group : stack.groups) {
        for (const auto& layer : group->layers) {
            layer->forEachFilterList([&](FilterReferenceList& refs) {
                // The visit has no way to stop early, so the lists after the first hit are passed
                // over here.
                if (!found) found = FindIn(refs.indices(), index);
            });
            if (found) return found;
        }
    }
    return nullptr;
}

// Searches all filters of the stack, including those that no layer refers to.
int* FindSubFilterReference(const GeneratorStack& stack, int index) {
    for (const auto& filter : stack.filters) {
        if (int* const found = FindIn(filter->subFilters.indices(), index)) return found;
    }
    return nullptr;
}

/// `removeAt` moves another record into the place, which is therefore examined again.
template <class Record>
void Purge(TerrainGenerator& generator, const List<Shared<Record>>& records, bool Record::*inUse, int first,
           std::string_view kind, bool remove, void (TerrainGenerator::*removeAt)(int)) {
    for (int i = first; i < records.size(); ++i) {
        // The flags are taken as they stand, so they have to be cleared and marked again before a
        // purge.
        if (*records[i].*inUse) continue;
        Debug::Log(Format("{} {} {}", remove ? "Removing the unused" : "Nothing refers to", kind, i));
        if (remove) (generator.*removeAt)(i--);
    }
}

}  // namespace

// Meant for the moment after a removal, when the size equals the old index of the record that
// filled the gap. With five filters and number 1 removed, filter 4 moves to 1, the size is 4, and
// the reference holding 4 becomes 1. The first such reference alone is rewritten, which rests on a
// filter having a single holder.
void TerrainGenerator::RedirectFilterReference(int newIndex) {
    if (int* const reference = FindFilterReference(*this, filters.size())) *reference = newIndex;
}

// Follows the same rule as for filters: the list must already have shrunk, so that its size is the
// old index of the moved sub-filter.
void TerrainGenerator::RedirectSubFilterReference(int newIndex) {
    if (int* const reference = FindSubFilterReference(*this, subFilters.size())) *reference = newIndex;
}

// Keeps the ranges in step after an entry has been removed: ranges of that entry go, and those of
// later entries move down by one. With entry 2 removed, ranges for 1, 2 and 4 end up as ranges for
// 1 and 3.
void TerrainGenerator::RenumberColourRanges(const FilterReferenceList& refs, int removedEntry) {
    // The ranges of sub-filters are left as they are, on purpose.
    for (const int index : refs.indices()) {
        const LayerFilter& filter = *filters[index];
        if (filter.inputKind != FilterInputKind::Image || !filter.image.keyedOutput) continue;
        TextureCurve& ranges = *filter.image.colourRamp;
        for (int i = 0; i < ranges.colourKeys.size(); ++i) {
            int& entry = ranges.colourKeys[i]->entryIndex;
            if (entry == removedEntry) {
                ranges.removeColourKey(i--);
            } else if (entry > removedEntry) {
                --entry;
            }
        }
    }
}

// Filters switched off here are skipped by RenumberColourRanges from then on, so their ranges keep
// the entry numbers they have.
void TerrainGenerator::ClearEntryRangeMode(const FilterReferenceList& refs) {
    for (const int index : refs.indices()) filters[index]->image.keyedOutput = false;
}

// Mode -1 removes the sub-area groups of the layer's entries, mode 1 gives the entries deep copies
// of their own, and other modes change nothing.
void TerrainGenerator::CopyOrRemoveSubGroups(GeneratorLayer& layer, int mode) {
    // Copying calls this method again for nested layers, and a group that led back to itself would
    // keep that going without end.
    const RecursionGuard cycle;
    for (const auto& entry : layer.objectSettings->objectEntries) {
        if (!entry->createsSubArea) continue;
        if (mode == -1) {
            // The removal needs the index, so the entry is reset after it.
            RemoveGroup(entry->subAreaGroup);
            entry->createsSubArea = false;
            entry->subAreaGroup = -1;
        } else if (mode == 1) {
            AddGroup(/*withDepth=*/false);
            const int last = groups.size() - 1;
            // The group just added merely holds the last place, which the copy takes over. The
            // entry's old index is read here, before it is overwritten with the new one.
            const Shared<LayerGroup> copy = CopyGroup(*groups[entry->subAreaGroup], /*deep=*/true);
            groups[last] = copy;
            entry->subAreaGroup = copy->groupIndex = last;
            copy->refreshLabel();
            for (const auto& nested : copy->layers) CopyOrRemoveSubGroups(*nested, mode);
        }
    }
}

void TerrainGenerator::ClearGroupInUse() {
    for (const auto& group : groups) group->inUse = false;
}

// Comes before marking and purging: a flag left from an earlier pass would keep a filter that
// nothing refers to any more.
void TerrainGenerator::ClearFilterInUse() {
    for (const auto& filter : filters) filter->referenced = false;
}

void TerrainGenerator::ClearSubFilterInUse() {
    for (const auto& subFilter : subFilters) subFilter->inUse = false;
}

bool TerrainGenerator::MarkFilterInUse(int index) {
    if (!FindFilterReference(*this, index)) return false;
    filters[index]->referenced = true;
    return true;
}

// A sub-filter counts as used even when the filter that holds it is itself unreferenced.
bool TerrainGenerator::MarkSubFilterInUse(int index) {
    if (!FindSubFilterReference(*this, index)) return false;
    subFilters[index]->inUse = true;
    return true;
}

// The purge starts at 1, so group 0 stays whether it is marked or not.
void TerrainGenerator::PurgeUnusedGroups(bool remove) {
    Purge(*this, groups, &LayerGroup::inUse, 1, "group", remove, &TerrainGenerator::RemoveGroup);
}

void TerrainGenerator::PurgeUnusedFilters(bool remove) {
    Purge(*this, filters, &LayerFilter::referenced, 0, "filter", remove, &TerrainGenerator::RemoveFilter);
}

void TerrainGenerator::PurgeUnusedSubFilters(bool remove) {
    Purge(*this, subFilters, &LayerSubFilter::inUse, 0, "sub-filter", remove, &TerrainGenerator::RemoveSubFilter);
}

void TerrainGenerator::PruneDisabledColourRanges(TextureCurve& curve) {
    for (int i = 0; i < curve.colourKeys.size(); ++i) {
        // The flags are read by key position, so this relies on removeColourKey keeping both lists
        // in step. Stepping back examines the key that has closed the gap.
        if (!curve.weights.enabled[i]) curve.removeColourKey(i--);
    }
}

void TerrainGenerator::PruneDisabledCurves(List<CurveSetting>& curves) {
    curves.RemoveAll([](const CurveSetting& curve) { return !curve.enabled; });
}

}  // namespace orvenfold
