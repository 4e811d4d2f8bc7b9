/*
 * Checks the small components that end, delay, restart or move effects, by placing them from text,
 * running simulated time and looking at what is left. Times are often chosen just before and just
 * after a change, so that a wait of 0.95 s and another of 0.1 s enclose a change at 1 s. Tests
 * that loop over cases reuse one object name and destroy the object in each round, so that the
 * next lookup by name finds the new one. The orbit switch is static state that outlives a scene
 * load.
 */
#include "game/showcase/effects/effect_lifetimes.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/showcase/camera_effects.h"
#include "game/showcase/effects/effect_motion.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class EffectLifetimesTest : public EngineTest {};

// The looks come every half second. At 0.5 s the particles, which live 0.6 s, are still there; at
// 1.0 s they are gone. So both objects stand at 0.95 s, and at 1.05 s one is destroyed and the
// other switched off.
TEST_F(EffectLifetimesTest, ParticleAutoDestructRemovesItsObjectAtTheFirstLookAfterTheParticlesDie) {
    // Three particles that live 0.6 s.
    WriteContent("prefabs/burst.yaml", R"(
      components: [ParticleSystem: {loop: false, duration: 0.1, emissionRate: 0, bursts: [{count: 3}], startLifetime: 0.6}]
    )");
    AddObjects(R"(
      - {name: Burst, prefab: prefabs/burst, components: [ParticleAutoDestruct]}
      - {name: Pooled, prefab: prefabs/burst, components: [ParticleAutoDestruct: {deactivateOnly: true}]}
    )");
    const Ref<GameObject> burst = At("Burst"), pooled = At("Pooled");
    RunSeconds(0.95f);
    EXPECT_TRUE(burst);
    EXPECT_TRUE(pooled->activeSelf()) << "alive at the look after half a second";
    RunSeconds(0.1f);
    EXPECT_FALSE(burst);
    EXPECT_TRUE(pooled);
    EXPECT_FALSE(pooled->activeSelf());

    // Switched on again, it plays anew and is looked at anew.
    pooled->SetActive(true);
    // The same two waits fit again because the looks are counted from the new activation.
    RunSeconds(0.95f);
    EXPECT_TRUE(pooled->activeSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(EffectLifetimesTest, TheStopTimerStopsTheParticlesAndTheTiltMoverBesideItOnce) {
    AddObjects(R"(
      - {name: Timed, components: [ParticleSystem, RandomTiltMover, ParticleStopTimer: {lifetime: 0.5}]}
      - {name: Endless, components: [ParticleSystem, RandomTiltMover, ParticleStopTimer: {lifetime: 0}]}
    )");
    // The checks at 0.45 s and 0.55 s lie on either side of the lifetime of 0.5 s.
    RunSeconds(0.45f);
    EXPECT_TRUE(At<ParticleSystem>("Timed")->isPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(At<ParticleSystem>("Timed")->isPlaying());
    EXPECT_FALSE(At<RandomTiltMover>("Timed")->enabled());

    At<RandomTiltMover>("Timed")->SetEnabled(true);
    At<ParticleSystem>("Timed")->Play();
    // One second is twice the lifetime, so a timer that ran again would have stopped both
    // components. Endless has by now run for 1.55 s, which shows that a lifetime of 0 means no
    // stop at all, not a stop at once.
    RunSeconds(1);
    EXPECT_TRUE(At<ParticleSystem>("Timed")->isPlaying()) << "once only";
    EXPECT_TRUE(At<RandomTiltMover>("Timed")->enabled());
    EXPECT_TRUE(At<ParticleSystem>("Endless")->isPlaying());
    EXPECT_TRUE(At<RandomTiltMover>("Endless")->enabled());
}

TEST_F(EffectLifetimesTest, TheLightFaderWaitsItsDelayAfterEachEnableThenFadesShortOfItsTarget) {
    for (const bool destroyWhenDone : {false, true}) {
        AddObjects(Format(R"(
          - name: Flash
            components:
              - Light: {{intensity: 4}}
              - LightIntensityFader: {{fadeDuration: 1, startDelay: 0.2, targetIntensity: 1, destroyWhenDone: {}}}
        )",
                          destroyWhenDone));
        const Ref<GameObject> flash = At("Flash");
        const Ref<Light> light = At<Light>("Flash");
        for (int enabling = 0; enabling < 2; ++enabling) {
            RunSeconds(0.15f);
            EXPECT_FALSE(light->enabled());
            // In the second round the light still comes from a finished fade, so its intensity
            // during the wait is left open.
            if (enabling == 0) {
                EXPECT_FLOAT_EQ(light->intensity, 4);
            }
            RunSeconds(0.1f);
            EXPECT_TRUE(light->enabled());
            RunSeconds(0.5f);
            // Halfway from 4 to 1 is 2.5. In the second round this also shows that the fade begins
            // at 4 again: one that began at the faded value would stay near 1.
            EXPECT_NEAR(light->intensity, 4 - 3 * 0.5f, 0.1f) << "from the start intensity";
            // This makes 1.35 s since the enable, past the delay of 0.2 s and the fade of 1 s
            // together.
            RunSeconds(0.6f);
            if (destroyWhenDone) break;
            EXPECT_GT(light->intensity, 1) << "a frame's step short";
            // At 60 frames a second one step is 3 / 60 = 0.05, so a fade that ends a step short
            // rests near 1.05, inside the tolerance of 0.06.
            EXPECT_NEAR(light->intensity, 1, 0.06f);
            flash->SetActive(false);
            flash->SetActive(true);
        }
        EXPECT_EQ(static_cast<bool>(flash), !destroyWhenDone);
        if (flash) DestroyImmediate(flash);
    }
}

TEST_F(EffectLifetimesTest, AHolderGoesTheFrameAfterItsLastChild) {
    AddObjects(R"(
      - name: Holder
        components: [DestroyWhenChildless]
        children: [{name: Burst, components: [ParticleSystem: {loop: false, duration: 0.1, startLifetime: 0.1}, ParticleAutoDestruct]}]
    )");
    const Ref<GameObject> holder = At("Holder"), burst = At("Holder/Burst");
    // The wait ends as soon as the child is gone, which leaves the holder exactly one more run of
    // frames to notice it.
    ASSERT_TRUE(RunUntil([&] { return !burst; }, 2));
    EXPECT_TRUE(holder);
    RunFrames();
    EXPECT_FALSE(holder);
}

TEST_F(EffectLifetimesTest, EmissionIsHeldBackForOneFrame) {
    AddObjects(R"(
      - name: Effect
        components: [ParticleSystem: {emissionRate: 600}, ParticleEmissionRestart]
        children: [{name: Trail, components: [ParticleSystem: {emissionRate: 600}]}]
    )");
    const Ref<ParticleSystem> effect = At<ParticleSystem>("Effect"), trail = At<ParticleSystem>("Effect/Trail");
    // The restart component sits on the parent alone, yet the child's emission has to be held back
    // and released with it.
    RunFrames();
    EXPECT_FALSE(effect->enableEmission);
    EXPECT_FALSE(trail->enableEmission);
    RunFrames();
    EXPECT_TRUE(effect->enableEmission);
    EXPECT_TRUE(trail->enableEmission);
    EXPECT_TRUE(trail->isPlaying());
}

TEST_F(EffectLifetimesTest, TheDepthSwitchAsksForDepthOnlyWhileEnabled) {
    AddObjects("- {name: Eye, components: [Camera, CameraDepthTextureSwitch]}");
    const Ref<Camera> eye = At<Camera>("Eye");
    // No frame is run in this test: the mode must change at the moment the component is enabled or
    // disabled.
    EXPECT_EQ(eye->depthTextureMode, DepthTextureMode::Depth);
    At<CameraDepthTextureSwitch>("Eye")->SetEnabled(false);
    EXPECT_EQ(eye->depthTextureMode, DepthTextureMode::None);
}

// ---- Motion

TEST_F(EffectLifetimesTest, RotatorsTurnAboutTheAxesTheyAreGiven) {
    // Each starts turned a quarter about y, so a turn about its own x differs from one about the world's.
    const std::pair<const char*, Vector3> cases[] = {
        {"ConstantRotator", {0, 130, 0}},
        {"ConstantRotator: {degreesPerSecond: [20, 0, 0]}", {20, 90, 0}},
        {"SpaceRotator: {degreesPerSecond: [0, 0, 20]}", {0, 90, 20}},
        {"SpaceRotator: {degreesPerSecond: [0, 0, 20], rotationSpace: World}", {-20, 90, 0}},
        {"TripleAxisSpinner: {spinX: 20}", {20, 90, 0}},
        {"TripleAxisSpinner: {spinY: -10}", {0, 80, 0}},
        {"RandomStartRotation: {minEuler: [0, 30, 0], maxEuler: [0, 30, 0]}", {0, 30, 0}},
        {"RandomTiltMover: {moveSpeed: 0, tiltMask: [0, 0, 0]}", {0, 0, 0}},
    };
    // Four frames of 0.25 s make one second, so degrees per second read as degrees: the default
    // rotator goes from 90 to 130. The world turn of 20 about z comes out as -20 about x, because
    // the prop's own x points along the world's -z. The last two cases replace the placed rotation
    // and don't add to it.
    for (const auto& [component, angles] : cases) {
        AddObjects(Format("- {{name: Prop, rotation: [0, 90, 0], components: [{}]}}", component));
        const Ref<Transform> prop = At<Transform>("Prop");
        RunFrames(4, 0.25f);
        EXPECT_THAT(prop->rotation(), IsNear(Quaternion::Euler(angles), 0.05f)) << component;
        DestroyImmediate(prop->gameObject());
    }
}

TEST_F(EffectLifetimesTest, ARandomDirectionMoverGoesForwardAtUpToItsSpeed) {
    // The speed is random, so several draws are checked against the same bounds.
    for (int draw = 0; draw < 5; ++draw) {
        AddObjects("- {name: Mover, rotation: [0, 90, 0], components: [RandomDirectionMover]}");
        const Ref<Transform> mover = At<Transform>("Mover");
        RunSeconds(1);
        EXPECT_NEAR(mover->position().y, 0, 1e-4f);
        EXPECT_NEAR(mover->position().z, 0, 1e-4f);
        EXPECT_THAT(mover->position().x, testing::AllOf(testing::Gt(0), testing::Le(30.5f))) << "along its own forward";
        DestroyImmediate(mover->gameObject());
    }
}

TEST_F(EffectLifetimesTest, OneOrbitSwitchHoldsForEveryCameraOfEveryScene) {
    const char* stage = R"(
      - {name: Centre, position: [5, 0, 0]}
      - {name: Eye, components: [ShowcaseAutoOrbit: {orbitSpeed: 90, orbitTarget: /Centre}]}
    )";
    AddObjects(stage);
    RunSeconds(1);
    // The eye starts at (-5, 0, 0) from the centre. A quarter turn carries that offset to (0, 0,
    // 5), which puts the eye at (5, 0, 5).
    EXPECT_THAT(At<Transform>("Eye")->position(), IsNear(5, 0, 5, 0.2f)) << "a quarter turn about the world's up";

    ShowcaseAutoOrbit::orbitEnabled() = false;
    WriteContent("scenes/test_orbit.yaml", Format("objects:\n{}", stage));
    LoadScene("test_orbit");
    // This camera did not exist when the switch was turned off, and it still has to stand where it
    // was placed.
    RunSeconds(1);
    EXPECT_THAT(At<Transform>("Eye")->position(), IsNear(0, 0, 0, 1e-5f));

    // Without a target it is only missed while it turns.
    AddObjects("- {name: Lost, components: [ShowcaseAutoOrbit]}");
    RunFrames();
    // Turning the switch on again brings out the missing target and also leaves the shared state
    // as the test found it.
    ShowcaseAutoOrbit::orbitEnabled() = true;
    RunFrames();
    ExpectError("Lost");
}

}  // namespace
}  // namespace orvenfold
