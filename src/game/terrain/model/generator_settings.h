#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Material;
struct SplatPrototypeEntry;

/// What becomes of the stored trees of one prototype.
struct TreeImportMapping {
    int prototypeIndex = 0;
    float keepProbability = 1;
    float scale = 1;

    RECORD(TreeImportMapping, prototypeIndex, keepProbability, scale)
};

/// A set of stored trees that is imported into every tile.
struct TreeImportEntry {
    Ref<GameObject> holder;  // carries a `StoredTreeData`
    bool enabled = true;
    List<TreeImportMapping> mappings;

    RECORD(TreeImportEntry, holder, enabled, mappings)
};

/// What becomes of one stored layer of grass.
struct GrassImportMapping {
    int prototypeIndex = 0;
    float factor = 1;

    RECORD(GrassImportMapping, prototypeIndex, factor)
};

/// A set of stored grass that is imported into every tile.
struct GrassImportEntry {
    Ref<GameObject> holder;  // carries a `StoredDetailData`
    bool enabled = true;
    List<GrassImportMapping> mappings;

    RECORD(GrassImportEntry, holder, enabled, mappings)
};

/// The settings that hold for a whole run.
struct GeneratorSettings {
    // Found by the last measurement
    float lowestHeight = 0, highestHeight = 0;
    float lowestSlope = 0, highestSlope = 0;  // degrees

    Rect defaultArea{-256, -256, 512, 512};  // of a new group
    bool objectParentPerTile = false;

    // Counted by the last census
    int subGroupRefCount = -1, filterRefCount = -1, subFilterRefCount = -1;

    std::array<std::string, 5> statusTexts{"Idle", "Preparing", "Generating", "Writing", "Done"};  // for a front end

    bool copyMaterialTemplate = false;  // a new grid gets the first tile's material
    float grassDensityScale = 32;       // plants in a cell at density 1

    // Reading the ground
    int slopeSampleRadius = 1;  // height pixels
    int slopeRounding = 0;      // differences are rounded to 1 / (101 - this) metres
    float heightScale = 1, heightOffset = 0;
    float slopeScale = 1, slopeOffset = 0;

    bool sharedFirstSplat = false;
    bool useTerrainTiles = true;     // else the mesh sources are scanned
    bool imagesOnWorldRect = false;  // images are placed by world position over a reference rectangle
    int rangeLimitA = 1000000, rangeLimitB = 1000000;
    List<Shared<SplatPrototypeEntry>> defaultSplatEntries{nullptr, nullptr, nullptr};
    List<TreeImportEntry> treeImports;
    List<GrassImportEntry> grassImports;
    bool separateColourMap = false;  // colours go to the tile's `colourTexture`, not to an alphamap
    Ref<Material> exportMaterial;    // of exported meshes

    RECORD(GeneratorSettings, lowestHeight, highestHeight, lowestSlope, highestSlope, defaultArea, objectParentPerTile,
           subGroupRefCount, filterRefCount, subFilterRefCount, statusTexts, copyMaterialTemplate, grassDensityScale,
           slopeSampleRadius, slopeRounding, heightScale, heightOffset, slopeScale, slopeOffset, sharedFirstSplat,
           useTerrainTiles, imagesOnWorldRect, rangeLimitA, rangeLimitB, defaultSplatEntries, treeImports, grassImports,
           separateColourMap, exportMaterial)
};

}  // namespace orvenfold
