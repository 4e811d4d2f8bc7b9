/*
 * Drives the toolkit's creature behaviours one at a time and checks what they ask of the body, and
 * then tests the activator that puts a creature to sleep and wakes it. Most tests call Engaged(),
 * which makes a creature, has its agent engage and returns the body; they then move the player,
 * run frames and read the requested directions. The player starts ahead along z, and loops put it
 * back there after each round. The proximity tests use a scene of their own, in which creature and
 * waker trade places as parent and child.
 */
#include "engine/physics/collider.h"
#include "game/creatures/toolkit/damageable.h"
#include "toolkit_test.h"

namespace orvenfold {
namespace {

class ToolkitBehavioursTest : public ToolkitTest {
protected:
    /// A creature at the origin, engaged at once with `engage` (a behaviour, with its settings), steering kinematically
    /// so that only the behaviour's requests show.
    Ref<RigidbodyCreatureBase> Engaged(std::string_view engage, Vector3 position = {0, 1, 0}) {
        // Both behaviours start disabled, because switching them is the agent's part: engage()
        // turns on the one under test. Callers therefore pass `enabled: false` among their
        // settings.
        AddCreature("Beast", position, "ReturnHomeBehaviour: {enabled: false}", engage);
        At<Rigidbody>("Beast")->isKinematic = true;
        // Lets the new components start before the agent is asked to engage.
        RunFrames();
        AgentOf("Beast")->engage();
        RunFrames(2);  // the animator enters the active state after the frame's updates
        return BodyOf("Beast");
    }
};

TEST_F(ToolkitBehavioursTest, ChasingRunsAtTheTargetBrakesBesideItAndAttacks) {
    const auto body = Engaged("ChaseAttackBehaviour: {enabled: false}");
    EXPECT_THAT(body->moveDirection(), IsNear(0, 0, 1));
    EXPECT_EQ(AttackOf("Beast")->attacks, 0);
    // Until now the attack refused, so none was counted; once it allows one, the next frame
    // attacks.
    AttackOf("Beast")->allowed = true;
    RunFrames();
    EXPECT_EQ(AttackOf("Beast")->attacks, 1);

    Put("Player", {0.2f, 0, 0});
    // Set to full length beforehand, so that the braking shows: two frames later only 0.01 of it
    // is left, where a chase would ask for a length of 1.
    body->setMoveDirection({1, 0, 0});
    RunFrames(2);
    EXPECT_THAT(body->moveDirection(), IsNear(0.01f, 0, 0, 1e-5f));
}

TEST_F(ToolkitBehavioursTest, NothingHappensOutsideTheActiveState) {
    const auto body = Engaged("ChaseAttackBehaviour: {enabled: false}");
    // Without its transitions the animator stays in Idle; otherwise it could go back to the active
    // state and the behaviour would act again.
    At<Animator>("Beast")->controller->layers[0].transitions.clear();
    At<Animator>("Beast")->Play("Idle");
    // Starts from zero, so that a request made in the next frames would show.
    body->setMoveDirection(Vector3::zero);
    RunFrames(3);
    EXPECT_EQ(body->moveDirection(), Vector3::zero);
    EXPECT_TRUE(AgentOf("Beast")->isAlert());  // raised all the same
}

TEST_F(ToolkitBehavioursTest, ReturningHomeWalksBackThenStandsDown) {
    // Here the idle behaviour starts enabled. The creature stands where it began, so it is home at
    // once and the behaviour switches itself off.
    AddCreature("Beast", {0, 1, 0}, "ReturnHomeBehaviour", "KeepDistanceBehaviour: {enabled: false}");
    const Ref<Behaviour> home = AgentOf("Beast")->idleBehaviour;
    RunFrames(3);
    EXPECT_FALSE(home->enabled());  // home already
    EXPECT_FALSE(AgentOf("Beast")->isAlert());

    At<Rigidbody>("Beast")->isKinematic = true;
    Put("Player", {0, 0, 50});  // out of the notice trigger
    // Home is at x = 0 and z = 0, so the way back is (-0.3, 0, -4). It is longer than 1 and is
    // therefore asked for at unit length.
    Put("Beast", {0.3f, 1, 4});
    // Given a value so that clearing it on arrival can be seen.
    BodyOf("Beast")->setSecondaryDirection({1, 1, 1});
    home->SetEnabled(true);
    RunFrames(2);
    EXPECT_THAT(BodyOf("Beast")->moveDirection(), IsNear(Vector3(-0.3f, 0, -4).normalized()));
    // Only 0.58 from home across the ground, as the height of 5 does not count. Under 1 the offset
    // is passed on as it is, which slows the creature as it arrives.
    Put("Beast", {0.3f, 5, 0.5f});
    RunFrames();
    EXPECT_THAT(BodyOf("Beast")->moveDirection(), IsNear(-0.3f, 0, -0.5f));
    // About 0.07 away counts as home: both directions are cleared, the behaviour ends and the
    // alert is dropped.
    Put("Beast", {0.05f, 1, 0.05f});
    RunFrames();
    EXPECT_EQ(BodyOf("Beast")->moveDirection(), Vector3::zero);
    EXPECT_EQ(BodyOf("Beast")->secondaryDirection(), Vector3::zero);
    EXPECT_FALSE(home->enabled());
    EXPECT_FALSE(AgentOf("Beast")->isAlert());
}

TEST_F(ToolkitBehavioursTest, ReturningHomeLooksForTheRootBeforeTheMovement) {
    AddCreature("Beast", {0, 1, 0}, "ReturnHomeBehaviour: {enabled: false}", "KeepDistanceBehaviour: {enabled: false}");
    RunFrames();
    const Ref<AiAgent> agent = AgentOf("Beast");
    // Both references are taken away, and the error tells which is used first: the root is a
    // Transform, so a message about the movement would mean that the order had changed.
    agent->root = nullptr;
    agent->movement = nullptr;
    agent->idleBehaviour->SetEnabled(true);
    RunFrames(3);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("[ReturnHomeBehaviour]: null reference: the Transform")));
}

TEST_F(ToolkitBehavioursTest, FacingTurnsThePartTowardTheTargetWithinItsLimit) {
    AddObjects("- {name: Turret}");
    // The player is 10 to the side and 4 up. With flatten the part turns only sideways and its
    // forward stays level; without it the forward rises, to about 0.37 when fully turned.
    for (const auto& [settings, climbs] : {std::pair{"flatten: true", false}, {"flatten: false", true}}) {
        At("Turret")->transform()->SetRotation(Quaternion::identity);
        Engaged(Format("FaceTargetBehaviour: {{enabled: false, turnPart: /Turret, turnSpeed: 30, {}}}", settings));
        Put("Player", {10, 4, 0});
        RunFrames(10);
        const Vector3 forward = At("Turret")->transform()->forward();
        EXPECT_GT(forward.x, 0.9f) << settings;
        EXPECT_EQ(forward.y > 0.1f, climbs) << settings;
        // The turret is kept and reset above, but the creature is made anew with the other
        // settings, and so finds the player at its starting place.
        DestroyImmediate(At("Beast"));
        Put("Player", {0, 0, 10});
    }

    // A new rotation beyond half the limit of the behaviour's own is refused.
    At("Turret")->transform()->SetRotation(Quaternion::identity);
    Engaged("FaceTargetBehaviour: {enabled: false, turnPart: /Turret, turnSpeed: 30, maxTurnAngle: 60}");
    // The player is about 87 degrees to the side. With a limit of 60 the part may turn by half, 30
    // degrees, and the check allows another half degree.
    Put("Player", {10, 0, 0.5f});
    RunFrames(10);
    EXPECT_LT(Vector3::Angle(At("Turret")->transform()->forward(), Vector3::forward), 30.5f);
}

TEST_F(ToolkitBehavioursTest, LookLerpEasesThePartBackToRest) {
    AddObjects("- {name: Head, rotation: [0, 10, 0]}");
    AddCreature("Beast", {0, 1, 0}, "LookLerpBehaviour: {part: /Head, returnSpeed: 6}",
                "KeepDistanceBehaviour: {enabled: false}");
    // The behaviour has to see the part at its 10 degrees before the test turns it away: it
    // returns to the pose it started with, not to zero.
    RunFrames();
    At("Head")->transform()->SetEulerAngles({0, 80, 0});
    RunSeconds(2);
    EXPECT_NEAR(At("Head")->transform()->eulerAngles().y, 10, 0.1f);
}

TEST_F(ToolkitBehavioursTest, EvadingSideStepsWhileFacedAndFleesARush) {
    const auto body = Engaged("EvadeBehaviour: {enabled: false}");
    EXPECT_EQ(body->moveDirection(), Vector3::zero);  // the opening pause
    RunSeconds(0.8f);
    EXPECT_THAT(body->moveDirection(), IsNear(0, 0, 1));
    EXPECT_THAT(body->lookDirection(), IsNear(0, 0, 1));

    // Within 2 m, facing the creature: a side-step that swings every 4 s.
    Put("Player", {0, 0, 1.5f});
    At("Player")->transform()->SetEulerAngles({0, 180, 0});
    const auto evade = At<EvadeBehaviour>("Beast/Brain");
    std::vector<float> sway;
    // Nine samples 0.5 s apart span more than one whole swing of 4 s. The side-step follows the
    // clock: at time 2 it is 1, at 3 it is 0 and at 4 it is -1.
    for (int sample = 0; sample < 9; ++sample) {
        RunSeconds(0.5f);
        EXPECT_TRUE(evade->evading);
        const float expected = Mathf::PingPong(Time::time(), 2) - 1;
        EXPECT_THAT(body->moveDirection(), IsNear(expected, 0, 0, 1e-4f));
        sway.push_back(body->moveDirection().x);
    }
    // The sway changes by 1 a second, and some sample lies within 0.25 s of each turning point, so
    // the extremes reach at least 0.75 whatever the starting time.
    EXPECT_LT(*std::ranges::min_element(sway), -0.7f);
    EXPECT_GT(*std::ranges::max_element(sway), 0.7f);

    // Turned away, it stands; rushed at, it gives way along the rush.
    At("Player")->transform()->SetEulerAngles({0, 0, 0});
    RunFrames();
    EXPECT_EQ(body->moveDirection(), Vector3::zero);
    // The player stands at z = 1.5 and moves toward the creature at the origin, so giving way
    // means moving along -z too.
    At<Rigidbody>("Player")->velocity = {0, 0, -4};
    RunFrames();
    EXPECT_THAT(body->moveDirection(), IsNear(0, 0, -0.6f));
    At<Rigidbody>("Player")->velocity = Vector3::zero;

    // It keeps evading out to 3 m, and chases again beyond.
    Put("Player", {0, 0, 2.9f});
    RunFrames();
    EXPECT_TRUE(evade->evading);
    Put("Player", {0, 0, 3.1f});
    RunFrames();
    EXPECT_FALSE(evade->evading);
    EXPECT_THAT(body->moveDirection(), IsNear(0, 0, 1));
}

TEST_F(ToolkitBehavioursTest, KeepingDistanceStandsWhereEvadingSideSteps) {
    const auto body = Engaged("KeepDistanceBehaviour: {enabled: false}");
    // The same placing makes an evading creature side-step; the time run is well past the opening
    // pause, so a request of zero is the behaviour's choice.
    Put("Player", {0, 0, 1.5f});
    At("Player")->transform()->SetEulerAngles({0, 180, 0});
    RunSeconds(1.3f);
    EXPECT_TRUE(At<KeepDistanceBehaviour>("Beast/Brain")->evading);
    EXPECT_EQ(body->moveDirection(), Vector3::zero);
}

TEST_F(ToolkitBehavioursTest, KeepingDistanceListsTwoUnreadFloatsAheadOfTheSharedSettings) {
    // Takes the names from the end of the list, so that fields ahead of them do not matter here.
    const auto lastFields = [](const ClassInfo& info, int count) {
        const std::vector<std::string_view> names = info.FieldNames();
        return std::vector(names.end() - count, names.end());
    };
    EXPECT_THAT(lastFields(KeepDistanceBehaviour::StaticClass(), 7),
                testing::ElementsAre("furtherFloat1", "furtherFloat2", "innerDistance", "outerDistance", "evading",
                                     "enableTime", "lostSince"));
    // One name more than the shared settings is asked for: `agent` stands right before them, so no
    // further floats lie between.
    EXPECT_THAT(lastFields(EvadeBehaviour::StaticClass(), 6),
                testing::ElementsAre("agent", "innerDistance", "outerDistance", "evading", "enableTime", "lostSince"));

    // Only the second float is set: the first keeps its default of 2.5, and the inner distance
    // stays 2.
    Engaged("KeepDistanceBehaviour: {enabled: false, furtherFloat2: 4}");
    const auto keeper = At<KeepDistanceBehaviour>("Beast/Brain");
    EXPECT_EQ(keeper->furtherFloat1, 2.5f);
    EXPECT_EQ(keeper->furtherFloat2, 4);
    EXPECT_EQ(keeper->innerDistance, 2);
}

TEST_F(ToolkitBehavioursTest, ATargetStraightOverheadGivesNoDirection) {
    for (const std::string_view behaviour : {"EvadeBehaviour", "KeepDistanceBehaviour"}) {
        const auto body = Engaged(Format("{}: {{enabled: false}}", behaviour));
        // Straight above the creature nothing is left of the offset across the ground. Normalizing
        // such a zero vector by plain division would give values that are not finite, hence the
        // check.
        Put("Player", {0, 6, 0});
        RunSeconds(1);
        EXPECT_TRUE(body->moveDirection().IsFinite() && body->lookDirection().IsFinite()) << behaviour;
        EXPECT_EQ(body->lookDirection(), Vector3::zero) << behaviour;
        DestroyImmediate(At("Beast"));
        Put("Player", {0, 0, 10});
    }
}

TEST_F(ToolkitBehavioursTest, OutOfSightForThreeSecondsItGivesUp) {
    const auto body = Engaged("KeepDistanceBehaviour: {enabled: false}");
    RunSeconds(0.5f);
    const Ref<AiAgent> agent = AgentOf("Beast");
    // The wall stands at z = 5, between the creature and the player at 10, and blocks the view.
    AddObjects("- {name: Wall, position: [0, 1, 5], components: [BoxCollider: {size: [4, 4, 0.2]}]}");
    RunSeconds(2.9f);
    // One frame with a clear view starts the count again. The creature is then still engaged after
    // a second 2.9 s, although it has been without sight for 5.8 s in all; only 3.1 s in one
    // stretch makes it give up.
    At("Wall")->SetActive(false);
    RunFrames();
    EXPECT_TRUE(agent->engageBehaviourEnabled());
    EXPECT_THAT(body->moveDirection(), IsNear(0, 0, 1));

    At("Wall")->SetActive(true);
    RunSeconds(2.9f);
    EXPECT_TRUE(agent->engageBehaviourEnabled());
    RunSeconds(0.2f);
    EXPECT_FALSE(agent->engageBehaviourEnabled());
    EXPECT_FALSE(agent->isAlert());  // the idle behaviour has found itself home
}

TEST_F(ToolkitBehavioursTest, WithoutAMovementItStillEvadesAndGivesUpOutOfSight) {
    for (const std::string_view behaviour : {"EvadeBehaviour", "KeepDistanceBehaviour"}) {
        SCOPED_TRACE(behaviour);
        Engaged(Format("{}: {{enabled: false}}", behaviour));
        RunSeconds(1);  // past the opening pause
        const Ref<AiAgent> agent = AgentOf("Beast");
        const auto keeper = At<DistanceKeepingBehaviour>("Beast/Brain");
        // Taken away only after the creature has engaged and its opening pause is over.
        agent->movement = nullptr;

        Put("Player", {0, 0, 1.5f});
        RunFrames();
        ExpectError("the AgentMovement is not set");
        // The flag is set although the request to the movement fails, so the state must be updated
        // before the movement is used.
        EXPECT_TRUE(keeper->evading);

        // Beyond the outer distance and behind a wall: the evasion ends and the time out of sight runs.
        AddObjects("- {name: Wall, position: [0, 1, 3], components: [BoxCollider: {size: [4, 4, 0.2]}]}");
        // At 5 the player is beyond the outer distance of 3, with the wall at 3 in between.
        Put("Player", {0, 0, 5});
        RunFrames();
        EXPECT_FALSE(keeper->evading);
        EXPECT_EQ(keeper->lostSince, Time::time());
        RunSeconds(2.9f);
        EXPECT_TRUE(agent->engageBehaviourEnabled());
        RunSeconds(0.2f);
        EXPECT_FALSE(agent->engageBehaviourEnabled());
        // On giving up, the time is put back to -1, which stands for a target not lost.
        EXPECT_EQ(keeper->lostSince, -1);
        ExpectError("the AgentMovement is not set");

        DestroyImmediate(At("Beast"));
        DestroyImmediate(At("Wall"));
        Put("Player", {0, 0, 10});
    }
}

TEST_F(ToolkitBehavioursTest, EvadingLeavesADeadTarget) {
    // Dead before the creature engages, which it still does; the behaviour itself then gives up
    // within the second.
    At<Damageable>("Player")->dead = true;
    Engaged("EvadeBehaviour: {enabled: false}");
    RunSeconds(1);
    EXPECT_FALSE(AgentOf("Beast")->engageBehaviourEnabled());
}

class ProximityTest : public ToolkitTest {
protected:
    ProximityTest() {
        // The waker begins as a child of the creature. Its radius of 10 around z = 30 does not
        // reach the player.
        AddObjects(R"(
          - name: Pen
            children:
              - name: Beast
                position: [0, 0, 30]
                children:
                  - {name: Waker, layer: 2, components: [SphereCollider: {isTrigger: true, radius: 10}, ProximityActivator]}
        )");
        // Held as a reference because the path changes: the object is at Pen/Beast now and at
        // Pen/Waker/Beast while asleep.
        beast = At("Pen/Beast");
        RunFrames();
    }

    bool Awake() { return beast->activeSelf(); }

    Ref<GameObject> beast;
};

TEST_F(ProximityTest, SleepsUntilThePlayerComesNearAndAgainOnceItLeaves) {
    EXPECT_FALSE(Awake());
    // Asleep, the creature hangs under the waker. An inactive parent would switch off the trigger
    // too, so the two trade places and the trigger stays active to notice the player.
    EXPECT_EQ(At("Pen/Waker/Beast")->transform()->parent()->name(), "Waker");
    const auto trigger = At<SphereCollider>("Pen/Waker");

    // At 9 away the player is inside the radius of 10. On waking, the waker goes back under the
    // creature and the radius grows by 1, so that a player at the border does not switch it on and
    // off.
    Put("Player", {0, 0, 21});
    RunFrames(2);
    EXPECT_TRUE(Awake());
    EXPECT_EQ(At("Pen/Beast/Waker")->transform()->parent()->name(), "Beast");
    EXPECT_FLOAT_EQ(trigger->radius(), 11);

    Put("Player", {0, 0, 19.5f});  // beyond the sleeping radius, within the waking one
    RunFrames(2);
    EXPECT_TRUE(Awake());
    // At 20 away it is outside the waking radius of 11 as well; the creature sleeps and the radius
    // returns to 10.
    Put("Player", {0, 0, 10});
    RunFrames(2);
    EXPECT_FALSE(Awake());
    EXPECT_FLOAT_EQ(trigger->radius(), 10);
}

TEST_F(ProximityTest, ASecondExitWhileAsleepChangesNothing) {
    const auto waker = At<ProximityActivator>("Pen/Waker");
    Put("Player", {0, 0, 25});
    RunFrames(2);
    ASSERT_TRUE(Awake());
    // The message is sent by hand, since the physics would not report two exits in a row. The
    // first puts the creature to sleep, and the second must leave the parents as they are.
    for (int exit = 0; exit < 2; ++exit) {
        waker->gameObject()->Notify(&Messages::OnTriggerExit, Audience::Awake, Ref<Collider>(At<Collider>("Player")));
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(Awake());
    EXPECT_EQ(At("Pen/Waker")->transform()->parent()->name(), "Pen");
    EXPECT_EQ(beast->transform()->parent()->name(), "Waker");
}

}  // namespace
}  // namespace orvenfold
