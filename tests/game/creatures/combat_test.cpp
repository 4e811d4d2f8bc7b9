/*
 * Plays short scenes, built from YAML text, in which creatures meet a player, a weapon or a
 * trigger. A test adds its objects, places the player by distance, reports a contact through
 * Enter, runs frames and then reads speeds, clips, positions or the arc of the health ring. Enter
 * hands the contact straight to the object, so such a test depends on the visitor's tag and not on
 * where the visitor stands. Flags on the shared player, such as strikeInProgress, slowed and
 * defeated, are the other input, and they must be set before the contact or frame that reads them.
 */
#include <set>

#include "creature_test.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/creatures/combat/hit_zones.h"
#include "game/creatures/combat/weapons.h"
#include "game/creatures/creature_attack.h"
#include "game/creatures/creature_brain.h"
#include "game/creatures/greeting_zone.h"
#include "game/creatures/ground_placers.h"
#include "game/creatures/health_ring.h"
#include "game/creatures/nav_creature.h"

namespace orvenfold {
namespace {

class CreatureBrainTest : public CreatureTest {
protected:
    /// At the origin, with the class's own distances and speeds, and a route that leads far along x.
    Ref<CreatureBrain> Add(std::string_view name, std::string_view settings = "") {
        // The text goes through Format, so the braces that belong to the YAML are doubled, while
        // {0} takes the name and {1} the extra settings. All four waypoints are the same Goal, 190
        // m along x, so a walking creature does not run out of route during a test. The creature
        // stands at height 6, one metre above the ground.
        AddObjects(Format(R"(
          - {{name: {0} Goal, position: [190, 5, 0]}}
          - name: {0}
            position: [0, 6, 0]
            components:
              - CharacterController
              - Animation:
                  clips: [&idle {{name: idle, wrapMode: Loop}}, &walk {{name: walk, wrapMode: Loop}}, &hit {{name: hit}},
                          &run {{name: run, wrapMode: Loop}}, &threat {{name: threat, wrapMode: Loop}}, &one {{name: one}},
                          &two {{name: two}}, &three {{name: three}}, &death {{name: death}}]
              - CreatureBrain: {{playerController: /Player, playerObject: /Player, faceTarget: /Player,
                  waypoints: [&w /{0} Goal, *w, *w, *w], hitEffect: prefabs/effects/hit, destroyOnDeath: [./Tusk],
                  idleClip: *idle, walkClip: *walk, runClip: *run, threatClip: *threat, attackClip1: *one,
                  attackClip2: *two, attackClip3: *three, hitClip: *hit, deathClip: *death, {1}}}
            children:
              - {{name: Ring, prefab: prefabs/creatures/ring}}
              - {{name: Tusk}}
              - {{name: Flank, components: [AttackHit: {{creature: .., ringObject: ../Ring, player: /Player}}]}}
        )",
                          name, settings));
        return At<CreatureBrain>(name);
    }
};

// The order is that of text with case ignored: W1, w10, W2, because the character 1 sorts before
// 2. Numeric order would put w10 last. The creature starts at W1, and after W2 the round goes on
// with w10, so the first waypoint is passed over on later rounds too.
TEST_F(CreatureBrainTest, WalksTaggedWaypointsInOrderOfTheirNamesAndSkipsTheFirst) {
    AddObjects(R"(
      - {name: W2, tag: Waypoint, position: [20, 5, 20]}
      - {name: w10, tag: Waypoint, position: [20, 5, 0]}
      - {name: W1, tag: Waypoint, position: [-7, 5, 3]}
      - {name: Twin, tag: Pair}
      - {name: Twin, tag: Pair}
    )");
    // Two objects that share both tag and name give four entries, so with repeated names the size
    // of the result is not the number of tagged objects.
    EXPECT_EQ(CreatureBrain::findObjectsWithTagByName("Pair").size(), 4);
    const auto ox = Add("Ox", "waypointsByTag: ., startAtFirstWaypoint: true, waypointReach: 4, turnSpeed: 5");
    RunSeconds(1);
    EXPECT_THAT(PositionOf("Ox"), IsNear(-7, 6, 3)) << "it only turns until it is reacting";

    ox->reacting = true;
    for (const char* next : {"w10", "W2", "w10"}) {
        ASSERT_EQ(ox->currentWaypoint, At(next));
        ASSERT_TRUE(RunUntil([&] { return ox->currentWaypoint != At(next); }, 20));
        // The target changes as soon as the creature is within waypointReach, which is 4 here. It
        // therefore stops short of the point, and the tolerance adds half a metre to that reach.
        EXPECT_THAT(PositionOf("Ox"), IsNear(PositionOf(next), 4.5f));
    }
}

TEST_F(CreatureBrainTest, AnswersThePlayerByDistanceAndCharacter) {
    // Each row gives extra settings, the player's distance, and the clip and speed they must lead
    // to. Rows that differ in one value show what decides: an aggressive creature threatens at 40
    // m but walks on at 60 m, and at 20 m shy overrides approachWhenAlert, turning a walk at 3
    // into standing idle.
    const struct {
        const char* settings;
        float distance;
        const char* clip;
        float speed;
    } cases[] = {
        {"", 40, "walk", 3},
        {"running: true", 40, "run", 10},
        {"aggressive: true", 40, "threat", 0},
        {"aggressive: true", 60, "walk", 3},
        {"keepChasing: true", 60, "three", 0},
        {"", 20, "idle", 0},
        {"approachWhenAlert: true", 20, "walk", 3},
        {"alarmed: true", 45, "walk", 3},
        {"shy: true, approachWhenAlert: true", 20, "idle", 0},
        {"shy: true", 10, "run", 10},
        {"", 4, "threat", 0},
    };
    for (const auto& [settings, distance, clip, speed] : cases) {
        const auto ox = Add("Ox", Format("reacting: true, {}", settings));
        PutPlayerBy("Ox", distance);
        RunFrames(2);
        EXPECT_TRUE(At<Animation>("Ox")->IsPlaying(clip)) << settings << " at " << distance;
        EXPECT_EQ(ox->speed, speed) << settings << " at " << distance;
        // This frees the name, so that the next row's lookups find the new Ox. The Goal objects do
        // pile up, but they share one position, so the route is the same whichever of them the
        // path finds.
        DestroyImmediate(At("Ox"));
    }
}

TEST_F(CreatureBrainTest, SwitchesItsBehavioursTogetherPassingOverEmptyOnes) {
    AddObjects("[{name: Bell, components: [AudioSource]}]");
    // The empty entry stands between the two real ones. Bell can only change if the loop goes on
    // past the null instead of stopping or failing there.
    Add("Boar", "behaviours: [./Flank:AttackHit, null, /Bell:AudioSource]");
    // Disabling comes first because both components start enabled, and the second message then has
    // something to undo.
    for (const auto& [message, on] : {std::pair{"disableBehaviours", false}, {"enableBehaviours", true}}) {
        At("Boar")->SendMessage(message);
        EXPECT_EQ(At<AttackHit>("Boar/Flank")->enabled(), on) << message;
        EXPECT_EQ(At<AudioSource>("Bell")->enabled(), on) << message;
    }
}

TEST_F(CreatureBrainTest, PlaysAnyOfItsSoundsOnItsOwnSource) {
    Add("Quiet")->playRandomSound();  // no sound, and no source needed
    const auto boar = Add("Boar", "sounds: [sounds/animals/bark, sounds/animals/growl]");
    // The source is added after the creature was made, so playRandomSound has to find one that was
    // not there at the start.
    const auto voice = At("Boar")->AddComponent<AudioSource>();
    std::set<int> heard;
    // If both sounds are equally likely, twenty draws miss one of them with a chance of 2 ×
    // 0.5^20, about two in a million.
    for (int i = 0; i < 20; ++i) {
        At("Boar")->SendMessage("playRandomSound");
        ASSERT_TRUE(voice->isPlaying());
        heard.insert(boar->sounds.IndexOf(voice->clip()));
        // Without the stop, the next isPlaying check could pass on the sound that is still running
        // from this turn.
        voice->Stop();
    }
    EXPECT_EQ(heard, std::set({0, 1}));
}

TEST_F(CreatureBrainTest, AnAwakeOneAttacksOneClipAtATimeAndSparesTheDefeated) {
    const auto ox = Add("Ox", "reacting: true, awake: true");
    const auto animation = At<Animation>("Ox");
    PutPlayerBy("Ox", 4);
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames();
        // Two booleans that differ mean that exactly one of the attack clips plays. The check
        // fails both when the clips overlap and when a frame has neither.
        ASSERT_NE(animation->IsPlaying("one"), animation->IsPlaying("two"));
    }
    // Fifty frames at 60 a second, at 1 m/s, bring it about 0.83 m toward the player, who stands 4
    // m away along z.
    EXPECT_NEAR(PositionOf("Ox").z, 50.0f / 60, 0.05f);

    player->defeated = true;
    const Vector3 place = PositionOf("Ox");
    RunSeconds(1);
    // The comparison is exact, so even a slight creep toward a defeated player would fail.
    EXPECT_EQ(PositionOf("Ox"), place);
}

TEST_F(CreatureBrainTest, FleesFromTheSecondStrikeAndDiesOfTheThird) {
    // A blow on the body and one on the Flank child, which carries AttackHit, must lead through
    // the same stages.
    for (const char* struck : {"Ox", "Ox/Flank"}) {
        SCOPED_TRACE(struck);
        const auto ox = Add("Ox");
        const Ref<GameObject> tusk = At("Ox/Tusk");
        RunFrames();
        // Neither of the next two contacts counts as a strike: first the right weapon while no
        // strike is in progress, then the enemy's weapon during one. The ring stays hidden after
        // both.
        player->strikeInProgress = false;
        Enter(struck, weaponTag);
        player->strikeInProgress = true;
        Enter(struck, enemyWeaponTag);
        EXPECT_FALSE(At("Ox/Ring")->activeSelf());

        Enter(struck, weaponTag);
        EXPECT_TRUE(ox->awake && ox->reacting && !ox->fleeing && At("Ox/Ring")->activeSelf());
        Enter(struck, weaponTag);
        EXPECT_TRUE(ox->fleeing);
        // Each of the three strikes is worth 360 / 3 = 120 degrees, so two of them leave 360 - 240
        // = 120.
        EXPECT_EQ(RingArc(At("Ox/Ring")), 120);
        Enter(struck, weaponTag);
        RunSeconds(0.5f);
        // Death removes the brain, the controller and what destroyOnDeath lists, while the Ox
        // object itself stays to show its death clip. The references taken earlier turn false once
        // their targets are destroyed.
        EXPECT_FALSE(ox || tusk || At("Ox")->GetComponent<CharacterController>());
        EXPECT_TRUE(Shows("Ox", "death")) << "a fleeing creature's next frame would run over its death clip";
        // One more blow reaches a body whose brain is already gone, as can happen when a weapon
        // touches it again after death.
        Enter(struck, weaponTag);
        DestroyImmediate(At("Ox"));
    }
}

TEST_F(CreatureBrainTest, TheSecondWeaponRoutsItAtOnceAndIsSpent) {
    const auto ox = Add("Ox", "alarmed: true");
    RunFrames();
    player->strikeInProgress = true;
    // Enter returns the object that carried the collider. Its tag has changed from the second
    // weapon's to the first target's, which is how the weapon is spent: another contact would no
    // longer be one with a second weapon.
    EXPECT_EQ(Enter("Ox", secondWeaponTag)->tag(), firstTargetTag);
    EXPECT_TRUE(ox->fleeing && !ox->alarmed);

    // Its alarm ends before it turns to flee, so a flight that fails has calmed it all the same.
    ox->alarmed = true;
    ox->waypoints = {nullptr, nullptr, nullptr, nullptr};
    Enter("Ox", secondWeaponTag);
    ExpectError("null reference");
    EXPECT_FALSE(ox->alarmed);
}

TEST_F(CreatureBrainTest, AFollowerKeepsUpAndItsDeathAlarmsItsKin) {
    const auto cow = Add("Cow"), aunt = Add("Aunt");
    // Add puts every creature at the origin, so the aunt is moved away from the other two.
    Put("Aunt", {50, 6, 0});
    const auto calf = Add("Calf", "followMode: true, followTarget: /Cow, companion: /Aunt");
    // The order of these pairs matters. At 20 m the calf walks at 3 if it was walking before, but
    // keeps running at 10 after the gap of 41 m made it run. The speed thus depends on the
    // previous state as well as on the distance.
    for (const auto& [distance, speed] : {std::pair{5, 0}, {8, 3}, {20, 3}, {41, 10}, {20, 10}}) {
        // The calf moves between steps, so the cow is placed from the calf's present position to
        // keep the distance exact.
        Put("Cow", PositionOf("Calf") + Vector3(0, 0, static_cast<float>(distance)));
        RunFrames();
        EXPECT_EQ(calf->speed, speed) << distance;
    }
    player->strikeInProgress = true;
    Enter("Calf", weaponTag);
    RunFrames();
    // A follower dies of its first strike, where the creatures in the earlier test took three. Its
    // death wakes and alarms both the followTarget and the companion.
    EXPECT_FALSE(calf);
    EXPECT_TRUE(cow->alarmed && cow->awake && aunt->alarmed && aunt->awake);
}

class CreatureAttackTest : public CreatureTest {
protected:
    CreatureAttackTest() {
        AddObjects(R"(
          - {name: Speech, prefab: prefabs/creatures/speech}
          - {name: Den, prefab: prefabs/creatures/shadow_wolf}
          - {name: Ambush, components: [RandomRaycastSpawner: {centre: /Camera, creatures: [/Den/Wolf], spread: 8}]}
        )");
        wolf = At<CreatureAttack>("Den/Wolf");
        // The ranges are set here so that the distances in the tests below do not depend on the
        // prefab's own values.
        wolf->approachRange = 64;
        wolf->attackRange = 20;
        RunFrames();
    }

    // Fells the wolf by draining its ring and not by a strike: the player stands slowed within the
    // attack range of 20. At 200 a step, a full ring of 360 is used up in the second step. The
    // player is no longer slowed afterwards, which ends the condition for draining.
    void Fell() {
        PutPlayerBy("Den/Wolf", 5);
        player->slowed = true;
        wolf->drainPerStep = 200;
        // A failed ASSERT leaves only this helper, and the calling test goes on after it.
        ASSERT_TRUE(RunUntil([&] { return wolf->dead; }, 1));
        player->slowed = false;
    }
    bool HasDeathMaterial() {
        return wolf->materialTarget->GetComponent<Renderer>()->sharedMaterial() == wolf->deathMaterial;
    }

    Ref<CreatureAttack> wolf;
};

TEST_F(CreatureAttackTest, ClosesInAndBacksOffDrainingWhileThePlayerIsSlowed) {
    // With an approachRange of 64 and an attackRange of 20, the wolf is quick at 40 m and slow at
    // 70, 25 and 10 m. It slows down before it is within attack range.
    for (const auto& [distance, speed] : {std::pair{70.0f, 2}, {40.0f, 4}, {25.0f, 2}, {10.0f, 2}}) {
        PutPlayerBy("Den/Wolf", distance);
        RunFrames(5);
        // Forward movement has a negative moveSpeed, and speedBonus adds to its size: a speed of 4
        // with a bonus of 1 would read -5. The positive z checked below shows that this leads
        // toward the player.
        EXPECT_EQ(wolf->moveSpeed, -speed - wolf->speedBonus) << distance;
    }
    const float reached = PositionOf("Den/Wolf").z;
    EXPECT_GT(reached, 0);
    EXPECT_FALSE(wolf->attackParticles->isPlaying());

    player->slowed = true;
    wolf->drainPerStep = 0.1f;
    RunSeconds(1);
    // Two degrees lost at 0.1 a step make 20 steps in the second. The tolerance allows for about
    // five steps more or fewer.
    EXPECT_NEAR(RingArc(At("Den/Wolf/Ring")), 358, 0.55f);
    EXPECT_LT(PositionOf("Den/Wolf").z, reached);
    EXPECT_TRUE(wolf->attackParticles->isPlaying() && wolf->audio->isPlaying());
}

TEST_F(CreatureAttackTest, FallsLiesAndRisesWithACaption) {
    Fell();
    RunSeconds(1);
    EXPECT_TRUE(HasDeathMaterial() && !wolf->hideOnDeath->activeSelf() && Shows("Den/Wolf", "death"));
    EXPECT_EQ(wolf->caption->greetLine1, "");
    // Counted from the fall, the checks come at 1, 13 and 14 seconds: the death clip, then lying,
    // then the idle clip while the wolf is still dead. The caption is empty at first and ends with
    // a line other than the saved one.
    RunSeconds(12);
    EXPECT_TRUE(Shows("Den/Wolf", "lie"));
    RunSeconds(1);
    EXPECT_TRUE(wolf->dead && Shows("Den/Wolf", "idle"));
    EXPECT_THAT(wolf->caption->greetLine1, testing::AllOf(testing::Ne(""), testing::Ne(wolf->savedLine1)));
}

TEST_F(CreatureAttackTest, RevivingEndsTheDeathSequence) {
    // The two delays revive the wolf at different points of the death sequence. The second round
    // also shows that a revived wolf can be felled again.
    for (const float seconds : {0.2f, 2.0f}) {
        Fell();
        RunSeconds(seconds);
        wolf->revive();
        // The undisturbed sequence has played out 14 seconds after the fall, so a step still
        // pending after the revival would show by now.
        RunSeconds(14);
        EXPECT_TRUE(!wolf->dead && !HasDeathMaterial() && wolf->hideOnDeath->activeSelf()) << seconds;
        EXPECT_EQ(wolf->caption->greetLine1, "A shadow clings to this wolf");
        EXPECT_EQ(RingArc(At("Den/Wolf/Ring")), 360);
    }
}

TEST_F(CreatureAttackTest, AnAmbushGathersItFourTimesInTen) {
    Put("Camera", {50, 30, 50});
    int gathered = 0;
    for (int entry = 0; entry < 300; ++entry) {
        // Being gathered revives the wolf, so setting it dead before each entry makes the flag
        // tell whether this entry gathered it.
        wolf->dead = true;
        Enter("Ambush", playerTag);
        if (wolf->dead) continue;
        ++gathered;
        // The places lie up to 8 m beyond the camera's 50 on x and z, so their middle is 54. A
        // corner of that square is √(4² + 4²), about 5.7 m, from the middle, within the tolerance
        // of 6.
        ASSERT_THAT(PositionOf("Den/Wolf"), IsNear(54, ground + 5, 54, 6));
    }
    // Four in ten of 300 is 120, with a standard deviation of √(300 × 0.4 × 0.6), about 8.5. The
    // margin of 25 is roughly three of these.
    EXPECT_NEAR(gathered, 120, 25);
    EXPECT_EQ(wolf->home, At("Camera"));
}

TEST_F(CreatureAttackTest, AnAmbushFailsAtAnUnsetCreatureBeforeDrawingItsPlace) {
    int seed = 0;  // one whose first draw gathers the group
    while (RandomGenerator(seed).Range(0, 10) < 6) ++seed;
    // A twin generator with the same seed makes the one draw that gathers. Its next value must
    // then equal the shared stream's next value, which would differ if a place had been drawn
    // before the failure.
    RandomGenerator expected(seed);
    expected.Range(0, 10);

    // The unset entry comes first, so the failure must leave the wolf behind it untouched: still
    // dead and where it was.
    At<RandomRaycastSpawner>("Ambush")->creatures = {nullptr, At("Den/Wolf")};
    const Vector3 before = PositionOf("Den/Wolf");
    wolf->dead = true;
    Random::SetSeed(seed);
    Enter("Ambush", playerTag);
    ExpectError("[RandomRaycastSpawner]: null reference: the GameObject is not set");
    EXPECT_EQ(Random::value(), expected.value()) << "the shared stream gave only the draw that gathers";
    EXPECT_TRUE(wolf->dead);
    EXPECT_EQ(PositionOf("Den/Wolf"), before);
}

using HitZoneTest = CreatureTest;

TEST_F(HitZoneTest, ASlowMotionStrikeTakesWholeDegreesAndTheFiftiethKills) {
    AddObjects("[{name: Stag, prefab: prefabs/creatures/stag}]");
    const auto stag = At<NavCreatureAI2>("Stag");
    const auto zone = At<StrikeWithSlowMotion>("Stag/Flank");
    const Ref<GameObject> ring = At("Stag/Ring");
    // Ten frames let the slow motion of one strike end before the next begins.
    const auto strike = [&] {
        Enter("Stag/Flank", weaponTag);
        RunFrames(10);
    };
    // A follower is not struck, and the weapon stays active. A strike that lands switches the
    // weapon's object off, as the next contact shows.
    stag->isFollower = true;
    EXPECT_TRUE(Enter("Stag/Flank", weaponTag)->activeSelf());
    stag->isFollower = false;

    // A hit count of zero would mean dividing the ring by nothing. The strike still slows time and
    // provokes the stag, but the ring stays full.
    zone->hits = 0;
    EXPECT_FALSE(Enter("Stag/Flank", weaponTag)->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.1f);
    EXPECT_TRUE(stag->provoked);
    EXPECT_THAT(At("Camera")->transform()->rotation(), IsNear(Quaternion::Euler(-5.72f, 0, 0), 0.02f));
    RunFrames(10);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(RingArc(ring), 360);

    zone->hits = 50;
    for (int count = 0; count < 49; ++count) strike();
    // 360 / 50 is 7.2, cut to 7 whole degrees a strike. After 49 strikes 360 - 343 = 17 degrees
    // are left, so the fiftieth must kill by its count and not by emptying the ring.
    EXPECT_EQ(RingArc(ring), 17);
    strike();
    EXPECT_FALSE(stag || zone || ring || At("Stag")->GetComponent<NavMeshAgent>());
    EXPECT_EQ(Time::timeScale(), 1);
}

// The fade goes with the hidden object: a strike fades nothing when there is nothing to hide.
TEST_F(HitZoneTest, AStrikeFadesItsPanelOnlyAlongWithWhatItHides) {
    AddObjects(R"(
      - {name: Stag, prefab: prefabs/creatures/stag}
      - {name: Hint}
      - {name: Panel, components: [CanvasGroup]}
    )");
    const auto zone = At<StrikeWithSlowMotion>("Stag/Flank");
    // The panel is set while hideOnStrike is still empty. Only that field changes before the
    // second strike, so it alone accounts for the fade.
    zone->fadeOnStrike = At<CanvasGroup>("Panel");
    Enter("Stag/Flank", weaponTag);
    RunFrames(10);
    EXPECT_EQ(zone->fadeOnStrike->alpha, 1);
    EXPECT_EQ(RingArc(At("Stag/Ring")), 270) << "the strike itself lands";

    zone->hideOnStrike = At("Hint");
    Enter("Stag/Flank", weaponTag);
    EXPECT_FALSE(At("Hint")->activeSelf());
    EXPECT_EQ(zone->fadeOnStrike->alpha, 0);
}

TEST_F(HitZoneTest, WhatOneStrikeFellsIsClearedAwayLater) {
    // Here the first weapon needs a strike in progress, while the enemy's weapon fells even
    // without one, unlike its contact with a CreatureBrain.
    for (const auto& [tag, striking, felled] :
         {std::tuple{weaponTag, false, false}, {secondWeaponTag, true, true}, {enemyWeaponTag, false, true}}) {
        AddObjects(R"(
          - name: Tree
            components:
              - AudioSource
              - Animation: {clips: [animations/beasts/death]}
              - AttackHitDelayed: {player: /Player, soundObject: ., hitEffect: prefabs/effects/hit, hitClip: animations/beasts/death}
        )");
        const Ref<GameObject> tree = At("Tree");
        player->strikeInProgress = striking;
        Enter("Tree", tag);
        // At 0.1 s a frame, 159 frames reach 15.9 s and three more reach 16.2 s, so the removal
        // has to fall between the two checks.
        RunFrames(159, 0.1f);
        EXPECT_EQ(Shows("Tree", "death"), felled) << tag;
        RunFrames(3, 0.1f);
        EXPECT_EQ(!tree, felled) << tag;
        DestroyImmediate(tree);
    }
}

TEST_F(HitZoneTest, OnlyTheFirstKindOfKillZoneRemovesTheCreature) {
    for (const std::string kind : {"KillZone", "KillZone2"}) {
        AddObjects(Format(R"(
          - name: Moth
            children:
              - {{name: Wings}}
              - {{name: Puff, active: false}}
              - name: Body
                components: [BoxCollider]
                children:
                  - name: Spot
                    components: [BoxCollider, AudioSource, {}: {{destroyOnKill: /Moth/Wings, effects: [/Moth/Puff]}}]
        )",
                          kind));
        const Ref<GameObject> moth = At("Moth"), wings = At("Moth/Wings");
        // The second weapon must leave this zone alone, so the puff is still hidden when the real
        // blow comes.
        Enter("Moth/Body/Spot", secondWeaponTag);
        EXPECT_FALSE(At("Moth/Puff")->activeSelf());
        Enter("Moth/Body/Spot", weaponTag);
        // In the second round this also requires that time runs at full speed again after the
        // first zone slowed it.
        EXPECT_EQ(Time::timeScale() < 1, kind == "KillZone");
        RunSeconds(3);
        // Looking up paths below Moth needs the moth to be there still, so the first kind removes
        // it only between this check and the next.
        EXPECT_TRUE(!wings && At("Moth/Puff")->activeSelf() && !At<Collider>("Moth/Body")->enabled());
        RunSeconds(0.3f);
        EXPECT_EQ(!moth, kind == "KillZone");
    }
}

TEST_F(HitZoneTest, AnEffectGoesToItsAnchorInWholeMetres) {
    AddObjects(R"(
      - {name: Anchor, position: [2.9, 7.5, -3.9]}
      - {name: Effect, rotation: [0, 90, 0]}
      - {name: Burst, active: false, components: [ParticleSystem: {playOnAwake: false}]}
      - {name: Zone, components: [HitEffectSpawner: {anchor: /Anchor, effect: /Effect, followObject: /Camera, burstObject: /Burst}]}
    )");
    Enter("Zone", playerTag);
    // The fractions are cut toward zero: 2.9 gives 2 and -3.9 gives -3. Rounding would give 3 and
    // -4, and flooring would give -4 on z.
    EXPECT_THAT(PositionOf("Effect"), IsNear(2, 7, -3));
    // The effect is turned 90 degrees about y, so its forward is +x. The camera lands 40 m behind
    // it, at 2 - 40 = -38, and shares its height and z.
    EXPECT_THAT(PositionOf("Camera"), IsNear(-38, 7, -3));
    EXPECT_TRUE(At<ParticleSystem>("Burst")->isPlaying());
}

TEST_F(HitZoneTest, AWeaponZoneWoundsTargetsWhileShownAndNeverKills) {
    AddObjects(R"(
      - name: Blade
        components: [MeshRenderer, AudioSource: {clip: sounds/animals/bark}, SphereCollider: {isTrigger: true}, DamageZone2: {weapon: .}]
      - {name: Dummy, position: [0, 20, 0], components: [BoxCollider], children: [{name: Ring, prefab: prefabs/creatures/ring}]}
      - {name: Post, tag: FirstTarget, position: [0, -20, 0], components: [BoxCollider]}
    )");
    const auto swing = [&](std::string_view tag, bool shown) {
        At("Dummy")->SetTag(tag);
        At<Renderer>("Blade")->SetEnabled(shown);
        // The blade goes 10 m above the dummy and then into it, so each swing is a fresh entry and
        // not a contact that merely continues.
        for (const float height : {30.0f, 20.0f}) {
            Put("Blade", {0, height, 0});
            RunFrames(3);
        }
        return RingArc(At("Dummy/Ring"));
    };
    EXPECT_EQ(swing(waypointTag, true), 360);
    EXPECT_EQ(swing(firstTargetTag, false), 360);
    EXPECT_EQ(swing(secondTargetTag, true), 240);
    // Each hit takes 120 degrees with no stop at zero. The arc falls to -120 and the dummy is
    // still there to be read.
    for (const float arc : {120.0f, 0.0f, -120.0f}) EXPECT_EQ(swing(firstTargetTag, true), arc);

    // The source may still sound from the earlier swings, so it is stopped for the next check to
    // hear only the blow on the post.
    At<AudioSource>("Blade")->Stop();
    Put("Blade", {0, -20, 0});
    RunFrames(3);
    EXPECT_TRUE(At<AudioSource>("Blade")->isPlaying()) << "a target without a ring only hears the blow";
}

TEST_F(HitZoneTest, ALauncherFiresForThePlayerAloneAndItsBoltSticks) {
    AddObjects(R"(
      - {name: Range, prefab: prefabs/creatures/archery, rotation: [0, 90, 0]}
      - {name: ProjectileTemplate, prefab: prefabs/creatures/bolt}
      - {name: Tripwire}
    )");
    const Ref<GameObject> tripwire = At("Tripwire");
    At<ProjectileLauncher>("Range/Bow")->destroyOnContact = tripwire;
    // A contact by something other than the player removes the tripwire but looses no bolt.
    Enter("Range/Bow", weaponTag);
    RunFrames();
    EXPECT_FALSE(tripwire || At("Range")->GetComponentInChildren<Projectile>());

    Enter("Range/Bow", playerTag);
    // The bolt hangs under the muzzle only at first, so it is taken hold of before it flies off
    // and changes its parent.
    const Ref<Transform> bolt = At("Range/Bow/Muzzle")->transform()->GetChild(0);
    RunSeconds(2);
    EXPECT_EQ(bolt->parent(), At("Range/Target")->transform());
    // The range is turned 90 degrees about y, so the shot runs along +x and z stays near 0.
    EXPECT_THAT(bolt->position(), IsNear(13.7f, ground + 1.5f, 0, 0.6f));
    EXPECT_EQ(PositionOf("ProjectileTemplate"), Vector3::zero);
}

TEST_F(HitZoneTest, ALauncherWithoutATargetReportsIt) {
    AddObjects("- {name: Range, prefab: prefabs/creatures/archery}");
    // The target is cleared before the first frame, and the error comes from running that frame,
    // without any contact.
    At<ProjectileLauncher>("Range/Bow")->aimTarget = nullptr;
    RunFrames();
    ExpectError("/Range/Bow [ProjectileLauncher]: null reference: the Transform is not set");
}

}  // namespace
}  // namespace orvenfold
