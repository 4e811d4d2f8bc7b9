// Groups, their entries and their layers.

#include "game/common/text_replace.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// Returns the live list, even for a const group, because entries are held by pointer. Callers that
// keep the reference see it grow and shrink as layers are added and removed.
List<int>& LayersOfEntry(const LayerGroup& group, int entry) { return group.entries.entries[entry]->layerIndices; }

/// As the class library replaces text, which refuses to look for an empty one.
void ReplaceInText(std::string& text, const std::string& oldText, const std::string& newText) {
    if (oldText.empty()) throw ArgumentError("an empty text to replace");
    text = ReplaceAll(text, oldText, newText);
}

}  // namespace

void TerrainGenerator::AddGroup(bool withDepth) {
    LayerGroup& group = *groups.Add(MakeShared<LayerGroup>(0, groups.size()));
    group.area->fullRect = settings.defaultArea;
    group.area->ResetRectToFull();
    group.refreshLabel();
    // The depth is found by searching down from group 0, so an object entry must already name the
    // new group's index. Without one the search ends without setting a depth.
    if (withDepth) SetSubGroupDepth(0, group.groupIndex, 0);
}

void TerrainGenerator::RemoveGroup(int index) {
    const RecursionGuard cycle;
    // The share keeps the group alive and gives it an identity to search for, as its index may
    // change while its layers go.
    const Shared<LayerGroup> group = groups[index];
    RemoveGroupLayers(*group);

    const int place = groups.IndexOf(group);  // removing its own sub-groups may have moved it
    // The last group moves into the gap. With five groups, removing group 1 brings group 4 to
    // place 1; the entry that named 4, which is now the size of the list, has to name 1.
    FillGapWithLast(groups, place);
    // The removed group was the last, so no other has moved.
    if (place == groups.size()) return;
    RedirectSubGroupReference(place);
    groups[place]->groupIndex = place;
    groups[place]->refreshLabel();
}

// Leaves the entries' index lists as they are, so they no longer match the layers afterwards.
// RemoveGroup can accept that because it drops the whole group.
void TerrainGenerator::RemoveGroupLayers(LayerGroup& group) {
    while (!group.layers.empty()) {
        RemoveLayer(group, 0, 0, 0, /*updateEntries=*/false, /*notify=*/true, /*census=*/false);
    }
}

// Must run after the list has shrunk: the size is then the old index of the group that moved. The
// search ends at the first hit, which relies on a sub-group having one entry that leads to it.
void TerrainGenerator::RedirectSubGroupReference(int index) {
    for (const auto& group : groups) {
        for (const auto& layer : group->layers) {
            for (const auto& entry : layer->objectSettings->objectEntries) {
                if (entry->subAreaGroup != groups.size()) continue;  // `createsSubArea` is not asked, on purpose
                entry->subAreaGroup = index;
                return;
            }
        }
    }
}

// Depth counts the steps down from the starting group. If an entry of group 0 leads to group 2 and
// one of group 2 leads to group 4, the call (0, 4, 0) goes on to (2, 4, 1) and gives group 4 the
// depth 2.
void TerrainGenerator::SetSubGroupDepth(int group, int target, int depth) {
    const RecursionGuard cycle;
    for (const auto& layer : groups[group]->layers) {
        for (const auto& entry : layer->objectSettings->objectEntries) {
            if (!entry->createsSubArea) continue;
            if (entry->subAreaGroup == target) {
                groups[target]->depth = depth + 1;
                return;
            }
            SetSubGroupDepth(entry->subAreaGroup, target, depth + 1);
        }
    }
}

void TerrainGenerator::SetGroupHasKind(LayerGroup& group, LayerOutputKind kind, bool clearFirst) {
    if (clearFirst) {
        group.hasHeightmap = group.hasColourMap = group.hasSplat = false;
        group.hasTrees = group.hasGrass = group.hasObjects = false;
    }
    // The flags must be passed in this fixed order of kinds. A kind without a flag gives null and
    // changes nothing more.
    bool* const flag = ForKind(kind, group.hasHeightmap, group.hasColourMap, group.hasSplat, group.hasTrees,
                               group.hasGrass, group.hasObjects);
    if (flag) *flag = true;
}

// Searches down from `group` for the sub-group that holds the target and replaces the text in the
// layers along the path to it, innermost first. The first path found ends the search. The result
// tells the caller one level up whether its own layer lies on that path.
bool TerrainGenerator::ReplaceInSubGroupTexts(LayerGroup& group, const LayerGroup& rootGroup,
                                              const GeneratorLayer& target, const std::string& oldText,
                                              const std::string& newText) {
    // With group 0 as root nothing is replaced. The same root is handed down unchanged, so the
    // answer is the same at each level.
    if (rootGroup.groupIndex < 1) return false;
    const RecursionGuard cycle;
    const auto isTarget = [&](const Shared<GeneratorLayer>& layer) { return layer.get() == &target; };
    for (const auto& layer : group.layers) {
        for (const auto& entry : layer->objectSettings->objectEntries) {
            if (!entry->createsSubArea) continue;
            LayerGroup& subGroup = *groups[entry->subAreaGroup];
            if (std::ranges::any_of(subGroup.layers.items(), isTarget) ||
                ReplaceInSubGroupTexts(subGroup, rootGroup, target, oldText, newText)) {
                ReplaceInText(layer->markText, oldText, newText);
                return true;
            }
        }
    }
    return false;
}

void TerrainGenerator::RemoveEntryLayers(LayerGroup& group, int entry) {
    // A reference and not a copy: the loop ends because RemoveLayer with updateEntries takes the
    // reference out of this very list. The census is left out here, and RemoveGroupEntry makes it
    // once at the end.
    const List<int>& listed = LayersOfEntry(group, entry);
    while (!listed.empty()) {
        RemoveLayer(group, listed[0], entry, 0, /*updateEntries=*/true, /*notify=*/true, /*census=*/false);
    }
}

void TerrainGenerator::RemoveGroupEntry(LayerGroup& group, int entry) {
    // The last entry stays, with its layers, so a group keeps at least one.
    if (group.entries.entries.size() > 1) {
        RemoveEntryLayers(group, entry);
        group.entries.removeEntry(entry);
    }
    CountLayersByKind();
}

void TerrainGenerator::SwapGroupEntries(int a, int b, LayerGroup& group) {
    const auto& entries = group.entries.entries;
    if (b < 0 || b >= entries.size()) return;
    LayerEntry& first = *entries[a];
    LayerEntry& second = *entries[b];
    std::swap(first.entryName, second.entryName);
    std::swap(first.entryFlag1, second.entryFlag1);
    std::swap(first.enabledValue, second.enabledValue);

    // Both counts are taken before the first move, since the moves change the lists. With A1, A2
    // in a and B1 in b, the first loop leaves b with B1, A1, A2. The second then moves just B1
    // from the front, so both keep their order.
    const int firstCount = first.layerIndices.size(), secondCount = second.layerIndices.size();
    for (int i = 0; i < firstCount; ++i) MoveLayerToEntry(0, a, b, group);
    for (int i = 0; i < secondCount; ++i) MoveLayerToEntry(0, b, a, group);
    group.entries.refreshNames();
}

void TerrainGenerator::MoveLayerToEntry(int position, int from, int to, LayerGroup& group) {
    const int end = LayersOfEntry(group, to).size();
    // One past the last layer of the receiving entry, as an index into the group's layers.
    const int destination = LayerIndexAtEntryPosition(end, to, group);
    // Inserts a placeholder that the copy below replaces. It gets no filter, as that would stay
    // behind in the generator's list without an owner.
    NewLayer(group, destination, LayerOutputKind::ColourMap, to, end, /*addFilter=*/false, /*census=*/false,
             /*heightPreset=*/true);

    // Looked up after the insertion, which shifts the layers at and behind the destination up by
    // one. With entries of 2 and 1 layers, moving from the second to the first inserts at 2, and
    // the source goes from 2 to 3.
    const int source = LayersOfEntry(group, from)[position];
    // The copy must be deep and bring its own sub-groups, because the next line removes the
    // filters and sub-groups of the original.
    group.layers[destination] = CopyLayer(*group.layers[source], /*deep=*/true, /*withSubGroups=*/true);
    RemoveLayer(group, source, from, position, /*updateEntries=*/true, /*notify=*/true, /*census=*/true);
}

// Relies on the layers lying in the order of the entries. With entries of 2 and 3 layers, position
// 1 of entry 1 is 1 + 2 = 3. The position is not looked up, so it may also be one past the end, as
// MoveLayerToEntry needs. An entry past the last gives -1.
int TerrainGenerator::LayerIndexAtEntryPosition(int position, int entry, const LayerGroup& group) {
    if (entry >= group.entries.entries.size()) return -1;
    int index = position;
    for (int earlier = 0; earlier < entry; ++earlier) index += LayersOfEntry(group, earlier).size();
    return index;
}

int TerrainGenerator::EntryOfLayer(const LayerGroup& group, int layerIndex) {
    return group.entries.entryOf(layerIndex);
}

void TerrainGenerator::SortEntryLayersByKind(LayerGroup& group, int entry) {
    const List<int>& listed = LayersOfEntry(group, entry);
    List<Shared<GeneratorLayer>> sorted;
    // The layers are collected first, since the loop below overwrites the places they come from.
    for (const int index : listed) sorted.Add(group.layers[index]);
    sorted.Sort([](const auto& a, const auto& b) { return a->kind < b->kind; });
    // The entry keeps its list of indices, and the layers change places within them. Layers of
    // other entries are not touched.
    for (int i = 0; i < listed.size(); ++i) group.layers[listed[i]] = sorted[i];
}

void TerrainGenerator::SortAllEntries(LayerGroup& group) {
    for (int entry = 0; entry < group.entries.entries.size(); ++entry) SortEntryLayersByKind(group, entry);
}

// Sorts in place by selection: each place takes the lowest rank from itself onwards. Ranks 2, 0, 1
// become 0, 2, 1 and then 0, 1, 2. Only layers are swapped, so the list of indices being walked
// stays unchanged.
void TerrainGenerator::OrderEntryLayersByKind(LayerGroup& group, int entry) {
    const std::vector<int>& listed = LayersOfEntry(group, entry).items();
    const auto rank = [&](int index) {  // layers of no known kind go last
        constexpr auto unknown = static_cast<unsigned>(LayerOutputKind::Objects) + 1;
        // The cast turns a negative kind into a very large number, so one limit catches values on
        // both sides of the known range.
        return std::min(static_cast<unsigned>(group.layers[index]->kind), unknown);
    };
    for (auto place = listed.begin(); place != listed.end(); ++place) {
        group.layers.Swap(*place, *std::ranges::min_element(place, listed.end(), {}, rank));
    }
}

// The index is the place among the group's layers, while the position is the place within the
// entry's list; the caller has to pass a matching pair. Callers that make several changes can
// leave out the census and count once at the end.
void TerrainGenerator::NewLayer(LayerGroup& group, int index, LayerOutputKind kind, int entry, int position,
                                bool addFilter, bool census, bool heightPreset) {
    const auto layer = MakeShared<GeneratorLayer>();
    layer->kind = kind;
    group.layers.Insert(index, layer);
    if (addFilter) AddFilter(0, layer->filters);
    group.entries.insertLayerReference(index, position, entry);
    if (census) CountLayersByKind();
    group.refreshLabel();
    if (addFilter && heightPreset && kind == LayerOutputKind::Heightmap) {
        // AddFilter appends to the flat list, so the last filter is the one just made for this
        // layer. That holds only when addFilter is set, hence the condition.
        filters.Last()->inputKind = FilterInputKind::Constant;
    }
}

void TerrainGenerator::RemoveLayer(LayerGroup& group, int index, int entry, int position, bool updateEntries,
                                   bool notify, bool census) {
    if (!group.layers.empty()) {
        // Keeps the layer alive until its sub-groups and filters have been removed.
        const Shared<GeneratorLayer> layer = group.layers[index];
        if (notify) CopyOrRemoveSubGroups(*layer, -1);
        // Filters live in the generator's flat list and not in the layer, so they would remain
        // there without an owner if the layer were simply dropped.
        layer->forEachFilterList([&](FilterReferenceList& refs) { RemoveAllFilters(refs); });
        group.layers.RemoveAt(index);
    }
    // Callers that drop the whole group skip this; the others need it, because the layers behind
    // the removed one have moved down by one.
    if (updateEntries) group.entries.removeLayerReference(index, position, entry);
    if (census) CountLayersByKind();
    group.refreshLabel();
}

// The layer keeps its place in the group, so no entry's list of indices has to change.
void TerrainGenerator::ClearLayerContents(LayerGroup& group, int index) {
    const Shared<GeneratorLayer> layer = group.layers[index];
    CopyOrRemoveSubGroups(*layer, -1);
    RemoveAllFilters(layer->filters);
}

void TerrainGenerator::SwapLayers(LayerGroup& groupA, int a, LayerGroup& groupB, int b, bool highlight) {
    if (b < 0 || b >= groupB.layers.size()) return;
    // Exchanges the layers and not their indices, so each takes over the other's place and entry,
    // also across groups. Their filters need no change, since the lists they point into belong to
    // the generator.
    std::swap(groupA.layers[a], groupB.layers[b]);
    if (!highlight) return;
    Brighten(groupA.layers[a]->colour);
    Brighten(groupB.layers[b]->colour);
}

void TerrainGenerator::CountLayersByKind() {
    // While counting is switched off, the counts keep their last values.
    if (!countLayersByKind) return;
    heightLayerCount = colourLayerCount = splatLayerCount = treeLayerCount = grassLayerCount = objectLayerCount = 0;
    for (const auto& group : groups) {
        for (const auto& layer : group->layers) {
            int* const count = ForKind(layer->kind, heightLayerCount, colourLayerCount, splatLayerCount, treeLayerCount,
                                       grassLayerCount, objectLayerCount);
            // A layer of an unknown kind has no counter and is left out.
            if (count) ++*count;
        }
    }
}

// A height or colour layer has no entries and gives 0, while an unknown kind gives -1, so the two
// can be told apart.
int TerrainGenerator::EntryCountOfLayer(const GeneratorLayer& layer) {
    switch (layer.kind) {
        case LayerOutputKind::Heightmap:
        case LayerOutputKind::ColourMap: return 0;
        case LayerOutputKind::Splat: return layer.splatSettings.prototypeIndices.size();
        case LayerOutputKind::Trees: return layer.treeSettings->treeEntries.size();
        case LayerOutputKind::Grass: return layer.grassSettings.grassEntries.size();
        case LayerOutputKind::Objects: return layer.objectSettings->objectEntries.size();
    }
    return -1;
}

void TerrainGenerator::ZeroLayerValues() {
    stackScratch = 0;
    for (const auto& group : groups) {
        for (const auto& layer : group->layers) layer->scratch = 0;
    }
}

void TerrainGenerator::ResetStack() {
    filters.Clear();
    subFilters.Clear();
    groups.Clear();
    // Runs when the filter lists are already empty, so here it resets just the flags.
    ResetMarks();
    ClearOutputFlags();
    // The stack keeps one group at all times outside this method's own clearing, and currentGroup
    // is set to the new one at once because the old one has left the list.
    currentGroup = groups.Add(MakeShared<LayerGroup>(0, 0));
    currentGroup->area->useOwnArea = false;
    stackName.clear();
    // Takes the first tile as its measure, so there must be at least one.
    SetAreaStep(*tiles[0], *currentGroup->area);
    settings.sharedFirstSplat = false;
    CountLayersByKind();
}

void TerrainGenerator::SelectSingleOutput(LayerOutputKind kind) {
    bool* const output = outputSwitch(kind);
    // Leaves before the switches are cleared, so a kind without a switch does not disturb the
    // present selection.
    if (!output) return;
    ClearOutputFlags();
    *output = true;
}

}  // namespace orvenfold
