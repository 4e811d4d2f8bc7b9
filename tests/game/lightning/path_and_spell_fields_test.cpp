#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/scene/scene_loader.h"
#include "game/lightning/emitters/path_emitters.h"
#include "game/lightning/spells/beam_spell.h"
#include "game/lightning/spells/particle_spell.h"
#include "game/lightning/spells/whip_spell.h"
#include "lightning_fixture.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

/// The spawner's own fields, which every path emitter lists first, then `fields`.
std::vector<std::string_view> AfterSpawner(std::initializer_list<std::string_view> fields) {
    std::vector<std::string_view> all = GameFields(LightningSpawner::StaticClass());
    all.push_back("FollowedObjects");
    all.insert(all.end(), fields);
    return all;
}

/// The spell base's fields, which every spell lists first, then `fields`.
std::vector<std::string_view> AfterSpellBase(std::initializer_list<std::string_view> fields) {
    std::vector<std::string_view> all = {"SpellStart",
                                         "SpellEnd",
                                         "Direction",
                                         "MaxDistance",
                                         "CollisionIsExplosion",
                                         "CollisionRadius",
                                         "CollisionForce",
                                         "CollisionForceMode",
                                         "CollisionParticleSystem",
                                         "CollisionMask",
                                         "CollisionAudioSource",
                                         "CollisionAudioClips",
                                         "CollisionVolumeRange",
                                         "Duration",
                                         "Cooldown",
                                         "EmissionSound",
                                         "EmissionParticleSystem",
                                         "EmissionLight",
                                         "stopCount",
                                         "DurationRemaining",
                                         "CooldownRemaining",
                                         "Casting"};
    all.insert(all.end(), fields);
    return all;
}

// The path emitters and the spells list their fields, and so scenes and dumps give them, in their documented order.
TEST(PathAndSpellFieldsTest, PathEmittersAndSpellsFollowTheirDocumentedOrder) {
    ExpectMemberLists({
        {LightningPathEmitterBase::StaticClass(), AfterSpawner({})},
        {PathWalkLightningEmitter::StaticClass(),
         AfterSpawner({"Speed", "StaggerRange", "Repeat", "countdown", "nextIndex", "lastPoint"})},
        {PathLightningEmitter::StaticClass(),
         AfterSpawner({"DistancePerSegment", "previousPositions", "currentPositions", "cachedSplinePoints",
                       "cachedGenerations", "cachedDistance"})},
        {SpellBase::StaticClass(), AfterSpellBase({})},
        {BeamSpell::StaticClass(), AfterSpellBase({"BeamEmitter", "EndPointRandomization"})},
        {ParticleSpell::StaticClass(),
         AfterSpellBase({"SpellParticleSystem", "CollisionInterval", "collisionTimer", "EnableParticleLights",
                         "ParticleLightRange", "ParticleLightIntensity", "ParticleLightColorA", "ParticleLightColorB",
                         "ParticleLightCullingMask"})},
        {ParticleCollisionForwarder::StaticClass(), {"CollisionHandler", "forwardedParticleSystem"}},
        {WhipSpell::StaticClass(),
         AfterSpellBase({"AttachTo", "RotateWith", "WhipHandle", "WhipStart", "WhipSpring", "WhipCrackAudioSource"})},
    });
}

class PathAndSpellFields : public LightningFixture<> {
protected:
    PathAndSpellFields() {
        AddObjects(R"(
          - {name: A, position: [0, 0, 0]}
          - {name: B, position: [1, 0, 0]}
          - {name: C, position: [2, 0, 0]}
          - {name: D, position: [3, 0, 0]}
          - name: Walk
            components:
              - PathWalkLightningEmitter:
                  LightningMaterial: materials/lightning/glowing
                  LightningMaterialNoGlow: materials/lightning/plain
                  ManualMode: true
                  FollowedObjects: {Items: [/A, /B, /C]}
                  Speed: 0.4
                  countdown: 0.3
                  nextIndex: 2
                  lastPoint: [1, 0, 0]
          - name: Spline
            components:
              - PathLightningEmitter:
                  LightningMaterial: materials/lightning/glowing
                  LightningMaterialNoGlow: materials/lightning/plain
                  ManualMode: true
                  FollowedObjects: {Items: [/A, /B, /C, /D]}
                  ChaosFactor: 0
                  Generations: 5
                  previousPositions: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]
                  currentPositions: [[7, 7, 7]]
                  cachedSplinePoints: [[0, 0, 0], [0, 9, 0]]
                  cachedGenerations: 5
                  cachedDistance: 0
          - name: Spell
            components:
              - ParticleSystem
              - ParticleSpell: {stopCount: 4, collisionTimer: 5}
        )");
        RunFrames();
    }

    /// The ends of the bolt that a trigger gives.
    static BoltSegment Hop(const Ref<LightningSpawner>& spawner) {
        spawner->Trigger();
        return EndsOf(NewestTrunk(spawner));
    }
    static void ExpectHop(const Ref<LightningSpawner>& spawner, Vector3 start, Vector3 end) {
        const BoltSegment hop = Hop(spawner);
        EXPECT_EQ(hop.Start, start) << spawner->name();
        EXPECT_EQ(hop.End, end) << spawner->name();
    }
};

// The walk's position, the spline's cache and the spells' counters were held out of their lists: a scene could not
// give them and a clone started afresh. Each clone goes on from where the scene put its original.
TEST_F(PathAndSpellFields, RunTimeStateLoadsFromASceneAndIsCloned) {
    const Ref<PathWalkLightningEmitter> walk = At<PathWalkLightningEmitter>("Walk");
    const Ref<PathLightningEmitter> spline = At<PathLightningEmitter>("Spline");
    const Ref<ParticleSpell> spell = At<ParticleSpell>("Spell");
    const Ref<PathWalkLightningEmitter> walkClone = Instantiate(walk);
    const Ref<PathLightningEmitter> splineClone = Instantiate(spline);
    const Ref<ParticleSpell> spellClone = Instantiate(spell);
    RunFrames();

    // What only a dump shows: each field set by the scene, once in the original and once in the clone
    const std::string dump = DumpScene();
    for (const std::string_view field : {"stopCount: 4", "currentPositions:\n            - [7, 7, 7]\n"}) {
        const size_t first = dump.find(field);
        ASSERT_NE(first, std::string::npos) << field << "\n" << dump;
        EXPECT_NE(dump.find(field, first + 1), std::string::npos) << field << " in the clone\n" << dump;
    }

    for (const Ref<PathWalkLightningEmitter>& each : {walkClone, walk}) {
        // From B to C, and on at once, since 0.3 is spent by one bolt: a fresh walk would start at A and stay on it
        ExpectHop(each, {1, 0, 0}, {2, 0, 0});
        ExpectHop(each, {0, 0, 0}, {1, 0, 0});
    }
    for (const Ref<PathLightningEmitter>& each : {splineClone, spline}) {
        // The cached curve stands, since the posts stand where it was built from
        ExpectHop(each, {0, 0, 0}, {0, 9, 0});
    }
    for (const Ref<ParticleSpell>& each : {spellClone, spell}) {
        bool registered = false;
        each->CollisionCallback = [&](const Ref<GameObject>&, const ParticleHits&, int) { registered = true; };
        each->HandleCollision(At("A"), ParticleHits(1), 1);
        EXPECT_FALSE(registered) << "the timer still runs";
    }
}

}  // namespace
}  // namespace orvenfold
