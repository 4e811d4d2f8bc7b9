/*
 * Drops characters onto floors, gives them movement requests or simulated keys, and measures how
 * far, how high and how fast they go. The Motor fixture builds a LocomotionMotor scene through
 * Stand, which restarts the engine, so one test can compare several floors or settings; TravelIn
 * then runs frames and returns the displacement. The AnimatedCharacter fixture builds its scene
 * once, in its constructor, and is steered by keys. Both let time pass after building, since a
 * character that is still falling would spoil the numbers.
 */
#include "engine/animation/animation.h"
#include "game/player/character/animated_character_controller.h"
#include "game/player/character/character_follow_camera.h"
#include "game/player/character/motor_inputs.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// A character, whose centre is its position, at rest on a floor that may slope up along z.
class Motor : public EngineTest {
protected:
    // floorExtras goes into the floor's component list and settings between the braces of the
    // motor's map. Format reads doubled braces as literal ones, while braces inside the arguments
    // stay as they are. The slope goes in negated because a positive turn about x would lower the
    // side toward positive z.
    void Stand(float slope = 0, std::string_view floorExtras = "", std::string_view settings = "") {
        Restart();
        AddObjects(Format(R"(
            - {{name: Floor, rotation: [{}, 0, 0], components: [BoxCollider: {{center: [0, -0.5, 0], size: [200, 1, 200]}}, {}]}}
            - {{name: Eye, tag: MainCamera, rotation: [20, 90, 0], components: [Camera]}}
            - {{name: Hero, position: [0, 2, 0], components: [LocomotionMotor: {{{}}}]}})",
                          -slope, floorExtras, settings));
        motor = At<LocomotionMotor>("Hero");
        RunSeconds(1);
    }
    Vector3 Position() const { return motor->transform()->position(); }
    // Gives the net displacement, not the length of the path. The frame count is rounded because a
    // quotient just below a whole number would otherwise lose a frame.
    Vector3 TravelIn(float seconds) {
        const Vector3 start = Position();
        // Frames as long as the fixed step, or a platform that moves by the frame would seem to stutter.
        RunFrames(Mathf::RoundToInt(seconds / Time::fixedDeltaTime()), Time::fixedDeltaTime());
        return Position() - start;
    }

    Ref<LocomotionMotor> motor;
};

TEST_F(Motor, ItAcceleratesToTopSpeedsThatLieOnAnEllipse) {
    Stand(0, "", "movementSettings: {sidewaysSpeed: 5, backwardSpeed: 2}");
    EXPECT_NEAR(motor->SpeedLimitFor({1, 0, 1}), 6.32f, 0.01f);
    for (const auto& [input, speed] : {std::pair{Vector3::forward, 10.0f}, {Vector3::right, 5}, {Vector3::back, 2}}) {
        motor->moveInput = input;
        // This second is for the change of speed and goes unmeasured; in the next one, metres
        // travelled equal metres a second.
        RunSeconds(1);
        EXPECT_THAT(TravelIn(1), IsNear(input * speed, 0.25f));
    }

    // Out of control it stops on the ground, and neither moves nor jumps for what it is asked.
    motor->SendMessage("SetControllable", false);
    motor->moveInput = Vector3::forward;
    motor->jumpInput = true;
    RunSeconds(1);
    EXPECT_THAT(TravelIn(1), IsNear(Vector3::zero, 0.05f));
}

TEST_F(Motor, ATapJumpsOneMetreAndHoldingFourMore) {
    for (const auto& [held, height] : {std::pair{0.04f, 1.0f}, {2, 5.1f}}) {
        Stand();
        const float floor = Position().y;
        motor->jumpInput = true;
        float top = 0;
        for (float time = 0; time < 1.6f; time += Runtime::fixedFrameSeconds) {
            if (time > held) motor->jumpInput = false;
            RunFrames();
            top = Mathf::Max(top, Position().y - floor);
        }
        EXPECT_NEAR(top, height, 0.2f);
    }
}

TEST_F(Motor, APressJustBeforeLandingJumpsAgainButAnEarlierOneDoesNot) {
    // A tap's jump lasts 2 x 4.47 / 10 = 0.89 seconds.
    for (const auto& [pressAt, again] : {std::pair{0.8f, true}, {0.5f, false}}) {
        Stand();
        int takeOffs = 0;
        for (float time = 0; time < 1.2f; time += Runtime::fixedFrameSeconds) {
            // Set for the first tap, dropped, then set again from pressAt to the end. At 0.8 that
            // is 0.09 seconds before the landing and must count; at 0.5 it is 0.39 seconds early
            // and must not, although the input is still set at the landing. The age of the press
            // decides, not its being held.
            motor->jumpInput = time < 0.04f || time > pressAt;
            const bool wasJumping = motor->IsJumping();
            RunFrames();
            takeOffs += !wasJumping && motor->IsJumping();
        }
        EXPECT_EQ(takeOffs, again ? 2 : 1) << pressAt;
    }
}

TEST_F(Motor, ItClimbsThirtyDegreesAndSlidesDownSixty) {
    Stand(30);
    EXPECT_THAT(TravelIn(1), IsNear(0, 0, 0, 0.05f));
    motor->moveInput = Vector3::forward;
    EXPECT_GT(TravelIn(1).y, 2);
    EXPECT_FALSE(motor->IsSliding());

    Stand(60);
    motor->moveInput = Vector3::forward;
    EXPECT_LT(TravelIn(1).y, -3);
    EXPECT_TRUE(motor->IsSliding());
}

TEST_F(Motor, ItRidesAPlatformAndTakesItsVelocityIntoAJumpIfAsked) {
    const std::pair<const char*, float> cases[] = {{"TransferSustained", 1}, {"StayAttached", 1}, {"NoTransfer", 0}};
    for (const auto& [transfer, carried] : cases) {
        Stand(0, "Translator: {velocity: [2, 0, 0]}", Format("platformSettings: {{velocityTransfer: {}}}", transfer));
        RunSeconds(1);
        EXPECT_NEAR(TravelIn(1).x, 2, 0.1f) << transfer;
        motor->jumpInput = true;
        // Half a second at the platform's 2 metres a second makes 1 metre if its velocity goes
        // into the jump, and none with NoTransfer, where the platform moves on beneath the
        // character.
        EXPECT_NEAR(TravelIn(0.5f).x, carried, 0.25f) << transfer;
    }
    Stand(0, "FrameRotator: {speed: 30}");
    const float yaw = motor->transform()->eulerAngles().y;
    RunSeconds(1);
    EXPECT_NEAR(motor->transform()->eulerAngles().y - yaw, 30, 1);
}

// Dropped onto a floor that moves at 2 m/s, the character has no velocity of its own until the landing takes the
// floor's off it, whatever the length of the frames and wherever among them the landing falls.
TEST_F(Motor, ALandingTakesOffTheNewPlatformsVelocityHoweverLongTheFrames) {
    for (const float frameSeconds : {0.02f, 0.01f, 1.0f / 60, 0.03f, 0.05f}) {
        for (const float drop : {0.5f, 0.8f, 1.2f, 1.7f}) {
            Restart();
            AddObjects(Format(R"(
                - name: Floor
                  components: [BoxCollider: {{center: [0, -0.5, 0], size: [200, 1, 200]}}, Rigidbody: {{useGravity: false, velocity: [2, 0, 0]}}]
                - {{name: Hero, position: [0, {}, 0], components: [LocomotionMotor]}})",
                              1 + drop));
            motor = At<LocomotionMotor>("Hero");
            // Standing still in the world on a floor that moves at 2 is a velocity of 0 - 2 = -2
            // relative to that floor. Coming to rest on it takes the value back toward 0, so the
            // lowest of the run is kept, not the last.
            float slowest = 0;
            for (float time = 0; time < 1.5f; time += frameSeconds) {
                RunFrames(1, frameSeconds);
                slowest = Mathf::Min(slowest, motor->movementSettings.velocity.x);
            }
            EXPECT_TRUE(motor->IsGrounded());
            EXPECT_NEAR(slowest, -2, 0.01f) << frameSeconds << " s frames, a drop of " << drop;
        }
    }
}

TEST_F(Motor, APausedFrameLeavesItFinite) {
    // The motor has to step by the frame here: paused frames still run, with a delta time of zero,
    // whereas fixed updates stop with the time and would leave nothing to test.
    Stand(0, "", "stepInFixedUpdate: false");
    motor->gameObject()->AddComponent<CameraRelativeMotorInput>();
    KeyDown(KeyCode::W);
    RunSeconds(1);
    Time::SetTimeScale(0);
    RunFrames(3);
    EXPECT_TRUE(motor->movementSettings.velocity.IsFinite());
    EXPECT_THAT(motor->transform()->forward(), IsNear(1, 0, 0));
    EXPECT_EQ(CameraRelativeMotorInput::TurnToward(Vector3::up, Vector3::up, 0), Vector3::up);
}

// A turn of 90 degrees at 6 a frame takes 15 frames, so 30 leave room to arrive. The largest step
// shows the rate, the last yaw that the turn ends at its target.
TEST_F(Motor, TheCharacterTurnsTowardTheCameraRelativeInputAtSixDegreesAFrame) {
    Stand();
    motor->gameObject()->AddComponent<CameraRelativeMotorInput>();
    KeyDown(KeyCode::W);  // the camera looks along x
    float yaw = 0, fastest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        const float now = motor->transform()->eulerAngles().y;
        fastest = Mathf::Max(fastest, Mathf::Abs(Mathf::DeltaAngle(yaw, now)));
        yaw = now;
    }
    EXPECT_NEAR(fastest, 6, 0.01f);
    EXPECT_NEAR(yaw, 90, 0.5f);
}

TEST_F(Motor, AnInputBringsAMotorAndItsController) {
    for (const std::string_view input : {"FirstPersonMotorInput", "CameraRelativeMotorInput"}) {
        AddObjects(Format("[{{name: {0}, components: [{0}]}}]", input));
        EXPECT_TRUE(At(input)->GetComponent<LocomotionMotor>()) << input;
        EXPECT_TRUE(At(input)->GetComponent<CharacterController>()) << input;
    }
}

// Starting upward at 10 under a gravity of 10, one second gives 10 - 10 / 2 = 5 metres. The logged
// error is expected and must not stop the launch.
TEST_F(Motor, ALaunchWantsAReceiver) {
    Stand();
    motor->ForceVelocity({0, 10, 0});
    ExpectError("no receiver");
    EXPECT_NEAR(TravelIn(1).y, 5, 0.2f);
}

TEST_F(Motor, FirstPersonInputIsInTheCharactersFrameAndOfLengthOneAtMost) {
    Stand();
    // After this turn the character's forward is x and its right is -z. W and D together would
    // have the length 1.41, so each part is shortened to 0.7071.
    motor->transform()->Rotate(0, 90, 0);
    motor->gameObject()->AddComponent<FirstPersonMotorInput>();
    KeyDown(KeyCode::W);
    KeyDown(KeyCode::D);
    KeyDown(KeyCode::Space);
    RunSeconds(1);
    EXPECT_THAT(motor->moveInput, IsNear(0.7071f, 0, -0.7071f));
    EXPECT_TRUE(motor->IsJumping());
}

class AnimatedCharacter : public EngineTest {
protected:
    AnimatedCharacter() {
        AddObjects(R"(
            - {components: [BoxCollider: {center: [0, -0.5, 0], size: [200, 1, 200]}]}
            - {name: Eye, tag: MainCamera, components: [Camera]}
            - name: Hero
              position: [0, 1.1, 0]
              components:
                - Animation: {wrapMode: Loop, clips: [name: rest, name: walk, name: run, name: leap]}
                - AnimatedCharacterController:
                    {restClip: {name: rest}, walkingClip: {name: walk}, runningClip: {name: run}, jumpPoseClip: {name: leap}}
                - CharacterFollowCamera)");
        hero = At<AnimatedCharacterController>("Hero");
        RunSeconds(2);
    }

    Ref<AnimatedCharacterController> hero;
};

TEST_F(AnimatedCharacter, ItWalksThenTrotsAndRunsWithShift) {
    KeyDown(KeyCode::W);
    RunSeconds(2.5f);
    EXPECT_NEAR(hero->GetMoveSpeed(), 2, 0.01f);
    RunSeconds(1.5f);
    EXPECT_NEAR(hero->GetMoveSpeed(), 4, 0.01f);
    KeyDown(KeyCode::LeftShift);
    RunSeconds(1);
    EXPECT_EQ(hero->gait, CharacterGait::Running);
    EXPECT_NEAR(hero->GetMoveSpeed(), 6, 0.01f);
    EXPECT_THAT(At<Transform>("Eye")->position() - hero->transform()->position(), IsNear(0, 3, -7, 0.05f));
}

TEST_F(AnimatedCharacter, AJumpRisesHalfAMetreWhileTheCameraKeepsItsHeight) {
    const float floor = hero->transform()->position().y, eye = At<Transform>("Eye")->position().y;
    PressKey(KeyCode::Space);
    ASSERT_TRUE(RunUntil([&] { return hero->ReachedJumpApex(); }, 0.3f));
    EXPECT_NEAR(hero->transform()->position().y - floor, 0.5f, 0.06f);
    EXPECT_NEAR(At<Transform>("Eye")->position().y, eye, 0.01f);

    RunSeconds(0.1f);
    PressKey(KeyCode::Space);  // shortly before landing
    RunSeconds(0.2f);
    EXPECT_TRUE(hero->IsJumping());
}

TEST_F(AnimatedCharacter, ItPlaysAClipForItsGaitAtAPaceThatFollowsItsSpeed) {
    const Ref<Animation> animation = At<Animation>("Hero");
    EXPECT_TRUE(animation->IsPlaying("rest"));
    KeyDown(KeyCode::W);
    RunSeconds(1);
    EXPECT_TRUE(animation->IsPlaying("walk"));
    EXPECT_FLOAT_EQ(animation->State("walk").speed, 0.75f);  // 2 metres a second, capped
    KeyDown(KeyCode::LeftShift);
    RunSeconds(1);
    EXPECT_TRUE(animation->IsPlaying("run"));
    EXPECT_FLOAT_EQ(animation->State("run").speed, 1);

    PressKey(KeyCode::Space);
    RunFrames(2);
    EXPECT_TRUE(animation->IsPlaying("leap"));
    // The leap plays forward on the way up and backward, at -1, after the apex. It needs a wrap
    // mode of its own, since the component's is Loop.
    EXPECT_FLOAT_EQ(animation->State("leap").speed, 1.15f);
    EXPECT_EQ(animation->State("leap").wrapMode, WrapMode::ClampForever);
    ASSERT_TRUE(RunUntil([&] { return hero->ReachedJumpApex(); }, 0.3f));
    RunFrames();
    EXPECT_FLOAT_EQ(animation->State("leap").speed, -1);
}

TEST_F(AnimatedCharacter, WithoutAClipItMovesButPlaysNothing) {
    AddObjects("[{name: Mute, position: [5, 1.1, 0], components: [Animation, AnimatedCharacterController]}]");
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("rest clip")));
    const Ref<AnimatedCharacterController> mute = At<AnimatedCharacterController>("Mute");
    KeyDown(KeyCode::W);
    RunSeconds(1);
    EXPECT_NEAR(mute->GetMoveSpeed(), 2, 0.01f);
    EXPECT_FALSE(At<Animation>("Mute")->isPlaying());
}

TEST_F(AnimatedCharacter, TheCameraHoldsWhenItIsWalkedAtAndSnapsOnRequest) {
    KeyDown(KeyCode::S);
    RunSeconds(2);
    // The character has turned round to walk at the camera, which must not swing after it.
    // DeltaAngle lets a yaw of 359.8 count as -0.2.
    EXPECT_NEAR(Mathf::DeltaAngle(At<Transform>("Eye")->eulerAngles().y, 0), 0, 0.5f);
    KeyUp(KeyCode::S);
    PressKey(KeyCode::Mouse1);
    RunSeconds(1);
    EXPECT_NEAR(At<Transform>("Eye")->eulerAngles().y, 180, 3);
}

TEST_F(AnimatedCharacter, WithTheTopLineAtTheMiddleTheCameraKeepsItsPlainAim) {
    // The tilt's rise is then 0 / 0, and a turn by NaN would throw the aim away.
    At<CharacterFollowCamera>("Hero")->headViewportHeight = 0.5f;
    RunFrames();
    // From 3 metres up and 7 back, the plain aim points down by atan(3 / 7) = 23.2 degrees.
    EXPECT_THAT(At<Transform>("Eye")->eulerAngles(), IsNear(Mathf::Atan2(3, 7) * Mathf::Rad2Deg, 0, 0, 0.01f));
}

}  // namespace
}  // namespace orvenfold
