/*
 * Holds the expected field names of the run driver and four small terrain components, in order,
 * and hands them to ExpectMemberLists together with each class.
 */
#include <gmock/gmock.h>

#include "game/terrain/components/terrain_components.h"
#include "game/terrain/run/generation_driver.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The driver and the small terrain components list their fields in their documented order; a scene sets them by
// these names.
TEST(RunComponentsFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Each entry pairs a class object with names written out as strings. The compiler does not tie
    // these strings to the members, so a field that is renamed or moved still compiles here and
    // has to be changed in this list by hand, along with anything that sets it by name.
    ExpectMemberLists({
        {RuntimeTerrainGenerationDriver::StaticClass(),
         {"generatorObject", "templateGenerator", "cloneObject", "cloneGenerator", "stageIndex", "runOnStart",
          "buildGridFirst", "targetFrameRate", "heightmapStage", "splatStage", "treeStage", "grassStage", "objectStage",
          "offsetSeed", "randomOffsetSeed", "randomizeHeightOffsets", "heightOffsetRange"}},
        {GrassDetailPresets::StaticClass(),
         {"densityPreset1", "densityPreset2", "densityPreset3", "densityPreset4", "distancePreset1", "distancePreset2",
          "distancePreset3", "distancePreset4"}},
        {TerrainObjectPlacer::StaticClass(), {"terrainRoot", "terrainTransforms", "terrainRects", "probe"}},
        {TerrainQualitySettings::StaticClass(),
         {"heightmapMaximumLOD", "heightmapPixelError", "basemapDistance", "castShadows", "drawVegetationDistances",
          "treeDistance", "detailObjectDistance", "detailObjectDensity", "treeBillboardDistance", "treeCrossFadeLength",
          "treeMaximumFullLODCount"}},
        {TerrainNeighbourLinker::StaticClass(), {"leftNeighbour", "topNeighbour", "rightNeighbour", "bottomNeighbour"}},
    });
}

}  // namespace
}  // namespace orvenfold
