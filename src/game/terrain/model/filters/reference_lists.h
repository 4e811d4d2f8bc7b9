#pragma once

#include "game/terrain/model/marks.h"

namespace orvenfold {

/// The filters of a layer or a tree entry, in the order in which they run, as places in the generator's `filters`.
struct FilterReferenceList {
    List<int> filterIndices;

    // For a front end
    std::string label = "Filter";
    bool expanded = true;
    bool allFiltersExpanded = true;  // the master value for `active`
    bool allFiltersOptionsExpanded = true;

    /// The name that both kinds of list answer to.
    List<int>& indices() { return filterIndices; }
    const List<int>& indices() const { return filterIndices; }
    void refreshLabel() { label = CountedLabel(indices().size() < 2 ? "Filter" : "Filters", indices().size()); }

    RECORD(FilterReferenceList, filterIndices, label, expanded, allFiltersExpanded, allFiltersOptionsExpanded)
};

/// The sub-filters of a filter, in the order in which they run, as places in the generator's `subFilters`.
struct SubFilterReferenceList {
    List<int> subFilterIndices;

    // For a front end
    std::string label = "Sub-filter";
    bool expanded = true;
    bool allSubFiltersExpanded = true;
    bool allSubFiltersOptionsExpanded = true;

    List<int>& indices() { return subFilterIndices; }
    const List<int>& indices() const { return subFilterIndices; }
    void refreshLabel() { label = CountedLabel(indices().size() < 2 ? "Sub-filter" : "Sub-filters", indices().size()); }

    RECORD(SubFilterReferenceList, subFilterIndices, label, expanded, allSubFiltersExpanded,
           allSubFiltersOptionsExpanded)
};

}  // namespace orvenfold
