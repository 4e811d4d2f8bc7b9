/*
 * Keeps a group's layers and the named entries that list them by index. Because entries hold
 * indices and not pointers, inserting or removing a layer has to renumber the references in every
 * entry, while replacing or swapping layers leaves the lists alone. The bulk switches go the other
 * way, from an entry's indices to the layers, and change one flag on those of the chosen kinds.
 */
#include "game/terrain/model/stack/layer_group.h"

namespace orvenfold {

void LayerEntryList::insertEntry(int index) { entries.Insert(index, MakeShared<LayerEntry>()); }

void LayerEntryList::removeEntry(int index) {
    if (entries.size() < 2) return;
    entries.RemoveAt(index);
    refreshNames();
    // Keeps the selection inside the shortened list: with three entries and the last selected,
    // removal gives min(2, 1) = 1.
    selectedEntry = Mathf::Min(selectedEntry, entries.size() - 1);
}

void LayerEntryList::insertLayerReference(int layerIndex, int position, int entryIndex) {
    // Shifting comes first, or the new reference would be raised as well. Inserting layer 1 at
    // position 1 into 0, 1, 2 gives 0, 2, 3 and then 0, 1, 2, 3.
    shiftLayerIndices(layerIndex, 1);
    entries[entryIndex]->layerIndices.Insert(position, layerIndex);
}

void LayerEntryList::removeLayerReference(int layerIndex, int position, int entryIndex) {
    // The shift also lowers the reference that is about to go, so it is removed by position and
    // not by value. Taking layer 1 out of 0, 1, 2 gives 0, 0, 1 and then 0, 1.
    shiftLayerIndices(layerIndex, -1);
    entries[entryIndex]->layerIndices.RemoveAt(position);
}

void LayerEntryList::shiftLayerIndices(int fromIndex, int delta) {
    for (const auto& entry : entries) {
        for (int& index : entry->layerIndices) {
            if (index >= fromIndex) index += delta;
        }
    }
}

void LayerEntryList::findLayer(int layerIndex) {
    foundEntry = entryOf(layerIndex);
    foundPosition = foundEntry < 0 ? -1 : entries[foundEntry]->layerIndices.IndexOf(layerIndex);
}

int LayerEntryList::entryOf(int layerIndex) const {
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i]->layerIndices.Contains(layerIndex)) return i;
    }
    return -1;
}

void LayerEntryList::refreshNames() {
    entryNames.Clear();
    for (const auto& entry : entries) entryNames.Add(entry->entryName);
}

namespace {

using KindChoice = std::array<bool, 6>;

// `chosen` is indexed by the numeric value of `LayerOutputKind`, so callers must list their
// switches in the order of that enum.
void SetSwitchByKind(LayerGroup& group, const LayerEntry& entry, bool GeneratorLayer::*flag, bool toggle, bool value,
                     KindChoice chosen) {
    for (const int index : entry.layerIndices) {
        GeneratorLayer& layer = *group.layers[index];
        const auto kind = static_cast<size_t>(layer.kind);
        // A negative kind becomes a huge number in the cast above, so this one test rejects values
        // off either end.
        if (kind < chosen.size() && chosen[kind]) ToggleOrSet(layer.*flag, toggle, value);
    }
}

}  // namespace

LayerGroup::LayerGroup(int layerCount, int index) : groupIndex(index) {
    for (int i = 0; i < layerCount; ++i) {
        layers.Add(MakeShared<GeneratorLayer>());
        // Entry 0 exists already, since the list starts with one entry. Each new index is higher
        // than those listed, so nothing shifts and three layers give 0, 1, 2.
        entries.insertLayerReference(i, i, 0);
    }
    if (!layers.empty()) layers[0]->kind = LayerOutputKind::Splat;
}

void LayerGroup::refreshLabel() { label = CountedLabel(Format("Group {}", groupIndex), layers.size()); }

// The entries need no change, as the index stays the same. The new layer has the default kind, a
// colour map, even at index 0.
void LayerGroup::resetLayer(int index) { layers[index] = MakeShared<GeneratorLayer>(); }

void LayerGroup::setEnabledByKind(int entryIndex, bool toggle, bool heightmap, bool colourMap, bool splat, bool trees,
                                  bool grass, bool objects) {
    const LayerEntry& entry = *entries.entries[entryIndex];
    SetSwitchByKind(*this, entry, &GeneratorLayer::enabled, toggle, entry.enabledValue,
                    {heightmap, colourMap, splat, trees, grass, objects});
}

void LayerGroup::setDisplayFlagByKind(int entryIndex, bool toggle, bool heightmap, bool colourMap, bool splat,
                                      bool trees, bool grass, bool objects) {
    const LayerEntry& entry = *entries.entries[entryIndex];
    SetSwitchByKind(*this, entry, &GeneratorLayer::displayFlag, toggle, entry.displayValue,
                    {heightmap, colourMap, splat, trees, grass, objects});
}

void LayerGroup::applyEnabledToAll(bool toggle) {
    for (const auto& layer : layers) ToggleOrSet(layer->enabled, toggle, defaultEnabled);
}

void LayerGroup::applyDisplayFlagToAll(bool toggle) {
    for (const auto& layer : layers) ToggleOrSet(layer->displayFlag, toggle, defaultDisplayFlag);
}

bool LayerGroup::swapLayers(int a, int b) {
    layers.Swap(a, b);
    // Runs after the swap, but marks the same two layers either way. The entries keep their
    // indices, so each of the two now lists the other layer.
    for (const int moved : {a, b}) Brighten(layers[moved]->colour);
    return false;
}

}  // namespace orvenfold
