/*
 * Runs the toolkit's attacks and projectiles in small scenes and checks their reach, timing,
 * damage and copies. The fixture writes three prefabs that the scenes name by path. An attack test
 * adds its objects, runs a frame so that they start, and then calls the attack and steps time
 * between checks. Pooled copies gather under one root object, where the fixture counts those in
 * use. The projectile fixture builds on the same helpers and adds a shot that flies by itself as
 * soon as frames run.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/renderer.h"
#include "game/creatures/toolkit/attacks.h"
#include "game/creatures/toolkit/damageable.h"
#include "game/creatures/toolkit/prefab_pool.h"
#include "game/creatures/toolkit/projectiles.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class ToolkitAttackTest : public EngineTest {
protected:
    // Written in the constructor, so that the content is there before a test body adds a scene
    // that names it.
    ToolkitAttackTest() {
        // Plays for 0.2 s after each activation, and then frees itself.
        WriteContent("prefabs/spark.yaml", R"(
          name: Spark
          components:
            - ParticleSystem: {loop: false, duration: 0.1, emissionRate: 0, bursts: [{count: 5}], startLifetime: 0.2}
            - ParticleAutoDestroy: {onlyDeactivate: true}
        )");
        // Without onlyDeactivate the puff is gone for good once it has played out, where the spark
        // is kept for its next use. The tag is how the projectile tests find it.
        WriteContent("prefabs/puff.yaml", R"(
          {name: Puff, tag: Impact, components: [ParticleSystem: {loop: false, duration: 0.1, startLifetime: 0.2},
                                                 ParticleAutoDestroy]}
        )");
        // An empty object is enough to show where and when a copy appears. Nothing switches a bolt
        // off, so released bolts stay active and can be counted.
        WriteContent("prefabs/bolt.yaml", "{name: Bolt}");
    }

    float HealthOf(std::string_view path) { return At<Damageable>(path)->health; }
    Vector3 PositionOf(std::string_view path) { return At(path)->transform()->position(); }
    void Put(std::string_view path, Vector3 position) { At(path)->transform()->SetPosition(position); }
    /// The copies of that pool that are in use.
    std::vector<std::string> ActiveCopies(std::string_view prefab) {
        // Copies are named after their prefab with a number, as in Spark0 and Spark1, so a prefix
        // picks out one pool under the shared root. The names come in child order, which callers
        // may compare. The root has to exist, so call this only once a pool has been set up.
        std::vector<std::string> names;
        const Ref<Transform> root = At(prefabPoolRootName)->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            const Ref<GameObject> copy = root->GetChild(i)->gameObject();
            if (copy->activeSelf() && copy->name().starts_with(prefab)) names.push_back(copy->name());
        }
        return names;
    }
};

// "Any" has default settings and accepts targets all round, even behind or straight above. Its
// limits show in pairs of cases: 0.5 is too near and 5 is not, 179 is reached and 181 is not.
TEST_F(ToolkitAttackTest, ReachesTargetsWithinItsDistancesAndCone) {
    AddObjects(R"(
      - {name: Any, components: [AttackBase]}
      - name: Rearward
        components: [AttackBase: {origin: ./Eye, coneAngle: 90, minDistance: 2, maxDistance: 20}]
        children: [{name: Eye, rotation: [0, 180, 0]}]
      - {name: Target, components: [BoxCollider]}
    )");
    RunFrames();
    // "Rearward" measures from its Eye, which is turned to look along -z. A cone of 90 degrees
    // allows 45 to each side: (6, 0, -10) lies about 31 degrees off and is reached, while (12, 0,
    // -10) lies about 50 degrees off and is refused, although its distance of 15.6 is within 20.
    // The last two cases fail on distance alone, 1.5 being under 2 and 21 over 20.
    const struct {
        const char* attack;
        Vector3 target;
        bool reached;
    } cases[] = {
        {"Any", {0, 0, 5}, true},          {"Any", {0, 0, -5}, true},          {"Any", {0, 60, 0}, true},
        {"Any", {0, 0, -179}, true},       {"Any", {0, 0, 0.5f}, false},       {"Any", {0, 0, 181}, false},
        {"Rearward", {0, 0, -10}, true},   {"Rearward", {6, 0, -10}, true},    {"Rearward", {0, 0, 10}, false},
        {"Rearward", {12, 0, -10}, false}, {"Rearward", {0, 0, -1.5f}, false}, {"Rearward", {0, 0, -21}, false},
    };
    for (const auto& [attack, target, reached] : cases) {
        Put("Target", target);
        EXPECT_EQ(At<AttackBase>(attack)->canAttack(At("Target")->transform()), reached)
            << attack << " " << testing::PrintToString(target);
    }

    // A target has to carry a collider: without one the query throws instead of answering false.
    // DestroyImmediate removes it at once, so no frame is needed before asking again.
    DestroyImmediate(At<BoxCollider>("Target"));
    EXPECT_THROW(At<AttackBase>("Any")->canAttack(At("Target")->transform()), NullReferenceError);
}

TEST_F(ToolkitAttackTest, AttacksAtOnceAndThenOnlyAfterItsCooldown) {
    AddObjects(R"(
      - name: Wolf
        components: [AttackBase: {animator: ./Body}]
        children: [{name: Body, components: [Animator]}]
    )");
    const auto wolf = At<AttackBase>("Wolf");
    const auto body = At<Animator>("Wolf/Body");
    RunFrames();

    // No frame runs before these checks, so the flag, the time and the animator's parameter must
    // all be set within the call itself.
    wolf->attack();
    EXPECT_TRUE(wolf->attacking());
    EXPECT_EQ(wolf->lastAttackTime, Time::time());
    EXPECT_TRUE(body->GetBool(attackTrigger));
    RunFrames(2);
    EXPECT_FALSE(wolf->attacking()) << "the plain routine takes a frame";

    const float first = wolf->lastAttackTime;
    // Cleared by hand, so that a refused attack would show if it set the parameter again.
    body->SetBool(attackTrigger, false);
    // The wolf keeps the default cooldown of 2 s. Two frames and 1.9 s make about 1.93 s, which is
    // too early; the further 0.2 s below brings it to about 2.13 s, and the attack goes through.
    RunSeconds(1.9f);
    wolf->attack();
    EXPECT_EQ(wolf->lastAttackTime, first);
    EXPECT_FALSE(wolf->attacking());
    EXPECT_FALSE(body->GetBool(attackTrigger));
    RunSeconds(0.2f);
    wolf->attack();
    EXPECT_GT(wolf->lastAttackTime, first + 2);
    EXPECT_TRUE(body->GetBool(attackTrigger));
}

TEST_F(ToolkitAttackTest, EmittersDamageWhatTheirRaysMeetAndMarkItWithPooledSparks) {
    // Left and Right look at the wall, and Away looks the other way, so two of three rays hit. All
    // three share Glow, while Left and Right each have a flash of their own. With no spread the
    // hit points are exact.
    AddObjects(R"(
      - name: Gun
        components:
          - EmitterAttack:
              damage: 4
              spread: 0
              impactPrefab: prefabs/spark
              emitters:
                - {muzzle: ./Left, flashA: ./Left/Flash, flashB: ./Glow}
                - {muzzle: ./Right, flashA: ./Right/Flash, flashB: ./Glow}
                - {muzzle: ./Away, flashA: ./Glow, flashB: ./Glow}
        children:
          - {name: Left, position: [-1, 0, 0], children: [{name: Flash, active: false}]}
          - {name: Right, position: [1, 0, 0], children: [{name: Flash, active: false}]}
          - {name: Away, rotation: [0, 180, 0]}
          - {name: Glow, active: false}
      - {name: Wall, position: [0, 0, 10], components: [BoxCollider: {size: [10, 10, 1]}, Damageable]}
    )");
    RunFrames();
    // The pool is filled before the first attack, with all its copies switched off.
    EXPECT_EQ(At(prefabPoolRootName)->transform()->childCount(), 20);
    EXPECT_TRUE(ActiveCopies("Spark").empty());

    // A frame lasts 1/60 s, about 0.017 s, so the delay of 0.02 s is still running after one frame
    // and over after two. Two hits of 4 then take the wall from 100 to 92.
    At<EmitterAttack>("Gun")->attack();
    RunFrames();
    EXPECT_EQ(HealthOf("Wall"), 100) << "the rays leave 0.02 s after the trigger";
    RunFrames();
    EXPECT_EQ(HealthOf("Wall"), 92);
    EXPECT_FALSE(At<EmitterAttack>("Gun")->attacking());
    for (const char* flash : {"Gun/Left/Flash", "Gun/Right/Flash", "Gun/Glow"}) EXPECT_TRUE(At(flash)->activeSelf());
    EXPECT_THAT(ActiveCopies("Spark"), testing::ElementsAre("Spark0", "Spark1")) << "the ray that meets nothing";
    // Spark0 marks the hit of the first emitter in the list, Left at x = -1. The wall is 1 thick
    // and centred at z = 10, so its near face, and the spark, lie at 9.5.
    const Ref<Transform> spark = At("Pooled Copies/Spark0")->transform();
    EXPECT_THAT(spark->position(), IsNear(-1, 0, 9.5f));
    EXPECT_THAT(spark->forward(), IsNear(0, 0, -1)) << "it faces along the wall's normal";

    RunSeconds(1);
    EXPECT_TRUE(ActiveCopies("Spark").empty()) << "spent sparks switch themselves off";
}

TEST_F(ToolkitAttackTest, AnEmitterWithoutItsFlashesOrABeamWithoutItsEndMarkerFails) {
    // The gun's emitter has no flashB and the turret's beam no endMarker; everything else they
    // need is there. The errors and the health that remains show how far each attack gets before
    // the missing reference stops it.
    AddObjects(R"(
      - name: Gun
        components: [EmitterAttack: {spread: 0, impactPrefab: prefabs/spark, emitters: [{muzzle: ., flashA: ./Flash}]}]
        children: [{name: Flash, active: false}]
      - name: Turret
        components: [BeamAttack: {beams: [{line: ./Beam, damage: 5}]}]
        children: [{name: Beam, active: false, components: [LineRenderer: {useWorldSpace: false}]}]
      - {name: Wall, position: [0, 0, 10], components: [BoxCollider: {size: [10, 10, 1]}, Rigidbody: {isKinematic: true}, Damageable]}
    )");
    RunFrames();
    At<EmitterAttack>("Gun")->attack();
    RunFrames(2);
    ExpectError("/Gun [EmitterAttack]: null reference: the GameObject is not set");
    EXPECT_EQ(HealthOf("Wall"), 100) << "the burst ends at the missing flash";
    // The routine stopped at the error, before it came to the end of the attack, so the flag is
    // still set.
    EXPECT_TRUE(At<EmitterAttack>("Gun")->attacking());

    // A beam casts and draws within the call to attack(), so the error is there without running a
    // frame. One tick of 5 has landed too, which leaves 95.
    At<BeamAttack>("Turret")->attack();
    ExpectError("/Turret [BeamAttack]: null reference: the Transform is not set");
    EXPECT_EQ(At<LineRenderer>("Turret/Beam")->positions[1], Vector3(0, 0, 9.5f)) << "drawn before the marker";
    EXPECT_EQ(HealthOf("Wall"), 95);
}

TEST_F(ToolkitAttackTest, BeamsShineForTheirDurationAndTheAttackEndsWithTheCooldown) {
    AddObjects(R"(
      - name: Turret
        components: [BeamAttack: {beams: [{line: ./Beam, endMarker: ./Beam/End, damage: 5, damageInterval: 0.41}]}]
        children:
          - {name: Beam, active: false, components: [LineRenderer: {useWorldSpace: false}], children: [{name: End}]}
      - name: Target
        position: [0, 0, 8]
        components: [BoxCollider: {size: [2, 2, 2]}, Rigidbody: {isKinematic: true}, Damageable]
    )");
    // The turret keeps its default times: the beam lasts 1 s and the attack ends after 2 s. The
    // steps below stop just before and just after each of these.
    const auto turret = At<BeamAttack>("Turret");
    RunFrames();

    turret->attack();
    EXPECT_TRUE(At("Turret/Beam")->activeSelf());
    // The target's near face is at 8 - 1 = 7. The line works in local space, so its end point and
    // the marker's local position are the same numbers.
    EXPECT_EQ(At<LineRenderer>("Turret/Beam")->positions[1], Vector3(0, 0, 7));
    EXPECT_EQ(At("Turret/Beam/End")->transform()->localPosition(), Vector3(0, 0, 7));
    // Four ticks fall in this time, at about 0, 0.02, 0.43 and 0.85 s, and 4 × 5 takes the target
    // from 100 to 80.
    RunSeconds(0.95f);
    EXPECT_TRUE(At("Turret/Beam")->activeSelf());
    // A tick as it comes on, one on its first frame, and then one every 0.41 s.
    EXPECT_EQ(HealthOf("Target"), 80);

    // Moved out of the beam's way while it still shines, so the next frame has to draw the line at
    // its full length of 100.
    Put("Target", {50, 0, 8});
    RunFrames();
    EXPECT_EQ(At<LineRenderer>("Turret/Beam")->positions[1], Vector3(0, 0, 100)) << "a beam that meets nothing";
    // With the frame above this comes to about 1.07 s, past the beam's duration. The component
    // then switches itself off, but the attack still counts as running.
    RunSeconds(0.1f);
    EXPECT_FALSE(At("Turret/Beam")->activeSelf());
    EXPECT_FALSE(turret->enabled());
    EXPECT_TRUE(turret->attacking());
    // At about 1.92 s the attack is still on, and 0.1 s later, past 2 s, it is over. The flag is
    // cleared even though the component is disabled by then.
    RunSeconds(0.85f);
    EXPECT_TRUE(turret->attacking());
    RunSeconds(0.1f);
    EXPECT_FALSE(turret->attacking());
    EXPECT_EQ(HealthOf("Target"), 80);
}

TEST_F(ToolkitAttackTest, SpawnsAtItsPointsInTurnAfterShowingTheEffect) {
    // The points are not turned but Aim is, by 90 degrees to face along x. A bolt facing along x
    // therefore has its position from a point and its rotation from the origin.
    AddObjects(R"(
      - name: Caster
        components:
          - SpawnAttack: {cooldown: 0.5, origin: ./Aim, prefab: prefabs/bolt, spawnEffect: ./Glow,
                          spawnPoints: [./P0, ./P1, ./P2]}
        children:
          - {name: P0, position: [1, 0, 0]}
          - {name: P1, position: [2, 0, 0]}
          - {name: P2, position: [3, 0, 0]}
          - {name: Glow, active: false}
          - {name: Aim, rotation: [0, 90, 0]}
    )");
    const auto caster = At<SpawnAttack>("Caster");
    RunFrames();
    const char* const bolts[] = {"Bolt0", "Bolt1", "Bolt2", "Bolt3"};
    // Three points serve four shots, so the fourth starts again at the first point.
    const float xs[] = {1, 2, 3, 1};
    for (int shot = 0; shot < 4; ++shot) {
        caster->attack();
        EXPECT_TRUE(At("Caster/Glow")->activeSelf());
        EXPECT_EQ(PositionOf("Caster/Glow").x, xs[shot]);
        // Each round waits 0.25 s, which is before the release at 0.3 s, then 0.1 s to pass it,
        // and then 0.2 s. The total of 0.55 s exceeds the cooldown of 0.5 s, so the next round's
        // attack is accepted.
        RunSeconds(0.25f);
        caster->attack();
        EXPECT_EQ(ActiveCopies("Bolt").size(), static_cast<size_t>(shot))
            << "released after 0.3 s, and no second attack meanwhile";
        RunSeconds(0.1f);
        ASSERT_EQ(ActiveCopies("Bolt").size(), static_cast<size_t>(shot + 1));
        // Earlier bolts are still in use, so each shot takes the next number and not a used copy.
        const Ref<Transform> bolt = At(Format("Pooled Copies/{}", bolts[shot]))->transform();
        EXPECT_THAT(bolt->position(), IsNear(xs[shot], 0, 0));
        EXPECT_THAT(bolt->forward(), IsNear(1, 0, 0)) << "it takes the origin's rotation";
        EXPECT_FALSE(caster->attacking());
        RunSeconds(0.2f);
    }
}

TEST_F(ToolkitAttackTest, ASpawnAttackWithoutPointsFailsInItsRoutine) {
    AddObjects("[{name: Caster, components: [SpawnAttack: {prefab: prefabs/bolt}]}]");
    RunFrames();
    // The call itself succeeds and the point is looked up only after the delay of 0.3 s: there is
    // no error at 0.2 s, and an index error by 0.4 s. The index has not moved on.
    At<SpawnAttack>("Caster")->attack();
    RunSeconds(0.2f);
    EXPECT_TRUE(TakeErrors().empty());
    RunSeconds(0.2f);
    ExpectError("index");
    EXPECT_EQ(At<SpawnAttack>("Caster")->spawnIndex, 0);
}

TEST_F(ToolkitAttackTest, ATriggerZoneWearsDownWhoeverStandsWithinItsRadiusAtAnyHeight) {
    // The intruder is 30 above the nest throughout the first part, so only a distance measured
    // across the ground can bring it within 5. Stone stands 1 away but has no Damageable.
    AddObjects(R"(
      - {name: Nest, position: [4, 0, 0], components: [AttackTriggerZone: {maxDistance: 5, damage: 10, damageInterval: 1}]}
      - {name: Intruder, position: [4, 30, 8], components: [Damageable, Animator]}
      - {name: Stone, position: [4, 0, 1]}
    )");
    const auto nest = At<AttackTriggerZone>("Nest");
    const Ref<Transform> intruder = At("Intruder")->transform();
    RunFrames();
    EXPECT_FALSE(nest->canAttack(intruder)) << "8 m away across";
    // A value of -1 means that no damage has been dealt yet.
    EXPECT_EQ(nest->lastDamageTime, -1);
    EXPECT_FALSE(nest->canAttack(At("Stone")->transform())) << "near, but nothing to damage";

    // Now 3 away across the ground, with the height unchanged.
    Put("Intruder", {4, 30, 3});
    EXPECT_TRUE(nest->canAttack(intruder));
    RunFrames();
    EXPECT_EQ(HealthOf("Intruder"), 90);
    EXPECT_EQ(nest->lastAttackTime, Time::time()) << "it attacks, as its cooldown allows";
    // The zone's position arrives as the hit's direction.
    EXPECT_EQ(At<Animator>("Intruder")->GetFloat(hitXParameter), 4);
    EXPECT_EQ(At<Animator>("Intruder")->GetFloat(hitZParameter), 0);
    // No further call to canAttack is made here: the second tick comes from the zone's own
    // updates. After 0.9 s the interval of 1 s is not over, and after 1.1 s it is.
    RunSeconds(0.9f);
    EXPECT_EQ(HealthOf("Intruder"), 90);
    RunSeconds(0.2f);
    EXPECT_EQ(HealthOf("Intruder"), 80);

    // At 6 across it is outside the radius of 5. Two seconds would be time for two more ticks, so
    // a health still at 80 shows that they have stopped.
    Put("Intruder", {4, 0, 6});
    EXPECT_FALSE(nest->canAttack(intruder));
    RunSeconds(2);
    EXPECT_EQ(HealthOf("Intruder"), 80);
}

class ToolkitProjectileTest : public ToolkitAttackTest {
protected:
    /// At the origin, flying along z, with a trail that frees it once it has played out.
    void AddShot(std::string_view kind, std::string_view settings) {
        // Doubled braces come out of Format as single ones, while {0} and {1} take the kind and
        // the settings. Empty settings leave a trailing comma, which YAML accepts in a flow
        // mapping.
        AddObjects(Format(R"(
          - name: Shot
            components: [MeshRenderer, {0}: {{impactPrefab: prefabs/puff, effectRoot: ./Trail, {1}}}]
            children:
              - name: Trail
                components: [ParticleSystem: {{startLifetime: 0.3}}, ParticleAutoDestroy: {{onlyDeactivate: true}}]
        )",
                          kind, settings));
        // Fetched as the shared type, so that the same member can hold a homing shot.
        shot = At<GuidedProjectile>("Shot");
    }

    Ref<GuidedProjectile> shot;
};

TEST_F(ToolkitProjectileTest, EndsItsFlightAtSomethingSolidOrAtTheEndOfItsTimeOrWay) {
    // An expected way of 0 means that the shot must still be flying: Mist is a trigger and Pond is
    // on an ignored layer. Rock's near face is at 5.5 and the flight ends 1 short of it, at 4.5.
    // Pebble is nearer than 1 from the start, and there the flight ends at 1. With no settings the
    // shot covers 5, which is 0.5 s at a speed of 10.
    const struct {
        const char* settings;
        const char* obstacle;
        float travelled;  // where it stops, to within a frame's flight
    } cases[] = {
        {"lifeTime: 5", "[{name: Mist, position: [0, 0, 3], components: [BoxCollider: {isTrigger: true}]}]", 0},
        {"lifeTime: 5", "[{name: Rock, position: [0, 0, 6], components: [BoxCollider: {size: [4, 4, 1]}]}]", 4.5f},
        {"lifeTime: 5", "[{name: Pebble, position: [0, 0, 0.5], components: [BoxCollider: {size: [4, 4, 0.2]}]}]", 1},
        {"lifeTime: 5, hitRadius: 0.2, ignoreLayers: [4]",
         "[{name: Pond, layer: 4, position: [0, 0, 3], components: [BoxCollider]}]", 0},
        {"", "[]", 5},
        {"lifeTime: 5, maxTravel: 2", "[]", 2},
    };
    for (const auto& [settings, obstacle, travelled] : cases) {
        SCOPED_TRACE(settings);
        AddShot("GuidedProjectile", settings);
        AddObjects(obstacle);
        // RunUntil tells whether the shot stopped within the limit, and the outcome must agree
        // with the case. In 0.8 s a shot flies about 8, well past Mist and Pond at 3; the longest
        // flight that should end takes about 0.5 s of the 1 s allowed.
        ASSERT_TRUE(RunUntil([&] { return shot->stopped; }, travelled > 0 ? 1 : 0.8f) == (travelled > 0));
        if (travelled > 0) {
            EXPECT_GT(shot->travelled, travelled - 1e-3f);
            // A frame's flight is 10 / 60, about 0.17, so two frames come to about 0.33.
            EXPECT_LT(shot->travelled, travelled + 0.34f) << "within two frames";
            EXPECT_THAT(PositionOf("Shot"), IsNear(0, 0, shot->travelled));
        }
        // Removes whatever this case added, so that no obstacle or second Shot is left for the
        // next one. Names that the case did not use are simply not found.
        for (const char* object : {"Shot", "Mist", "Rock", "Pebble", "Pond"}) {
            if (const Ref<GameObject> found = GameObject::Find(object)) DestroyImmediate(found);
        }
        RunFrames();
    }
}

TEST_F(ToolkitProjectileTest, LeavesAnImpactLetsItsTrailPlayOutAndStartsAfreshWhenEnabled) {
    AddShot("GuidedProjectile", "lifeTime: 0.2");
    const auto trail = At<ParticleSystem>("Shot/Trail");
    // Past the lifetime of 0.2 s, so the shot has stopped. Its renderer goes off at once, but the
    // trail only stops looping, and its last particles can fade while the object waits.
    RunSeconds(0.25f);
    ASSERT_TRUE(shot->stopped);
    EXPECT_FALSE(At<Renderer>("Shot")->enabled());
    EXPECT_FALSE(trail->loop);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Impact").size(), 1);
    const Vector3 end = PositionOf("Shot");
    RunSeconds(0.2f);
    EXPECT_EQ(PositionOf("Shot"), end);

    ASSERT_TRUE(RunUntil([&] { return !At("Shot")->activeSelf(); }, 3));
    EXPECT_FALSE(At("Shot/Trail")->activeSelf()) << "the trail went first";
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Impact").empty()) << "the impact has played out and gone";

    // Put back at the start by hand, so that the distance flown below can be read straight from
    // the position.
    At("Shot")->transform()->SetPosition({0, 0, 0});
    // Enabling resets the flight within this call, before a frame runs: the way flown, the launch
    // time, the renderer and the trail, which had switched itself off and stopped looping.
    At("Shot")->SetActive(true);
    EXPECT_FALSE(shot->stopped);
    EXPECT_EQ(shot->travelled, 0);
    EXPECT_EQ(shot->launchTime, Time::time());
    EXPECT_TRUE(At<Renderer>("Shot")->enabled());
    EXPECT_TRUE(At("Shot/Trail")->activeSelf());
    EXPECT_TRUE(trail->loop);
    // At a speed of 10 this is a way of 1; the tolerance of 0.2 leaves room for one frame more or
    // less.
    RunSeconds(0.1f);
    EXPECT_THAT(PositionOf("Shot"), IsNear(0, 0, 1, 0.2f));
}

TEST_F(ToolkitProjectileTest, AHomingOneTurnsAtHalfRateWhileThePlayerIsBehindIt) {
    AddObjects("[{name: Player, tag: Player, components: [SphereCollider]}]");
    const float frame = 1.0f / 60;
    // The first player is 135 degrees off the heading, thus behind, and is turned to at rate 1:
    // 135 × 1 / 60 × 1.3 = 2.925 degrees. The others are 45 degrees off and are turned to at rate
    // 2, which gives 1.95 degrees. The last two mirror each other, to check both directions of
    // turn.
    const struct {
        Vector3 player;
        float turned;  // degrees in its first frame
    } cases[] = {
        {{20, 0, -20}, 135 * 1 * frame * 1.3f},
        {{20, 0, 20}, 45 * 2 * frame * 1.3f},
        {{-20, 0, 20}, 45 * 2 * frame * 1.3f},
    };
    for (const auto& [player, turned] : cases) {
        // The player is in place before the shot is added, so the first frame already steers by
        // this position.
        Put("Player", player);
        AddShot("HomingProjectile", "lifeTime: 5");
        const auto homing = At<HomingProjectile>("Shot");
        RunFrames();
        EXPECT_NEAR(Vector3::Angle(Vector3::forward, homing->heading), turned, 1e-3f) << testing::PrintToString(player);
        // The product is positive only if heading and player lie on the same side.
        EXPECT_GT(homing->heading.x * player.x, 0) << "it turns toward the player";
        EXPECT_NEAR(homing->currentSpeed, 10 * frame, 1e-5f) << "it speeds up from rest";
        // The speed rises before the move: the first frame already flies at 10 / 60, which over
        // 1/60 s gives about 0.0028.
        EXPECT_NEAR(homing->travelled, 10 * frame * frame, 1e-6f);
        DestroyImmediate(At("Shot"));
    }
}

}  // namespace
}  // namespace orvenfold
