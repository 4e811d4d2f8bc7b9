/*
 * Checks two properties of the terrain generator's records. The first test compares the registered
 * member names of records and components with lists written out by hand, and needs no scene. The
 * other two build a generator from scene text, set run-time links between its entries, clone it
 * with Instantiate and then compare what each link resolves to by identity. Links have to be in
 * place before the clone is made, since the checks read them from the clone.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/scene/register.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/outputs/object_output.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/terrain_scripts.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using Fields = std::vector<std::string_view>;
using testing::SizeIs;

// The filter, the image source, the placed-prefab entry and the small records beside them list every field in its
// documented order: the shared bases' fields (casts, marks, the entry's counts) stand where each record declares them.
TEST(FilterAndEntryFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Names are matched as plain text, so renaming, adding or moving a field of LayerFilter needs
    // the same edit here. The position of the shared fields belongs to each record: the mark trio
    // sits between windowHigh and colourEntry here, but between createsSubArea and children in the
    // placed-prefab entry.
    const Fields filter = {"active",
                           "optionsExpanded",
                           "extraSwitch",
                           "displayColour",
                           "strength",
                           "extraNumber",
                           "referenced",
                           "source",
                           "inputKind",
                           "functionKind",
                           "onExisting",
                           "rawInput",
                           "valueOnly",
                           "lastOutput",
                           "rowOutputs",
                           "lastColumn",
                           "extraFlag",
                           "keepsOutputs",
                           "image",
                           "extraValue",
                           "normalXNegative",
                           "normalXPositive",
                           "normalY",
                           "normalZNegative",
                           "normalZPositive",
                           "curveFrames",
                           "curves",
                           "extraCurveA",
                           "constantValue",
                           "extraCurveB",
                           "combineMode",
                           "windowLow",
                           "windowHigh",
                           "markText",
                           "locateMark",
                           "fetchMark",
                           "colourEntry",
                           "extraIndex",
                           "extraAmount",
                           "areaRecords",
                           "subFilters",
                           "subFiltersStartAtZero",
                           "previewTexture",
                           "textureIndex",
                           "channelIndex",
                           "castLayerMask",
                           "castHeight",
                           "castDistance",
                           "castRadiusFactor",
                           "castDirection",
                           "castKind"};
    // Packed five to a row, so the order runs left to right and then down: extraNumber follows
    // image and comes before tint. The lettered suffixes are part of the names and do not run
    // without gaps, as extraNumberF comes after extraNumberD with no E between them.
    const Fields image = {"colourRamp",   "extraCount", "currentImage",   "images",       "image",
                          "extraNumber",  "tint",       "extraReference", "colourOutput", "keepAlpha",
                          "flipX",        "flipZ",      "blackOutside",   "imageCount",   "extraNumberB",
                          "fixedImage",   "placement",  "keyedOutput",    "extraNumberC", "extraNumberD",
                          "extraSwitch",  "fitToArea",  "metresPerPixel", "scaleX",       "scaleZ",
                          "offsetX",      "offsetZ",    "colourDirect",   "rotateImage",  "imageAngle",
                          "hasValue",     "value",      "rangeWeight",    "blockMode",    "blockRadius",
                          "extraNumberF", "fileRecord", "selectMode"};
    // The cast fields are not in the filter's order: castDistance comes before castHeight here and
    // after it there, and the radius is castRadius rather than castRadiusFactor. One list
    // therefore cannot be pasted over the other. The run-time links countTarget and children are
    // listed too, although they are filled in by code.
    const Fields entry = {"expanded",
                          "sectionExpanded",
                          "jitterInCell",
                          "lookAtTarget",
                          "scaleByPrefab",
                          "prefab",
                          "lastInstance",
                          "prefabName",
                          "extraSwitch",
                          "displayColour",
                          "parentTransform",
                          "clearParent",
                          "parentName",
                          "groupObjects",
                          "continueContainers",
                          "maxCount",
                          "limitCount",
                          "keepCount",
                          "parentToPlacedObject",
                          "scaleMin",
                          "scaleMax",
                          "scaleToleranceY",
                          "scaleToleranceZ",
                          "extraFlagB",
                          "transformSwitches",
                          "scaleCurve",
                          "rotationMin",
                          "rotationMax",
                          "transformFlags",
                          "transformNumber",
                          "positionOffsetMin",
                          "positionOffsetMax",
                          "snapToTerrain",
                          "alignToNormal",
                          "transformFlagC",
                          "extraVectorA",
                          "extraNumberA",
                          "extraVectorB",
                          "fixedRotation",
                          "faceAreaCentre",
                          "snapRotation",
                          "rotationStep",
                          "rotationMap",
                          "spacingSize",
                          "spacingScope",
                          "spacingNumberA",
                          "spacingNumberB",
                          "spacingScaledByObject",
                          "spacingScaledBySettings",
                          "spacingRecords",
                          "placedCount",
                          "countTarget",
                          "placedSinceReset",
                          "vertexCount",
                          "triangleIndexCount",
                          "maxPerMesh",
                          "boundsSize",
                          "materials",
                          "extraReferenceF",
                          "containerName",
                          "extraNumbersB",
                          "subAreaGroup",
                          "createsSubArea",
                          "markText",
                          "locateMark",
                          "fetchMark",
                          "children",
                          "extraReferenceG",
                          "raiseByHalfHeight",
                          "castToSurface",
                          "castLayerMask",
                          "castDistance",
                          "castHeight",
                          "castRadius",
                          "castDirection",
                          "castKind",
                          "skipInstantiate",
                          "extraNumberB",
                          "sinkBySlope",
                          "clearanceRadius",
                          "clearanceHeight"};
    // Each row pairs a type's description with its expected names; plain records supply it through
    // RecordInfo and components through StaticClass. Short lists are written in place.
    // WeightedShareList holds seven of ColourCurveRange's eleven names in the same relative order,
    // without ranges, rects, setAllValue and rangeMode, so a change to one of the two does not
    // automatically apply to the other.
    ExpectMemberLists({
        {RecordInfo<LayerFilter>(), filter},
        {RecordInfo<ImageSource>(), image},
        {RecordInfo<RotationMap>(), {"enabled", "source"}},
        {RecordInfo<PlacedPrefabEntry>(), entry},
        {RecordInfo<MaterialVariantList>(),
         {"enabled", "switchB", "materials", "containerCounts", "containers", "weights"}},
        {RecordInfo<GeneratorAuxSettings>(),
         {"position", "rotation", "size", "extraVector", "numberA", "numberB", "flag"}},
        {RecordInfo<ColourPointList>(), {"colour", "switchA", "switchB", "count", "points"}},
        {RecordInfo<ColourCurveRange>(),
         {"weights", "ranges", "centres", "enabled", "rects", "labels", "setAllValue", "total", "enabledCount", "curve",
          "rangeMode"}},
        {RecordInfo<WeightedShareList>(),
         {"weights", "centres", "enabled", "labels", "total", "enabledCount", "curve"}},
        {TerrainHeightSampler::StaticClass(), {"root", "terrains", "areas", "target"}},
        {TerrainFrustumCuller::StaticClass(),
         {"viewCamera", "enabledStates", "terrains", "bounds", "planes", "boundsIndex", "current"}},
        {AlphamapKeyToggler::StaticClass(), {"terrain"}},
        {TerrainWalkerCamera::StaticClass(),
         {"moveSpeed", "turnSpeed", "terrain", "pitchPivot", "switchables", "currentSwitchable"}},
    });
}

// TEST_F takes the suite name from the fixture class, so an empty subclass is enough to group the
// link tests under a name of their own while EngineTest supplies the set-up. GoogleTest creates a
// new fixture object for each test.
class EntryLinks : public EngineTest {};

// An entry's links to its sub-group's entries and to the entry that is told its count live only at run time, and a
// clone of the generator keeps them, pointing into the clone.
TEST_F(EntryLinks, ACloneKeepsAnEntrysChildrenAndCountTargetWithinItself) {
    // Group numbers count from zero, so subAreaGroup 1 means the second group. That group has two
    // entries so that both the number and the order of the collected children can be checked.
    AddObjects(R"(
      - name: Generator
        components:
          - TerrainGenerator:
              groups:
                - layers: [{kind: Objects, objectSettings: {objectEntries: [{createsSubArea: true, subAreaGroup: 1}]}}]
                - layers: [{kind: Objects, objectSettings: {objectEntries: [{}, {}]}}]
    )");
    const auto original = At<TerrainGenerator>("Generator");
    // The generator is a parameter so that the same indices find an entry in the original and its
    // counterpart in the clone. The layer is fixed at 0, which is enough because each group in
    // this scene has a single layer.
    const auto entryOf = [](const TerrainGenerator& generator, int group, int index) {
        return generator.groups[group]->layers[0]->objectSettings->objectEntries[index];
    };
    // Bound by reference, so the links set below land on the original's own record, which is the
    // one that gets cloned.
    PlacedPrefabEntry& owner = *entryOf(*original, 0, 0);
    // Fills children from the group that subAreaGroup names, here both entries of group 1.
    original->CollectSubEntries(owner);
    // Set by hand to the second entry, not the first, so a clone that fell back to index 0 would
    // be noticed.
    owner.countTarget = entryOf(*original, 1, 1);

    const auto clone = Instantiate(original);
    const PlacedPrefabEntry& copy = *entryOf(*clone, 0, 0);
    // An assertion rather than an expectation, because the next lines index the list and must not
    // run if it is shorter than two.
    ASSERT_THAT(copy.children, SizeIs(2));
    // The expected value is looked up in the clone. A link still pointing at the original's entry
    // would fail, even though the two entries hold equal values.
    EXPECT_EQ(copy.children[0].Lock(), entryOf(*clone, 1, 0));
    EXPECT_EQ(copy.children[1].Lock(), entryOf(*clone, 1, 1));
    // This target is also the second child, so two separate links to one original record must meet
    // again at one cloned record.
    EXPECT_EQ(copy.countTarget.Lock(), entryOf(*clone, 1, 1));
}

// A run's clone links its tree and object records to the template's, which hear its counts; a copy of that clone
// keeps the links, and they still reach the template's records, not records of its own.
TEST_F(EntryLinks, ACopyOfARunsCloneStillTellsTheTemplate) {
    // The order of the layers matters: the checks below take layer 0 as the trees and layer 1 as
    // the objects.
    AddObjects(R"(
      - name: Generator
        components:
          - TerrainGenerator:
              groups:
                - layers:
                    - {kind: Trees, treeSettings: {treeEntries: [{}]}}
                    - {kind: Objects, objectSettings: {objectEntries: [{}]}}
    )");
    const auto original = At<TerrainGenerator>("Generator");
    const auto run = Instantiate(original);
    // The linking call takes no argument, so the clone has to be told its template first.
    run->templateGenerator = original;
    run->LinkCloneToTemplate();

    // A second-generation clone: original, then run, then copy. Unlike in the previous test, the
    // links lead out of the hierarchy being cloned, so they must be carried over unchanged instead
    // of being redirected into the copy.
    const auto copy = Instantiate(run);
    const GeneratorLayer &trees = *copy->groups[0]->layers[0], &objects = *copy->groups[0]->layers[1];
    const GeneratorLayer &treesOf = *original->groups[0]->layers[0], &objectsOf = *original->groups[0]->layers[1];
    // The original, the run and the copy each have their own settings, so equality with the
    // original's rules out a link to either of the others. Tree records are linked at two levels,
    // the settings as a whole and each entry, both through copySource.
    EXPECT_EQ(trees.treeSettings->copySource.Lock(), treesOf.treeSettings);
    EXPECT_EQ(trees.treeSettings->treeEntries[0]->copySource.Lock(), treesOf.treeSettings->treeEntries[0]);
    EXPECT_EQ(objects.objectSettings->copySource.Lock(), objectsOf.objectSettings);
    // Object entries reach their template through countTarget, the same field the previous test
    // uses for a link inside one generator. Whether a clone redirects it thus depends on where it
    // points, not on which field it is.
    EXPECT_EQ(objects.objectSettings->objectEntries[0]->countTarget.Lock(), objectsOf.objectSettings->objectEntries[0]);
}

}  // namespace
}  // namespace orvenfold
