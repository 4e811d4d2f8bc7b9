/*
 * Pins down the order in which the generator and its records list their fields, and checks that
 * run state given by a scene is loaded and then carried into a clone. The order test needs no
 * scene; it compares type information with names written out in full. The other test loads a
 * generator, adds a group, clones it and makes the same checks on both, then clones again once a
 * stamp has been chosen. A record reached by two routes, such as the current group and its place
 * in the group list, has to stay one record inside the clone.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/material.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/outputs/blended_outputs.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using GeneratorFields = EngineTest;

// The generator gives its fields in its own order, not by the concerns that its base structs gather them in; the
// settings, the sub-filter (whose shared filter fields stand where it declares them) and the small records likewise.
TEST_F(GeneratorFields, FieldsFollowTheirDocumentedOrder) {
    // Each row pairs a type's information with the field names expected of it, in order, so a
    // field that is added, renamed or moved in one of these types needs the same change here. The
    // names are plain strings, so the compiler does not catch one that has gone stale; only
    // running this test does. The generator is looked up through StaticClass and the smaller
    // records through RecordInfo.
    ExpectMemberLists({
        {TerrainGenerator::StaticClass(),
         {"stackScratch",
          "subFilters",
          "filters",
          "textureCurves",
          "groups",
          "countLayersByKind",
          "heightLayerCount",
          "colourLayerCount",
          "splatLayerCount",
          "treeLayerCount",
          "grassLayerCount",
          "objectLayerCount",
          "settings",
          "dataVersion",
          "stackCaption",
          "stackName",
          "resolutionLabels",
          "sizeLabels",
          "sizeLabelsLong",
          "sizeLabelsShortReversed",
          "sizeLabelsReversed",
          "tilesCaption",
          "tiles",
          "allTilesSelected",
          "allTilesExpanded",
          "tilesToAdd",
          "gridSizeDelta",
          "nextGridSize",
          "wantedGridSize",
          "tileNamePrefix",
          "meshPixelStep",
          "meshSources",
          "allMeshSourcesActive",
          "allMeshSourcesExpanded",
          "meshSourceTop",
          "generatorArea",
          "heightReference",
          "areaSpan",
          "tileChoiceNames",
          "tileChoiceIndex",
          "trackReferenceTerrain",
          "gridWidth",
          "rawFiles",
          "colourMapResolution",
          "detailBuffers",
          "defaultSplatPrototype",
          "heightmapOutputOn",
          "heightLayerPresent",
          "colourMapOutputOn",
          "splatOutputOn",
          "treeOutputOn",
          "grassOutputOn",
          "objectOutputOn",
          "exportHeightmap",
          "heightBuffer",
          "treeInstances",
          "runtimeClone",
          "treeImportSource",
          "grassImportSource",
          "placedObjects",
          "tintColours",
          "colourTint",
          "perChannelColourCurves",
          "colourCurve",
          "colourCurveRed",
          "colourCurveGreen",
          "colourCurveBlue",
          "smoothIterations",
          "smoothByCurves",
          "smoothStrength",
          "smoothAfterWrite",
          "smoothHeightCurve",
          "smoothSlopeCurve",
          "groupParentTemplate",
          "linkedGenerator",
          "currentGroup",
          "groupStack",
          "pixelClaimed",
          "currentLayer",
          "currentFilter",
          "currentSubFilter",
          "editedTile",
          "terrainRoot",
          "tileParent",
          "meshSourceRoot",
          "meshSourceLayerFilter",
          "currentTile",
          "currentMeshSource",
          "radiansToDegrees",
          "pixelRandom",
          "worldSpaceAreas",
          "objectImagePrepared",
          "exportTexture",
          "seed",
          "generating",
          "rowBudget",
          "useGroupArea",
          "stepInProgress",
          "sampledColour",
          "driverSwitch",
          "runStartTime",
          "runElapsed",
          "lastStepTime",
          "targetFramesPerSecond",
          "heightsOnly",
          "treeColour",
          "pixelLocalPosition",
          "auxSettingsList",
          "auxSettings",
          "heightPixelX",
          "heightPixelY",
          "detailPixelX",
          "detailPixelY",
          "splatPixelX",
          "splatPixelY",
          "samplePixelNormal",
          "placementPosition",
          "placementScale",
          "pixelHeight",
          "pixelSlope",
          "pixelNormal",
          "pixelLocalX",
          "pixelLocalZ",
          "unrotatedLocalX",
          "unrotatedLocalZ",
          "referenceTerrainRect",
          "referenceTerrain",
          "templateGenerator",
          "castHit",
          "castHitLayerBit",
          "layerValue",
          "filterStrength",
          "filterValue",
          "deferredCarry",
          "subFilterFactor",
          "height24High",
          "height16High",
          "height16Low",
          "helperObject",
          "helperComponent",
          "imagePixelX",
          "imagePixelZ",
          "outlineLineColour",
          "colourPreview",
          "stampPainter",
          "noisePreview",
          "outlineSource",
          "outlineTexture",
          "outlineCentre",
          "outlineWidth",
          "outlineHeight",
          "outlineScale",
          "outlineStoreScale",
          "outlineShadeByNormal",
          "outlineColour",
          "outlineBackground",
          "locatedRangeIndex",
          "locatedRangeOwner",
          "locatedTreeSettings",
          "locatedTreeEntry",
          "locatedObjectSettings",
          "locatedObjectEntry",
          "locatedEntryGroup",
          "locatedEntry",
          "fetchEntryGroup",
          "fetchEntry",
          "locatedLayerGroup",
          "locatedLayer",
          "fetchLayerGroup",
          "fetchLayer",
          "subFilterFetchState",
          "editingFlags"}},
        {RecordInfo<GeneratorSettings>(),
         {"lowestHeight",         "highestHeight",     "lowestSlope",       "highestSlope",        "defaultArea",
          "objectParentPerTile",  "subGroupRefCount",  "filterRefCount",    "subFilterRefCount",   "statusTexts",
          "copyMaterialTemplate", "grassDensityScale", "slopeSampleRadius", "slopeRounding",       "heightScale",
          "heightOffset",         "slopeScale",        "slopeOffset",       "sharedFirstSplat",    "useTerrainTiles",
          "imagesOnWorldRect",    "rangeLimitA",       "rangeLimitB",       "defaultSplatEntries", "treeImports",
          "grassImports",         "separateColourMap", "exportMaterial"}},
        {RecordInfo<LayerSubFilter>(),
         {"expanded",      "optionsExpanded", "displayColour",  "inUse",           "inputKind",     "combineMode",
          "maxCount",      "passCount",       "countThreshold", "strength",        "windowLow",     "windowHigh",
          "windowHits",    "image",           "valueCurves",    "constant",        "markText",      "locateMark",
          "fetchMark",     "colourTrees",     "rawInput",       "smoothMode",      "textureIndex",  "channelIndex",
          "castLayerMask", "castHeight",      "castDistance",   "castRadiusScale", "castDirection", "castKind",
          "extraCurveA",   "extraCurveB"}},
        {RecordInfo<SplatWeightEntry>(), {"weights", "spread", "rowFlag", "weightTotal"}},
        {RecordInfo<TreeImportEntry>(), {"holder", "enabled", "mappings"}},
        {RecordInfo<TreeImportMapping>(), {"prototypeIndex", "keepProbability", "scale"}},
        {RecordInfo<NoiseSettings>(), {"scale", "octaves", "curve", "offsetX", "offsetY"}},
        {RecordInfo<StampPainter>(), {"clearTarget", "totalCount", "target", "targetSize", "stamps", "current"}},
        {RecordInfo<Stamp>(),
         {"enabled",     "placements", "blendMode",     "column",         "row",      "cellOriginX", "cellOriginY",
          "cellWidth",   "cellHeight", "halfCellWidth", "halfCellHeight", "columns",  "rows",        "sourceStepX",
          "sourceStepY", "minScale",   "maxScale",      "tint",           "strength", "rotation",    "minRotation",
          "maxRotation", "ranges",     "image",         "maxCount",       "done"}},
    });
}

// The run's buffers, its present records, the default ground texture, the chosen stamp and the label tables were not
// listed: a scene can now give them, and a clone keeps them, the present group being the clone's own group 0 and not a
// copy beside it.
TEST_F(GeneratorFields, RunStateFromASceneSurvivesACopy) {
    // The text reaches several shapes of field: a plain record (castHit), records behind handles
    // (currentMeshSource), lists (treeInstances) and grids. A grid gives its size and then its
    // cells as one flat list, so 1 x 2 x 1 goes with the two cells 0.25 and 0.5. No groups or
    // stamps are listed, which is why those that the test adds later are looked up at index 0.
    AddObjects(R"(
      - name: Generator
        components:
          - TerrainGenerator:
              defaultSplatPrototype: {tileSize: [4, 5]}
              heightBuffer: {size: [1, 2, 1], cells: [0.25, 0.5]}
              detailBuffers: [{grid: {size: [1, 1, 1], cells: [7]}}]
              treeInstances: [{prototypeIndex: 2, widthScale: 1.5}]
              castHit: {distance: 3}
              currentMeshSource: {active: false}
              stampPainter: {current: {maxCount: 7}}
              sizeLabelsShortReversed: [a, b, c, d, e]
              settings: {statusTexts: [v, w, x, y, z]}
    )");
    const auto original = At<TerrainGenerator>("Generator");
    original->AddGroup(false);
    // The current group and groups[0] are now the same record, not two equal ones. That identity
    // is what the clone has to reproduce among its own records.
    original->currentGroup = original->groups[0];
    // The clone takes the state as it stands, so the group has to be added and made current before
    // this call.
    const auto clone = Instantiate(original);
    // The original shows that the text was read and the clone that the copy is complete, so a
    // failure on the clone alone points at the copying.
    for (const Ref<TerrainGenerator>& generator : {original, clone}) {
        EXPECT_EQ(generator->defaultSplatPrototype.tileSize, Vector2(4, 5));
        // In a 1 x 2 grid, (0, 1) is the second cell of the flat list, so this depends on the size
        // having come through as well as the cells. The value 0.5 is exact in binary, so plain
        // equality serves.
        EXPECT_EQ(generator->heightBuffer(0, 1), 0.5f);
        // This value sits three levels deep, in a grid inside a record inside a list, so each
        // level has to be loaded and copied for the 7 to arrive.
        EXPECT_EQ(generator->detailBuffers[0].grid(0, 0), 7);
        // Comparing the two as a pair puts both fields into one expectation, so a failure prints
        // them together.
        EXPECT_EQ(std::pair(generator->treeInstances[0].prototypeIndex, generator->treeInstances[0].widthScale),
                  std::pair(2, 1.5f));
        EXPECT_EQ(generator->castHit.distance, 3);
        EXPECT_FALSE(generator->currentMeshSource->active);
        // For the original this holds by the assignment above. For the clone it fails if copying
        // made one record for the list and a second for the current group, since changes to one
        // would then not show in the other.
        EXPECT_EQ(generator->currentGroup, generator->groups[0]);
        EXPECT_EQ(generator->stampPainter->current->maxCount, 7);
        // Index 4 is the last of the five labels, so a list cut short on the way would not pass.
        EXPECT_EQ(generator->sizeLabelsShortReversed[4], "e");
        EXPECT_EQ(generator->settings.statusTexts[0], "v");
    }
    // The check in the loop would also pass if the clone held the original's group in both places;
    // this rules that out.
    EXPECT_NE(clone->currentGroup, original->currentGroup);

    // A clone made between two paints goes on with its own copy of the chosen stamp.
    original->stampPainter->current = original->stampPainter->stamps.Add(MakeShared<Stamp>());
    // The earlier clone was taken while current held the stamp from the scene text, which was in
    // no list. Now current and stamps[0] are one stamp, and cloning has to make a single copy that
    // serves both; with two copies, later changes to current would not reach the stamp in the
    // list.
    const auto painting = Instantiate(original);
    EXPECT_EQ(painting->stampPainter->current, painting->stampPainter->stamps[0]);
    // Needed beside the check above, which two handles to the original's own stamp would satisfy
    // as well. With a shared stamp, painting on with the clone would alter the original's
    // progress.
    EXPECT_NE(painting->stampPainter->current, original->stampPainter->current);
}

}  // namespace
}  // namespace orvenfold
