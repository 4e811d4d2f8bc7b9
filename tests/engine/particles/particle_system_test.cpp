/*
 * Drives particle systems through simulated time and checks how many particles live, where they
 * are and what they report. MakeSystem lays a test's settings over a prefab without variation,
 * which makes counts and positions predictable. A test then plays or emits, advances the engine
 * and reads the particles back. ParticleHitLog receives the collision messages and can sit on the
 * emitting object as well as on the one that is hit.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/content.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace orvenfold {

class ParticleHitLog : public MonoBehaviour {
public:
    List<Ref<GameObject>> others;
    // The length of 4 limits what GetCollisionEvents can hand over, so six hits are counted as 4.
    List<ParticleCollisionEvent> events = List<ParticleCollisionEvent>(4);
    int eventCount = 0;

    void OnParticleCollision(const Ref<GameObject>& other) {
        others.Add(other);
        // Only the emitting object has a system to ask; on an object that was hit, events and
        // eventCount stay as they were.
        if (const auto system = GetComponent<ParticleSystem>()) eventCount = system->GetCollisionEvents(other, events);
    }

    REFLECT(ParticleHitLog, MonoBehaviour)
};

REGISTER(ParticleHitLog)

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class ParticleTest : public EngineTest {
protected:
    /// A system whose particles are all alike and leave one point along z, but for what `settings` says.
    Ref<ParticleSystem> MakeSystem(std::string_view settings) {
        WriteContent("prefabs/jet.yaml",
                     "components: [ParticleSystem: {shape: {angle: 0, radius: 0}, lifetimeVariation: 0, "
                     "speedVariation: 0, sizeVariation: 0}]");
        const std::string name = Format("Jet{}", ++jets_);
        AddObjects(Format("- {{name: {}, prefab: prefabs/jet, components: [ParticleSystem: {{{}}}]}}", name, settings));
        return At<ParticleSystem>(name);
    }

private:
    int jets_ = 0;
};

TEST_F(ParticleTest, EmitsWhatItsSettingsSayInTwoSeconds) {
    // Rates near 10 keep the expected total between whole numbers, such as 10.25 * 2 = 20.5, so
    // small timing errors can't tip the count. A duration shorter than a frame must lose nothing.
    // With duration 0.9, cycles begin at 0, 0.9 and 1.8: three bursts of 3 and, at 0.5 and 1.4,
    // two of 100 make 209.
    const std::pair<std::string_view, int> cases[] = {
        {"startLifetime: 9, emissionRate: 10.25", 20},
        {"startLifetime: 9, emissionRate: 10.25, duration: 0.013", 20},
        {"startLifetime: 9, emissionRate: 10.5, loop: false", 10},
        {"startLifetime: 9, emissionRate: 11, startDelay: 1.5", 5},
        {"startLifetime: 9, emissionRate: 10.1, playbackSpeed: 2", 40},
        {"startLifetime: 9, emissionRate: 1e30, maxParticles: 70", 70},
        {"startLifetime: 9, emissionRate: 0, duration: 0.9, bursts: [{count: 3}, {time: 0.5, count: 100}]", 209},
        {"startLifetime: 9, enableEmission: false, bursts: [{count: 3}]", 0},
        {"startLifetime: 9, playOnAwake: false", 0},
        {"startLifetime: 9, playbackSpeed: -1", 0},
        {"startLifetime: 1, emissionRate: 0, loop: false, bursts: [{count: 3}]", 0},
    };
    for (const auto& [settings, expected] : cases) {
        const Ref<ParticleSystem> system = MakeSystem(settings);
        RunSeconds(2);
        EXPECT_EQ(system->particleCount(), expected) << settings;
    }
}

TEST_F(ParticleTest, PrewarmingAndFastPlaybackReachTheSteadyCountInOneFrame) {
    for (const std::string_view how : {"prewarm: true", "playbackSpeed: 200"}) {
        const Ref<ParticleSystem> system = MakeSystem(Format("emissionRate: 100, startLifetime: 2, {}", how));
        RunFrames();
        // In the steady state births balance deaths: 100 a second, each living 2 seconds, make
        // 200. At 200 times the speed a single frame spans more than a whole lifetime.
        EXPECT_NEAR(system->particleCount(), 200, 8) << how;
    }
}

TEST_F(ParticleTest, StaysAliveUntilItsChildrenHaveStoppedAndTheirParticlesDied) {
    AddObjects(R"(
      - name: Parent
        components: [ParticleSystem: {loop: false, duration: 0.1, startLifetime: 0.1}]
        children: [{name: Child, components: [ParticleSystem: {emissionRate: 100, startLifetime: 1}]}])");
    const auto parent = At<ParticleSystem>("Parent"), child = At<ParticleSystem>("Parent/Child");
    RunSeconds(1);
    // With false the children are left out, so the ended parent counts as dead while its looping
    // child keeps the whole alive.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());

    parent->Stop();
    RunSeconds(0.5f);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(parent->IsAlive());
    RunSeconds(0.6f);
    EXPECT_FALSE(parent->IsAlive());

    parent->Play();
    RunSeconds(0.5f);
    child->loop = false;
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->isPlaying());
    // Clear removes particles but doesn't stop the child, which still finishes its cycle and then
    // needs a second for its last particles to die.
    EXPECT_TRUE(RunUntil([&] { return !parent->IsAlive(); }, 1.6f));
}

TEST_F(ParticleTest, PlayDoesNotRestartARunningCycleButEachActivationDoes) {
    const auto system =
        MakeSystem("loop: false, duration: 0.5, startLifetime: 9, emissionRate: 0, bursts: [{count: 5}]");
    for (int frame = 0; frame < 20; ++frame) {
        // The burst sits at the start of a cycle, so a Play that restarted it would add 5
        // particles each frame.
        system->Play();
        RunFrames();
    }
    EXPECT_EQ(system->particleCount(), 5);

    RunSeconds(0.5f);
    system->Play();
    RunFrames();
    EXPECT_EQ(system->particleCount(), 10);

    system->gameObject()->SetActive(false);
    // Play and Emit do nothing on an inactive object, and coming back starts afresh, so neither
    // the old 10 particles nor this one is left.
    system->Play();
    system->Emit(1);
    EXPECT_FALSE(system->IsAlive(false));
    system->gameObject()->SetActive(true);
    RunFrames();
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleTest, EmitWorksWhileStoppedFromWhereTheObjectIsNow) {
    const auto system = MakeSystem("playOnAwake: false, enableEmission: false, startSpeed: 4, gravityModifier: 1");
    system->transform()->SetPosition({0, 10, 0});
    system->transform()->SetForward(Vector3::right);
    system->Emit(2);
    system->transform()->SetPosition({50, 50, 50});
    RunSeconds(1);

    List<Particle> buffer(8);
    ASSERT_EQ(system->GetParticles(buffer), 2);
    EXPECT_THAT(buffer[0].position, IsNear(4, 10 - 9.81f / 2, 0, 0.01f));
    EXPECT_NEAR(buffer[0].lifetime, 1, 1e-3f);

    buffer[0].velocity = buffer[0].position = Vector3::zero;
    buffer[1].position.x = std::nanf("");
    // The count of 100 exceeds the buffer's 8 entries and must be held to its length. The particle
    // at NaN and the six entries that were not filled are gone afterwards, which leaves one.
    system->SetParticles(buffer, 100);
    RunSeconds(0.5f);
    List<Particle> small(1);
    EXPECT_EQ(system->particleCount(), 1);
    ASSERT_EQ(system->GetParticles(small), 1);
    EXPECT_THAT(small[0].position, IsNear(0, -9.81f / 8, 0, 0.01f));
}

TEST_F(ParticleTest, LocalParticlesMoveAndTurnWithTheirObject) {
    const auto system = MakeSystem("playOnAwake: false, simulationSpace: Local, startSpeed: 2");
    system->Emit(1);
    RunSeconds(0.5f);
    system->transform()->SetPosition({0, 5, 0});
    system->transform()->SetForward(Vector3::right);
    RunSeconds(0.5f);
    // The full path of 2 follows the new forward axis; in world space the first half would have
    // stayed along z.
    EXPECT_THAT(system->particles()[0].position, IsNear(2, 5, 0, 0.01f));
}

TEST_F(ParticleTest, ShapesPlaceAndAimParticles) {
    const auto expectAll = [&](std::string_view shape, auto holds) {
        const auto system = MakeSystem(Format("startSpeed: 1, shape: {{{}}}", shape));
        system->transform()->SetLocalScale({2, 2, 2});
        system->Emit(200);
        const auto fits = [&](const Particle& particle) { return holds(particle.position, particle.velocity); };
        EXPECT_EQ(std::ranges::count_if(system->particles(), fits), 200) << shape;
    };
    expectAll("kind: Cone, direction: [0, 1, 0], angle: 30, radius: 1", [](Vector3 at, Vector3 velocity) {
        // The scale of 2 puts the cone's rim at 2, where the tilt is 30 degrees; it grows evenly
        // from the centre, 15 degrees per unit.
        return Mathf::Abs(at.y) < 1e-3f &&
               Mathf::Abs(Vector3::Angle(velocity, Vector3::up) - 15 * at.magnitude()) < 0.1f;
    });
    expectAll("kind: Ring, angle: 90, radius: 1", [](Vector3 at, Vector3 velocity) { return at == velocity * 2; });
    expectAll("kind: Sphere, radius: 1",
              [](Vector3 at, Vector3 velocity) { return at.magnitude() <= 2 && Vector3::Angle(at, velocity) < 0.1f; });
    expectAll("kind: Box, center: [5, 0, 0], size: [1, 2, 3]", [](Vector3 at, Vector3 velocity) {
        return Bounds({10, 0, 0}, {2, 4, 6}).Contains(at) && velocity == Vector3::forward;
    });
}

TEST_F(ParticleTest, TheOlderEmitterAddsUpItsVelocitiesAndObeysItsSwitch) {
    AddObjects(R"(
      - name: Wind
        rotation: [0, 90, 0]
        components:
          - ParticleEmitter: {minEmission: 80, maxEmission: 120, minSize: 1, maxSize: 2,
                              worldVelocity: [0, 3, 0], localVelocity: [0, 0, 5], rndVelocity: [0.5, 0, 0]})");
    const auto wind = At<ParticleEmitter>("Wind");
    RunSeconds(1);
    wind->emit = false;
    RunSeconds(1);
    EXPECT_NEAR(wind->particleCount(), 100, 8);
    for (const Particle& particle : wind->particles()) {
        // Turned 90 degrees about y, the local 5 along z points along world x and the random part
        // along world z, which is why z is checked apart.
        EXPECT_THAT(particle.velocity.WithZ(0), IsNear(5, 3, 0));
        EXPECT_LE(Mathf::Abs(particle.velocity.z), 0.501f);
        EXPECT_THAT(particle.size, AllOf(Ge(1), Le(2)));
    }
    RunSeconds(2.1f);
    EXPECT_EQ(wind->particleCount(), 0);
}

TEST_F(ParticleTest, ParticlesPassTriggersBounceOffSolidsAndTellBothObjects) {
    AddObjects(R"(
      - {name: Zone, position: [0, 0, 2], components: [BoxCollider: {isTrigger: true}]}
      - {name: Wall, position: [0, 0, 5.5], components: [BoxCollider, ParticleHitLog]})");
    const auto system =
        MakeSystem("playOnAwake: false, startSpeed: 40, collision: {enabled: true, bounce: 0.5, dampen: 0}");
    const auto log = system->gameObject()->AddComponent<ParticleHitLog>();
    system->Emit(6);
    RunSeconds(0.5f);

    // Six particles hit the wall, but both objects are told just once, and the trigger in front of
    // it does not count as a hit.
    EXPECT_THAT(log->others, ElementsAre(At("Wall")));
    EXPECT_THAT(At<ParticleHitLog>("Wall")->others, ElementsAre(system->gameObject()));
    EXPECT_EQ(log->eventCount, 4);
    EXPECT_THAT(log->events[0].intersection, IsNear(0, 0, 5, 0.02f));
    EXPECT_THAT(system->particles()[0].velocity, IsNear(0, 0, -20, 0.1f));
    // The hits came after about 5 / 40 = 0.125 seconds, and their events are no longer held by
    // now.
    EXPECT_EQ(system->GetCollisionEvents(At("Wall"), log->events), 0);
}

TEST_F(ParticleTest, EveryEffectPrefabEmitsWithoutTouchingTheGamesRandomNumbers) {
    Random::SetSeed(5);
    const std::vector<std::string> effects = Global<Content>().ListFiles("prefabs/effects", ".yaml");
    ASSERT_FALSE(effects.empty());
    for (const std::string& name : effects) {
        const Ref<GameObject> effect = Instantiate(Resources::Load<GameObject>("prefabs/effects/" + name));
        RunFrames(10);
        EXPECT_GT(effect->GetComponentInChildren<ParticleSource>()->particleCount(), 0) << name;
        Destroy(effect);
    }
    // The game's generator must still give its first value after seed 5, which shows that the
    // effects took no draws from it.
    EXPECT_EQ(Random::value(), RandomGenerator(5).value());
}

}  // namespace
}  // namespace orvenfold
