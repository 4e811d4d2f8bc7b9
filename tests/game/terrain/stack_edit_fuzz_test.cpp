// Thousands of random edits of a layer stack with nested sub-groups, each followed by a check that every stored index
// still reaches the record it meant. The meaning is kept in a plain tree, which the edits change as a front end's user
// would expect them to; after each edit the generator's flat lists, followed by their indices, must spell that tree.

#include <random>

#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// The tree. Every record carries a tag, which copies keep.
struct ModelFilter {
    // The generator's records carry the same number in an integer field they already have:
    // `channelIndex` for filters and sub-filters, `scratch` for layers, `prototypeIndex` for tree
    // entries, `maxCount` for object entries and `tagNumber` for groups.
    int tag = 0;
    std::vector<int> subFilters;  // their tags
};
// Groups hold layers, layers hold object entries, and these hold groups again. A vector may be
// declared with a type that is still incomplete, which `std::optional` does not allow.
struct ModelGroup;
struct ModelObjectEntry {
    int tag = 0;
    std::vector<ModelGroup> subGroup;  // none or one
};
struct ModelTreeEntry {
    int tag = 0;
    std::vector<ModelFilter> filters;
};
struct ModelLayer {
    int tag = 0;
    LayerOutputKind kind = LayerOutputKind::ColourMap;
    // A layer can hold filters, tree entries and object entries side by side, whatever its kind;
    // the edits do not look at the kind before adding any of them.
    std::vector<ModelFilter> filters;
    std::vector<ModelTreeEntry> trees;
    std::vector<ModelObjectEntry> objects;
};
struct ModelGroup {
    int tag = 0;
    // A group starts with one empty entry and never drops below one. The edits rely on this when
    // they pick an entry without checking for an empty list.
    std::vector<std::vector<ModelLayer>> entries = std::vector<std::vector<ModelLayer>>(1);  // layers, entry by entry
};

/// As `std::swap`, which may leave a record that is exchanged with itself empty.
template <class T>
void Exchange(T& a, T& b) {
    if (&a != &b) std::swap(a, b);
}

/// The way from group 0 to a group: for each step the entry, the position in it and the object entry.
using GroupPath = std::vector<std::array<int, 3>>;

/// Where a filter list is: a layer's own, or that of one of its tree entries.
struct ListPlace {
    // An empty path means group 0 itself. Paths and positions hold only until the next edit, so
    // each edit picks its place afresh.
    GroupPath group;
    int entry = 0, position = 0;
    // -1 stands for the layer's own filters, 0 and up for the tree entry with that index.
    int tree = -1;
};

template <class Items>
int Count(const Items& items) {
    return static_cast<int>(items.size());
}

// Writing both forms out in one text, so that a failure shows where they part.
void Write(std::string& out, const ModelFilter& filter) {
    out += Format("F{}", filter.tag);
    // A filter tagged 4 with sub-filters 7 and 9 becomes `F4,s7,s9;`, so both the nesting and the
    // order count in the comparison.
    for (const int sub : filter.subFilters) out += Format(",s{}", sub);
    out += ';';
}

// Declared ahead because layers write the sub-groups below them and groups write their layers.
void Write(std::string& out, const ModelGroup& group, int indent);

void Write(std::string& out, const ModelLayer& layer, int indent) {
    // Padding an empty string to `indent` characters produces the indentation. A layer with tag 5,
    // kind 1 and one filter 6, at indent 2, gives `  L5 kind 1:F6;`.
    out += Format("{:{}}L{} kind {}:", "", indent, layer.tag, static_cast<int>(layer.kind));
    for (const auto& filter : layer.filters) Write(out, filter);
    for (const auto& tree : layer.trees) {
        out += Format(" T{}(", tree.tag);
        for (const auto& filter : tree.filters) Write(out, filter);
        out += ')';
    }
    out += '\n';
    for (const auto& object : layer.objects) {
        out += Format("{:{}}O{}\n", "", indent + 2, object.tag);
        for (const auto& group : object.subGroup) Write(out, group, indent + 4);
    }
}

void Write(std::string& out, const ModelGroup& group, int indent) {
    out += Format("{:{}}G{}\n", "", indent, group.tag);
    for (const auto& entry : group.entries) {
        // Written for empty entries too, so an entry that is lost, added or out of order shows
        // even without layers in it.
        out += Format("{:{}}entry\n", "", indent + 1);
        for (const auto& layer : entry) Write(out, layer, indent + 2);
    }
}

class StackEditFuzz : public EngineTest {
protected:
    StackEditFuzz() {
        // Creates group 0, the root of the stack. Its counterpart is `model`, whose tag stays 0
        // because handed-out tags start at 1.
        generator->AddGroup(false);
        generator->tiles.Add(MakeShared<TerrainTile>());
    }

    // ---- Reading the generator back into a tree, and checking the tables on the way ----

    ModelFilter ReadFilter(int index) {
        EXPECT_TRUE(index >= 0 && index < generator->filters.size()) << "filter index " << index;
        // A bad index has been reported by now. Returning tag -1, which no model filter has,
        // avoids reading outside the list and lets the walk go on, so the text shows where the bad
        // index sits.
        if (index < 0 || index >= generator->filters.size()) return {-1, {}};
        ++filterVisits[index];
        const LayerFilter& filter = *generator->filters[index];
        ModelFilter read{filter.channelIndex, {}};
        for (const int sub : filter.subFilters.indices()) {
            EXPECT_TRUE(sub >= 0 && sub < generator->subFilters.size()) << "sub-filter index " << sub;
            if (sub < 0 || sub >= generator->subFilters.size()) continue;
            ++subFilterVisits[sub];
            read.subFilters.push_back(generator->subFilters[sub]->channelIndex);
        }
        return read;
    }

    std::vector<ModelFilter> ReadFilters(const FilterReferenceList& refs) {
        std::vector<ModelFilter> read;
        for (const int index : refs.indices()) read.push_back(ReadFilter(index));
        return read;
    }

    ModelGroup ReadGroup(int index) {
        // Not range-checked here: the caller passes either 0 or an index it has just checked.
        const LayerGroup& group = *generator->groups[index];
        ++groupVisits[index];
        EXPECT_EQ(group.groupIndex, index);
        ModelGroup read{group.tag.tagNumber, {}};
        int expectedIndex = 0;  // the entries list the layers in order, each once
        for (const auto& entry : group.entries.entries) {
            auto& layers = read.entries.emplace_back();
            for (const int layerIndex : entry->layerIndices) {
                // Counts on across the entries. Index lists {0, 1}, {}, {2} pass, while {1}, {0}
                // fail even though each layer is listed once.
                EXPECT_EQ(layerIndex, expectedIndex++);
                if (layerIndex < 0 || layerIndex >= group.layers.size()) continue;
                const GeneratorLayer& layer = *group.layers[layerIndex];
                // This reference stays valid during the recursion below, since a nested ReadGroup
                // fills a tree of its own and does not add to this one.
                ModelLayer& readLayer =
                    layers.emplace_back(ModelLayer{layer.scratch, layer.kind, ReadFilters(layer.filters), {}, {}});
                for (const auto& tree : layer.treeSettings->treeEntries) {
                    readLayer.trees.push_back({tree->prototypeIndex, ReadFilters(tree->filters)});
                }
                for (const auto& object : layer.objectSettings->objectEntries) {
                    ModelObjectEntry& readObject =
                        readLayer.objects.emplace_back(ModelObjectEntry{object->maxCount, {}});
                    // Without `createsSubArea` the stored group index has no meaning and is not
                    // looked at.
                    if (!object->createsSubArea) continue;
                    // Index 0 is refused as well: it is the root, and following it would lead the
                    // walk back to its start without end.
                    EXPECT_TRUE(object->subAreaGroup > 0 && object->subAreaGroup < generator->groups.size())
                        << "group index " << object->subAreaGroup;
                    if (object->subAreaGroup <= 0 || object->subAreaGroup >= generator->groups.size()) continue;
                    readObject.subGroup.push_back(ReadGroup(object->subAreaGroup));
                }
            }
        }
        // Catches layers that the group holds but no entry lists.
        EXPECT_EQ(expectedIndex, group.layers.size());
        return read;
    }

    /// What the stack holds, written out; every record of the flat lists must be reached exactly once.
    std::string ReadBack() {
        // Sized to the flat lists as they are now, so every index that passes the range checks has
        // a counter.
        filterVisits.assign(generator->filters.size(), 0);
        subFilterVisits.assign(generator->subFilters.size(), 0);
        groupVisits.assign(generator->groups.size(), 0);
        std::string out;
        Write(out, ReadGroup(0), 0);
        const auto once = [](const std::vector<int>& visits) {
            // 0 visits means that nothing refers to the record any more, 2 that two places share
            // it. The written text alone would show neither, as a shared record prints the same
            // twice.
            return std::ranges::all_of(visits, [](int count) { return count == 1; });
        };
        EXPECT_TRUE(once(filterVisits)) << "a filter is shared or left out";
        EXPECT_TRUE(once(subFilterVisits)) << "a sub-filter is shared or left out";
        EXPECT_TRUE(once(groupVisits)) << "a group is shared or left out";
        return out;
    }

    // ---- Finding a place in both forms ----

    static ModelGroup& GroupAt(ModelGroup& root, const GroupPath& path) {
        // The path must come from the current model, since no step is checked and `subGroup[0]`
        // must exist.
        ModelGroup* group = &root;
        for (const auto& [entry, position, object] : path) {
            group = &group->entries[entry][position].objects[object].subGroup[0];
        }
        return *group;
    }
    LayerGroup& GroupAt(const GroupPath& path) const {
        LayerGroup* group = generator->groups[0].get();
        for (const auto& [entry, position, object] : path) {
            // A path stores positions within entries, as the model does, while the generator needs
            // one more step from position to index in the group's layer list.
            const int layer = group->entries.entries[entry]->layerIndices[position];
            group = generator->groups[group->layers[layer]->objectSettings->objectEntries[object]->subAreaGroup].get();
        }
        return *group;
    }
    static int LayerIndex(const LayerGroup& group, int entry, int position) {
        // The argument order differs from this helper's: position comes before entry. With two
        // layers in entry 0, position 0 of entry 1 is layer 2. NewLayer also asks for the position
        // just past an entry's end.
        return TerrainGenerator::LayerIndexAtEntryPosition(position, entry, group);
    }

    ModelLayer& ModelLayerAt(const ListPlace& place) {
        return GroupAt(model, place.group).entries[place.entry][place.position];
    }
    int RealIndex(const ListPlace& place) const {
        return LayerIndex(GroupAt(place.group), place.entry, place.position);
    }
    GeneratorLayer& RealLayerAt(const ListPlace& place) const { return *GroupAt(place.group).layers[RealIndex(place)]; }

    std::vector<ModelFilter>& ModelList(const ListPlace& place) {
        ModelLayer& layer = ModelLayerAt(place);
        return place.tree < 0 ? layer.filters : layer.trees[place.tree].filters;
    }
    // Counterpart of ModelList. An edit that calls both with the same place changes the same list
    // in the two forms.
    FilterReferenceList& RealList(const ListPlace& place) const {
        GeneratorLayer& layer = RealLayerAt(place);
        return place.tree < 0 ? layer.filters : layer.treeSettings->treeEntries[place.tree]->filters;
    }

    void CollectGroups(const ModelGroup& group, GroupPath& path, std::vector<GroupPath>& out) const {
        // Added before its sub-groups, so the first path is the empty one and the result always
        // has at least one group to pick from.
        out.push_back(path);
        for (int e = 0; e < Count(group.entries); ++e) {
            for (int p = 0; p < Count(group.entries[e]); ++p) {
                const auto& objects = group.entries[e][p].objects;
                for (int o = 0; o < Count(objects); ++o) {
                    if (objects[o].subGroup.empty()) continue;
                    path.push_back({e, p, o});
                    CollectGroups(objects[o].subGroup[0], path, out);
                    // One path is shared by the whole walk, so each step must be taken off again
                    // before the next object entry is tried.
                    path.pop_back();
                }
            }
        }
    }
    std::vector<GroupPath> AllGroups() const {
        std::vector<GroupPath> out;
        GroupPath path;
        CollectGroups(model, path, out);
        return out;
    }
    std::vector<ListPlace> AllLists() {
        std::vector<ListPlace> out;
        for (const GroupPath& path : AllGroups()) {
            const ModelGroup& group = GroupAt(model, path);
            for (int e = 0; e < Count(group.entries); ++e) {
                for (int p = 0; p < Count(group.entries[e]); ++p) {
                    // Each layer contributes its own list even when that is empty. The result is
                    // therefore empty only when there are no layers, which is why PickLayer can
                    // reuse it. A layer with two tree entries appears three times and is picked
                    // that much more often.
                    out.push_back({path, e, p, -1});
                    for (int t = 0; t < Count(group.entries[e][p].trees); ++t) out.push_back({path, e, p, t});
                }
            }
        }
        return out;
    }
    /// True when `inner` lies below the layer at (entry, position) of `outer`.
    static bool Below(const GroupPath& inner, const GroupPath& outer, int entry, int position) {
        // For the layer at entry 0, position 2 of the root, the path {{0, 2, 1}} lies below it and
        // {{0, 1, 0}} does not. The object entry in the step is ignored, as all of a layer's
        // sub-groups count.
        if (inner.size() <= outer.size() || !std::equal(outer.begin(), outer.end(), inner.begin())) return false;
        return inner[outer.size()][0] == entry && inner[outer.size()][1] == position;
    }

    // ---- Random choices ----

    int Pick(size_t count) { return count == 0 ? 0 : static_cast<int>(random() % count); }
    template <class T>
    const T& PickFrom(const std::vector<T>& items) {
        // Needs a list that is not empty. The reference points into that list, so a caller passing
        // a temporary must copy the result at once.
        return items[Pick(items.size())];
    }
    /// Some filter list. False when there is none.
    bool PickList(ListPlace& place) {
        const auto lists = AllLists();
        if (lists.empty()) return false;
        place = PickFrom(lists);
        return true;
    }
    int NewTag() { return ++lastTag; }
    int LayerCount() {
        int count = 0;
        for (const GroupPath& path : AllGroups()) {
            for (const auto& entry : GroupAt(model, path).entries) count += entry.size();
        }
        return count;
    }

public:
    // ---- The edits. Each makes one change to both forms, or, when there is no room for it, to neither ----

    void AddFilter() {
        ListPlace place;
        if (!PickList(place)) return;
        auto& list = ModelList(place);
        // One more than the size, so that the filter can also go at the end.
        const int position = Pick(list.size() + 1);
        generator->AddFilter(position, RealList(place));
        const int tag = NewTag();
        // New filters join the flat list at its end, whatever their position in the reference
        // list, so this is where the tag belongs.
        generator->filters.Last()->channelIndex = tag;
        list.insert(list.begin() + position, {tag, {}});
    }

    void RemoveFilter() {
        ListPlace place;
        if (!PickList(place)) return;
        auto& list = ModelList(place);
        if (list.empty()) return;
        const int position = Pick(list.size());
        // The record must leave the flat list along with its reference, or ReadBack would count it
        // as left out.
        generator->RemoveFilterAt(position, RealList(place));
        list.erase(list.begin() + position);
    }

    void AddSubFilter() {
        ListPlace place;
        if (!PickList(place)) return;
        auto& list = ModelList(place);
        if (list.empty()) return;
        const int filter = Pick(list.size());
        auto& subs = list[filter].subFilters;
        const int position = Pick(subs.size() + 1);
        // Sub-filters are referred to from the filter record, so the place leads to the list, then
        // to a flat index, then to the filter.
        generator->AddSubFilter(position, generator->filters[RealList(place).indices()[filter]]->subFilters);
        const int tag = NewTag();
        generator->subFilters.Last()->channelIndex = tag;
        subs.insert(subs.begin() + position, tag);
    }

    void RemoveSubFilter() {
        ListPlace place;
        if (!PickList(place)) return;
        auto& list = ModelList(place);
        if (list.empty()) return;
        const int filter = Pick(list.size());
        auto& subs = list[filter].subFilters;
        if (subs.empty()) return;
        const int position = Pick(subs.size());
        generator->RemoveSubFilterAt(position, generator->filters[RealList(place).indices()[filter]]->subFilters);
        subs.erase(subs.begin() + position);
    }

    void SwapFilters() {
        ListPlace a, b;
        if (!PickList(a) || !PickList(b)) return;
        auto &listA = ModelList(a), &listB = ModelList(b);
        if (listA.empty() || listB.empty()) return;
        const int i = Pick(listA.size()), j = Pick(listB.size());
        // The same exchange can be asked for by list and position or by flat index, and both must
        // end in the same tree. The last flag is random because either value should give that
        // result too.
        if (Pick(2)) {
            generator->SwapReferencedFilters(RealList(a), i, RealList(b), j, Pick(2));
        } else {
            generator->SwapFilters(RealList(a).indices()[i], RealList(b).indices()[j], Pick(2));
        }
        Exchange(listA[i], listB[j]);
    }

    void SwapSubFilters() {
        ListPlace a, b;
        if (!PickList(a) || !PickList(b)) return;
        auto &listA = ModelList(a), &listB = ModelList(b);
        if (listA.empty() || listB.empty()) return;
        const int fa = Pick(listA.size()), fb = Pick(listB.size());
        // Both may be the same list, and `i` may equal `j`, so the exchange at the end has to cope
        // with one element on both sides.
        auto &subsA = listA[fa].subFilters, &subsB = listB[fb].subFilters;
        if (subsA.empty() || subsB.empty()) return;
        const int i = Pick(subsA.size()), j = Pick(subsB.size());
        const SubFilterReferenceList& refsA = generator->filters[RealList(a).indices()[fa]]->subFilters;
        const SubFilterReferenceList& refsB = generator->filters[RealList(b).indices()[fb]]->subFilters;
        generator->SwapReferencedSubFilters(refsA, i, refsB, j, Pick(2));
        Exchange(subsA[i], subsB[j]);
    }

    void NewLayer() {
        // Copied out of a temporary list, which is gone after this statement.
        const GroupPath path = PickFrom(AllGroups());
        ModelGroup& group = GroupAt(model, path);
        LayerGroup& real = GroupAt(path);
        const int entry = Pick(group.entries.size());
        const int position = Pick(group.entries[entry].size() + 1);
        // Worked out before the insertion; the new layer must then be found at exactly this index.
        const int index = LayerIndex(real, entry, position);
        const auto kind = static_cast<LayerOutputKind>(Pick(6));
        // Kept in a variable because the model has to follow the same choice; the flags drawn
        // within the call make no difference to the expected tree.
        const bool addFilter = Pick(2);
        generator->NewLayer(real, index, kind, entry, position, addFilter, Pick(2), Pick(2));
        ModelLayer layer{NewTag(), kind, {}, {}, {}};
        real.layers[index]->scratch = layer.tag;
        if (addFilter) {
            layer.filters.push_back({NewTag(), {}});
            generator->filters.Last()->channelIndex = layer.filters[0].tag;
        }
        group.entries[entry].insert(group.entries[entry].begin() + position, std::move(layer));
    }

    /// Some layer: its group, entry and position (and perhaps one of its tree entries). False when there is none.
    bool PickLayer(ListPlace& place) { return PickList(place); }

    void RemoveLayer() {
        ListPlace place;
        if (!PickLayer(place)) return;
        generator->RemoveLayer(GroupAt(place.group), RealIndex(place), place.entry, place.position, true, true,
                               Pick(2));
        // Erasing here drops the layer's filters, tree entries and nested sub-groups in one go. In
        // the generator these are spread over flat lists, and whatever stayed behind would fail
        // the visit count.
        auto& layers = GroupAt(model, place.group).entries[place.entry];
        layers.erase(layers.begin() + place.position);
    }

    void ClearLayerContents() {
        ListPlace place;
        if (!PickLayer(place)) return;
        generator->ClearLayerContents(GroupAt(place.group), RealIndex(place));
        ModelLayer& layer = ModelLayerAt(place);
        layer.filters.clear();
        // Object entries stay and lose only their sub-groups. Tree entries stay whole, filters
        // included.
        for (auto& object : layer.objects) object.subGroup.clear();
    }

    void SwapLayers() {
        ListPlace a, b;
        if (!PickLayer(a) || !PickLayer(b)) return;
        // A layer may not go below itself.
        if (Below(b.group, a.group, a.entry, a.position) || Below(a.group, b.group, b.entry, b.position)) return;
        TerrainGenerator::SwapLayers(GroupAt(a.group), RealIndex(a), GroupAt(b.group), RealIndex(b), Pick(2));
        // Both places are looked up before anything is exchanged; afterwards the same paths could
        // lead elsewhere, since sub-groups travel with their layer.
        Exchange(ModelLayerAt(a), ModelLayerAt(b));
    }

    void MoveLayerToEntry() {
        ListPlace place;
        if (!PickLayer(place)) return;
        const int from = place.entry, position = place.position;
        ModelGroup& group = GroupAt(model, place.group);
        const int to = Pick(group.entries.size());
        generator->MoveLayerToEntry(position, from, to, GroupAt(place.group));
        // Taken out first and appended last, so that a move within one entry also works: moving
        // position 0 of {A, B, C} gives {B, C, A}.
        ModelLayer moved = std::move(group.entries[from][position]);
        group.entries[from].erase(group.entries[from].begin() + position);
        group.entries[to].push_back(std::move(moved));
    }

    void SwapGroupEntries() {
        const GroupPath path = PickFrom(AllGroups());
        ModelGroup& group = GroupAt(model, path);
        const int a = Pick(group.entries.size()), b = Pick(group.entries.size());
        // Whole entries trade places, and the layers must be renumbered to stay in order: {0, 1},
        // {2} has to become {0}, {1, 2}, with layer 2 now first.
        generator->SwapGroupEntries(a, b, GroupAt(path));
        Exchange(group.entries[a], group.entries[b]);
    }

    void InsertGroupEntry() {
        const GroupPath path = PickFrom(AllGroups());
        ModelGroup& group = GroupAt(model, path);
        const int index = Pick(group.entries.size() + 1);
        // An empty entry shifts no layer index, so the group's entry list can do this without the
        // generator.
        GroupAt(path).entries.insertEntry(index);
        group.entries.insert(group.entries.begin() + index, std::vector<ModelLayer>());
    }

    void RemoveGroupEntry() {
        const GroupPath path = PickFrom(AllGroups());
        ModelGroup& group = GroupAt(model, path);
        const int entry = Pick(group.entries.size());
        generator->RemoveGroupEntry(GroupAt(path), entry);
        // The only entry of a group stays, with its layers, and the generator's call is expected
        // to leave it alone too.
        if (group.entries.size() > 1) group.entries.erase(group.entries.begin() + entry);
    }

    void SortEntry() {
        const GroupPath path = PickFrom(AllGroups());
        auto& entries = GroupAt(model, path).entries;
        const int entry = Pick(entries.size());
        auto& layers = entries[entry];
        if (Pick(2)) {
            TerrainGenerator::SortEntryLayersByKind(GroupAt(path), entry);
            // Layers of equal kind keep their order here, unlike in the other branch.
            std::ranges::stable_sort(layers, {}, &ModelLayer::kind);
        } else {
            TerrainGenerator::OrderEntryLayersByKind(GroupAt(path), entry);
            for (auto place = layers.begin(); place != layers.end(); ++place) {
                // Selection by exchange can reorder equal kinds. From kinds 2a, 2b, 1 the first
                // step swaps 1 with 2a and gives 1, 2b, 2a, where the stable sort gives 1, 2a, 2b.
                // The model must repeat these exact steps to match.
                Exchange(*place, *std::ranges::min_element(place, layers.end(), {}, &ModelLayer::kind));
            }
        }
    }

    void AddObjectEntry() {
        ListPlace place;
        if (!PickLayer(place)) return;
        ObjectOutputSettings& output = *RealLayerAt(place).objectSettings;
        auto& objects = ModelLayerAt(place).objects;
        const int index = Pick(objects.size() + 1);
        TerrainGenerator::InsertObjectEntry(output, index);
        ModelObjectEntry object{NewTag(), {}};
        PlacedPrefabEntry& placed = *output.objectEntries[index];
        placed.maxCount = object.tag;
        // The depth limit applies to sub-groups made here; swapping or copying layers that already
        // have some can still nest deeper.
        if (place.group.size() < maxDepth && Pick(3) > 0) {  // mostly with a sub-group of its own
            generator->AddGroup(Pick(2));
            placed.createsSubArea = true;
            // The group was just appended, so it is the last one. The entry's flag and index must
            // both be set for ReadBack to follow it.
            placed.subAreaGroup = generator->groups.size() - 1;
            object.subGroup.push_back({NewTag()});
            generator->groups.Last()->tag.tagNumber = object.subGroup[0].tag;
        }
        objects.insert(objects.begin() + index, std::move(object));
    }

    /// Takes a random entry of a random layer out of the model, and out of the generator by `remove`.
    template <typename Entry, typename Remove>
    void RemoveEntry(std::vector<Entry> ModelLayer::*entries, const Remove& remove) {
        ListPlace place;
        if (!PickLayer(place)) return;
        // This local hides the fixture's `model`; ModelLayerAt still works on the member.
        std::vector<Entry>& model = ModelLayerAt(place).*entries;
        if (model.empty()) return;
        const int index = Pick(model.size());
        remove(RealLayerAt(place), index);
        model.erase(model.begin() + index);
    }

    void RemoveObjectEntry() {
        RemoveEntry(&ModelLayer::objects, [&](GeneratorLayer& layer, int index) {
            // Goes through the generator because a sub-group below the entry, with all its layers
            // and filters, has to leave the flat lists as well.
            generator->RemoveObjectEntry(*layer.objectSettings, index);
        });
    }

    void AddTreeEntry() {
        ListPlace place;
        if (!PickLayer(place)) return;
        TreeOutputSettings& output = *RealLayerAt(place).treeSettings;
        auto& trees = ModelLayerAt(place).trees;
        const int index = Pick(trees.size() + 1);
        const bool withFilter = Pick(2);
        // The settings object needs the generator because the entry's filters are stored in the
        // generator's flat lists.
        output.insertEntry(index, *generator, withFilter);
        ModelTreeEntry tree{NewTag(), {}};
        PrefabBoundsEntry& added = *output.treeEntries[index];
        added.prototypeIndex = tree.tag;
        if (withFilter) {  // one filter with one sub-filter
            ModelFilter& filter = tree.filters.emplace_back(ModelFilter{NewTag(), {NewTag()}});
            // Found through the entry's own index, which also shows that the new entry refers to
            // the records made for it.
            LayerFilter& real = *generator->filters[added.filters.indices()[0]];
            real.channelIndex = filter.tag;
            generator->subFilters[real.subFilters.indices()[0]]->channelIndex = filter.subFilters[0];
        }
        trees.insert(trees.begin() + index, std::move(tree));
    }

    void RemoveTreeEntry() {
        RemoveEntry(&ModelLayer::trees,
                    [&](GeneratorLayer& layer, int index) { layer.treeSettings->removeEntry(index, *generator); });
    }

    void CopyGroupEntry() {
        // Kept in a variable because the two references below point into it.
        const auto groups = AllGroups();
        const GroupPath &from = PickFrom(groups), &to = PickFrom(groups);
        ModelGroup &source = GroupAt(model, from), &target = GroupAt(model, to);
        const int sourceEntry = Pick(source.entries.size()), targetEntry = Pick(target.entries.size());
        // A copy may not go below what it copies: it would copy itself as it grows.
        for (int p = 0; p < Count(source.entries[sourceEntry]); ++p) {
            if (Below(to, from, sourceEntry, p)) return;
        }
        // Counts the copied entry's own layers but not those in their sub-groups, so the total may
        // end above `maxLayers`; the test loop allows for that by comparing with `>=`.
        if (LayerCount() + static_cast<int>(source.entries[sourceEntry].size()) > maxLayers) return;
        generator->CopyGroupEntry(GroupAt(from), sourceEntry, GroupAt(to), targetEntry);
        // A full copy first, because source and target may be the same entry, and a vector cannot
        // take a range of its own elements in `insert`.
        const std::vector<ModelLayer> copies = source.entries[sourceEntry];
        auto& layers = target.entries[targetEntry];
        // Copies go in front, in their old order and with their old tags. The generator must give
        // them filters and groups of their own, or the visit count finds shared records.
        layers.insert(layers.begin(), copies.begin(), copies.end());
    }

protected:
    static constexpr int maxDepth = 3, maxLayers = 40;

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
    ModelGroup model;
    // The fixed seed gives the same numbers on each run, so a failure after a given edit can be
    // reached again.
    std::mt19937 random{20251228};
    int lastTag = 0;
    std::vector<int> filterVisits, subFilterVisits, groupVisits;
};

TEST_F(StackEditFuzz, EveryIndexStillReachesItsRecordAfterThousandsOfEdits) {
    using Edit = void (StackEditFuzz::*)();
    // The edits are public because the test body belongs to a derived class, where a pointer to a
    // protected member of the base cannot be formed through the base's name.
    const std::vector<Edit> growing = {&StackEditFuzz::AddFilter,      &StackEditFuzz::AddSubFilter,
                                       &StackEditFuzz::NewLayer,       &StackEditFuzz::InsertGroupEntry,
                                       &StackEditFuzz::AddObjectEntry, &StackEditFuzz::AddTreeEntry,
                                       &StackEditFuzz::CopyGroupEntry};
    const std::vector<Edit> others = {
        &StackEditFuzz::RemoveFilter,     &StackEditFuzz::RemoveSubFilter,  &StackEditFuzz::SwapFilters,
        &StackEditFuzz::SwapSubFilters,   &StackEditFuzz::RemoveLayer,      &StackEditFuzz::ClearLayerContents,
        &StackEditFuzz::SwapLayers,       &StackEditFuzz::MoveLayerToEntry, &StackEditFuzz::SwapGroupEntries,
        &StackEditFuzz::RemoveGroupEntry, &StackEditFuzz::SortEntry,        &StackEditFuzz::RemoveObjectEntry,
        &StackEditFuzz::RemoveTreeEntry,
    };
    constexpr int edits = 4000;
    size_t deepest = 0;
    for (int edit = 0; edit < edits; ++edit) {
        // A large stack is trimmed by leaving out the edits that make it grow.
        const size_t first = LayerCount() >= maxLayers ? growing.size() : 0;
        // There are 7 growing edits and 13 others. Normally this gives 0 to 19, and values below 7
        // grow the stack; once it is full it gives 7 to 19, so only the others remain.
        const size_t choice = first + Pick(growing.size() + others.size() - first);
        (this->*(choice < growing.size() ? growing[choice] : others[choice - growing.size()]))();

        std::string expected;
        Write(expected, model, 0);
        // Stops at the first difference, since every later edit would build on two forms that no
        // longer agree.
        ASSERT_EQ(ReadBack(), expected) << "after edit " << edit;
        // The checks inside ReadBack do not stop the test by themselves, and they can fail while
        // the texts agree, for instance over a record that nothing refers to.
        ASSERT_FALSE(HasFailure()) << "after edit " << edit;
        for (const GroupPath& path : AllGroups()) deepest = std::max(deepest, path.size());
    }
    // A path of two steps is a sub-group within a sub-group. Without this check the run could pass
    // without ever having tried the nested case.
    EXPECT_GE(deepest, 2u) << "the edits should have nested sub-groups within sub-groups";
}

}  // namespace
}  // namespace orvenfold
