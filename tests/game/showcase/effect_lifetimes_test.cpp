#include "game/showcase/effects/effect_lifetimes.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class EffectLifetimesTest : public EngineTest {};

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
    RunSeconds(0.95f);
    EXPECT_TRUE(pooled->activeSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace orvenfold
