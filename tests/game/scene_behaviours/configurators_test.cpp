/*
 * Checks two components that pass targets, damping and speeds on to components of other objects.
 * Each scene is written in YAML with the configuring component on a nameless object, one frame
 * lets it do its work, and the fields it was to set are then read back.
 */
#include "game/scene_behaviours/hooks/configurators.h"
#include "engine/render/effects/trail_renderer.h"
#include "game/creatures/movers/walkers.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/scene_behaviours/motion/translators.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using Configurators = EngineTest;

TEST_F(Configurators, TheFollowerAndTheSecondLookGetTheirOwnTargets) {
    // The mover is disabled, but it must still be found and given its target.
    AddObjects(R"(
        - {name: A, components: [SmoothLookAtCamera, FollowMover: {enabled: false}]}
        - {name: B, components: [SmoothLookAtCamera]}
        - {name: Goal}
        - {name: Sight}
        - components: [ComponentConfigurator: {objectA: /A, objectB: /B, sharedTarget: /Goal, lookTargetB: /Sight}])");
    RunFrames();
    const Ref<SmoothLookAtCamera> lookA = At<SmoothLookAtCamera>("A"), lookB = At<SmoothLookAtCamera>("B");
    EXPECT_EQ(lookA->target, At<Transform>("Goal"));
    EXPECT_EQ(At<FollowMover>("A")->target, At<Transform>("Goal"));
    EXPECT_EQ(lookB->target, At<Transform>("Sight"));
    // The scene gives no damping, and a look-at left alone has 2, as the leader in the next test
    // shows, so this 3 comes from the configurator.
    EXPECT_EQ(lookB->damping, 3);

    const Ref<ComponentConfigurator> configurator = FindObjectOfType<ComponentConfigurator>();
    EXPECT_EQ(configurator->lookA, lookA);
    EXPECT_EQ(configurator->lookB, lookB);
    EXPECT_EQ(configurator->moverA, At<FollowMover>("A"));
}

// The group's first look-at leads it: it heads for the first look target at the translator's speed and turns with its
// own damping, while the others keep the group's. Without a look-at the trails are set before the toggle fails.
TEST_F(Configurators, TheTrailToggleLetsTheFirstLookLeadTheGroup) {
    AddObjects(R"(
        - name: Group
          children:
            - {name: Leader, components: [SmoothLookAtCamera, TranslatorCopy: {enabled: false, velocity: [1, 2, 3]}]}
            - {name: Follower, components: [SmoothLookAtCamera]}
        - {name: Goal}
        - components: [TrailToggle: {root: /Group, lookDamping: 5, translatorSpeed: 6, firstLookTarget: /Goal}])");
    RunFrames();
    const Ref<SmoothLookAtCamera> leader = At<SmoothLookAtCamera>("Group/Leader");
    const Ref<SmoothLookAtCamera> follower = At<SmoothLookAtCamera>("Group/Follower");
    EXPECT_EQ(leader->target, At<Transform>("Goal"));
    EXPECT_EQ(leader->damping, 2);
    // Only z is replaced by the translator speed: (1, 2, 3) becomes (1, 2, 6).
    EXPECT_EQ(At<TranslatorCopy>("Group/Leader")->velocity, Vector3(1, 2, 6));
    EXPECT_FALSE(follower->target);
    EXPECT_EQ(follower->damping, 5);

    Restart();
    AddObjects(
        "[{name: Group, components: [TrailRenderer]}, {components: [TrailToggle: {root: /Group, trailTime: 4}]}]");
    RunFrames();
    // Taking the first of an empty list of look-ats is what goes out of range.
    ExpectError("index out of range");
    EXPECT_EQ(At<TrailRenderer>("Group")->time, 4);
}

}  // namespace
}  // namespace orvenfold
