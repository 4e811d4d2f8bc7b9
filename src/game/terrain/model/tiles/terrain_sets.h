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
    Vector3 size{1000, 250, 1000};  // metres
    int heightmapResolution = 129, alphamapResolution = 128, basemapResolution = 128;
    int detailResolution = 128, detailResolutionPerPatch = 8;
    int heightmapChoice = 5, alphamapChoice = 4, basemapChoice = 4;
    Shared<GenerationArea> area = MakeShared<GenerationArea>();
    Shared<SplatPrototypeEntry> wholeTileSplat = MakeShared<SplatPrototypeEntry>();
    List<StoredTree> treeInstances;
    TileFileLink fileLink;
    TileNeighbours neighbours;
    Color displayColour = neutralColour;

    REFLECT(TerrainSetTile, (TileRendering, TilePrototypes), terrain, selected, size, heightmapResolution,
            alphamapResolution, basemapResolution, detailResolution, detailResolutionPerPatch, heightmapChoice,
            alphamapChoice, basemapChoice, area, wholeTileSplat, treeInstances, fileLink, neighbours, displayColour)
};

struct TerrainSet {
    List<Shared<TerrainSetTile>> tiles;
    int setIndex = 0;  // in its list
    std::string name, label;
    std::string folderPath;

    // For a front end
    TileFileName heightFileName, imageFileName;
    std::string labelTextA{oneTerrainLabel}, labelTextB{severalTerrainsLabel};
    DetailSyncRecord recordA, recordB;
    Vector3 origin, originB;
    ItemTag tag;
    bool setFlag = true;
    int setValue = 1, setValueB = 0;
    Ref<Object> setRef, setRef2;
    HeldFlags<22> heldFlags{false, false, false, false, false, true, true, true, true, true, true, true};
    HeldNumbers<3> heldNumbers{};
    std::array<Rect, 2> heldRects;

    void clearTiles();
    void keepFirstTile();
    void refreshLabel();

    RECORD(TerrainSet, tiles, setIndex, name, label, folderPath, heightFileName, imageFileName, labelTextA, labelTextB,
           recordA, recordB, origin, originB, tag, setFlag, setValue, setValueB, setRef, setRef2, heldFlags,
           heldNumbers, heldRects)
};

struct TerrainSetList {
    List<Shared<TerrainSet>> sets{MakeShared<TerrainSet>()};
    std::string label{oneSetLabel};

    // For a front end
    bool expanded = true, listFlag = true;
    HeldNumbers<3> heldNumbers{};

    /// The new set's files are looked for in the application's own folder.
    void insertSet(int index);
    void removeSet(int index);
    void renumberSets();
    void refreshLabel();

    RECORD(TerrainSetList, sets, label, expanded, listFlag, heldNumbers)
};

}  // namespace orvenfold
