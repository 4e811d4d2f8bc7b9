/*
 * Runs behaviours that act at a rate or after a delay: spawners, self-destruction, switches, scene
 * reloads, particle fades and bursts, along with a random texture setter. The tests write a small
 * scene as text, let simulated time pass and look at what exists or has changed, often just before
 * and just after the moment that matters. Tests that loop over several set-ups call `Restart`
 * first in each round, so that objects and clock start afresh. Errors that a test provokes are
 * claimed with `ExpectError`.
 */
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/scene_behaviours/appearance/material_setters.h"
#include "game/scene_behaviours/appearance/particle_tuners.h"
#include "game/scene_behaviours/timing/self_destruction.h"
#include "game/scene_behaviours/timing/spawners.h"
#include "game/scene_behaviours/timing/timed_actions.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using Timing = EngineTest;

TEST_F(Timing, SpawnersMakeAsManyAsTheySay) {
    WriteContent("prefabs/seed.yaml", "tag: Seed");
    // The settings are left without their closing brace because the loop appends the shared ones
    // and closes it. The run lasts 45 frames of 0.25 seconds, 11.25 in all: 2 a second fits 22
    // whole intervals of 0.5, while the least rate waits 10 seconds and so spawns once.
    const std::pair<const char*, int> cases[] = {
        {"RandomSpawner: {spawnsPerSecond: 2", 22},
        {"RandomSpawner: {spawnsPerSecond: 0", 1},
        {"RandomSpawner: {spawnsPerSecond: nan", 1},   // at the least rate, not every frame
        {"RandomSpawner: {spawnsPerSecond: 100", 45},  // one a frame
        {"TrailSpawner: {count: 3", 4},
        {"TrailSpawner: {count: 0", 2},
        {"TrailSpawnerCopy: {count: 0", 0},
    };
    for (const auto& [spawner, count] : cases) {
        Restart();
        AddObjects(
            Format("[{{position: [9, 0, 0], components: [{}, prefabs: [prefabs/seed], positionRange: [2, 0, 0]}}]}}]",
                   spawner));
        RunFrames(45, 0.25f);
        const List<Ref<GameObject>> seeds = GameObject::FindGameObjectsWithTag("Seed");
        EXPECT_EQ(seeds.size(), count) << spawner;
        // The range of 2 is a full width centred on the spawner, so a seed may lie up to 1 from x
        // 9.
        for (const Ref<GameObject>& seed : seeds) EXPECT_THAT(seed->transform()->position(), IsNear(9, 0, 0, 1));
    }
    // These are the intervals the random spawner logs, one divided by the rate: 1/2, 10 for the
    // least rate of 0.1, and 1/100.
    EXPECT_THAT(logLines(), testing::IsSupersetOf({"0.5", "10", "0.01"}));
}

TEST_F(Timing, ATrailCanKeepOneHeadingAndItsClones) {
    WriteContent("prefabs/seed.yaml", "tag: Seed");
    AddObjects(
        "[{name: Trail, components: [TrailSpawner: {prefabs: [prefabs/seed], keepFirstRotation: true, detached: "
        "false}]}]");
    RunSeconds(2);
    // With `detached` off the clones stay under the trail, so its children are the clones.
    const List<Ref<Transform>> clones = At<Transform>("Trail")->children();
    ASSERT_EQ(clones.size(), 4);
    // Equal rotations alone would also pass if no heading had been applied, so the first clone
    // must be turned as well.
    EXPECT_NE(clones[0]->rotation(), Quaternion::identity);
    EXPECT_EQ(clones[0]->rotation(), clones[3]->rotation());
}

// The offset is drawn and counts as chosen before the clone is made, so a clone that fails keeps it for the next.
TEST_F(Timing, ATrailKeepsTheHeadingItDrewForACloneThatFailed) {
    for (const char* spawner : {"TrailSpawner", "TrailSpawnerCopy"}) {
        Restart();
        AddObjects(Format(R"(
            - {{name: Seed, active: false}}
            - {{name: Trail, components: [{}: {{prefabs: [null], keepFirstRotation: true, detached: false}}]}})",
                          spawner));
        // Both spawners are read through `CountedSpawner`, which holds the heading state they
        // share.
        const Ref<CountedSpawner> trail = At<CountedSpawner>("Trail");
        RunSeconds(0.4f);
        ExpectError("null reference");
        // The null prefab has made the clone fail by now, yet the heading must already be marked
        // as chosen.
        EXPECT_TRUE(trail->rotationChosen) << spawner;
        const Vector3 drawn = trail->rotationOffset;

        // Filling the empty slot lets the next attempt succeed. The clone must use the offset
        // drawn earlier, since a fresh draw would change `rotationOffset`.
        trail->prefabs[0] = At("Seed");
        RunFrames();
        const List<Ref<Transform>> clones = At<Transform>("Trail")->children();
        ASSERT_EQ(clones.size(), 1) << spawner;
        EXPECT_EQ(trail->rotationOffset, drawn) << spawner;
        EXPECT_EQ(clones[0]->rotation(), Quaternion::Euler(drawn)) << spawner;
        EXPECT_NE(clones[0]->rotation(), Quaternion::identity) << spawner;
    }
}

TEST_F(Timing, ObjectsGoWhenTheirTimeIsUp) {
    // The number is the second at which the object must be gone, and 20 stands for never, as the
    // loop below gives up then. The particle row adds 8 seconds of emission to a particle life of
    // 3, which makes 11.
    const std::pair<const char*, float> cases[] = {
        {"components: [DestroySelf]", 5},
        {"components: [DestroyUnlessNamed: {delay: 2}]", 2},
        {"name: Template, components: [DestroyUnlessNamed: {delay: 2}]", 20},
        {"components: [TimedSelfDestruct]", 1},
        {"components: [DestroyWhenFar, Translator: {velocity: [0, 9, -2]}]", 2.5f},
        {"components: [ParticleSystem: {startLifetime: 3}, ParticleLifetimeDestroyer: {maxEmitTime: 8}]", 11},
        {"components: [ParticleLifetimeDestroyer: {hold: true}]", 20},
        {"components: [TimedActionScheduler: {actions: {items: [{target: ., action: DestroyTarget, delay: 3}]}}]", 3},
    };
    for (const auto& [object, seconds] : cases) {
        Restart();
        AddObjects(Format("[{{{}}}]", object));
        // The reference turns false once its object is destroyed, which ends the loop; the clock
        // then shows when that happened.
        const Ref<GameObject> subject = At("#1");
        while (subject && Time::time() < 20) RunFrames();
        EXPECT_NEAR(Time::time(), seconds, 0.06f) << object;
    }
}

TEST_F(Timing, DelayedSwitchesActAtTheirOwnTimes) {
    AddObjects(R"(
        - components:
            - ActivateAfterDelay: {target: /Hut}
            - TimedActionScheduler: {actions: {items: [{target: /Lamp, delay: 1}, {target: /Lamp, action: SwitchOff, delay: 2}]}}
        - {name: Hut, active: false, children: [{name: Door, active: false}]}
        - {name: Lamp, active: false}
        - {name: Crate, components: [TimedSelfDestruct: {releaseChildren: true}], children: [{name: Apple}]})");
    RunSeconds(1.5f);
    EXPECT_TRUE(At("Lamp")->activeSelf());
    EXPECT_FALSE(At("Hut")->activeSelf());
    // The crate destroys itself after one second. Finding the apple at the root shows that it was
    // released first and did not go with its parent.
    EXPECT_TRUE(GameObject::Find("/Apple"));
    RunSeconds(1);
    EXPECT_FALSE(At("Lamp")->activeSelf());
    // The door was saved inactive, and `activeInHierarchy` needs both door and hut switched on. So
    // the activation must reach the children and also turn the hut on again after this line.
    At("Hut")->SetActive(false);
    RunFrames();
    EXPECT_TRUE(At("Hut/Door")->activeInHierarchy());
}

TEST_F(Timing, AnActivationWhoseDelayIsNoNumberNeverComes) {
    AddObjects(R"(
        - components: [ActivateAfterDelay: {target: /Hut, delay: nan}]
        - {name: Hut, active: false})");
    // An ordered comparison with nan is false, so a delay of nan must count as one that is never
    // over, not as one that has already passed.
    RunSeconds(5);
    EXPECT_FALSE(At("Hut")->activeSelf());
}

// A reload goes by the scene's place in the project's list: a scene outside the list is not reloaded.
TEST_F(Timing, AScheduledReloadBringsAListedSceneBackAsItWas) {
    // The same text serves the listed and the unlisted scene, so their place in the list is what
    // differs.
    const char* clock = R"(
        objects: [{name: Clock, components: [TimedActionScheduler: {actions: {items: [{action: ReloadScene, delay: 1}]}}]}])";
    WriteContent("scenes/world.yaml", clock);
    LoadScene("world");
    const Ref<GameObject> first = At("Clock");
    // This object is not in the scene's file, so a reload must remove it and not bring it back.
    const Ref<GameObject> stray = MakeObject("Stray");
    RunSeconds(0.9f);
    EXPECT_TRUE(first);
    RunSeconds(0.2f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(stray);
    // The old reference is dead while a clock can be found by path, so this is a new object built
    // from the file.
    EXPECT_TRUE(GameObject::Find("/Clock"));

    WriteContent("scenes/unlisted.yaml", clock);
    LoadScene("unlisted");
    const Ref<GameObject> unlisted = At("Clock");
    RunSeconds(1.1f);
    EXPECT_TRUE(unlisted);
    // A scene outside the list has the number -1. The reload fails with that number and the loaded
    // objects stay.
    ExpectError("number -1");
}

// The entries start one after another: an empty one ends the walk, and a switch without a target fails alone.
TEST_F(Timing, AnEmptyEntryEndsTheWalkAndAMissingTargetOnlyItsSwitch) {
    AddObjects(R"(
        - components:
            - TimedActionScheduler: {actions: {items: [{action: SwitchOff, delay: 1}, {target: /Lamp, delay: 1}, null,
                                                       {target: /Fan, delay: 1}]}}
        - {name: Lamp, active: false}
        - {name: Fan, active: false})");
    RunFrames();
    // This error comes from the null entry, met in the first frame as the walk starts the entries.
    // The error at the end of the test comes from the switch without a target, once its second is
    // up.
    ExpectError("null reference");
    RunSeconds(1.1f);
    EXPECT_TRUE(At("Lamp")->activeSelf());
    // The fan stands behind the null entry, so its switch was never started.
    EXPECT_FALSE(At("Fan")->activeSelf());
    ExpectError("null reference");
}

TEST_F(Timing, AParticleDestroyerStopsEverySystemAndOutwaitsTheLongestLife) {
    AddObjects(R"(
        - name: Fire
          components: [ParticleSystem: {startLifetime: 3}, ParticleLifetimeDestroyer: {minEmitTime: 2, maxEmitTime: 2}]
          children: [{name: Smoke, components: [ParticleSystem: {startLifetime: 5}]}])");
    const Ref<GameObject> fire = At("Fire");
    // Equal least and greatest emit times fix the stop at 2 seconds. The smoke's life of 5
    // outlasts the fire's 3, so the object must go at 2 + 5 = 7, and the checks fall at 1.9, 2.1,
    // 6.9 and 7.1.
    RunSeconds(1.9f);
    EXPECT_TRUE(At<ParticleSystem>("Fire/Smoke")->enableEmission);
    RunSeconds(0.2f);
    EXPECT_FALSE(At<ParticleSystem>("Fire")->enableEmission);
    EXPECT_FALSE(At<ParticleSystem>("Fire/Smoke")->enableEmission);
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("Fire")));

    At<ParticleLifetimeDestroyer>("Fire")->holdEmission();  // too late to keep it
    RunSeconds(4.8f);
    EXPECT_TRUE(fire);
    RunSeconds(0.2f);
    EXPECT_FALSE(fire);
}

TEST_F(Timing, AResetterDropsWhatItPickedUpAndWantsAListener) {
    AddObjects(
        "[{name: Cart, position: [1, 2, 3], components: [Rigidbody, TransformResetter], children: [{name: Wheel}]}]");
    RunSeconds(1);
    // The apple joins after the resetter has started, while the wheel was there from the
    // beginning. That is why the reset lets go of the apple and keeps the wheel.
    const Ref<GameObject> apple = MakeChild(At("Cart"));
    At<TransformResetter>("Cart")->resetAfter(0.5f);
    RunSeconds(0.5f);
    EXPECT_THAT(At<Transform>("Cart")->position(), IsNear(1, 2, 3));
    EXPECT_THAT(At<Rigidbody>("Cart")->velocity, IsNear(0, 0, 0));
    EXPECT_FALSE(apple->transform()->parent());
    EXPECT_EQ(At<Transform>("Cart")->childCount(), 1);
    // The reset also sends a message that requires a receiver, and nothing on the cart listens for
    // it.
    ExpectError("no receiver");
}

TEST_F(Timing, AnEmitterWaitsRunsAndFades) {
    AddObjects(
        "[{name: Fire, components: [ParticleEmitter, ParticleEmitterScaler: {scale: 2}, ParticleEmitterFader: {delay: "
        "1, emitDuration: 2}]}]");
    const Ref<ParticleEmitter> emitter = At<ParticleEmitter>("Fire");
    // The checks fall at 0.9, 2.9, 3.5 and 4.5 seconds: still waiting, emitting in full, half-way
    // through a one-second fade that began at 3, and faded out.
    RunSeconds(0.9f);
    EXPECT_FALSE(emitter->emit);
    EXPECT_FLOAT_EQ(emitter->maxSize, 0.2f);
    RunSeconds(2);
    EXPECT_TRUE(emitter->emit);
    EXPECT_EQ(emitter->maxEmission, 50);
    RunSeconds(0.6f);
    EXPECT_NEAR(emitter->maxEmission, 25, 1.5f);
    RunSeconds(1);
    EXPECT_EQ(emitter->minEmission, 0);
}

TEST_F(Timing, ABurstFollowsItsStrengthWithinLimits) {
    AddObjects("[{name: Puff, components: [ParticleSystem: {emissionRate: 0}, ParticleBurstAtPoint]}]");
    RunFrames();
    // The totals run on from burst to burst, so the strengths 3, 10 and 100 add 0, 2 and 5
    // particles. The emission rate of 0 and the lack of frames in between keep other particles out
    // of the count.
    for (const auto& [strength, total] : {std::pair{3.0f, 0}, {10, 2}, {100, 7}}) {
        At<ParticleBurstAtPoint>("Puff")->burstAt({1, 2, 3}, strength);
        EXPECT_EQ(At<ParticleSystem>("Puff")->particleCount(), total);
    }
    EXPECT_THAT(At<Transform>("Puff")->position(), IsNear(1, 2, 3));
}

TEST_F(Timing, ATextureIsChosenForEachRendererAlone) {
    WriteContent("materials/plain.yaml", "gloss: 0");
    AddObjects(R"(
        - {name: A, components: [MeshRenderer: {material: materials/plain}, RandomMainTextureSetter: {textures: [textures/clouds]}]}
        - {name: B, components: [MeshRenderer: {material: materials/plain}]})");
    RunFrames();
    EXPECT_EQ(At<RandomMainTextureSetter>("A")->chosenIndex, 0);
    EXPECT_EQ(At<Renderer>("A")->sharedMaterial()->mainTexture(), Resources::Load<Texture>("textures/clouds"));
    // Both renderers name the same material, so B stays without a texture only if A was given a
    // material of its own.
    EXPECT_FALSE(At<Renderer>("B")->sharedMaterial()->mainTexture());
}

}  // namespace
}  // namespace orvenfold
