/*
 * Checks the reflected field lists of the terrain tool's records and classes against names written
 * out by hand. No object of these types is created: a row pairs a class description, from
 * RecordInfo for plain records or StaticClass for the others, with the names expected of it. The
 * three longest lists are built first and then passed with the short ones in a single
 * ExpectMemberLists call. Position counts as well as spelling, so adding, renaming or moving a
 * listed field means changing its row here in the same step.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/data_copy_holder.h"
#include "game/terrain/model/map_area/front_end_state.h"
#include "game/terrain/model/map_area/layout_cursor.h"
#include "game/terrain/model/outputs/object_output.h"
#include "game/terrain/model/outputs/tree_output.h"
#include "game/terrain/model/tiles/mesh_source.h"
#include "game/terrain/model/tiles/stored_vegetation.h"
#include "game/terrain/model/tiles/terrain_sets.h"
#include "game/terrain/model/tool_records.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using Fields = std::vector<std::string_view>;

// The prototype entries, the tree and object settings, the raw-file projection and the small records beside them
// list every field in its documented order, the shared bases' fields at the places where each class declares them.
TEST(PrototypeAndOutputFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // These are the fields of PrefabBoundsEntry, as the table further down pairs them. Letters in
    // the names do not give positions: placeFlagA to placeFlagC stand together, placeFlagE follows
    // only after the size fields and jitter, and no placeFlagD is expected. Keep such gaps when
    // editing, since closing them would ask for a field by another name. The cast fields form one
    // run at the end, with castKind last, so a field appended to the class belongs after it.
    const Fields treeEntry = {"expanded",
                              "optionsExpanded",
                              "prototypeIndex",
                              "placedCount",
                              "copySource",
                              "markText",
                              "locateMark",
                              "fetchMark",
                              "displayColour",
                              "colourRamp",
                              "placeFlagA",
                              "placeFlagB",
                              "placeFlagC",
                              "widthMin",
                              "widthMax",
                              "heightMin",
                              "heightMax",
                              "heightOffset",
                              "widthSpread",
                              "jitter",
                              "placeFlagE",
                              "spacing",
                              "spacingScope",
                              "auxValueA",
                              "auxValueB",
                              "scaleSpacingBySize",
                              "scaleSpacingBySettings",
                              "offsetFlagC",
                              "vertexCount",
                              "triangleCount",
                              "maxPerMesh",
                              "boundsSize",
                              "spacingRecords",
                              "filters",
                              "castToSurface",
                              "castLayerMask",
                              "castDistance",
                              "castHeight",
                              "castRadius",
                              "castDirection",
                              "castKind"};
    // Several names also occur in the tree lists but at other places, so a run copied from one
    // list to another will not fit. settingsRef is first here and ninth in TreeOutputSettings;
    // placedCount is 22nd here, 14th there and fourth in a tree entry. Here expanded comes before
    // displayColour, while the tree settings have them the other way round. The pair placedCount
    // and copySource stays together in all three, and here it separates storedPositions from
    // storedRotations.
    const Fields objectSettings = {"settingsRef",
                                   "expanded",
                                   "displayColour",
                                   "maskSource",
                                   "maskMode",
                                   "objectFlagA",
                                   "defaultEnabled",
                                   "defaultEntryExpanded",
                                   "factor",
                                   "objectFlagD",
                                   "objectFlagE",
                                   "label",
                                   "globalScale",
                                   "objectValueA",
                                   "objectValueB",
                                   "matchRangeX",
                                   "matchRangeZ",
                                   "useStoredRotations",
                                   "randomRotationSteps",
                                   "rotationSteps",
                                   "storedPositions",
                                   "placedCount",
                                   "copySource",
                                   "storedRotations",
                                   "objectEntries",
                                   "weights",
                                   "objectFlagH",
                                   "destroyDuplicateChildren",
                                   "importRoot"};
    // Near-identical names are separate fields: projectionFlagA is first, projectionFlagB twelfth,
    // projectionFlag twentieth and flagA 25th. projectionValueB and projectionValueC are followed
    // much later by the plural projectionValuesD, and there is no projectionValueA in the list.
    // The image placement fields from metresPerPixel to imageAngle are adjacent, but rotateImage
    // comes after flagA and not beside the angle. Sorting or tidying these names would break the
    // match with ImageProjection.
    const Fields projection = {"projectionFlagA",
                               "tileFlag",
                               "currentFile",
                               "fileIndices",
                               "slotFlags",
                               "label",
                               "flipX",
                               "rowsFromLowZ",
                               "reverseTileOrder",
                               "mirrorTileColumns",
                               "zeroOutside",
                               "projectionFlagB",
                               "slotCount",
                               "projectionValueB",
                               "projectionValueC",
                               "fixedFile",
                               "mode",
                               "projectionRef",
                               "fileName",
                               "projectionFlag",
                               "metresPerPixel",
                               "imageTiling",
                               "imageOffset",
                               "imageAngle",
                               "flagA",
                               "rotateImage",
                               "projectionValuesD",
                               "sampledValue"};
    // A row covers the fields of one class and does not descend into the types of those fields, so
    // nested data takes a row for each level: StoredTreeData names treeLists, StoredTreeList names
    // trees and StoredTree names the values of one tree. Detail data goes the same way, from
    // detailLayers through rows to values. Rows that look alike still differ in order.
    // FilterReferenceList has its indices before the two allFilters flags, SubFilterReferenceList
    // after its own two; entrySwitch opens the splat and detail prototypes but closes the tree
    // prototype; LayoutCursor has cursorY before cursorX.
    ExpectMemberLists({
        {RecordInfo<SplatPrototypeEntry>(),
         {"entrySwitch", "texture", "tileSize", "entryFlag", "vectorA", "tileOffset", "vectorB", "factorA", "factorB",
          "secondTexture", "normalMap", "thirdTexture", "textureRefD", "textureRefE"}},
        {RecordInfo<TreePrototypeEntry>(), {"prefab", "treeRef", "bendFactor", "entrySwitch"}},
        {RecordInfo<DetailPrototypeEntry>(),
         {"entrySwitch", "prototype", "detailRefB", "prototypeTexture", "minWidth", "maxWidth", "minHeight",
          "maxHeight", "noiseSpread", "bendFactor", "healthyColour", "dryColour", "renderMode", "usePrototypeMesh"}},
        {RecordInfo<TreeOutputSettings>(),
         {"settingsValue", "displayColour", "expanded", "factor", "treeFlagA", "treeFlagB", "defaultEnabled",
          "allEntriesExpanded", "settingsRef", "label", "instanceScale", "treeEntries", "weights", "placedCount",
          "copySource"}},
        {RecordInfo<PrefabBoundsEntry>(), treeEntry},
        {RecordInfo<ObjectOutputSettings>(), objectSettings},
        {RecordInfo<ObjectMaskSource>(), {"maskValue", "image", "rows", "maskRef"}},
        {RecordInfo<TileMeshVertices>(), {"vertices"}},
        {RecordInfo<VertexFrame>(), {"normal", "tangent"}},
        {DataCopyHolder::StaticClass(),
         {"tile", "spareObject", "group", "layer", "filter", "subFilter", "colourRamp", "colourKey", "treeEntry",
          "objectEntry", "imageMask", "curveSetting", "weightRow", "filterList", "subFilterList", "groupList"}},
        {StoredTreeData::StaticClass(), {"treeLists", "storedRef"}},
        {RecordInfo<StoredTreeList>(), {"trees"}},
        {RecordInfo<StoredTree>(),
         {"position", "widthScale", "heightScale", "colour", "lightmapColour", "prototypeIndex"}},
        {StoredDetailData::StaticClass(), {"detailLayers"}},
        {RecordInfo<StoredDetailLayer>(), {"rows", "storedResolution"}},
        {RecordInfo<StoredDetailRow>(), {"values"}},
        {RecordInfo<ImageProjection>(), projection},
        {RecordInfo<HeightReference>(), {"hit", "hitHeight", "steepness", "hitNormal", "hitTransform"}},
        {RecordInfo<MeshSource>(),
         {"footprint", "active", "expanded", "sourceObject", "sourceTransform", "meshFilter", "mesh", "meshCollider"}},
        {RecordInfo<EditableText>(), {"editText", "displayText", "editing", "textFlag", "textValue"}},
        {RecordInfo<LayoutCursor>(), {"columnOffsets", "cursorY", "cursorX"}},
        {RecordInfo<TerrainSetList>(), {"expanded", "listFlag", "label", "sets", "heldNumbers"}},
        {RecordInfo<FilterReferenceList>(),
         {"label", "expanded", "filterIndices", "allFiltersExpanded", "allFiltersOptionsExpanded"}},
        {RecordInfo<SubFilterReferenceList>(),
         {"label", "expanded", "allSubFiltersExpanded", "allSubFiltersOptionsExpanded", "subFilterIndices"}},
    });
}

}  // namespace
}  // namespace orvenfold
