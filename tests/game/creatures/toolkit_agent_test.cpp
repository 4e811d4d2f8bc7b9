/*
 * Tests the toolkit's sight and its agent's switching, from bare geometry up to whole creatures.
 * Cone hands boxes straight to ViewConeTest; the other tests load a Beast with AddCreature, whose
 * Brain child carries the sensor, and mostly run a frame first so that the parts are found. They
 * then move the player, the eye or an obstacle and question the sensor, or call the agent and see
 * which of its two behaviours is enabled.
 */
#include "engine/physics/collider.h"
#include "engine/render/gizmos.h"
#include "toolkit_test.h"

namespace orvenfold {

REGISTER(RecordingAttack)

namespace {

class ToolkitAgentTest : public ToolkitTest {
protected:
    /// An eye at the origin looking along +z, and a box of that size centred at `centre`.
    bool Cone(Vector3 centre, Vector3 size, bool anyCorner = false, float minDistance = 0) {
        const Ref<GameObject> eye = MakeObject("Eye");
        const Bounds box(centre, size);
        return anyCorner ? ViewConeTest::inConeAnyCorner(box, *eye->transform(), 110, minDistance, 1000)
                         : ViewConeTest::inCone(box, *eye->transform(), 110, minDistance, 1000);
    }
};

TEST_F(ToolkitAgentTest, TheViewConeTestsTheCentreThenTheTopAndBottomOrEveryCorner) {
    // The view angle is 110, so it reaches 55 degrees to each side: 50 is in and 60 is out. This
    // centre is about (17.3, 0, 10); a box 14 wide and deep around it has corners at x 10.3, z 17,
    // only some 31 degrees off, so it counts once every corner is tried.
    const Vector3 sixtyOff = Quaternion::Euler(0, 60, 0) * Vector3(0, 0, 20);
    const Vector3 fiftyOff = Quaternion::Euler(0, 50, 0) * Vector3(0, 0, 20);
    EXPECT_FALSE(Cone(sixtyOff, {1, 1, 1}));
    EXPECT_TRUE(Cone(fiftyOff, {1, 1, 1}));
    // Only the top or bottom centre counts, not a side corner.
    EXPECT_FALSE(Cone(sixtyOff, {14, 1, 14}));
    EXPECT_TRUE(Cone(sixtyOff, {14, 1, 14}, true));
    // Straight overhead the centre is 90 degrees off, the bottom centre level with the eye almost straight ahead.
    EXPECT_TRUE(Cone({0, 5, 20}, {1, 10.2f, 1}));
    EXPECT_FALSE(Cone({0, 0, -20}, {1, 1, 1}, true));
    // The distance band goes by the centre alone.
    EXPECT_FALSE(Cone({0, 0, 1.5f}, {4, 4, 4}, true, 2));
    // The centre at 2.5 clears the least distance of 2. The box before it failed at 1.5, although
    // its far face reaches z 3.5.
    EXPECT_TRUE(Cone({0, 0, 2.5f}, {1, 1, 1}, false, 2));
}

TEST_F(ToolkitAgentTest, SeesTheTargetOnlyWithNothingInBetween) {
    AddCreature("Beast", {0, 1, 0}, "ReturnHomeBehaviour", "KeepDistanceBehaviour: {enabled: false}");
    RunFrames();
    const Ref<VisionSensor> sensor = At<VisionSensor>("Beast/Brain");
    EXPECT_EQ(sensor->target, At("Player")->transform());
    EXPECT_EQ(sensor->eye, sensor->transform());
    EXPECT_TRUE(sensor->canSee());
    EXPECT_TRUE(AgentOf("Beast")->canSeeTarget());

    // No frame runs between adding the wall and asking again, so canSee goes by the colliders as
    // they stand. What blocked the view is kept in lastSightHit.
    AddObjects("- {name: Wall, position: [0, 1, 5], components: [BoxCollider: {size: [4, 4, 0.2]}]}");
    EXPECT_FALSE(sensor->canSee());
    EXPECT_EQ(sensor->lastSightHit.collider->name(), "Wall");
    DestroyImmediate(At("Wall"));

    // A collider on a child of the target is in the way of its own body.
    const Ref<GameObject> shield = MakeChild(At("Player"), "Shield");
    shield->transform()->SetLocalPosition({0, 1, -0.8f});
    shield->AddComponent<BoxCollider>()->SetSize({2, 3, 0.1f});
    EXPECT_FALSE(sensor->canSee());
    DestroyImmediate(shield);

    sensor->minDistance = 11;
    EXPECT_FALSE(sensor->canSee());
    // Put back so that the turn alone accounts for the next failure. The eye is the Brain's
    // transform and turns with the Beast.
    sensor->minDistance = 0;
    At("Beast")->transform()->SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(sensor->canSee());
}

TEST_F(ToolkitAgentTest, DrawsItsViewFrustumInTheEyesSpaceGreenWhileItSeesTheTarget) {
    AddCreature("Beast", {0, 1, 0}, "ReturnHomeBehaviour", "KeepDistanceBehaviour: {enabled: false}");
    RunFrames();
    const Ref<VisionSensor> sensor = At<VisionSensor>("Beast/Brain");
    sensor->fieldOfView = 90;
    sensor->minDistance = 1;
    Gizmos::Take();
    // At a view angle of 90 half the width equals the distance, and the eye is at height 1, so the
    // low left corner at 20 m is (-20, 1 - 20, 20). With a yaw of 90 the eye looks along +x and
    // its left is +z, which takes the near corner from (-1, 0, 1) to (1, 0, 1).
    const struct {
        float maxDistance, yaw;
        Color color;
        Vector3 nearCorner, farCorner;  // the first corner at each end: low and to the eye's left
    } cases[] = {
        {20, 0, Color::green, {-1, 0, 1}, {-20, -19, 20}},
        {5, 0, Color::red, {-1, 0, 1}, {-5, -4, 5}},     // the target 10 m off is beyond reach
        {20, 90, Color::red, {1, 0, 1}, {20, -19, 20}},  // turned toward +x, the target is out of the cone
    };
    for (const auto& [maxDistance, yaw, color, nearCorner, farCorner] : cases) {
        sensor->maxDistance = maxDistance;
        sensor->eye->SetRotation(Quaternion::Euler(0, yaw, 0));
        sensor->OnDrawGizmos();
        const std::vector<Gizmos::Figure> lines = Gizmos::Take();
        // A frustum has twelve edges: four near, four far and four that join them. The count is
        // asserted, not just expected, because the lines are indexed below.
        ASSERT_EQ(lines.size(), 12u) << maxDistance;
        for (const Gizmos::Figure& line : lines) {
            EXPECT_EQ(line.shape, Gizmos::Shape::Line);
            EXPECT_EQ(line.color, color) << maxDistance << " " << yaw;
        }
        EXPECT_THAT(lines[0].position, IsNear(nearCorner, 1e-3f)) << maxDistance << " " << yaw;
        EXPECT_THAT(lines[1].position, IsNear(farCorner, 1e-3f)) << maxDistance << " " << yaw;
    }
}

TEST_F(ToolkitAgentTest, TellsWhereTheTargetIsAndHowItMoves) {
    AddCreature("Beast", {0, 1, 0}, "ReturnHomeBehaviour", "KeepDistanceBehaviour: {enabled: false}");
    RunFrames();
    const Ref<VisionSensor> sensor = At<VisionSensor>("Beast/Brain");
    EXPECT_THAT(sensor->targetDirection(), IsNear(0, 0, 10));  // to the middle of the capsule, at the eye's height
    Put("Player", {3, 4, 4});
    EXPECT_THAT(sensor->flatTargetDirection(), IsNear(3, 0, 4));
    At<Rigidbody>("Player")->velocity = {1, 0, 2};
    EXPECT_THAT(sensor->targetVelocity(), IsNear(1, 0, 2));
    // The target is 3 and 4 m off along the ground, a flat distance of 5. A radius of 6 takes it
    // in and one of exactly 5 does not.
    sensor->nearRadius = 6;
    EXPECT_TRUE(sensor->isTargetNear());
    sensor->nearRadius = 5;
    EXPECT_FALSE(sensor->isTargetNear());
}

TEST_F(ToolkitAgentTest, FindsItsPartsAtStartAndSwitchesBehaviours) {
    AddObjects("- {name: Flag, active: false}");
    AddCreature("Beast", {2, 1, 0}, "ReturnHomeBehaviour: {enabled: false}", "KeepDistanceBehaviour: {enabled: false}");
    const Ref<AiAgent> agent = AgentOf("Beast");
    agent->wakeObject = At("Flag")->transform();
    RunFrames();
    EXPECT_EQ(agent->root, At("Beast")->transform());
    EXPECT_THAT(agent->homePosition, IsNear(2, 1, 0));
    EXPECT_EQ(agent->animator, At<Animator>("Beast"));
    EXPECT_EQ(agent->movement, Ref<AgentMovement>(BodyOf("Beast").get()));
    EXPECT_EQ(agent->attack, Ref<AgentAttack>(AttackOf("Beast").get()));

    // Both were loaded disabled, so an enabled flag seen below comes from the agent's own calls.
    const Ref<Behaviour> idle = agent->idleBehaviour, engaged = agent->engageBehaviour;
    agent->wake();
    EXPECT_TRUE(idle->enabled() && !engaged->enabled() && At("Flag")->activeSelf());
    agent->engage();
    EXPECT_TRUE(agent->isAlert());
    EXPECT_TRUE(engaged->enabled() && !idle->enabled());
    agent->disengage();
    EXPECT_TRUE(idle->enabled() && !engaged->enabled());
    EXPECT_TRUE(agent->isAlert());  // left as it was
    agent->sleep();
    EXPECT_FALSE(agent->idleBehaviourEnabled() || agent->engageBehaviourEnabled());

    // The animator's state follows the alert only as frames run, so one passes before each
    // question.
    agent->setAlert(false);
    RunFrames();
    EXPECT_FALSE(agent->inActiveState());
    agent->setAlert(true);
    RunFrames();
    EXPECT_TRUE(agent->inActiveState());
    EXPECT_FALSE(agent->inSecondState());
}

TEST_F(ToolkitAgentTest, EngagesWhenTheTargetEntersItsTrigger) {
    AddCreature("Beast", {0, 1, 0}, "ReturnHomeBehaviour", "KeepDistanceBehaviour: {enabled: false}");
    AddObjects("- {name: Ball, position: [0, 1, 20], components: [Rigidbody: {useGravity: false}, SphereCollider]}");
    RunFrames();
    const Ref<AiAgent> agent = AgentOf("Beast");
    // Ball goes as far in as the player does later and has a body and collider of its own, so what
    // decides is who enters, not that something does.
    Put("Ball", {0, 1, 3});
    RunFrames(2);
    EXPECT_FALSE(agent->engageBehaviourEnabled());
    Put("Player", {0, 0, 3});
    RunFrames(2);
    EXPECT_TRUE(agent->engageBehaviourEnabled());
    EXPECT_TRUE(agent->isAlert());

    // Staying inside does not undo a later disengage.
    agent->disengage();
    RunFrames(5);
    EXPECT_FALSE(agent->engageBehaviourEnabled());
}

TEST_F(ToolkitAgentTest, BehavioursThatSetTheAlertWhenEnabledFindTheAnimatorBeforeAnyStart) {
    for (const auto& [behaviour, alert] :
         {std::pair{"FaceTargetBehaviour: {turnPart: ..}", true}, {"LookLerpBehaviour", false}}) {
        // The behaviour under test is enabled from the outset and no frame runs before the checks,
        // so it has to reach the animator while the creature is still being loaded.
        AddCreature("Beast", {0, 1, 0}, behaviour, "ReturnHomeBehaviour: {enabled: false}");
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << behaviour;
        EXPECT_EQ(AgentOf("Beast")->isAlert(), alert) << behaviour;
        // Removed at once, so that the path Beast means the new creature in the next round.
        DestroyImmediate(At("Beast"));
    }
}

}  // namespace
}  // namespace orvenfold
