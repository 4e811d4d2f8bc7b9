/*
 * Checks the map project model: regions with their curves, groups, and the name lists built from
 * them. Three tests build regions, groups and projects directly, while the last reads a project
 * out of scene text and clones the object that holds it. The name lists are filled by explicit
 * refresh calls, so the tests refresh after adding and before reading.
 */
#include "game/terrain/model/map_area/map_project.h"
#include "game/terrain/model/map_area/terrain_area_map_component.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Time, value and the two tangents of each key.
std::vector<std::array<float, 4>> KeysOf(const AnimationCurve& curve) {
    std::vector<std::array<float, 4>> keys;
    for (const Keyframe& key : curve.keys()) keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return keys;
}

class MapProjectTest : public EngineTest {};

TEST_F(MapProjectTest, ARegionIsNamedByItsNumberAndItsCurveIsAStraightLine) {
    const MapRegion region("R", 3);
    EXPECT_EQ(region.name, "R3");
    EXPECT_THAT(KeysOf(region.curve), ElementsAre(std::array<float, 4>{0, 0, 0, 1}, std::array<float, 4>{1, 1, 1, 0}));

    const AnimationCurve bent{{0, 0, 5, 5}, {1, 2, -3, 7}, {3, 2, 1, 1}};
    // Inner tangents become the slope to the neighbouring key: (2 - 0) / (1 - 0) = 2 into the
    // middle key, and (2 - 2) / (3 - 1) = 0 out of it. The outermost tangents have no neighbour
    // and become 0, replacing the 5 and the 1.
    EXPECT_THAT(KeysOf(MapRegion::makeLinearCurve(bent)),
                ElementsAre(std::array<float, 4>{0, 0, 0, 2}, std::array<float, 4>{1, 2, 2, 0},
                            std::array<float, 4>{3, 2, 0, 0}));
    EXPECT_THAT(KeysOf(bent)[1], (std::array<float, 4>{1, 2, -3, 7}));  // a new curve: the given one stays
    EXPECT_THAT(KeysOf(MapRegion::makeLinearCurve({})), IsEmpty());
}

TEST_F(MapProjectTest, ResettingARegionPutsItsCornersCentreAndPixelBackAtZero) {
    MapRegion region("R", 1);
    region.firstCorner = {10, 20};
    region.secondCorner = {-5, 30};
    region.centre = {2.5, 25};
    region.pixel = {300, 400};
    region.resetRegion();
    for (const GeoPosition& position : {region.firstCorner, region.secondCorner, region.centre}) {
        EXPECT_EQ(std::tie(position.latitude, position.longitude), std::make_tuple(0.0, 0.0));
    }
    EXPECT_EQ(std::tie(region.pixel.x, region.pixel.y), std::make_tuple(0.0, 0.0));
    EXPECT_EQ(region.name, "R1");
}

TEST_F(MapProjectTest, NameListsFollowTheGroupsAndRegions) {
    MapAreaProject project;
    project.refreshGroupNames();
    EXPECT_THAT(project.groupNames.items(), IsEmpty());

    const Shared<MapRegionGroup> coast = project.regionGroups.Add(MakeShared<MapRegionGroup>(1));
    project.regionGroups.Add(MakeShared<MapRegionGroup>(2))->name = "Hills";
    project.refreshGroupNames();
    // The first group keeps the name it was constructed with, so the check reads it from the group
    // instead of spelling it out.
    EXPECT_THAT(project.groupNames.items(), ElementsAre(coast->name, "Hills"));

    coast->regions.Add(MakeShared<MapRegion>("Bay ", 4));
    // The number is appended without a separator, so the space has to be part of the prefix.
    coast->regions.Add(MakeShared<MapRegion>("Cape ", 5));
    coast->refreshRegionNames();
    EXPECT_THAT(coast->regionNames.items(), ElementsAre("Bay 4", "Cape 5"));

    // A null entry makes the refresh throw; it is not skipped.
    coast->regions.Add(nullptr);
    EXPECT_THROW(coast->refreshRegionNames(), NullReferenceError);
}

TEST_F(MapProjectTest, AProjectIsPlacedFromASceneFileAndClonedWithItsComponent) {
    AddObjects(R"(
        - name: Map
          components:
            - TerrainAreaMapComponent:
                project:
                  regionGroups:
                    - name: Coast
                      regions: [{name: Bay, firstCorner: {latitude: 51.5, longitude: -0.1}}]
    )");
    const Ref<TerrainAreaMapComponent> map = At<TerrainAreaMapComponent>("Map");
    const Ref<TerrainAreaMapComponent> copy = Instantiate(map->gameObject())->GetComponent<TerrainAreaMapComponent>();
    // Renaming after the clone was made shows that the copy has regions of its own: it must still
    // say Bay.
    map->project->regionGroups[0]->regions[0]->name = "Harbour";

    const MapRegionGroup& group = *copy->project->regionGroups[0];
    EXPECT_EQ(group.name, "Coast");
    EXPECT_EQ(group.regions[0]->name, "Bay");
    EXPECT_EQ(group.regions[0]->firstCorner.latitude, 51.5);
    // The scene gives no curve, so the two keys come from the region's default line.
    EXPECT_EQ(group.regions[0]->curve.keys().size(), 2u);
}

}  // namespace
}  // namespace orvenfold
