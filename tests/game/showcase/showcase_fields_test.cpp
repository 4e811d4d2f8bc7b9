#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "game/showcase/effects/effect_lifetimes.h"
#include "game/showcase/effects/effect_motion.h"
#include "game/showcase/effects/effect_pool.h"
#include "game/showcase/effects/effect_showcase.h"
#include "game/showcase/effects/effects_data_asset.h"
#include "game/showcase/photo_test_screen.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The effect showcases, their support behaviours, the pool and the photo test screen list their fields in their
// documented order; the showcases give their shared base's fields among their own.
TEST(ShowcaseFieldsTest, FieldsFollowTheirDocumentedOrder) {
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

using ShowcaseFields = EngineTest;

// The height table starts with its 24 prefixes in their order; a scene can give another, and a clone keeps it.
TEST_F(ShowcaseFields, TheHeightTableHasItsDefaultsLoadsFromASceneAndIsCloned) {
    WriteContent("prefabs/test_rocket.yaml", "name: Rocket Trail");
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
    ASSERT_EQ(defaults.size(), 24);
    EXPECT_FLOAT_EQ(defaults[0].height, 0.15f);
    EXPECT_FLOAT_EQ(defaults[22].height, 2.4f);
    EXPECT_FLOAT_EQ(defaults[23].height, 0.05f);

    for (const Ref<GameObject>& stage : {At("Stage"), Instantiate(At("Stage"))}) {
        const auto showcase = stage->GetComponent<EffectShowcase3>();
        ASSERT_EQ(showcase->heightOffsets.size(), 2);
        EXPECT_EQ(showcase->heightOffsets[1].prefix, "Rocket");
        EXPECT_EQ(showcase->spawnCurrent()->transform()->position(), Vector3(0, 3, 0)) << "the first prefix that fits";
    }
}

}  // namespace
}  // namespace orvenfold
