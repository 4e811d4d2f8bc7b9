/*
 * Holds the showcase components to a fixed list of field names in a fixed order, as their class
 * information reports them. Two tests compare names alone and need no scene. The last one builds
 * scene objects to check one field's contents: the table of spawn heights, by default, as loaded
 * from a scene and after cloning.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "game/showcase/animation/animator_demo_controllers.h"
#include "game/showcase/camera_effects.h"
#include "game/showcase/demo_controls.h"
#include "game/showcase/effects/effect_lifetimes.h"
#include "game/showcase/effects/effect_motion.h"
#include "game/showcase/effects/effect_pool.h"
#include "game/showcase/effects/effect_showcase.h"
#include "game/showcase/effects/effects_data_asset.h"
#include "game/showcase/flock_control_panel.h"
#include "game/showcase/frame_rate_display.h"
#include "game/showcase/photo_test_screen.h"
#include "game/showcase/prefab_spawners.h"
#include "game/showcase/road_demo.h"
#include "game/showcase/showcase_controller.h"
#include "game/showcase/terrain_demos.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The effect showcases, their support behaviours, the pool and the photo test screen list their fields in their
// documented order; the showcases give their shared base's fields among their own.
TEST(ShowcaseFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // Each entry pairs a class with its full list of names, so a field that is added, renamed or
    // moved in one of these classes has to change here too. The three effect showcases begin with
    // the same four line and range fields and then differ: the second has a ground renderer and
    // collider in place of the two ground materials and ends with spawnedEffects, and the third
    // puts heightOffsets between effectPrefabs and currentIndex.
    ExpectMemberLists({
        {EffectShowcase::StaticClass(),
         {"lineLayout", "lineStep", "spawnRange", "lineOffset", "defaultGroundMaterial", "alternateGroundMaterial",
          "effectPrefabs", "currentIndex", "intervalText", "looping", "slowMotion"}},
        {EffectShowcase2::StaticClass(),
         {"lineLayout", "lineStep", "spawnRange", "lineOffset", "groundRenderer", "groundCollider", "effectPrefabs",
          "currentIndex", "intervalText", "looping", "slowMotion", "spawnedEffects"}},
        {EffectShowcase3::StaticClass(),
         {"lineLayout", "lineStep", "spawnRange", "lineOffset", "defaultGroundMaterial", "alternateGroundMaterial",
          "effectPrefabs", "heightOffsets", "currentIndex", "intervalText", "looping", "slowMotion"}},
        {ParticleStopTimer::StaticClass(), {"lifetime", "timeLeft"}},
        {RandomTiltMover::StaticClass(), {"moveSpeed", "tiltMask", "localDirection", "tiltAngles"}},
        {RandomStartRotation::StaticClass(), {"minEuler", "maxEuler"}},
        {RandomDirectionMover::StaticClass(),
         {"moveSpeed", "directionOffset", "directionMask", "applyGravity", "moveDirection"}},
        {ShowcaseAutoOrbit::StaticClass(), {"orbitSpeed", "orbitTarget"}},
        {ConstantRotator::StaticClass(), {"degreesPerSecond"}},
        {ParticleAutoDestruct::StaticClass(), {"deactivateOnly"}},
        {SpaceRotator::StaticClass(), {"degreesPerSecond", "rotationSpace"}},
        {LightIntensityFader::StaticClass(),
         {"fadeDuration", "startDelay", "targetIntensity", "destroyWhenDone", "startIntensity", "elapsed",
          "delayLeft"}},
        {ParticleEmissionRestart::StaticClass(), {"systems"}},
        {TripleAxisSpinner::StaticClass(), {"spinX", "spinY", "spinZ"}},
        {EffectsDataAsset::StaticClass(), {"smallSize", "mediumSize", "largeSize", "particleCount", "variantCount"}},
        {EffectPool::StaticClass(), {"poolPrefabs", "copiesPerPrefab", "hideCopies", "ready"}},
        {PhotoPluginTestButton::StaticClass(), {"testImage", "screenshotSaved", "imageSaved", "hideControls"}},
    });
}

// The demonstration scenes' own components likewise.
TEST(ShowcaseFieldsTest, DemonstrationFieldsFollowTheirDocumentedOrder) {
    // Order counts here even where it looks uneven: ShowcaseController's nameLabel stands at the
    // very end, after the indices, and not beside the other references to its children.
    ExpectMemberLists({
        {RoadKitRuntimeDemo::StaticClass(), {"roadNetwork", "road", "cube", "currentElement", "distance", "speed"}},
        {AnimatorDemoController2::StaticClass(), {"animator"}},
        {MaterialPassEffect2::StaticClass(), {"effectMaterial", "passMode", "effectEnabled"}},
        {FreeFlyCamera::StaticClass(),
         {"flySpeed", "lookSensitivity", "forwardKey", "backKey", "rightKey", "leftKey", "upKey", "downKey"}},
        {DemoRotator::StaticClass(), {"spinSpeed", "aroundX", "aroundY", "aroundZ", "positiveTurn", "turnSign"}},
        {ShowcaseController::StaticClass(),
         {"prefabs", "skyboxes", "behaviours", "nextButton", "previousButton", "skyboxButton", "behaviourButton",
          "materialSwatch", "currentInstance", "prefabIndex", "skyboxIndex", "behaviourIndex", "nameLabel"}},
        {FrameRateDisplay::StaticClass(), {"sampleInterval", "label", "timeLeft", "rateSum", "frameCount"}},
        {FlockControlPanel::StaticClass(), {"perchGroup", "flockSpawner"}},
        {PrefabCycler::StaticClass(), {"prefabs", "prefabIndex", "currentInstance"}},
        {ClickSpawner::StaticClass(),
         {"cursor", "prefabs", "indexLabel", "hit", "spawnCooldown", "switchCooldown", "prefabIndex"}},
        {KeyTriggeredCoroutine::StaticClass(), {"driver"}},
        {PointMarkerSpawner::StaticClass(), {"map", "points", "origin", "worldOffset"}},
    });
}

using ShowcaseFields = EngineTest;

// The height table starts with its 24 prefixes in their order; a scene can give another, and a clone keeps it.
TEST_F(ShowcaseFields, TheHeightTableHasItsDefaultsLoadsFromASceneAndIsCloned) {
    // The object's name differs from the file's on purpose. The height prefixes below fit "Rocket
    // Trail" but not test_rocket, so the height found later shows that the object's name is what
    // is matched.
    WriteContent("prefabs/test_rocket.yaml", "name: Rocket Trail");
    // Both objects are inactive, so the showcases do not run by themselves and the test alone
    // decides when an effect is spawned. Plain gives no table and keeps the defaults, while Stage
    // gives two entries that both fit the rocket's name.
    AddObjects(R"(
      - {name: Plain, active: false, components: [MeshRenderer, EffectShowcase3]}
      - name: Stage
        active: false
        components:
          - MeshRenderer
          - EffectShowcase3:
              effectPrefabs: [prefabs/test_rocket]
              heightOffsets: [{prefix: Rock, height: 3}, {prefix: Rocket, height: 7}]
    )");
    const List<EffectHeight>& defaults = At<EffectShowcase3>("Plain")->heightOffsets;
    // Stops the test if the size is wrong, as the lines below index up to 23, the last of the 24
    // entries.
    ASSERT_EQ(defaults.size(), 24);
    EXPECT_FLOAT_EQ(defaults[0].height, 0.15f);
    EXPECT_FLOAT_EQ(defaults[22].height, 2.4f);
    EXPECT_FLOAT_EQ(defaults[23].height, 0.05f);

    // The clone is made before the loop's first turn, so it is copied from a stage that has not
    // spawned anything yet.
    for (const Ref<GameObject>& stage : {At("Stage"), Instantiate(At("Stage"))}) {
        const auto showcase = stage->GetComponent<EffectShowcase3>();
        // Two entries, not 26: a table given in the scene replaces the defaults instead of being
        // added to them.
        ASSERT_EQ(showcase->heightOffsets.size(), 2);
        EXPECT_EQ(showcase->heightOffsets[1].prefix, "Rocket");
        // "Rock" and "Rocket" both begin the name "Rocket Trail". The search takes the first entry
        // that fits, giving a height of 3; picking the longest prefix would give 7. The order of
        // the table therefore matters, and a more specific prefix has to stand before a shorter
        // one.
        EXPECT_EQ(showcase->spawnCurrent()->transform()->position(), Vector3(0, 3, 0)) << "the first prefix that fits";
    }
}

}  // namespace
}  // namespace orvenfold
