/*
 * Drives the two navigation creatures through small scenes and checks where they go, how fast, and
 * which clip plays. Add loads a creature with its goal, clips and indicator from one scene text,
 * which a test alters through extra settings. The tests then act on it by messages, by direct
 * calls or by moving the player, and mostly let frames run before they look. Checks with no frame
 * in between are about what a call does at once.
 */
#include "game/creatures/nav_creature.h"

#include "creature_test.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace orvenfold {
namespace {

class NavCreatureTest : public CreatureTest {
protected:
    /// At the origin, with a goal that lies `goal` metres along x.
    template <class Creature = NavCreatureAI2>
    Ref<Creature> Add(std::string_view name, float goal, std::string_view settings = "") {
        // The text passes through Format, so doubled braces come out as single ones and {0} to {3}
        // take the name, the goal's x, the class and the settings. The anchors make the creature's
        // clip fields refer to the clips in the Animation's list; graze has none, so tests name it
        // themselves.
        AddObjects(Format(R"(
          - {{name: {0} Goal, position: [{1}, 5, 0]}}
          - name: {0}
            position: [0, 5, 0]
            components:
              - NavMeshAgent
              - AudioSource
              - Animation:
                  clips: [&idle {{name: idle, wrapMode: Loop}}, &walk {{name: walk, wrapMode: Loop}}, &run {{name: run}},
                          &hurt {{name: hurt, length: 0.5}}, &near {{name: near, wrapMode: Loop}}, &death {{name: death}},
                          &stalk {{name: stalk}}, &glare {{name: glare, wrapMode: Loop}}, {{name: graze}}]
              - {2}: {{player: /Player, target: /{0} Goal, followIndicator: ./Indicator, useLegacyAnimation: true,
                  defaultWanderRadius: 30, wanderRadius: 30, idleClip: *idle, walkClip: *walk, runClip: *run,
                  hurtClip: *hurt, nearTargetClip: *near, deathClip: *death, provokedMoveClip: *stalk,
                  provokedIdleClip: *glare, {3}}}
            children: [{{name: Indicator, active: false}}]
        )",
                          name, goal, Creature::listedName, settings));
        return At<Creature>(name);
    }

    // The reaction is a coroutine. Its first stretch runs within StartCoroutine, so flags such as
    // provoked are already set when Hit returns and can be checked without a frame.
    void Hit(const Ref<NavCreatureAI2>& creature) { creature->StartCoroutine(creature->hitReaction(nullptr)); }
};

TEST_F(NavCreatureTest, RunsFromAfarWalksUpAndStands) {
    const auto cow = Add<NavCreatureAI>("Cow", 25, "useAlternateIdle: true, alternateIdleClip: {name: graze}");
    RunFrames(2);
    EXPECT_EQ(cow->agent->speed, 6);
    EXPECT_EQ(cow->animationSpeedFactor, 2);

    cow->agent->SetVelocity({7, 0, 0});
    cow->step();
    EXPECT_TRUE(cow->animation->IsPlaying("run"));
    EXPECT_EQ(cow->animation->State("run").speed, 1);
    EXPECT_EQ(cow->animation->State("death").speed, 1);

    // Three seconds at about 6 m/s cover some 18 of the 25 m at most, so it is still on its way
    // when it has dropped to a walk. Another 7 s at 3 m/s are good for 21 m.
    RunSeconds(3);
    EXPECT_EQ(cow->agent->speed, 3);
    EXPECT_TRUE(Shows("Cow", "walk"));
    RunSeconds(7);
    EXPECT_THAT(PositionOf("Cow"), IsNear(25, ground, 0, 0.5f));
    EXPECT_TRUE(cow->animation->IsPlaying("graze"));
    EXPECT_FALSE(At("Cow")->GetComponent<NavCreatureAI2>());
}

TEST_F(NavCreatureTest, ASpeedBasisOfZeroPlaysClipsAtTheirOwnRate) {
    const auto still = Add("Still", 10, "walkSpeed: 0");
    const auto even = Add<NavCreatureAI>("Even", 50, "runSpeed: 3, alternateIdleClip: {name: graze}");
    RunFrames(2);
    EXPECT_EQ(still->animation->State("idle").speed, 1);
    EXPECT_EQ(even->animation->State("idle").speed, 1);
}

TEST_F(NavCreatureTest, WandersAboutHomeUntilThePlayerComesNear) {
    const auto deer = Add("Deer", 3, "wandering: true, wanderMarker: /Camera, nearPlayerBehaviour: '.:AudioSource'");
    RunFrames();
    for (int leg = 0; leg < 3; ++leg) {
        // A copy, so that the wait below ends when the creature picks its next destination. It
        // does so once it is within 5 m of the old one, not exactly on it.
        const Vector3 point = deer->destinationPoint;
        EXPECT_THAT(point, IsNear(0, ground, 0, 30));
        EXPECT_NEAR(point.y, ground, 0.01f);
        EXPECT_EQ(PositionOf("Camera"), point);
        ASSERT_TRUE(RunUntil([&] { return deer->destinationPoint != point; }, 30));
        EXPECT_THAT(PositionOf("Deer"), IsNear(point, 5));
    }

    // 15 m counts as near and 17 m does not, so the limit lies in between. While the player is
    // near, the deer makes for its goal and nearPlayerBehaviour, here its own AudioSource, is off.
    PutPlayerBy("Deer", 15);
    RunFrames(2);
    EXPECT_FALSE(deer->wandering);
    EXPECT_EQ(deer->destinationPoint, PositionOf("Deer Goal"));
    EXPECT_FALSE(deer->audioSource->enabled());
    PutPlayerBy("Deer", 17);
    RunFrames();
    EXPECT_TRUE(deer->wandering && deer->wanderActive);
}

TEST_F(NavCreatureTest, TheClockSwapsTheWanderCentreAtItsEnds) {
    const auto deer = Add("Deer", 0, "wanderClockLimit: 1.05");
    RunFrames(10);
    EXPECT_FALSE(deer->wanderAroundCurrentPosition);
    RunFrames(9);
    EXPECT_TRUE(deer->wanderAroundCurrentPosition);
    RunFrames(5);
    EXPECT_FALSE(deer->wanderAroundCurrentPosition);
}

TEST_F(NavCreatureTest, MessagesStartAndStopItsWanderingMoveItsCentreAndHaltIt) {
    const auto deer = Add("Deer", 60, "attachments: [./Indicator]");
    RunFrames();
    EXPECT_TRUE(At("Deer/Indicator")->activeSelf());
    At("Deer")->SendMessage("hideAttachments");
    EXPECT_FALSE(At("Deer/Indicator")->activeSelf());

    At("Deer")->SendMessage("startWandering");
    const Vector3 home = PositionOf("Deer"), away = home + Vector3(80, 0, 0);
    // The two centres are now 80 m apart and a wander point lies within 30 m of its centre, so the
    // circles cannot overlap and the point tells which centre was used.
    deer->agent->Warp(away);
    // Each toggle moves the centre of the next wander point between the creature's place and its home.
    for (const Vector3 centre : {away, home, away}) {
        At("Deer")->SendMessage("toggleWanderCentre");
        deer->wander();
        RunFrames();
        EXPECT_TRUE(deer->wandering);
        EXPECT_THAT(deer->destinationPoint, IsNear(centre.x, ground, centre.z, 30));
    }
    At("Deer")->SendMessage("stopWandering");
    RunFrames();
    EXPECT_EQ(deer->destinationPoint, PositionOf("Deer Goal"));

    // With the creature disabled, its own step gives the agent no new orders, but messages still
    // reach it. The standstill checked below is therefore the work of halt, and nothing sets the
    // agent off again.
    deer->SetEnabled(false);
    RunSeconds(0.5f);
    At("Deer")->SendMessage("halt");
    EXPECT_EQ(deer->agent->velocity(), Vector3::zero);
    const Vector3 stood = PositionOf("Deer");
    RunSeconds(1);
    EXPECT_THAT(PositionOf("Deer"), IsNear(stood, 0.01f));
}

TEST_F(NavCreatureTest, FollowsAndStandsBesideThePlayer) {
    const auto dog = Add("Dog", 0, "followStoppingDistance: 5");
    PutPlayerBy("Dog", 14);
    RunFrames();
    At("Dog")->SendMessage("startFollow");
    RunFrames(2);
    EXPECT_EQ(dog->agent->speed, 6);
    EXPECT_TRUE(At("Dog/Indicator")->activeSelf());
    RunSeconds(4);
    EXPECT_TRUE(Shows("Dog", "near"));

    At("Dog")->SendMessage("stopFollow");
    EXPECT_EQ(dog->agent->stoppingDistance, 4);
    EXPECT_EQ(dog->target, player->transform());
    EXPECT_EQ(dog->originalTarget, At("Dog Goal")->transform());
}

TEST_F(NavCreatureTest, WaitsForAPlayerWhoLagsButNotForOneAhead) {
    const auto guide = Add("Guide", 100, "leashEnabled: true, waitBehaviour: '.:AudioSource'");
    // The goal lies along +x, so a negative lead puts the player behind the guide. The start is
    // read afresh each round because the guide moves on when it does not wait; less than 0.1 m in
    // a second counts as waiting.
    for (const auto& [lead, waits] : {std::pair{-12.0f, true}, {-5.0f, false}, {12.0f, false}}) {
        const Vector3 start = PositionOf("Guide");
        Put("Player", start + Vector3(lead, 0, 0));
        RunSeconds(1);
        EXPECT_EQ(PositionOf("Guide").x - start.x < 0.1f, waits) << lead;
        EXPECT_EQ(guide->audioSource->enabled(), waits) << lead;
    }
}

TEST_F(NavCreatureTest, ARingOfCompanionsAllFollow) {
    const auto first = Add("First", 0, "linkedToCompanion: true");
    const auto second = Add("Second", 0, "linkedToCompanion: true, companion: /First");
    // First is loaded before Second exists, so its link is set by hand to close the ring. The call
    // to startFollow has to reach the other creature and still come to an end.
    first->companionAI = second;
    for (int round = 0; round < 2; ++round) {
        first->following = second->following = false;
        first->startFollow();
        EXPECT_TRUE(first->following && second->following && second->provoked);
    }
}

TEST_F(NavCreatureTest, HitsScatterItThenSetItOnThePlayerUntilItIsPastCaring) {
    const auto bull = Add("Bull", 0, "hurtSounds: [sounds/animals/low], soundPitch: 2");
    RunFrames();
    Hit(bull);
    EXPECT_TRUE(bull->provoked && bull->wandering && bull->hitReactionActive && !bull->following);
    EXPECT_EQ(bull->wanderRadius, 20);
    EXPECT_EQ(bull->agent->stoppingDistance, 10);
    EXPECT_TRUE(bull->audioSource->isPlaying());
    RunSeconds(0.4f);
    EXPECT_TRUE(Shows("Bull", "hurt"));
    RunSeconds(1.7f);
    EXPECT_FALSE(bull->hitReactionActive);
    EXPECT_EQ(bull->wanderRadius, 30);

    // These eight hits land with no frame between them, nine in all with the first, and set it
    // following. After the tenth the anger stands at 100 and no reaction is running.
    for (int hit = 2; hit <= 9; ++hit) Hit(bull);
    EXPECT_TRUE(bull->following);
    RunSeconds(1);
    Hit(bull);
    EXPECT_EQ(bull->anger, 100);
    EXPECT_FALSE(bull->hitReactionActive);

    bull->calmDown();
    EXPECT_TRUE(!bull->provoked && bull->wandering && bull->wanderAroundCurrentPosition);
}

TEST_F(NavCreatureTest, AProvokedCreatureFacesItsTargetGlaresWhileItStandsAndStalksWhileItMoves) {
    const auto boar = Add("Boar", 6, "provoked: true");
    boar->agent->stoppingDistance = 10;
    // The goal is 6 m off, inside the stopping distance of 10, so the boar turns on the spot. The
    // goal's yaw is 90; after 180 frames (59/60)^180, about 0.049, of the turn is left, which puts
    // the boar at about 85.6 degrees.
    RunFrames(180);
    EXPECT_TRUE(Shows("Boar", "glare"));
    // Each frame takes a sixtieth of the turn that is left.
    EXPECT_NEAR(At("Boar")->transform()->eulerAngles().y, 90 * (1 - std::pow(59.0f / 60, 180)), 0.05f);
    EXPECT_NEAR(PositionOf("Boar").x, 0, 0.1f);

    boar->agent->stoppingDistance = 2;
    ASSERT_TRUE(RunUntil([&] { return Shows("Boar", "stalk"); }, 2));
    EXPECT_EQ(boar->agent->speed, 6);
}

TEST_F(NavCreatureTest, WithAnAnimatorItReportsItsSpeedAndAHitStunsItForGood) {
    const auto elk = Add("Elk", 15);
    // Add sets the creature up for legacy clips, so the switch is made by hand, and initialise()
    // has to come after the Animator is added for the creature to find it.
    elk->useAnimator = true;
    elk->useLegacyAnimation = false;
    At("Elk")->AddComponent<Animator>();
    elk->initialise();
    RunSeconds(2);
    EXPECT_NEAR(elk->animator->GetFloat("Speed"), 3, 0.1f);
    Hit(elk);
    RunSeconds(3);
    EXPECT_TRUE(elk->hitReactionActive && elk->animator->GetBool("Hurt"));
}

TEST_F(NavCreatureTest, GrowsItsEffectAndLeavesItsBodyWhenItDies) {
    const auto deer = Add("Deer", 0, "growObject: /Camera, growTime: 0.5");
    // Growth starts from nothing and takes 0.5 s, and die() follows before any of that has passed.
    // The effect still reaches full size, though the creature's component is gone by then; the
    // object itself stays behind without its Indicator.
    deer->grow();
    EXPECT_EQ(At("Camera")->transform()->localScale(), Vector3::zero);
    deer->die();
    RunSeconds(0.6f);
    EXPECT_THAT(At("Camera")->transform()->localScale(), IsNear(100, 10, 100));
    EXPECT_FALSE(deer);
    EXPECT_TRUE(Shows("Deer", "death"));
    EXPECT_EQ(At("Deer")->transform()->childCount(), 0);
}

}  // namespace
}  // namespace orvenfold
