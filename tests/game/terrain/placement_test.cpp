/*
 * Places single trees and objects at chosen pixels and checks where they stand, how large they
 * are, and what they leave behind in the generator. The fixture builds a small scene and sets by
 * hand the state that a scan would have at a pixel; Site then completes it for one pixel, and
 * PlaceTree or PlaceObject is called directly. Trees are read from the generator's pending
 * instances, objects from the scene. The sub-group tests go a step further: there, placing an
 * object fits a second group's area round it and enters that group.
 */
#include "engine/terrain/terrain.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/run/generation_driver.h"
#include "game/terrain/scan/placement/placement_site.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_request.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// The terrain object stands at y 10 and its flat ground 8 above that, so the ground is at world y
// 18. The 40 is the terrain's full height range, by which tree heights are scaled.
constexpr float groundY = 10, groundLevel = 8, groundHeight = 40;  // metres
constexpr float roofTop = 26;                                      // world y of the box's top
constexpr Vector2 underRoof{30, 40}, openGround{70, 70};           // world x and z of pixels

/// One flat tile raised off the world's floor, a box standing on it, and a generator whose group 0 has a tree layer
/// and an object layer, with the scan's state set as at a pixel.
class Placement : public EngineTest {
protected:
    // Reads the tile back and refreshes its rectangle before naming it the current one, then makes
    // group 0 current both as pointer and on the stack. The two must agree, because entering a
    // sub-group changes them together.
    Placement() {
        // Doubled braces come out of Format as single ones; the numbered ones are the arguments
        // below. The box is 2 m tall and placed by its centre, so it stands 1 m below the wanted
        // top.
        AddObjects(Format(R"(
          - name: Ground
            position: [0, {0}, 0]
            components: [Terrain: {{terrainData: {{size: [100, {2}, 100], resolution: 33, base: {1}}}}}]
          - name: Roof
            position: [{4}, {3}, {5}]
            components: [BoxCollider: {{size: [4, 2, 4]}}]
          - name: Rock
          - name: Owner
          - name: {6}
            components:
              - TerrainGenerator:
                  tiles: [{{terrain: /Ground}}]
                  groups:
                    - layers:
                        - {{kind: Trees, treeSettings: {{treeEntries: [{{jitter: false}}]}}}}
                        - {{kind: Objects, objectSettings: {{objectEntries: [{{prefab: /Rock, jitterInCell: false}}]}}}}
                    - area: {{localRect: [-5, -5, 10, 10]}}
        )",
                          groundY, groundLevel, groundHeight, roofTop - 1, underRoof.x, underRoof.y,
                          terrainGeneratorName));
        RunFrames(1);
        generator = At<TerrainGenerator>(terrainGeneratorName);
        generator->ReadBackAllTiles(Format("{} {}", allKeyword, areaKeyword));
        generator->RefreshTileRects();
        generator->currentTile = generator->tiles[0];
        generator->currentGroup = generator->groups[0];
        generator->groupStack = {0};
        group().area->pixelStep = {2, 2};
        generator->subFilterFactor = generator->filterStrength = 1;
    }

    LayerGroup& group() { return *generator->groups[0]; }
    GeneratorLayer& layer(int i) { return *group().layers[i]; }
    PrefabBoundsEntry& tree() { return *layer(0).treeSettings->treeEntries[0]; }
    PlacedPrefabEntry& object() { return *layer(1).objectSettings->objectEntries[0]; }

    /// At a pixel of world x and z, as the scan hands it over; the row's own z may differ in a rotated area.
    PlacementSite Site(int layerIndex, Vector2 pixel) {
        // Making a site also writes the pixel into the generator, so a site must be made right
        // before the placement it is for; an earlier one would meet the state of a later pixel.
        generator->pixelLocalX = pixel.x;
        generator->pixelLocalZ = pixel.y;
        // A claim belongs to a single pixel and must not carry over from the call before.
        generator->pixelClaimed = false;
        generator->currentLayer = group().layers[layerIndex];
        return {*generator, group(), layer(layerIndex), layerIndex, pixel.x, pixel.y};
    }

    /// The one tree planted at the pixel, in metres within the tile.
    std::optional<Vector3> PlantAt(Vector2 pixel) {
        // Emptied first, so that index 0 can only be the tree of this call and an empty list means
        // that it was refused.
        generator->treeInstances.Clear();
        PlaceTree(Site(0, pixel));
        if (generator->treeInstances.empty()) return std::nullopt;
        // Instances hold their position as fractions of the tile's size. The result is therefore
        // relative to the terrain object: ground at 8, not at world y 18.
        return Vector3::Scale(generator->treeInstances[0].position, {100, groundHeight, 100});
    }

    void CastDown(PlacedEntry& entry, CastKind kind) {
        entry.castToSurface = true;
        entry.castKind = kind;
        // All bits set, so objects on every layer can be hit.
        entry.castLayerMask = -1;
        entry.castHeight = 50;
        entry.castDistance = 100;
    }

    Ref<TerrainGenerator> generator;
};

TEST_F(Placement, ATreeStandsOnTheGroundOrOnWhatItsCastMeets) {
    struct Case {
        std::string_view what;
        bool casts;
        CastKind kind;
        Vector2 pixel;
        // Heights expected are 8 + 0.5 on the ground and 26 - 10 = 16 on the roof. A ray's hit
        // replaces the ground height and the offset with it, or the roof case would give 16.5. A
        // sphere works the other way round: a hit refuses the tree, and a miss leaves it on the
        // ground.
        std::optional<float> height;  // metres above the tile's terrain object; none when no tree grows
    };
    const Case cases[] = {
        {"no cast", false, CastKind::Ray, underRoof, groundLevel + 0.5f},
        {"a ray that meets nothing", true, CastKind::Ray, openGround, groundLevel + 0.5f},
        {"a ray onto the roof, on a raised terrain", true, CastKind::Ray, underRoof, roofTop - groundY},
        {"a sphere onto the roof", true, CastKind::Sphere, underRoof, std::nullopt},
        {"a sphere that meets nothing", true, CastKind::Sphere, openGround, groundLevel + 0.5f},
    };
    tree().heightOffset = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one entry, so the cast of the case before has to be switched off.
        tree().castToSurface = false;
        if (c.casts) CastDown(tree(), c.kind);
        const std::optional<Vector3> planted = PlantAt(c.pixel);
        ASSERT_EQ(planted.has_value(), c.height.has_value());
        if (!planted) continue;
        EXPECT_NEAR(planted->x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(planted->z, c.pixel.y, 1e-3f);
        EXPECT_NEAR(planted->y, *c.height, 1e-3f);
    }
}

TEST_F(Placement, TheCastsGoDownAtThePixelNotAtTheRowOfAnUnturnedArea) {
    // The box covers z 38 to 42. A cast at the row's z of 70 would miss it and find the tree on
    // the ground at 8 instead of 16.
    group().scanZ = openGround.y;  // a turned area's row runs elsewhere
    CastDown(tree(), CastKind::Ray);
    EXPECT_NEAR(PlantAt(underRoof)->y, roofTop - groundY, 1e-3f);

    CastDown(object(), CastKind::Ray);
    PlaceObject(Site(1, underRoof));
    // World height, so 26 here where the tree on the same roof has 16.
    EXPECT_NEAR(generator->placementPosition.y, roofTop, 1e-3f);  // objects stand in the world
}

TEST_F(Placement, ATreeRefusedByItsSphereKeepsItsRoom) {
    CastDown(tree(), CastKind::Sphere);
    tree().spacing = {1, 0, 0};
    EXPECT_FALSE(PlantAt(underRoof));
    // The spacing record is made before the sphere is cast and is not taken back when the sphere
    // refuses the tree.
    EXPECT_EQ(tree().spacingRecords.size(), 1);
    // The sphere would refuse this tree as well, so the record count below tells the reasons
    // apart: 0.5 m is within the 1 m spacing, and a tree that had passed that test would have
    // added a second record.
    EXPECT_FALSE(PlantAt(underRoof + Vector2(0.5f, 0)));  // kept out by the first
    EXPECT_EQ(tree().spacingRecords.size(), 1);
}

TEST_F(Placement, ATreesSizeFollowsTheValueOfItsEntrysFilters) {
    struct Case {
        std::string_view what;
        float heightMin, heightMax, value;
        float height, widthLow, widthHigh;
    };
    // In the first case the height is at the top of its range, and the widths stay in the upper
    // quarter of 1 to 2.5, which starts at 1 + 0.75 * 1.5 = 2.125. In the second, equal limits fix
    // the height at 2 whatever the value, and the widths spread over the whole range.
    const Case cases[] = {
        {"the top of the default ranges", 1, 2.5f, 1, 2.5f, 2.125f, 2.5f},
        {"one height", 2, 2, 0.3f, 2, 1, 2.5f},
    };
    generator->filters.Add(std::make_shared<LayerFilter>());
    LayerFilter& filter = *generator->filters.Last();
    filter.inputKind = FilterInputKind::Constant;
    // Entries refer to filters by index into the generator's list, where the one just added is the
    // first.
    tree().filters.indices().Add(0);
    // Multiplies height and width alike, which is why the height is compared with twice its value
    // and the widths are halved.
    layer(0).treeSettings->instanceScale = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        filter.constantValue = c.value;
        tree().heightMin = c.heightMin;
        tree().heightMax = c.heightMax;
        float lowest = Mathf::Infinity, highest = -Mathf::Infinity;
        for (int i = 0; i < 200; ++i) {
            // The draw depends on the pixel, so repeating one pixel would give 200 equal trees.
            // Steps of 0.1 m along z stay on the tile, from 70 to 89.9.
            ASSERT_TRUE(PlantAt(openGround + Vector2(0, static_cast<float>(i) / 10)));
            const TreeInstance& planted = generator->treeInstances[0];
            EXPECT_FLOAT_EQ(planted.heightScale, 2 * c.height);
            lowest = std::min(lowest, planted.widthScale / 2);
            highest = std::max(highest, planted.widthScale / 2);
        }
        EXPECT_GE(lowest, c.widthLow);
        EXPECT_LE(highest, c.widthHigh);
        // The widths must also come close to both limits; staying within them would be true of a
        // constant width too.
        EXPECT_LT(lowest, c.widthLow + 0.1f);
        EXPECT_GT(highest, c.widthHigh - 0.1f);
    }
}

TEST_F(Placement, TheSamePixelAndSeedGrowTheSameTree) {
    generator->seed = 77;
    const auto first = PlantAt(openGround);
    // A copy, since the next PlantAt empties the list.
    const TreeInstance tree = generator->treeInstances[0];
    // Moves the shared random sequence on, so an equal tree can only come from seeding at the
    // pixel.
    for (int i = 0; i < 5; ++i) Random::value();
    ASSERT_EQ(PlantAt(openGround), first);
    EXPECT_EQ(generator->treeInstances[0].widthScale, tree.widthScale);
    EXPECT_EQ(generator->treeInstances[0].rotation, tree.rotation);
}

TEST_F(Placement, ObjectsStandOnTheRaisedGroundAndUnderTheirTilesParent) {
    generator->settings.objectParentPerTile = true;
    TerrainTile& tile = *generator->tiles[0];
    ASSERT_FALSE(tile.objectParent);  // no pass has prepared the tile

    PlaceObject(Site(1, openGround));
    ASSERT_EQ(generator->placedObjects.size(), 1);
    const Ref<GameObject> placed = generator->placedObjects[0];
    // Placing the object has made the tile's parent on demand.
    ASSERT_TRUE(tile.objectParent);
    EXPECT_EQ(placed->transform()->parent(), tile.objectParent->transform());
    // World height, 10 + 8 = 18.
    EXPECT_NEAR(placed->transform()->position().y, groundY + groundLevel, 1e-3f);
    EXPECT_EQ(object().lastInstance, placed);
    EXPECT_EQ(object().placedCount, 1);
}

/// The entry's objects carry group 1 round them.
class SubGroupPlacement : public Placement {
protected:
    SubGroupPlacement() {
        object().createsSubArea = true;
        object().subAreaGroup = 1;
        subGroup().layers.Add(std::make_shared<GeneratorLayer>());
        subGroup().layers[0]->kind = LayerOutputKind::Objects;
        subGroup().layers[0]->objectSettings->objectEntries.Add(std::make_shared<PlacedPrefabEntry>());
        // Comes last, when the sub-group already has the entry that is to be collected.
        generator->CollectSubEntries(object());
    }

    LayerGroup& subGroup() { return *generator->groups[1]; }
    PlacedPrefabEntry& child() { return *subGroup().layers[0]->objectSettings->objectEntries[0]; }

    /// Places the object, and comes back to group 0 as the end of the sub-group's pass would.
    bool PlaceAndReturn(Vector2 pixel) {
        const bool entered = PlaceObject(Site(1, pixel));
        generator->groupStack = {0};
        generator->currentGroup = generator->groups[0];
        return entered;
    }
};

TEST_F(SubGroupPlacement, TheSubGroupsAreaIsFittedToEachObjectAndItsTurn) {
    // Equal limits take the chance out of the draw, here and for the rotation below.
    object().scaleMin = object().scaleMax = {2, 2, 2};
    object().rotationMin.y = object().rotationMax.y = 90;
    ASSERT_TRUE(PlaceAndReturn(openGround));
    const GenerationArea& area = *subGroup().area;
    // The local rectangle from -5 to 5 is doubled by the object's scale and moved to its position,
    // so it runs from 60 to 80 on both axes. The turn is kept apart, in the rotation fields, and
    // does not alter the rectangle.
    EXPECT_EQ(area.areaRect, Rect(openGround.x - 10, openGround.y - 10, 20, 20));
    EXPECT_TRUE(area.rotationReady);
    EXPECT_NEAR(area.rotationEuler.y, 90, 1e-3f);
    EXPECT_NEAR(child().fixedRotation.y, 90, 1e-3f);
    EXPECT_EQ(child().parentTransform, generator->placedObjects[0]->transform());

    object().rotationMin.y = object().rotationMax.y = 0;  // the next object is not turned
    ASSERT_TRUE(PlaceAndReturn(openGround + Vector2(5, 0)));
    // The same area serves one object after another, so the turn of the first has to be undone for
    // the second.
    EXPECT_FALSE(area.rotationReady);
    EXPECT_EQ(area.rotationEuler, Vector3::zero);
}

// An unturned object gives its surroundings back the area's own turn, not the turn of the object before it.
TEST_F(SubGroupPlacement, AnUnturnedObjectsSurroundingsKeepTheAreasOwnTurn) {
    GenerationArea& area = *subGroup().area;
    area.rotationReady = true;
    area.rotationEuler = {0, 30, 0};
    object().rotationMin.y = object().rotationMax.y = 90;
    ASSERT_TRUE(PlaceAndReturn(openGround));
    // The object's turn replaces the area's own 30 degrees and is not added to it, which would
    // give 120.
    EXPECT_NEAR(area.rotationEuler.y, 90, 1e-3f);

    object().rotationMin.y = object().rotationMax.y = 0;
    ASSERT_TRUE(PlaceAndReturn(openGround + Vector2(5, 0)));
    EXPECT_TRUE(area.rotationReady);
    EXPECT_NEAR(area.rotationEuler.y, 30, 1e-3f);
}

// A group that is already being scanned cannot be entered again round one of its own objects: that would fit its
// area to the object and lose where its own scan stands. The object itself is placed and counted.
TEST_F(SubGroupPlacement, AGroupCannotBeItsOwnSubGroup) {
    // Group 0 is on the stack as the group being scanned, and its object now names it as the
    // sub-group as well.
    object().subAreaGroup = 0;
    const Rect ownArea = group().area->areaRect;
    group().scanStartZ = 60;

    EXPECT_THROW(PlaceObject(Site(1, openGround)), ScriptError);
    // The error comes before stack, current group, area or scan row are touched, so the running
    // scan could go on from where it stood.
    EXPECT_EQ(generator->groupStack, List<int>({0}));
    EXPECT_EQ(generator->currentGroup, generator->groups[0]);
    EXPECT_EQ(group().area->areaRect, ownArea);
    EXPECT_EQ(group().scanStartZ, 60);
    EXPECT_EQ(generator->placedObjects.size(), 1);
    EXPECT_EQ(object().placedCount, 1);
}

TEST_F(SubGroupPlacement, AnObjectOnlyCountedLeavesTheSubEntriesParentsAlone) {
    object().skipInstantiate = true;
    // If the stale instance were kept, the sub-group's entries could take Rock for the object they
    // surround.
    object().lastInstance = At("Rock");  // from earlier, and not this object
    const Ref<Transform> ownParent = At("Owner")->transform();
    child().parentTransform = ownParent;
    child().parentToPlacedObject = true;
    child().placedSinceReset = 4;

    // Counting still enters the sub-group, so that the objects in it can be counted in turn.
    ASSERT_TRUE(PlaceAndReturn(openGround));
    EXPECT_FALSE(object().lastInstance);
    EXPECT_EQ(generator->placedObjects.size(), 0);
    EXPECT_EQ(child().parentTransform, ownParent);
    // The count per surrounding object starts again even though no object was made.
    EXPECT_EQ(child().placedSinceReset, 0);
    EXPECT_EQ(object().placedCount, 1);
}

}  // namespace
}  // namespace orvenfold
