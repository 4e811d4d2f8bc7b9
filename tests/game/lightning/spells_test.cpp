/*
 * Casts each kind of spell from a hand at the origin towards a crate 5 m ahead, and follows the
 * effects through time. Settings go in first, then a frame starts the spell, and only then is it
 * cast. Results are read from the spell's state, from its callbacks and from the crate's velocity.
 * The tests step through short spans of time, so their checks depend on the order and the length
 * of the runs.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/raycast_hit.h"
#include "game/lightning/emitters/lightning_spawner.h"
#include "game/lightning/spells/beam_spell.h"
#include "game/lightning/spells/particle_spell.h"
#include "game/lightning/spells/whip_spell.h"
#include "lightning_fixture.h"

namespace orvenfold {
namespace {

class Spells : public LightningFixture<> {
protected:
    Spells() {
        AddObjects(R"(
            - {name: Hand, children: [{name: End}]}
            - {name: Crate, position: [0, 0, 5], components: [BoxCollider, Rigidbody: {useGravity: false, mass: 50}]}
        )");
        crate = At<Rigidbody>("Crate");
    }

    /// Aimed at the crate, and not yet started.
    template <class T>
    Ref<T> MakeSpell() {
        Ref<T> spell = Make<T>();
        spell->SpellStart = At("Hand");
        spell->SpellEnd = SpellBase::FindChildByName(At("Hand")->transform(), "End");
        spell->Direction = Vector3::forward;
        return spell;
    }

    // Its velocity counts the pushes: one impulse of 50 on a mass of 50 adds a speed of 1.
    Ref<Rigidbody> crate;
};

TEST_F(Spells, DurationEndsOnlyItsOwnCastAndCooldownRunsFromTheCast) {
    const auto spell = MakeSpell<ParticleSpell>();
    const Ref<Light> light = spell->EmissionLight = Make<Light>();
    spell->Duration = 1;
    spell->Cooldown = 0.6f;
    RunFrames();
    EXPECT_FALSE(light->enabled());
    EXPECT_TRUE(spell->CastSpell());
    EXPECT_TRUE(light->enabled());

    RunSeconds(0.5f);
    spell->StopSpell();
    // The cast was stopped at 0.5 s, but the cooldown of 0.6 s runs from the cast and has 0.1 s
    // left.
    EXPECT_FALSE(spell->CastSpell());
    RunSeconds(0.2f);
    EXPECT_TRUE(spell->CastSpell());
    RunSeconds(0.9f);
    // The second cast began at 0.7 s and it is now 1.6 s. The first cast's duration would have run
    // out at 1.0 s, and must not end this one, which lasts until 1.7 s.
    EXPECT_TRUE(spell->Casting);
    // The cooldown ended at 1.3 s, so what refuses this cast is the one still running.
    EXPECT_FALSE(spell->CastSpell());
    RunSeconds(0.2f);
    EXPECT_FALSE(spell->Casting);
    EXPECT_FALSE(light->enabled());
}

TEST_F(Spells, BeamEmitsWhileCastAndPushesWhatItHits) {
    const auto emitter = MakeEmitter<LightningSpawner>();
    emitter->ManualMode = false;
    const auto beam = MakeSpell<BeamSpell>();
    beam->BeamEmitter = emitter;
    beam->EndPointRandomization = 0.1f;
    int hits = 0;
    beam->CollisionCallback = [&](const RaycastHit&) { ++hits; };
    RunFrames();
    EXPECT_TRUE(emitter->ManualMode);

    beam->CastSpell();
    RunFrames();
    EXPECT_FALSE(emitter->ManualMode);
    // The beam stops at the crate's near face, half a metre before its centre. The tolerance
    // leaves room for the random end point.
    EXPECT_THAT(beam->SpellEnd->transform()->position(), IsNear(0, 0, 4.5f, 0.1f));
    EXPECT_THAT(crate->velocity, IsNear(0, 0, 1));

    beam->Direction = Vector3::up;
    RunFrames();
    // With nothing in the way, the beam runs its full 15 m along the new direction.
    EXPECT_THAT(beam->SpellEnd->transform()->position(), IsNear(0, 15, 0, 0.1f));
    EXPECT_EQ(hits, 1);
    beam->StopSpell();
    EXPECT_TRUE(emitter->ManualMode);
}

TEST_F(Spells, ParticlesReportCollisionsNoOftenerThanTheInterval) {
    AddObjects(R"(
        - name: Balls
          components:
            - ParticleSystem:
                {shape: {angle: 0}, playOnAwake: false, emissionRate: 60, startSpeed: 30, collision: {enabled: true}}
            - ParticleCollisionForwarder
    )");
    const auto spell = MakeSpell<ParticleSpell>();
    At<ParticleCollisionForwarder>("Balls")->CollisionHandler = spell;
    spell->SpellParticleSystem = At<ParticleSystem>("Balls");
    spell->CollisionInterval = 0.5f;
    int hits = 0;
    spell->CollisionCallback = [&](const Ref<GameObject>& hit, const ParticleHits&, int) {
        hits += hit == At("Crate");
    };
    spell->CastSpell();
    RunSeconds(1.1f);
    // At speed 30 the first ball covers the 4.5 m in about 0.15 s. The next report can come at
    // about 0.65 s and a third only at 1.15 s, after the run has ended.
    EXPECT_EQ(hits, 2);
    EXPECT_THAT(crate->velocity, IsNear(0, 0, 2));
}

TEST_F(Spells, ParticleLightsFollowTheParticlesAndGoWithTheSpell) {
    AddObjects("[{name: Balls, components: [ParticleSystem: {playOnAwake: false}]}]");
    const auto spell = MakeSpell<ParticleSpell>();
    const Ref<ParticleSystem> balls = spell->SpellParticleSystem = At<ParticleSystem>("Balls");
    // Equal ends leave the light a single possible colour, which is compared below with red itself
    // and not with this alpha of 0.
    spell->ParticleLightColorA = spell->ParticleLightColorB = Color::red.WithAlpha(0);
    // The first pair reaches the limit of 512 lights; the second shows that lights left without a
    // particle go away.
    for (const auto& [particles, lights] : {std::pair(600, 512), std::pair(10, 10)}) {
        balls->Clear();
        balls->Emit(particles);
        RunFrames();
        EXPECT_EQ(FindObjectsOfType<Light>().size(), lights);
    }
    EXPECT_EQ(FindObjectOfType<Light>()->color, Color::red);
    Destroy(spell);
    RunFrames(2);
    EXPECT_FALSE(FindObjectOfType<Light>());
}

TEST_F(Spells, WhipPullsBackThrowsCracksStrikesAndCalms) {
    // Tassel has no Rigidbody, so the change of drag along the chain has to pass it over.
    AddObjects(R"(
        - {name: Handle, components: [AudioSource: {clip: sounds/weather/thunder, playOnAwake: false}]}
        - {name: Spring, components: [Rigidbody: {isKinematic: true}]}
        - name: Chain
          components: [Rigidbody: {isKinematic: true}]
          children: [{name: Link, components: [Rigidbody: {drag: 3}]}, {name: Tassel}]
    )");
    const auto whip = MakeSpell<WhipSpell>();
    whip->AttachTo = whip->RotateWith = At("Hand");
    whip->WhipHandle = At("Handle");
    whip->WhipStart = At("Chain");
    const Ref<GameObject> spring = whip->WhipSpring = At("Spring");
    const Ref<AudioSource> crack = whip->WhipCrackAudioSource = At<AudioSource>("Handle");
    whip->SpellEnd->transform()->SetPosition(crate->position());
    std::vector<Vector3> struck;
    whip->CollisionCallback = [&](Vector3 point) { struck.push_back(point); };
    RunFrames();
    EXPECT_FALSE(whip->WhipHandle->activeSelf() || spring->activeSelf());
    whip->ActivateSpell();
    EXPECT_TRUE(whip->WhipHandle->activeSelf());

    whip->CastSpell();
    // The pull back happens within the cast itself, before any frame. The spring is then thrown to
    // 10 m beyond the crate by 0.3 s, the crack follows by 0.42 s and the strike by 0.52 s.
    EXPECT_THAT(spring->transform()->position(), IsNear(0, 0, -25));
    EXPECT_EQ(At<Rigidbody>("Chain/Link")->drag, 0);
    RunSeconds(0.3f);
    EXPECT_THAT(spring->transform()->position(), IsNear(0, 0, 15));
    EXPECT_FALSE(crack->isPlaying());
    RunSeconds(0.12f);
    EXPECT_TRUE(crack->isPlaying());
    EXPECT_EQ(crate->velocity, Vector3::zero);
    RunSeconds(0.1f);
    EXPECT_THAT(crate->velocity, IsNear(0, 0, 1));
    EXPECT_FALSE(spring->activeSelf());
    EXPECT_THAT(struck, testing::ElementsAre(IsNear(0, 0, 5)));
    RunSeconds(0.1f);
    EXPECT_EQ(At<Rigidbody>("Chain/Link")->drag, 0.5f);
    EXPECT_TRUE(whip->Casting);

    // Position and rotation now come from different objects: the hand gives the place, and the
    // crate's yaw of 90 degrees turns forward from z to x.
    whip->RotateWith = At("Crate");
    At("Crate")->transform()->SetEulerAngles({0, 90, 0});
    At("Hand")->transform()->SetPosition({1, 2, 3});
    RunFrames();
    EXPECT_THAT(whip->transform()->position(), IsNear(1, 2, 3));
    EXPECT_THAT(whip->transform()->forward(), IsNear(1, 0, 0, 0.001f));
    whip->DeactivateSpell();
    EXPECT_FALSE(whip->WhipHandle->activeSelf());
}

}  // namespace
}  // namespace orvenfold
