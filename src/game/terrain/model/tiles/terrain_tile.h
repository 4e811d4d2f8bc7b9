#pragma once

#include "game/terrain/components/terrain_components.h"
#include "game/terrain/model/marks.h"
#include "game/terrain/model/tiles/generation_area.h"
#include "game/terrain/model/tiles/prototype_entries.h"
#include "game/terrain/model/tiles/tile_files.h"

namespace orvenfold {

class Terrain;

/// The places of a tile's neighbours in the generator's `tiles`; -1 for none.
struct TileNeighbours {
    int neighbour0 = -1, neighbour1 = -1;  // -x, +x
    int neighbour2 = -1, neighbour3 = -1;  // -z, +z
    int neighbour4 = -1, neighbour5 = -1;  // -x-z, +x-z
    int neighbour6 = -1, neighbour7 = -1;  // -x+z, +x+z
    int ownIndex = 0;

    RECORD(TileNeighbours, neighbour0, neighbour1, neighbour2, neighbour3, neighbour4, neighbour5, neighbour6,
           neighbour7, ownIndex)
};

/// A terrain found in the scene, and the cell of the grid in which it stands.
struct TileLocatorRecord {
    Ref<Terrain> terrain;
    Vector2 gridPosition;  // column and row

    TileLocatorRecord(Ref<Terrain> found, float column, float row)
        : terrain(std::move(found)), gridPosition(column, row) {}
};

/// How a tile's terrain is drawn. Distances are in metres.
struct TileRendering {
    float pixelError = 5;
    int maximumLOD = 0;
    bool castShadows = false;
    float basemapDistance = 20000;
    float treeDistance = 20000;
    float treeBillboardDistance = 250, treeCrossFadeLength = 200;
    int treeMaximumFullLODCount = 50;
    float detailObjectDistance = 250, detailObjectDensity = 1;
    float wavingGrassSpeed = 0.5f, wavingGrassAmount = 0.5f, wavingGrassStrength = 0.5f;
    Color wavingGrassTint{0.698f, 0.6f, 0.5f};
    bool drawVegetation = true, vegetationShown = true;
    bool applySettingsDirectly = true;            // to the terrain, and not to `pendingSettings`
    Ref<TerrainQualitySettings> pendingSettings;  // the terrain's; found or added as they are read back
    bool renderingSwitch = false;

    RECORD(TileRendering, pixelError, maximumLOD, castShadows, basemapDistance, treeDistance, treeBillboardDistance,
           treeCrossFadeLength, treeMaximumFullLODCount, detailObjectDistance, detailObjectDensity, wavingGrassSpeed,
           wavingGrassAmount, wavingGrassStrength, wavingGrassTint, drawVegetation, vegetationShown,
           applySettingsDirectly, pendingSettings, renderingSwitch)
};

/// What a tile's terrain can show.
struct TilePrototypes {
    List<Shared<SplatPrototypeEntry>> splatEntries;
    List<Shared<TreePrototypeEntry>> treeEntries;
    List<Shared<DetailPrototypeEntry>> detailEntries;

    // Removing from an empty list does nothing.
    void insertSplatEntry(int index) { insertInto(splatEntries, index); }
    void removeSplatEntry(int index) { removeFrom(splatEntries, index); }
    void clearSplatEntries() { splatEntries.Clear(); }
    void insertTreeEntry(int index) { insertInto(treeEntries, index); }
    void removeTreeEntry(int index) { removeFrom(treeEntries, index); }
    void clearTreeEntries() { treeEntries.Clear(); }
    void insertDetailEntry(int index) { insertInto(detailEntries, index); }
    void removeDetailEntry(int index) { removeFrom(detailEntries, index); }
    void clearDetailEntries() { detailEntries.Clear(); }

    RECORD(TilePrototypes, splatEntries, treeEntries, detailEntries)

private:
    template <class Entry>
    static void insertInto(List<Shared<Entry>>& entries, int index) {
        entries.Insert(index, MakeShared<Entry>());
    }
    template <class Entry>
    static void removeFrom(List<Shared<Entry>>& entries, int index) {
        if (!entries.empty()) entries.RemoveAt(index);
    }
};

/// One cell of the landscape: its terrain, its place, and all that the generator writes into that terrain.
struct TerrainTile : TileRendering, TilePrototypes {
    Ref<Terrain> terrain;
    bool selected = true;  // it is generated, and takes part in tile operations
    Shared<GenerationArea> area = MakeShared<GenerationArea>();
    std::string terrainName;
    Ref<Transform> terrainParent;
    Ref<Component> colourSource;  // optional; holds the colour map and three texture arrays
    int rawFileIndex = -1;        // into the generator's `rawFiles`

    // Place
    int tileIndex = 0;  // in the generator's `tiles`
    int liveIndex = 0;  // the same, before the run dropped the tiles without a terrain
    Vector3 size;       // metres
    float gridX = 0, gridY = 0;
    Vector2 gridSize{1, 1};  // columns and rows
    Rect worldRect;
    TileNeighbours neighbours;

    // Resolutions, and their places in the lists of choices
    float heightmapResolution = 256, alphamapResolution = 256, basemapResolution = 256;
    float detailResolution = 256, detailResolutionPerPatch = 8;
    int heightmapChoice = 0, alphamapChoice = 0, basemapChoice = 0, choiceValue = 0, detailPatchChoice = 0;
    Vector2 heightmapPixelSize, alphamapPixelSize, detailPixelSize;  // size / (resolution - 1)
    Vector3 sampleSpacing;                                           // size / heightmap resolution

    // Prototypes
    Shared<SplatPrototypeEntry> wholeTileSplat = MakeShared<SplatPrototypeEntry>();
    float detailSizeFactor = 1;  // on the detail prototypes' sizes as they are read back

    // Whether the terrain agreed with this record at the last check
    bool sizeMatches = true, resolutionsMatch = true;
    bool splatInSync = true, treesInSync = true, detailInSync = true;

    // Set by a run
    bool currentMark = false;  // its pass is under way
    Ref<GameObject> objectParent;
    List<Ref<Texture2D>> alphamapTextures;  // four splat layers each
    Ref<Texture2D> colourTexture;
    int splatCount = 0, colourChannelCount = 0;

    // Working buffers, neither saved nor cloned
    List<float> filterSplat, layerSplat, pixelSplat;  // by splat prototype; the last rounded up to a multiple of 4
    List<float> layerColour, pixelColour;
    List<float> pixelGrass;  // by detail prototype
    Grid<float> alphamapBuffer;

    // For a front end
    bool expanded = false;
    Color displayColour = neutralColour;
    bool splatDefaultSwitch = false, treeDefaultSwitch = false, detailDefaultSwitch = false;
    TileFileLink fileLink;
    bool tileFlagB = true, tileFlagC = true, tileFlagD = true;
    int tileValueB = 0;
    std::array<int, 5> tileKey{};
    std::array<bool, 6> tileSwitches{};
    std::array<bool, 2> pixelSizeFlags{};
    std::array<int, 2> pixelSizeValues{};
    std::array<bool, 4> detailFlags{true, true, true, true};

    void removeSplatEntriesWithoutTexture() { removeSourceless(splatEntries); }
    void removeTreeEntriesWithoutPrefab() { removeSourceless(treeEntries); }
    void removeDetailEntriesWithoutSource() { removeSourceless(detailEntries); }

    REFLECT(TerrainTile, (TileRendering, TilePrototypes), selected, expanded, tileIndex, liveIndex, currentMark,
            displayColour, tileValueB, tileFlagB, colourSource, neighbours, alphamapTextures, colourTexture, terrain,
            terrainParent, objectParent, terrainName, area, splatEntries, wholeTileSplat, splatDefaultSwitch, tileKey,
            treeEntries, treeDefaultSwitch, detailEntries, detailDefaultSwitch, splatCount, colourChannelCount,
            heightmapChoice, alphamapChoice, basemapChoice, choiceValue, detailPatchChoice, size, tileFlagC, gridX,
            gridY, gridSize, worldRect, tileFlagD, sampleSpacing, tileSwitches, rawFileIndex, fileLink,
            heightmapResolution, alphamapResolution, detailResolution, detailResolutionPerPatch, basemapResolution,
            sizeMatches, resolutionsMatch, splatInSync, treesInSync, detailInSync, alphamapPixelSize,
            heightmapPixelSize, detailPixelSize, pixelSizeFlags, pixelSizeValues, detailSizeFactor, detailFlags,
            pixelError, maximumLOD, castShadows, basemapDistance, treeDistance, detailObjectDistance,
            detailObjectDensity, treeMaximumFullLODCount, treeBillboardDistance, treeCrossFadeLength, drawVegetation,
            vegetationShown, pendingSettings, renderingSwitch, applySettingsDirectly, wavingGrassSpeed,
            wavingGrassAmount, wavingGrassStrength, wavingGrassTint)

private:
    template <class Entry>
    static void removeSourceless(List<Shared<Entry>>& entries) {
        entries.RemoveAll([](const Shared<Entry>& entry) { return !entry->hasSource(); });
    }
};

}  // namespace orvenfold
