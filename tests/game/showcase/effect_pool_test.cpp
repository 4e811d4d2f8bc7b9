/*
 * Checks the pool that hands out prefab copies: how copies are prepared, in which order they come
 * round, and what happens when pools are missing, enlarged, destroyed or set up wrongly. The calls
 * are static and work through the current pool instance, so a pool object has to be placed first,
 * and its own prefab list is filled while frames run. Pools are looked up by the loaded prefab,
 * and a cursor per pool decides the next copy, whether or not that copy is still in use.
 */
#include "game/showcase/effects/effect_pool.h"

#include "engine/scene/resources.h"
#include "game/showcase/effects/effect_lifetimes.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class EffectPools : public EngineTest {
protected:
    // The flash carries its removers and faders on both the root and an inactive child, so
    // preparing just the root, or just active objects, would be noticed.
    EffectPools() {
        // A flash whose light fades and whose sparks remove themselves, one of them on a child that starts off.
        WriteContent("prefabs/test_flash.yaml", R"(
            name: Flash
            components: [ParticleSystem: {loop: false}, ParticleAutoDestruct, Light, LightIntensityFader: {destroyWhenDone: true}]
            children:
              - name: Sparks
                active: false
                components: [ParticleSystem: {loop: false}, ParticleAutoDestruct, Light, LightIntensityFader: {destroyWhenDone: true}]
            )");
        WriteContent("prefabs/test_smoke.yaml", "name: Smoke");
    }

    static Ref<GameObject> Prefab(std::string_view name) { return Resources::Load<GameObject>(name); }
};

TEST_F(EffectPools, CopiesAreMadeIdleAndReusableAndHandedOutInTurn) {
    AddObjects(R"(
        - {name: Pool, components: [EffectPool: {poolPrefabs: [prefabs/test_flash], copiesPerPrefab: [3]}]}
        )");
    RunFrames();
    EXPECT_TRUE(EffectPool::isReady());
    const Ref<GameObject> flash = Prefab("prefabs/test_flash");

    std::vector<Ref<GameObject>> handedOut;
    handedOut.reserve(4);
    // Four requests to three copies bring the fourth back to the first. The second is asked for
    // without activation.
    for (int i = 0; i < 4; ++i) handedOut.push_back(EffectPool::spawn(flash, i != 1));
    EXPECT_EQ(handedOut[3], handedOut[0]);
    EXPECT_NE(handedOut[1], handedOut[0]);
    EXPECT_NE(handedOut[2], handedOut[1]);
    EXPECT_NE(handedOut[2], handedOut[0]);
    EXPECT_TRUE(handedOut[0]->activeSelf());
    EXPECT_FALSE(handedOut[1]->activeSelf()) << "handed out without activating";

    for (const Ref<GameObject>& copy : {handedOut[0], handedOut[1]}) {
        // Passing true includes inactive objects; without it the Sparks child would be left out of
        // the check.
        for (const auto& remover : copy->GetComponentsInChildren<ParticleAutoDestruct>(true))
            EXPECT_TRUE(remover->deactivateOnly);
        for (const auto& fader : copy->GetComponentsInChildren<LightIntensityFader>(true))
            EXPECT_FALSE(fader->destroyWhenDone);
        // The count guards the loop over the removers, which would pass without checking anything
        // if none were found.
        EXPECT_EQ(copy->GetComponentsInChildren<ParticleAutoDestruct>(true).size(), 2);
    }

    // Played out, a copy goes idle and stays in the pool.
    RunSeconds(4);
    EXPECT_TRUE(handedOut[0]);
    EXPECT_FALSE(handedOut[0]->activeSelf());
    // Four requests left the cursor on the second copy, so that one comes next although the first
    // is idle too.
    EXPECT_EQ(EffectPool::spawn(flash, true), handedOut[1]);
}

// With two copies and one handed out, the cursor stands on the second. Three more make five, so
// the next requests give the second to fifth copies and then the first: rest[4] equals first.
TEST_F(EffectPools, APoolMadeAgainGrowsAndGoesOnFromItsNextCopy) {
    AddObjects("- {name: Pool, components: [EffectPool]}");
    RunFrames();
    const Ref<GameObject> smoke = Prefab("prefabs/test_smoke");
    EffectPool::createPool(smoke, 2);
    const Ref<GameObject> first = EffectPool::spawn(smoke, false);
    EffectPool::createPool(smoke, 3);

    std::vector<Ref<GameObject>> rest;
    rest.reserve(5);
    for (int i = 0; i < 5; ++i) rest.push_back(EffectPool::spawn(smoke, false));
    EXPECT_EQ(rest[4], first) << "five copies, and the second came next";
    for (int i = 0; i < 4; ++i) EXPECT_NE(rest[i], first) << i;
}

TEST_F(EffectPools, APrefabWithoutAPoolGetsNothingAndADestroyedPoolIsForgotten) {
    AddObjects(R"(
        - {name: Pool, components: [EffectPool: {poolPrefabs: [prefabs/test_smoke], copiesPerPrefab: [2]}]}
        )");
    RunFrames();
    const Ref<GameObject> smoke = Prefab("prefabs/test_smoke"), flash = Prefab("prefabs/test_flash");

    // A missing pool gives a null reference and an error with the prefab's name and id; destroying
    // one that is missing gives only a warning.
    EXPECT_FALSE(EffectPool::spawn(flash, true));
    ExpectError(Format("Flash (id {})", flash->GetInstanceID()));
    EffectPool::destroyPool(flash);
    ExpectWarning("Flash");

    const Ref<GameObject> copy = EffectPool::spawn(smoke, true);
    EffectPool::destroyPool(smoke);
    // The copy that was handed out and is still active goes with its pool, once frames have run.
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(EffectPool::spawn(smoke, true));
    ExpectError("Smoke");
    EffectPool::destroyPool(smoke);
    ExpectWarning("Smoke");
}

// Smoke has a count of 1 and its pool is made. Flash has none, so filling stops there and the
// ready flag stays false, but smoke can still be spawned: spawn does not wait for the flag.
TEST_F(EffectPools, TooFewCountsFailAtTheFirstMissingOneAndKeepThePoolsMadeSoFar) {
    AddObjects(R"(
        - name: Pool
          components: [EffectPool: {poolPrefabs: [prefabs/test_smoke, prefabs/test_flash], copiesPerPrefab: [1]}]
        )");
    RunFrames();
    ExpectError("index out of range");
    EXPECT_FALSE(EffectPool::isReady());
    EXPECT_TRUE(EffectPool::spawn(Prefab("prefabs/test_smoke"), false));
}

TEST_F(EffectPools, TheLastToWakeIsTheOneThatBothFill) {
    AddObjects(R"(
        - {name: First, components: [EffectPool: {poolPrefabs: [prefabs/test_smoke], copiesPerPrefab: [1]}]}
        - {name: Second, components: [EffectPool: {poolPrefabs: [prefabs/test_smoke], copiesPerPrefab: [2]}]}
        )");
    ExpectWarning("effect pool already");
    const Ref<EffectPool> first = At<EffectPool>("First"), second = At<EffectPool>("Second");
    // The instance is settled as the objects wake, before frames run. Both components then fill
    // the pools of this one instance.
    EXPECT_EQ(EffectPool::instance(), second);
    RunFrames();
    EXPECT_TRUE(first->ready);
    EXPECT_TRUE(second->ready);

    const Ref<GameObject> smoke = Prefab("prefabs/test_smoke");
    const Ref<GameObject> start = EffectPool::spawn(smoke, false);
    // The count starts at 1 for the copy already taken. With 1 + 2 = 3 copies, two further
    // requests give others and the third returns the start, so the loop ends at 3.
    int cycle = 1;
    while (EffectPool::spawn(smoke, false) != start) ++cycle;
    EXPECT_EQ(cycle, 3) << "one pool of both counts";

    // First is still ready here, so a false answer shows that the static query reads the current
    // instance's flag.
    second->ready = false;
    EXPECT_FALSE(EffectPool::isReady());
}

}  // namespace
}  // namespace orvenfold
