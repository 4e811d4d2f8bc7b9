#pragma once

#include "game/terrain/model/stack/generator_layer.h"
#include "game/terrain/model/tiles/generation_area.h"

namespace orvenfold {

/// A named run of a group's layers, as a front end shows them. Generation ignores it.
struct LayerEntry : Marks {
    bool expanded = true;
    std::string entryName;
    ItemTag tag;
    bool entryFlag1 = false, entryFlag2 = false;
    Rect entryBlock1, entryBlock2;
    SubFilterReferenceList subFilters;
    List<int> layerIndices;                         // into the group's `layers`
    bool enabledValue = true, displayValue = true;  // what the bulk switches give its layers

    REFLECT(LayerEntry, Marks, expanded, entryName, tag, entryFlag1, entryFlag2, entryBlock1, entryBlock2, subFilters,
            layerIndices, enabledValue, displayValue, markText, locateMark, fetchMark)
};

/// The entries of a group, at least one. The editing operations keep each of its layers listed once and in order; a
/// group read from a file lists only what the file gives.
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
    bool groupFlagA = true;  // for a front end, as are the fields without a comment that nothing here reads
    bool inUse = true;       // an object entry refers to it (marked while a run is prepared)
    ItemTag tag;
    bool groupFlagB = false, groupFlagC = true;
    bool defaultDisplayFlag = true, defaultEnabled = true;  // what the bulk switches give its layers
    int groupIndex = 0;                                     // its place in the generator's `groups`
    int depth = 0;                                          // below group 0
    List<Shared<GeneratorLayer>> layers;
    LayerEntryList entries;
    std::string label = "Group";
    LayerOutputKind selectedKind = LayerOutputKind::Heightmap;
    Rect groupBlockA, groupBlockB;
    bool hasHeightmap = true, hasColourMap = true, hasSplat = true, hasTrees = true, hasGrass = true, hasObjects = true;
    bool expanded = false;

    // Where its pass stands
    float scanX = 0;        // world, before the area's rotation
    float scanStartZ = 0;   // the row at which the next step begins
    float scanZ = 0;        // world, before the area's rotation
    int scanTileIndex = 0;  // the tile or the mesh source
    float scanXOffset = 0;  // how far along its row the next step begins

    Shared<GenerationArea> area = MakeShared<GenerationArea>();
    Ref<Object> groupRefB;
    SpacingRecords spacingRecords;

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

    RECORD(LayerGroup, groupFlagA, inUse, tag, groupFlagB, groupFlagC, defaultDisplayFlag, defaultEnabled, groupIndex,
           depth, layers, entries, label, selectedKind, groupBlockA, groupBlockB, hasHeightmap, hasColourMap, hasSplat,
           hasTrees, hasGrass, hasObjects, expanded, scanX, scanStartZ, scanZ, scanTileIndex, scanXOffset, area,
           groupRefB, spacingRecords)
};

}  // namespace orvenfold
