/*
 * Pins the names and the order of the fields that the terrain records report through their class
 * info. A single test builds one list of names per record and hands the lists to ExpectMemberLists
 * together, each paired with the RecordInfo of its type. Long lists are named locals, short ones
 * are written in place. No record is constructed here, so the test speaks only of the described
 * fields and not of their values. A field added, renamed or moved in a record's description needs
 * the same change at the same place in its list.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/scene/register.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/generator_state.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using Fields = std::vector<std::string_view>;

// The layers, entries, blended settings, colour keys, tiles and their small records list every field in its
// documented order: the marks and the shared band fields stand where each record declares them, not first.
TEST(StackRecordFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // The three marks come late here: markText is the 29th name, after layerBlockB, and filters
    // and spacingRecords still follow fetchMark. The output settings are not in one block with the
    // other lettered fields either, since layerBlockA stands well before them and layerBlockB
    // right after objectSettings.
    const Fields layer = {"scratch",       "enabled",       "displayFlag",       "colour",
                          "kind",          "strength",      "reseedPerPoint",    "claimsPixel",
                          "noiseScale",    "noiseOffset",   "savedNoiseOffset",  "secondaryVector",
                          "layerRefA",     "layerRefB",     "infoText",          "statusText",
                          "layerBlockA",   "layerFlagA",    "layerFlagB",        "smoothTile",
                          "tag",           "extra",         "colourMapSettings", "splatSettings",
                          "treeSettings",  "grassSettings", "objectSettings",    "layerBlockB",
                          "markText",      "locateMark",    "fetchMark",         "filters",
                          "spacingRecords"};
    // This list is checked against DerivedCurveSetting, so look for that type and not for one
    // called after the variable. The marks are places 26 to 28, with three more fields behind
    // them. The noise fields are not contiguous: settingRef2 sits between lacunarity and
    // noiseAmount.
    const Fields colourKey = {
        "settingRef", "label",        "settingBlock",    "curve",        "savedCurve", "oneSided",      "mode",
        "enabled",    "settingFlagB", "noiseResolution", "noiseOffsetA", "noiseSize",  "noiseOffsetB",  "noiseOctaves",
        "lacunarity", "settingRef2",  "noiseAmount",     "rotateNoise",  "noiseAngle", "displayColour", "fromColour",
        "toColour",   "exactMatch",   "keyBlock",        "keyRef",       "markText",   "locateMark",    "fetchMark",
        "rangeValue", "entryIndex",   "invertMatch"};
    // Groups that look parallel do not share one order, so sorting them alike would break the
    // match. The resolutions run heightmap, alphamap, detail, while the pixel sizes run alphamap,
    // heightmap, detail. The lettered flags are scattered too: tileFlagB follows tileValueB,
    // tileFlagC follows size and tileFlagD follows worldRect.
    const Fields tile = {"selected",
                         "expanded",
                         "tileIndex",
                         "liveIndex",
                         "currentMark",
                         "displayColour",
                         "tileValueB",
                         "tileFlagB",
                         "colourSource",
                         "neighbours",
                         "alphamapTextures",
                         "colourTexture",
                         "terrain",
                         "terrainParent",
                         "objectParent",
                         "terrainName",
                         "area",
                         "splatEntries",
                         "wholeTileSplat",
                         "splatDefaultSwitch",
                         "tileKey",
                         "treeEntries",
                         "treeDefaultSwitch",
                         "detailEntries",
                         "detailDefaultSwitch",
                         "splatCount",
                         "colourChannelCount",
                         "heightmapChoice",
                         "alphamapChoice",
                         "basemapChoice",
                         "choiceValue",
                         "detailPatchChoice",
                         "size",
                         "tileFlagC",
                         "gridX",
                         "gridY",
                         "gridSize",
                         "worldRect",
                         "tileFlagD",
                         "sampleSpacing",
                         "tileSwitches",
                         "rawFileIndex",
                         "fileLink",
                         "heightmapResolution",
                         "alphamapResolution",
                         "detailResolution",
                         "detailResolutionPerPatch",
                         "basemapResolution",
                         "sizeMatches",
                         "resolutionsMatch",
                         "splatInSync",
                         "treesInSync",
                         "detailInSync",
                         "alphamapPixelSize",
                         "heightmapPixelSize",
                         "detailPixelSize",
                         "pixelSizeFlags",
                         "pixelSizeValues",
                         "detailSizeFactor",
                         "detailFlags",
                         "pixelError",
                         "maximumLOD",
                         "castShadows",
                         "basemapDistance",
                         "treeDistance",
                         "detailObjectDistance",
                         "detailObjectDensity",
                         "treeMaximumFullLODCount",
                         "treeBillboardDistance",
                         "treeCrossFadeLength",
                         "drawVegetation",
                         "vegetationShown",
                         "pendingSettings",
                         "renderingSwitch",
                         "applySettingsDirectly",
                         "wavingGrassSpeed",
                         "wavingGrassAmount",
                         "wavingGrassStrength",
                         "wavingGrassTint"};
    // The lettered flags are split in two pairs: areaFlagB and areaFlagC follow rotationReady, and
    // areaFlagD and areaFlagE close the list. The three steps keep the order pixelStep,
    // fittedStep, appliedStep.
    const Fields area = {"useOwnArea",       "expanded",       "areaRect",      "localRect",     "fullRect",
                         "rotationCentre",   "imageOrigin",    "rotationEuler", "rotationReady", "areaFlagB",
                         "areaFlagC",        "resolution",     "areaValue",     "pixelStep",     "fittedStep",
                         "appliedStep",      "resolutionKind", "caption",       "captionB",      "pixelCount",
                         "coarsePixelCount", "maxTextureSize", "areaFlagD",     "areaFlagE"};
    // A record is covered only if it has a pair in this call; a new named list above does nothing
    // until it is passed here. The splat and grass settings show why the shared band fields need a
    // list for each record: bandWidths is fifth and label seventh for splats, but label is fifth
    // and bandWidths sixth for grass. In LayerEntry the marks do end the list, unlike in the layer
    // and the colour key.
    ExpectMemberLists({
        {RecordInfo<GeneratorLayer>(), layer},
        {RecordInfo<LayerEntry>(),
         {"expanded", "entryName", "tag", "entryFlag1", "entryFlag2", "entryBlock1", "entryBlock2", "subFilters",
          "layerIndices", "enabledValue", "displayValue", "markText", "locateMark", "fetchMark"}},
        {RecordInfo<SplatOutputSettings>(),
         {"settingsFlag", "expanded", "displayColour", "factor", "bandWidths", "allRowsFlag", "label", "spareValue",
          "widthMode", "spareBlock", "bandCurves", "prototypeIndices", "weights", "entryNames", "weightRows"}},
        {RecordInfo<GrassOutputSettings>(),
         {"settingsFlag", "expanded", "displayColour", "factor", "label", "bandWidths", "widthMode", "bandCurves",
          "grassEntries", "weights", "entryValues"}},
        {RecordInfo<DerivedCurveSetting>(), colourKey},
        {RecordInfo<TerrainTile>(), tile},
        {RecordInfo<TileFileLink>(),
         {"usable", "keep", "filePath", "fileName", "byteOrder", "linkValueB", "linkRef", "linkFlagC", "inUse",
          "linkRefB", "linkRefC", "linkValueC", "linkValueD", "width", "height"}},
        {RecordInfo<GenerationArea>(), area},
        {RecordInfo<TileFileName>(),
         {"fullPath", "folder", "nameFlagA", "nameFlagB", "digitCount", "templateText", "baseName", "plainName",
          "strippedName", "extension", "x", "y", "z", "nameValueA", "nameValueB", "nameValueC", "nameValueD",
          "nameBlock", "resolvedName"}},
        {RecordInfo<RunStartRecord>(), {"grid"}},
    });
}

}  // namespace
}  // namespace orvenfold
