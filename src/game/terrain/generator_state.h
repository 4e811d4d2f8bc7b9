#pragma once

// The fields of `TerrainGenerator`, by concern. Records with an identity are only declared here: a file that follows
// one includes its header from model/.

#include "engine/physics/raycast_hit.h"
#include "engine/terrain/prototypes.h"
#include "game/terrain/model/curves/curve_setting.h"
#include "game/terrain/model/generator_settings.h"
#include "game/terrain/model/outputs/spacing_records.h"
#include "game/terrain/model/stack/layer_output_kind.h"
#include "game/terrain/model/tiles/generation_area.h"
#include "game/terrain/model/tiles/mesh_source.h"

namespace orvenfold {

class StoredDetailData;
class StoredTreeData;
class Terrain;
class TerrainGenerator;
struct ColourRangePreview;
struct GeneratorLayer;
struct LayerFilter;
struct LayerGroup;
struct LayerSubFilter;
struct NoisePreview;
struct ObjectOutputSettings;
struct StampPainter;
struct TerrainTile;
struct TextureCurve;
struct TileFileLink;
struct TreeOutputSettings;

/// What is generated. The lists refer to each other by index; removing from one moves its last record into the gap.
struct GeneratorStack {
    List<Shared<LayerGroup>> groups;
    List<Shared<LayerFilter>> filters;
    List<Shared<LayerSubFilter>> subFilters;
    List<Shared<TileFileLink>> rawFiles;
    GeneratorSettings settings;
    int seed = 10;
    float dataVersion = 0;  // of the stored stack: 0, 1.04 or 1.8

    // For a front end
    std::string stackName, stackCaption = "Layer stack";
    bool countLayersByKind = true;
    int heightLayerCount = 0, colourLayerCount = 0, splatLayerCount = 0;
    int treeLayerCount = 0, grassLayerCount = 0, objectLayerCount = 0;
    int stackScratch = 0;
    List<Shared<TextureCurve>> textureCurves;

    RECORD(GeneratorStack, groups, filters, subFilters, rawFiles, settings, seed, dataVersion, stackName, stackCaption,
           countLayersByKind, heightLayerCount, colourLayerCount, splatLayerCount, treeLayerCount, grassLayerCount,
           objectLayerCount, stackScratch, textureCurves)

protected:
    template <class Record>
    static void FillGapWithLast(List<Record>& records, int removed) {
        records.Swap(removed, records.size() - 1);
        records.RemoveAt(records.size() - 1);
    }
};

/// What it is generated on: terrain tiles, or meshes of the scene.
struct GeneratorGround {
    List<Shared<TerrainTile>> tiles;
    Shared<TerrainTile> editedTile;  // a front end's choice, whose prototypes size the splat weights
    float areaSpan = 2048;           // across a new tile's area
    bool worldSpaceAreas = false;    // else a run's start moves each tile's area to its terrain

    // The grid
    Vector2 wantedGridSize, gridSizeDelta;  // columns and rows
    int tilesToAdd = 1, nextGridSize = 1;
    int gridWidth = 1000;  // metres
    std::string tileNamePrefix = "Terrain";
    Ref<Transform> tileParent;      // optional, of the terrains that it creates
    Ref<Transform> terrainRoot;     // optional; only terrains below it are matched to the grid
    Ref<Terrain> referenceTerrain;  // optional
    bool trackReferenceTerrain = true;
    Rect referenceTerrainRect;

    // Meshes
    List<Shared<MeshSource>> meshSources;
    Ref<Transform> meshSourceRoot;  // optional; only meshes below it are collected
    int meshSourceLayerFilter = 0;  // bits that an object's layer number must have
    float meshPixelStep = 10;       // metres
    float meshSourceTop = 0;
    Shared<GenerationArea> generatorArea = MakeShared<GenerationArea>();  // covers all the mesh sources

    // For a front end
    std::string tilesCaption = "Tiles";
    List<std::string> tileChoiceNames;
    int tileChoiceIndex = 0;
    bool allTilesSelected = true, allTilesExpanded = true;
    bool allMeshSourcesActive = true, allMeshSourcesExpanded = true;

    // Choice labels
    std::array<std::string, 8> resolutionLabels{"4097", "2049", "1025", "513", "257", "129", "65", "33"};
    std::array<std::string, 8> sizeLabels{"2048", "1024", "512", "256", "128", "64", "32", "16"};
    std::array<std::string, 9> sizeLabelsLong{"2048", "1024", "512", "256", "128", "64", "32", "16", "8"};
    std::array<std::string, 5> sizeLabelsShortReversed{"8", "16", "32", "64", "128"};
    std::array<std::string, 8> sizeLabelsReversed{"32", "64", "128", "256", "512", "1024", "2048", "4096"};

    RECORD(GeneratorGround, tiles, editedTile, areaSpan, worldSpaceAreas, wantedGridSize, gridSizeDelta, tilesToAdd,
           nextGridSize, gridWidth, tileNamePrefix, tileParent, terrainRoot, referenceTerrain, trackReferenceTerrain,
           referenceTerrainRect, meshSources, meshSourceRoot, meshSourceLayerFilter, meshPixelStep, meshSourceTop,
           generatorArea, tilesCaption, tileChoiceNames, tileChoiceIndex, allTilesSelected, allTilesExpanded,
           allMeshSourcesActive, allMeshSourcesExpanded, resolutionLabels, sizeLabels, sizeLabelsLong,
           sizeLabelsShortReversed, sizeLabelsReversed)
};

/// Which outputs a run writes, and how it finishes them.
struct GeneratorOutputs {
    bool heightmapOutputOn = true, colourMapOutputOn = true, splatOutputOn = true;
    bool treeOutputOn = true, grassOutputOn = true, objectOutputOn = true;
    bool exportHeightmap = false;  // results go to `exportTexture`, not to the terrains
    Ref<Texture2D> exportTexture;
    Ref<GameObject> groupParentTemplate;  // cloned for each container of placed objects
    SplatPrototype defaultSplatPrototype;

    // Colours
    int colourMapResolution = 2048;
    bool tintColours = true;
    Color colourTint = Color::white;
    bool perChannelColourCurves = false;
    AnimationCurve colourCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve colourCurveRed = colourCurve, colourCurveGreen = colourCurve, colourCurveBlue = colourCurve;

    // Smoothing the heights
    bool smoothAfterWrite = false;
    int smoothIterations = 1;
    float smoothStrength = 1;
    bool smoothByCurves = false;
    CurveSetting smoothHeightCurve, smoothSlopeCurve;  // weights by height and by slope, each from 0 to 1

    bool onlyHeightmapOn() const {
        return heightmapOutputOn &&
               !(colourMapOutputOn || splatOutputOn || treeOutputOn || grassOutputOn || objectOutputOn);
    }
    /// The output switch of a kind; null for a value that is no kind.
    bool* outputSwitch(LayerOutputKind kind) {
        return ForKind(kind, heightmapOutputOn, colourMapOutputOn, splatOutputOn, treeOutputOn, grassOutputOn,
                       objectOutputOn);
    }

    RECORD(GeneratorOutputs, heightmapOutputOn, colourMapOutputOn, splatOutputOn, treeOutputOn, grassOutputOn,
           objectOutputOn, exportHeightmap, exportTexture, groupParentTemplate, defaultSplatPrototype,
           colourMapResolution, tintColours, colourTint, perChannelColourCurves, colourCurve, colourCurveRed,
           colourCurveGreen, colourCurveBlue, smoothAfterWrite, smoothIterations, smoothStrength, smoothByCurves,
           smoothHeightCurve, smoothSlopeCurve)
};

/// The densities of one detail prototype on the present tile.
struct RunStartRecord {
    Grid<int> grid;

    RECORD(RunStartRecord, grid)
};

/// A run under way.
struct GeneratorRun {
    // Its pace
    int targetFramesPerSecond = 60;  // a step ends when it has used such a frame's time
    int rowBudget = 10;              // rows in a step
    bool generating = false;
    bool stepInProgress = false;
    float runStartTime = 0, runElapsed = 0, lastStepTime = 0;  // real seconds

    // On a clone that the driver has made
    bool runtimeClone = false, driverSwitch = false;
    Ref<TerrainGenerator> templateGenerator;
    Ref<TerrainGenerator> linkedGenerator;  // optional; also loses the missing raw files of sub-filters

    // Found as it starts
    bool heightLayerPresent = false;
    bool heightsOnly = false;
    bool useGroupArea = false;  // group 0 scans its own area, not tile by tile
    bool samplePixelNormal = false;
    bool objectImagePrepared = false;
    Ref<GameObject> helperObject;
    Ref<Component> helperComponent;
    Ref<StoredTreeData> treeImportSource;
    Ref<StoredDetailData> grassImportSource;

    List<int> groupStack;  // group 0, and the sub-groups into which the scan has descended

    // Where it stands. A run's start sets them anew
    Shared<LayerGroup> currentGroup;
    Shared<GeneratorLayer> currentLayer;
    Shared<LayerFilter> currentFilter;
    Shared<LayerSubFilter> currentSubFilter;
    Shared<TerrainTile> currentTile;
    Shared<MeshSource> currentMeshSource;

    // Its results for the present tile
    Grid<float> heightBuffer;  // 0 to 1
    List<RunStartRecord> detailBuffers;
    List<TreeInstance> treeInstances;

    List<Ref<GameObject>> placedObjects;  // inactive until the run ends
    SpacingRecords auxSettingsList;

    RECORD(GeneratorRun, targetFramesPerSecond, rowBudget, generating, stepInProgress, runStartTime, runElapsed,
           lastStepTime, runtimeClone, driverSwitch, templateGenerator, linkedGenerator, heightLayerPresent,
           heightsOnly, useGroupArea, samplePixelNormal, objectImagePrepared, helperObject, helperComponent,
           treeImportSource, grassImportSource, groupStack, currentGroup, currentLayer, currentFilter, currentSubFilter,
           currentTile, currentMeshSource, heightBuffer, detailBuffers, treeInstances, placedObjects, auxSettingsList)
};

/// The pixel that is being generated. The scan writes it, and the filters and placements read and add to it.
struct GeneratorPixel {
    // Where it is
    float pixelLocalX = 0, pixelLocalZ = 0;          // metres within the tile, after the area's rotation
    float unrotatedLocalX = 0, unrotatedLocalZ = 0;  // and before
    Vector2 pixelLocalPosition;                      // on the grid of the present layer's output
    int heightPixelX = 0, heightPixelY = 0;
    int splatPixelX = 0, splatPixelY = 0;
    int detailPixelX = 0, detailPixelY = 0;

    // What is there
    float pixelHeight = 0;  // 0 to 1
    float pixelSlope = 0;   // degrees
    Vector3 pixelNormal;
    float pixelRandom = 0;  // 0 to 1000
    bool pixelClaimed = false;
    HeightReference heightReference;
    float radiansToDegrees = Mathf::Rad2Deg;

    // The filters' working values
    float layerValue = 0;
    float filterValue = 0, filterStrength = 0, subFilterFactor = 0;
    float deferredCarry = 0;  // left by a `valueOnly` filter for the next
    Color sampledColour;
    float imagePixelX = 0, imagePixelZ = 0;
    RaycastHit castHit;
    int castHitLayerBit = 0;
    int height24High = 0, height16High = 0, height16Low = 0;  // the bytes of an exported height

    // What is being placed
    Vector3 placementPosition;  // a tree's within the tile, an object's in the world
    Vector3 placementScale;
    Color treeColour;
    GeneratorAuxSettings auxSettings;  // the candidate of the spacing test

    RECORD(GeneratorPixel, pixelLocalX, pixelLocalZ, unrotatedLocalX, unrotatedLocalZ, pixelLocalPosition, heightPixelX,
           heightPixelY, splatPixelX, splatPixelY, detailPixelX, detailPixelY, pixelHeight, pixelSlope, pixelNormal,
           pixelRandom, pixelClaimed, heightReference, radiansToDegrees, layerValue, filterValue, filterStrength,
           subFilterFactor, deferredCarry, sampledColour, imagePixelX, imagePixelZ, castHit, castHitLayerBit,
           height24High, height16High, height16Low, placementPosition, placementScale, treeColour, auxSettings)
};

/// The previews and texture tools, and what the locators have found.
struct GeneratorTools {
    Shared<ColourRangePreview> colourPreview;
    Shared<NoisePreview> noisePreview;
    Shared<StampPainter> stampPainter;

    // Drawing meshes from above
    Ref<GameObject> outlineSource;
    Ref<Texture2D> outlineTexture;                // the last one drawn
    Ref<Transform> outlineCentre;                 // optional; else the source is the centre
    int outlineWidth = 128, outlineHeight = 128;  // pixels
    float outlineScale = 1;                       // pixels per metre
    bool outlineStoreScale = true;                // in the first four pixels
    bool outlineShadeByNormal = false;
    Color outlineColour = Color::white, outlineBackground = Color::black;
    Color outlineLineColour;  // of the triangle being drawn

    // The marked records
    int locatedLayerGroup = 0, locatedLayer = 0, fetchLayerGroup = 0, fetchLayer = 0;
    int locatedEntryGroup = 0, locatedEntry = 0, fetchEntryGroup = 0, fetchEntry = 0;
    int locatedTreeEntry = 0, locatedObjectEntry = 0, locatedRangeIndex = 0;
    Shared<TreeOutputSettings> locatedTreeSettings;
    Shared<ObjectOutputSettings> locatedObjectSettings;
    Shared<TextureCurve> locatedRangeOwner;
    bool subFilterFetchState = false;
    std::array<bool, 11> editingFlags{};  // a front end's own, cleared with the marks

    GeneratorTools();

    RECORD(GeneratorTools, colourPreview, noisePreview, stampPainter, outlineSource, outlineTexture, outlineCentre,
           outlineWidth, outlineHeight, outlineScale, outlineStoreScale, outlineShadeByNormal, outlineColour,
           outlineBackground, outlineLineColour, locatedLayerGroup, locatedLayer, fetchLayerGroup, fetchLayer,
           locatedEntryGroup, locatedEntry, fetchEntryGroup, fetchEntry, locatedTreeEntry, locatedObjectEntry,
           locatedRangeIndex, subFilterFetchState, editingFlags)
};

}  // namespace orvenfold
