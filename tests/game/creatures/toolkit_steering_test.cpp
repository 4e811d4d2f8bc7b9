/*
 * Asks steering components for a direction to move or look in, runs physics steps, and reads the
 * velocity and spin that reach the Rigidbody. The base fixture makes one physics step per frame,
 * so the change after a single frame is the acceleration of one step. Steered() builds the
 * creature and keeps it in the active state, outside which ground steering does nothing. The last
 * two tests turn the flow round and check what a driver makes of the body's motion, as wheel
 * angles and as animator parameters.
 */
#include "engine/physics/physics.h"
#include "toolkit_test.h"

namespace orvenfold {
namespace {

class ToolkitSteeringTest : public ToolkitTest {
protected:
    /// A creature with that steering, on the ground or floating, whose agent is in the active state.
    Ref<RigidbodyCreatureBase> Steered(std::string_view name, std::string_view steering, Vector3 position,
                                       bool gravity = false) {
        AddCreature(name, position, "LookLerpBehaviour", "FaceTargetBehaviour: {enabled: false, turnPart: ..}", "",
                    steering);
        const auto body = At<Rigidbody>(name);
        body->useGravity = gravity;
        // AddCreature freezes the rotation, which would hide the spins that these tests read.
        body->freezeRotation = false;
        // The alert bool is not raised here, so the transition for "not Alert" would take the
        // animator straight back to Idle. With the transitions gone, the state stays where Play
        // puts it.
        At<Animator>(name)->controller->layers[0].transitions.clear();
        At<Animator>(name)->Play("Active");
        RunFrames();
        return BodyOf(name);
    }
};

TEST_F(ToolkitSteeringTest, GroundSteeringAcceleratesFlatTowardTheAskedVelocity) {
    // Starts 100 m up so that half a second of falling does not reach the ground.
    const auto steering = Steered("Beast", "GroundSteering", {0, 100, 0}, true);
    At<Rigidbody>("Beast")->velocity = Vector3::zero;
    steering->setMoveDirection({1, 0, 0});
    RunFrames();
    const Vector3 velocity = At<Rigidbody>("Beast")->velocity;
    // One step at 250 m/s², about 4.2 m/s at 60 frames a second. That is still below the 5 m/s
    // where the speed settles, so the limit does not blur the result.
    EXPECT_NEAR(velocity.x, 250 * Time::fixedDeltaTime(), 1e-3f);
    EXPECT_NEAR(velocity.y, Physics::gravity().y * Time::fixedDeltaTime(), 1e-3f);  // left to fall
    RunSeconds(0.5f);
    EXPECT_NEAR(At<Rigidbody>("Beast")->velocity.x, 5, 1e-3f);
}

TEST_F(ToolkitSteeringTest, GroundSteeringYawsByTheSignedHeadingError) {
    const auto steering = Steered("Beast", "GroundSteering", {0, 5, 0});
    const auto body = At<Rigidbody>("Beast");
    // The rate asked for is 0.3 radians a second for each degree of error. 90 degrees ask for 27
    // and are held to 7; -10 degrees give -3. A zero direction asks for no turn.
    for (const auto& [look, rate] : {std::pair{Vector3(1, 0, 0), 7.0f},  // 27 asked, held to the limit
                                     {Quaternion::Euler(0, -10, 0) * Vector3::forward, -3.0f},
                                     {Vector3::zero, 0.0f}}) {
        // Heading and spin go back to zero for each row, so the error is measured from straight
        // ahead.
        At("Beast")->transform()->SetRotation(Quaternion::identity);
        body->angularVelocity = Vector3::zero;
        steering->setLookDirection(look);
        RunFrames();
        EXPECT_NEAR(body->angularVelocity.y, rate, 0.05f) << look.ToString();
        EXPECT_NEAR(body->angularVelocity.x, 0, 1e-4f);
    }

    // Outside the active state it neither drives nor turns.
    At<Animator>("Beast")->Play("Idle");
    RunFrames();
    steering->setMoveDirection({1, 0, 0});
    steering->setLookDirection({1, 0, 0});
    body->angularVelocity = Vector3::zero;
    RunFrames(3);
    EXPECT_EQ(body->velocity, Vector3::zero);
    EXPECT_EQ(body->angularVelocity, Vector3::zero);
}

TEST_F(ToolkitSteeringTest, FlyingSteeringTurnsAtTheSameRateForAnyErrorBeyondItsClamp) {
    const auto wide = Steered("Wide", "FlyingSteering", {0, 5, 0});
    const auto narrow = Steered("Narrow", "FlyingSteering", {20, 5, 0});
    wide->setLookDirection({1, 0, 0});
    narrow->setLookDirection(Quaternion::Euler(0, 3, 0) * Vector3::forward);
    RunFrames();
    const Vector3 wideSpin = At<Rigidbody>("Wide")->angularVelocity;
    EXPECT_GT(wideSpin.y, 0.01f);
    // Errors of 90 and 3 degrees give the same spin, so both lie beyond the clamp.
    EXPECT_THAT(At<Rigidbody>("Narrow")->angularVelocity, IsNear(wideSpin, 1e-3f));

    // A rotation held with a negative w still turns the short way.
    At("Wide")->transform()->SetRotation(Quaternion(0, 0, 0, -1));
    At<Rigidbody>("Wide")->angularVelocity = Vector3::zero;
    RunFrames();
    // (0, 0, 0, -1) is the same orientation as identity, so the way to +x is still 90 degrees to
    // the right, a positive yaw.
    EXPECT_GT(At<Rigidbody>("Wide")->angularVelocity.y, 0.01f);
}

TEST_F(ToolkitSteeringTest, FlyingSteeringBanksIntoASidewaysMoveAndLiftsOffTheGround) {
    const auto flyer = Steered("Flyer", "FlyingSteering", {0, 5, 0});
    flyer->setMoveDirection({1, 0, 0});
    // Looking straight ahead leaves no heading error, so the roll can come only from the sideways
    // move.
    flyer->setLookDirection(Vector3::forward);
    RunFrames();
    EXPECT_LT(At<Rigidbody>("Flyer")->angularVelocity.z, -0.001f);  // a roll to the right

    // It lifts in every step of a touch, also one that began while it was idle.
    Steered("Lander", "FlyingSteering", {10, 0.5f, 0}, true);
    At<Animator>("Lander")->Play("Idle");
    RunSeconds(0.5f);
    // The flyer is already lying on the ground when it becomes active, so no new contact begins;
    // the lift has to come from the one that goes on.
    const float resting = PositionOf("Lander").y;
    At<Animator>("Lander")->Play("Active");
    RunFrames(5);
    EXPECT_GT(PositionOf("Lander").y, resting + 0.03f);
}

TEST_F(ToolkitSteeringTest, TheWheelsOfADrivenVehicleSpinWithItsTravelAndItsTurns) {
    Steered("Cart", "SteeringAnimatorDriver2: {wheelScale: 10}", {0, 5, 0});
    ExpectError("the Transform is not set");  // no wheels yet
    // Kinematic, so the poses set below are the only motion that the wheels can answer to.
    At<Rigidbody>("Cart")->isKinematic = true;
    const auto cart = At<SteeringAnimatorDriver2>("Cart");
    cart->leftWheel = MakeChild(At("Cart"), "Left")->transform();
    cart->rightWheel = MakeChild(At("Cart"), "Right")->transform();
    const auto spin = [&](std::string_view wheel) {
        // Angles read back from 0 to 360; 340 stands for -20.
        const float angle = At("Cart")->transform()->Find(wheel)->localEulerAngles().x;
        return angle > 180 ? angle - 360 : angle;
    };
    const auto reset = [&] {
        for (const std::string_view wheel : {"Left", "Right"}) {
            At("Cart")->transform()->Find(wheel)->SetLocalRotation(Quaternion::identity);
        }
    };
    // Lets the driver take in the present pose with its new wheels; the reset then clears whatever
    // that frame turned them by.
    RunFrames();
    reset();
    Put("Cart", {0, 5, -2});
    RunFrames();
    // 2 m backward x wheelScale 10 = -20 degrees on both wheels.
    EXPECT_NEAR(spin("Left"), -20, 0.01f);
    EXPECT_NEAR(spin("Right"), -20, 0.01f);

    reset();
    At("Cart")->transform()->SetEulerAngles({0, 15, 0});
    RunFrames();
    // The cart turns on the spot, so the wheels go opposite ways, here by one degree for each
    // degree of yaw.
    EXPECT_NEAR(spin("Left"), -15, 0.01f);
    EXPECT_NEAR(spin("Right"), 15, 0.01f);

    // The yaw read back runs from 0 to 360, and its change is taken as it is: 20 degrees across north count as -340.
    cart->turnWheelScale = 0.25f;
    At("Cart")->transform()->SetEulerAngles({0, 350, 0});
    // Uses up the jump from 15 to 350 degrees, so only the step across north is measured.
    RunFrames();
    reset();
    At("Cart")->transform()->SetEulerAngles({0, 10, 0});
    RunFrames();
    // 10 - 350 = -340, and x 0.25 gives -85: the right wheel takes it as it is, the left with the
    // sign turned.
    EXPECT_NEAR(spin("Left"), 85, 0.01f);
    EXPECT_NEAR(spin("Right"), -85, 0.01f);
}

TEST_F(ToolkitSteeringTest, TheAnimatorDriverReportsTurnAndLocalVelocity) {
    // The curve doubles its input, so a turn of 1 radian a second is reported as 2.
    const auto steering = Steered("Beast", "SteeringAnimatorDriver: {turnCurve: [[-10, -20], [10, 20]]}", {0, 5, 0});
    At("Beast")->transform()->SetEulerAngles({0, 90, 0});
    At<Rigidbody>("Beast")->velocity = {3, 0, 6};
    steering->setMoveDirection(Vector3(3, 0, 6) / 5);                                       // holds the velocity
    steering->setLookDirection(Quaternion::Euler(0, 90 + 1 / 0.3f, 0) * Vector3::forward);  // 1 radian a second
    RunFrames();
    const auto animator = At<Animator>("Beast");
    // It has turned by a degree in the step, which tilts the local velocity a little.
    EXPECT_NEAR(animator->GetFloat(turnParameter), 2, 0.01f);
    // At a yaw of 90 degrees the body's forward is world x and its right is world -z, so (3, 0, 6)
    // reads as 3 forward and -6 sideways before the scales of 0.33 and 0.15.
    EXPECT_NEAR(animator->GetFloat(forwardParameter), 3 * 0.33f, 0.04f);
    EXPECT_NEAR(animator->GetFloat(sideParameter), -6 * 0.15f, 0.04f);
}

}  // namespace
}  // namespace orvenfold
