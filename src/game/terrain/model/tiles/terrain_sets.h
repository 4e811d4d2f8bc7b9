#pragma once

// An older layout of tiles, in named sets. It is saved and edited, but no run reads it.

#include "game/terrain/model/map_area/front_end_state.h"
#include "game/terrain/model/tiles/stored_vegetation.h"
#include "game/terrain/model/tiles/terrain_tile.h"

namespace orvenfold {

inline constexpr std::string_view oneTerrainLabel = "Terrain", severalTerrainsLabel = "Terrains";
inline constexpr std::string_view oneSetLabel = "Terrain set", severalSetsLabel = "Terrain sets";

struct TerrainSetTile : TileRendering, TilePrototypes {
    Ref<Terrain> terrain;
    bool selected = true;
    int heightmapChoice = 5, alphamapChoice = 4, basemapChoice = 4;  // places of the resolutions in their lists
    Vector3 size{1000, 250, 1000};                                   // metres
    int heightmapResolution = 129, alphamapResolution = 128, detailResolution = 128, detailResolutionPerPatch = 8;
    int basemapResolution = 128;
    Shared<GenerationArea> area = MakeShared<GenerationArea>();
    Shared<SplatPrototypeEntry> wholeTileSplat = MakeShared<SplatPrototypeEntry>();
    List<StoredTree> treeInstances;
    TileFileLink fileLink;
    Color displayColour = neutralColour;
    TileNeighbours neighbours;

    // In the order of a tile's fields, but for the neighbours, which come last.
    REFLECT(TerrainSetTile, (TileRendering, TilePrototypes), selected, displayColour, terrain, area, splatEntries,
            wholeTileSplat, treeEntries, detailEntries, treeInstances, heightmapChoice, alphamapChoice, basemapChoice,
            size, fileLink, heightmapResolution, alphamapResolution, detailResolution, detailResolutionPerPatch,
            basemapResolution, pixelError, maximumLOD, castShadows, basemapDistance, treeDistance, detailObjectDistance,
            detailObjectDensity, treeMaximumFullLODCount, treeBillboardDistance, treeCrossFadeLength, drawVegetation,
            vegetationShown, pendingSettings, renderingSwitch, applySettingsDirectly, wavingGrassSpeed,
            wavingGrassAmount, wavingGrassStrength, wavingGrassTint, neighbours)
};

/// Besides its tiles, place in the list, names and folder, a set holds what a front end saves with it.
struct TerrainSet {
    List<Shared<TerrainSetTile>> tiles;
    int setIndex = 0;  // in its list
    DetailSyncRecord recordA, recordB;
    HeldNumbers<3> heldNumbers{};
    bool setFlag = true;
    Vector3 origin, originB;
    HeldFlags<8> heldFlags1{false, false, false, false, false, true, true, true};
    std::array<Rect, 2> heldRects;
    std::string label, name;
    Ref<Object> setRef;
    ItemTag tag;
    int setValue = 1, setValueB = 0;
    HeldFlags<4> heldFlags2{true, true, true, true};
    TileFileName heightFileName, imageFileName;
    std::string folderPath;
    Ref<Object> setRef2;
    std::string labelTextA{oneTerrainLabel}, labelTextB{severalTerrainsLabel};
    HeldFlags<10> heldFlags3{};

    void clearTiles();
    void keepFirstTile();
    void refreshLabel();

    RECORD(TerrainSet, tiles, setIndex, recordA, recordB, heldNumbers, setFlag, origin, originB, heldFlags1, heldRects,
           label, name, setRef, tag, setValue, setValueB, heldFlags2, heightFileName, imageFileName, folderPath,
           setRef2, labelTextA, labelTextB, heldFlags3)
};

struct TerrainSetList {
    bool expanded = true, listFlag = true;  // for a front end
    std::string label{oneSetLabel};
    List<Shared<TerrainSet>> sets{MakeShared<TerrainSet>()};
    HeldNumbers<3> heldNumbers{};

    /// The new set's files are looked for in the application's own folder.
    void insertSet(int index);
    void removeSet(int index);
    void renumberSets();
    void refreshLabel();

    RECORD(TerrainSetList, expanded, listFlag, label, sets, heldNumbers)
};

}  // namespace orvenfold
