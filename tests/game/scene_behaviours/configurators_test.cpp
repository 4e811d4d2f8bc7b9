#include "game/scene_behaviours/hooks/configurators.h"
#include "game/creatures/movers/walkers.h"
#include "game/player/cameras/smooth_look_at.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using Configurators = EngineTest;

TEST_F(Configurators, TheFollowerAndTheSecondLookGetTheirOwnTargets) {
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
    EXPECT_EQ(lookB->damping, 3);

    const Ref<ComponentConfigurator> configurator = FindObjectOfType<ComponentConfigurator>();
    EXPECT_EQ(configurator->lookA, lookA);
    EXPECT_EQ(configurator->lookB, lookB);
    EXPECT_EQ(configurator->moverA, At<FollowMover>("A"));
}

}  // namespace
}  // namespace orvenfold
