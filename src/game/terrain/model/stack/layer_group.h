#pragma once

#include "game/terrain/model/stack/generator_layer.h"
#include "game/terrain/model/tiles/generation_area.h"

namespace orvenfold {

/// A named run of a group's layers, as a front end shows them. Generation ignores it.
struct LayerEntry : Marks {
    std::string entryName;
    List<int> layerIndices;                         // into the group's `layers`
    bool enabledValue = true, displayValue = true;  // what the bulk switches give its layers

    bool expanded = true;
    ItemTag tag;
    bool entryFlag1 = false, entryFlag2 = false;
    Rect entryBlock1, entryBlock2;
    SubFilterReferenceList subFilters;

    REFLECT(LayerEntry, Marks, entryName, layerIndices, enabledValue, displayValue, expanded, tag, entryFlag1,
            entryFlag2, entryBlock1, entryBlock2, subFilters)
};

/// The entries of a group, at least one, which between them list each of its layers once and in order.
struct LayerEntryList {
    List<Shared<LayerEntry>> entries{MakeShared<LayerEntry>()};
    List<std::string> entryNames;
    int selectedEntry = 0;
    int foundPosition = 0, foundEntry = 0;  // by `findLayer`; -1 for none

    LayerEntryList() { refreshNames(); }

    /// Leaves the names as they are.
    void insertEntry(int index);
    /// The last entry stays.
    void removeEntry(int index);
    /// Lists a layer that has just been inserted into the group.
    void insertLayerReference(int layerIndex, int position, int entryIndex);
    void removeLayerReference(int layerIndex, int position, int entryIndex);
    /// Adds `delta` to every listed index from `fromIndex` up.
    void shiftLayerIndices(int fromIndex, int delta);
    void findLayer(int layerIndex);
    /// The first entry that lists the layer, or -1.
    int entryOf(int layerIndex) const;
    void refreshNames();

    RECORD(LayerEntryList, entries, entryNames, selectedEntry, foundPosition, foundEntry)
};

/// Layers that are generated together over an area. Group 0 is the landscape; each other group belongs to an object
/// entry and is generated round its objects.
struct LayerGroup {
    List<Shared<GeneratorLayer>> layers;
    Shared<GenerationArea> area = MakeShared<GenerationArea>();
    int groupIndex = 0;  // its place in the generator's `groups`
    int depth = 0;       // below group 0
    bool inUse = true;

    // Where its pass stands
    float scanX = 0, scanZ = 0;  // world, before the area's rotation
    float scanStartZ = 0;        // the row at which the next step begins
    float scanXOffset = 0;       // and how far along it
    int scanTileIndex = 0;       // the tile or the mesh source
    SpacingRecords spacingRecords;

    // For a front end
    LayerEntryList entries;
    std::string label = "Group";
    bool expanded = false;
    bool defaultEnabled = true, defaultDisplayFlag = true;  // what the bulk switches give its layers
    bool hasHeightmap = true, hasColourMap = true, hasSplat = true, hasTrees = true, hasGrass = true, hasObjects = true;
    LayerOutputKind selectedKind = LayerOutputKind::Heightmap;
    ItemTag tag;
    bool groupFlagA = true, groupFlagB = false, groupFlagC = true;
    Rect groupBlockA, groupBlockB;
    Ref<Object> groupRefB;

    LayerGroup() = default;
    /// Of the new layers only the first is made a splat layer.
    LayerGroup(int layerCount, int index);

    void refreshLabel();
    void resetLayer(int index);
    /// Toggles, or sets to the entry's value, the switch of those of its layers whose kind is chosen.
    void setEnabledByKind(int entryIndex, bool toggle, bool heightmap, bool colourMap, bool splat, bool trees,
                          bool grass, bool objects);
    void setDisplayFlagByKind(int entryIndex, bool toggle, bool heightmap, bool colourMap, bool splat, bool trees,
                              bool grass, bool objects);
    void applyEnabledToAll(bool toggle);
    void applyDisplayFlagToAll(bool toggle);
    /// Always false.
    bool swapLayers(int a, int b);
    void completeAfterLoad(const Node& node);

    RECORD(LayerGroup, layers, area, groupIndex, depth, inUse, scanX, scanZ, scanStartZ, scanXOffset, scanTileIndex,
           spacingRecords, entries, label, expanded, defaultEnabled, defaultDisplayFlag, hasHeightmap, hasColourMap,
           hasSplat, hasTrees, hasGrass, hasObjects, selectedKind, tag, groupFlagA, groupFlagB, groupFlagC, groupBlockA,
           groupBlockB, groupRefB)
};

}  // namespace orvenfold
