#pragma once

#include "game/terrain/model/marks.h"

namespace orvenfold {

inline constexpr std::string_view oneFilterLabel = "Filter", severalFiltersLabel = "Filters";
inline constexpr std::string_view oneSubFilterLabel = "Sub-filter", severalSubFiltersLabel = "Sub-filters";

/// The filters of a layer or a tree entry, in the order in which they run, as places in the generator's `filters`.
struct FilterReferenceList {
    std::string label{oneFilterLabel};  // for a front end, as is `expanded`
    bool expanded = true;
    List<int> filterIndices;
    bool allFiltersExpanded = true;  // the master value for `active`
    bool allFiltersOptionsExpanded = true;

    /// The name that both kinds of list answer to.
    List<int>& indices() { return filterIndices; }
    const List<int>& indices() const { return filterIndices; }
    void refreshLabel() {
        label = CountedLabel(indices().size() < 2 ? oneFilterLabel : severalFiltersLabel, indices().size());
    }

    RECORD(FilterReferenceList, label, expanded, filterIndices, allFiltersExpanded, allFiltersOptionsExpanded)
};

/// The sub-filters of a filter, in the order in which they run, as places in the generator's `subFilters`.
struct SubFilterReferenceList {
    std::string label{oneSubFilterLabel};  // for a front end, as is `expanded`
    bool expanded = true;
    bool allSubFiltersExpanded = true;
    bool allSubFiltersOptionsExpanded = true;
    List<int> subFilterIndices;

    List<int>& indices() { return subFilterIndices; }
    const List<int>& indices() const { return subFilterIndices; }
    void refreshLabel() {
        label = CountedLabel(indices().size() < 2 ? oneSubFilterLabel : severalSubFiltersLabel, indices().size());
    }

    RECORD(SubFilterReferenceList, label, expanded, allSubFiltersExpanded, allSubFiltersOptionsExpanded,
           subFilterIndices)
};

}  // namespace orvenfold
