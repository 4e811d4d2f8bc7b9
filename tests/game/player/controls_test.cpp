/*
 * Drives the controls with simulated fingers, tilt and keys, and measures the motion that results.
 * Joysticks sets up two on-screen sticks; Controls builds on it and adds a character with the
 * control under test, given as a piece of scene text, which lets one table of pushes cover many
 * classes. TapControl has a scene of its own with a camera that looks straight down, so that
 * points on the ground can be turned into touches. The keyboard, the companion components and the
 * virtual input manager follow with small scenes or none.
 */
#include "engine/animation/animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/controls/control_companions.h"
#include "game/player/controls/joystick_controls.h"
#include "game/player/controls/keyboard_axis_state.h"
#include "game/player/controls/touch_tap_move_zoom_control.h"
#include "game/player/input/gui_texture_joystick.h"
#include "game/player/input/virtual/virtual_input_manager.h"
#include "steering_test.h"

namespace orvenfold {
namespace {

// Serves for metres, metres a second and degrees alike.
constexpr float slack = 0.05f;

// ---- The joystick

/// Two joysticks, 100 pixels across.
class Joysticks : public SteeringTest {
protected:
    // The joysticks' places in pixels: 0.25 and 0.75 of a width of 960, and 0.25 of a height of
    // 540.
    static constexpr Vector2 leftCentre{240, 135}, rightCentre{720, 135};

    Joysticks() { AddJoysticks(); }

    // Also called by a test that has destroyed the first pair, hence the new lookup of both
    // references. The zero scale leaves the size to the pixelInset.
    void AddJoysticks() {
        AddObjects(R"(
          - {name: Left, position: [0.25, 0.25, 0], scale: [0, 0, 1],
             components: &joystick [GUITexture: {pixelInset: [-50, -50, 100, 100], panel: {}}, GuiTextureJoystick]}
          - {name: Right, position: [0.75, 0.25, 0], scale: [0, 0, 1], components: *joystick}
        )");
        left = At<GuiTextureJoystick>("Left");
        right = At<GuiTextureJoystick>("Right");
    }

    // A push of 1 is half the joystick's width, 50 pixels. The finger lands on the centre before
    // it moves, so a push of 2, which ends outside the box, still belongs to this joystick.
    void Push(Vector2 centre, Vector2 push, int finger = 0) {
        TouchDown(centre, finger);
        TouchMove(centre + push * 50, finger);
    }

    Ref<GuiTextureJoystick> left, right;
};

TEST_F(Joysticks, AJoystickFollowsItsFingerWithinItsBoxAndADeadZone) {
    Push(leftCentre, {0.6f, -2});
    EXPECT_THAT(left->position, IsNear(Vector2(0.6f, -1)));
    EXPECT_THAT(right->position, IsNear(Vector2::zero));

    left->deadZone = {0.2f, 0.2f};
    left->normalize = true;
    left->quaternionTarget = MakeObject()->transform();
    // 30 pixels are 0.6, and beyond the dead zone that leaves (0.6 - 0.2) / (1 - 0.2) = 0.5. 5
    // pixels are 0.1, inside the dead zone, and count as 0.
    TouchMove(leftCentre + Vector2(30, 5));
    EXPECT_THAT(left->position, IsNear(Vector2(0.5f, 0)));
    EXPECT_NEAR(left->quaternionTarget->rotation().x, 0.0995f, 1e-3f);

    TouchUp();
    EXPECT_FALSE(left->IsFingerDown());
    EXPECT_EQ(left->gui->GetScreenRect().center(), leftCentre);
}

TEST_F(Joysticks, APadMeasuresFromWhereTheFingerLanded) {
    left->touchPad = true;
    TouchDown(leftCentre + Vector2(-40, 0));
    EXPECT_EQ(left->position, Vector2::zero);
    EXPECT_EQ(left->gui->color.a, 0.15f);
    // From the landing point at -40 this is 60 pixels to the right, 1.2 cut to 1, and 25 up, 0.5.
    TouchMove(leftCentre + Vector2(20, 25));
    EXPECT_THAT(left->position, IsNear(Vector2(1, 0.5f)));
}

TEST_F(Joysticks, TapsAreCountedWithinTheirWindow) {
    for (const int count : {1, 2, 3}) {
        Tap(leftCentre);
        EXPECT_EQ(left->tapCount, count);
    }
    RunSeconds(0.3f);
    EXPECT_EQ(left->tapCount, 0);
}

TEST_F(Joysticks, AFingerIsHandedOverAlsoAmongJoysticksThatCameLater) {
    // Lets the first pair run before it goes, so that the joysticks added later have to be found
    // anew. DestroyImmediate removes the old ones at once, and the names then lead to the new
    // pair.
    RunFrames();
    DestroyImmediate(left->gameObject());
    DestroyImmediate(right->gameObject());
    AddJoysticks();

    TouchDown(leftCentre);
    EXPECT_EQ(right->position, Vector2::zero);
    TouchMove(rightCentre);
    EXPECT_FALSE(left->IsFingerDown());
    EXPECT_TRUE(right->IsFingerDown());

    // One of the collected joysticks goes without being disabled; the other still takes fingers.
    TouchUp();
    RunFrames();
    DestroyImmediate(left->gameObject());
    TouchDown(rightCentre, 1);
    EXPECT_TRUE(right->IsFingerDown());
}

TEST_F(Joysticks, OneThatStartsUnderAnotherFingerRestsInItsPlace) {
    TouchDown({480, 500});
    AddObjects(R"(
      - {name: Late, position: [0.5, 0.75, 0], scale: [0, 0, 1],
         components: [GUITexture: {pixelInset: [-50, -50, 100, 100], panel: {}}, GuiTextureJoystick]}
    )");
    RunFrames();
    const Ref<GuiTextureJoystick> late = At<GuiTextureJoystick>("Late");
    // The finger at a height of 500 is above the box, which ends at 405 + 50 = 455, so it must not
    // draw the joystick away.
    EXPECT_EQ(late->gui->GetScreenRect().center(), Vector2(480, 405));
    EXPECT_EQ(late->position, Vector2::zero);
}

// ---- The joystick controls

class Controls : public Joysticks {
protected:
    /// The character faces along z, and the camera along x.
    void AddCharacter(std::string_view control) {
        AddObjects(Format(R"(
          - {{name: SpawnPoint, position: [0, 1.05, 0]}}
          - name: Pivot
          - {{name: Eye, rotation: [0, 90, 0]}}
          - {{name: Player, components: [CharacterController, {}]}}
        )",
                          control));
        RunFrames(5);
    }

    /// Counts the take-offs in that time.
    int CountJumps(float seconds) {
        int jumps = 0;
        // Assumes a character on the ground: one that is already in the air at the call counts as
        // a take-off in the first frame.
        for (bool wasGrounded = true; seconds > 0; seconds -= frameSeconds) {
            const bool grounded = At<CharacterController>("Player")->isGrounded();
            jumps += std::exchange(wasGrounded, grounded) && !grounded;
            RunFrames();
        }
        return jumps;
    }
};

constexpr std::string_view walkControl =
    "JoystickWalkControl: {moveJoystick: /Left, rotateJoystick: /Right, cameraPivot: /Pivot, cameraFrame: /Eye, "
    "jumpSpeed: 12}";
constexpr std::string_view tiltControl =
    "TiltMoveControl: {moveJoystick: /Left, cameraPivot: /Pivot, sidestepSpeed: 2}";
constexpr std::string_view slidingControl =
    "CameraFrameMoveControl: {moveJoystick: /Left, rotateJoystick: /Right, cameraPivot: /Pivot, jumpSpeed: 12}";
constexpr std::string_view sideControl =
    "SideViewMoveControl: {moveJoystick: /Left, jumpTouchPad: /Right, backwardSpeed: 2, jumpSpeed: 12}";

// A control as scene text, the push on the left joystick, and the velocity expected in world axes,
// in metres a second. The turn rate is in degrees a second about y.
struct PushCase {
    std::string_view control;
    Vector2 push;
    Vector3 velocity;
    float turnRate = 0;  // of the character
};

class PushedControl : public Controls, public testing::WithParamInterface<PushCase> {};

TEST_P(PushedControl, WalksAtItsSpeed) {
    const PushCase& c = GetParam();
    SCOPED_TRACE(c.control);
    AddCharacter(c.control);
    Push(leftCentre, c.push);
    EXPECT_THAT(VelocityOf("Player"), IsNear(c.velocity, slack));
    EXPECT_NEAR(TurnRateOf("Player").y, c.turnRate, 0.1f);
}

const PushCase pushCases[] = {
    {walkControl, {0, 0.5f}, {2.5f, 0, 0}},
    {walkControl, {1, 1}, {3.536f, 0, -3.536f}},
    {tiltControl, {0, 0.5f}, {0, 0, 2}},
    {tiltControl, {0, -1}, {0, 0, -1}},
    {tiltControl, {1, 1}, {1.414f, 0, 1.414f}},
    {"TiltMoveController2: {moveJoystick: /Left, cameraPivot: /Pivot}", {-0.5f, 0}, {-0.5f, 0, 0}},
    {"TiltMoveController: {moveJoystick: /Left, cameraPivot: /Pivot}", {0.5f, 0}, {1, 0, 0}, 25},
    {slidingControl, {0, 1}, {0, 0, 4}},
    {"TouchMoveController3: {moveJoystick: /Left, rotateJoystick: /Right, cameraPivot: /Pivot}", {1, 0}, {1, 0, 0}},
    {sideControl, {1, 1}, {4, 0, 0}},
    {sideControl, {-0.5f, 0}, {-1, 0, 0}},
    {sideControl, {0, 1}, {0, 0, 0}},
    {"TouchCharacterControl: {moveStick: /Stick, yawPivot: /Pivot, cameraFrame: /Eye, inAirMultiplier: 1}",
     {0, 2},
     {0.75f, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Controls, PushedControl, testing::ValuesIn(pushCases));

TEST_F(Controls, ADoubleTapJumpsOnceAndTheSecondJoystickTurnsTheCamera) {
    AddCharacter(walkControl);
    Tap(rightCentre);
    EXPECT_EQ(CountJumps(1), 0);
    Tap(rightCentre);
    TouchDown(rightCentre);
    // At 12 metres a second upward, a jump lasts 2 x 12 / 9.81 = 2.4 seconds, so 3 seconds also
    // show that the finger still resting there starts no second one.
    EXPECT_EQ(CountJumps(3), 1);

    TouchMove(rightCentre + Vector2(25, 50));
    EXPECT_THAT(TurnRateOf("Pivot"), IsNear(25, 25, 0, 0.1f));

    At<JoystickWalkControl>("Player")->SwitchOff();
    EXPECT_FALSE(At("Left")->activeSelf() || At("Right")->activeSelf());
}

TEST_F(Controls, TheSideViewJumpsOnceForEachTouchAndCarriesItsRunUp) {
    AddCharacter(sideControl);
    TouchDown(rightCentre, 1);
    EXPECT_EQ(CountJumps(3), 1);
    TouchUp(1);
    Push(leftCentre, {1, 0});
    TouchDown(rightCentre, 1);
    // Across, the run-up of 4 is kept and the push still held adds 1. Upward, the 12 of the jump
    // is reduced by a full 9.81 and by one frame's share of it.
    EXPECT_THAT(VelocityOf("Player"), IsNear(4 + 1, 12 - 9.81f - 9.81f / 60, 0, slack));
}

TEST_F(Controls, TiltTurnsTheCharacterAndPitchesThePivot) {
    AddCharacter(tiltControl);
    // The pivot rests at an x tilt of -0.5 and pitches one way at -0.8, the other at -0.1. It also
    // rests when z or x is positive, even with x at 0.8. The character ignores a y tilt of 0.1 or
    // less on the positive side, but turns at -0.1, and at 1 it reaches the full 50 degrees a
    // second.
    const struct {
        Vector3 tilt;
        float yawRate, pitchRate;
    } cases[] = {
        {{-0.5f, -0.1f, -1}, 50 * 0.2f / 0.9f, 0},
        {{-0.8f, 0.1f, -1}, 0, -12.5f},
        {{-0.1f, 0.05f, -1}, 0, 18.75f},
        {{-0.8f, 1, 1}, -50, 0},
        {{0.8f, 0, -1}, 0, 0},
    };
    for (const auto& c : cases) {
        Tilt(c.tilt);
        EXPECT_NEAR(TurnRateOf("Player").y, c.yawRate, 0.1f);
        EXPECT_NEAR(TurnRateOf("Pivot").x, c.pitchRate, 0.1f);
    }
}

TEST_F(Controls, TheSteeringControlTellsHowFarItAskedAndNeverSinksBelowZero) {
    AddCharacter("TiltMoveController: {moveJoystick: /Left, cameraPivot: /Pivot}");
    const Ref<TiltMoveController> control = At<TiltMoveController>("Player");
    Push(leftCentre, {0, 1});
    // Gravity's 9.81 is part of the distance although the ground stops it, since the control
    // records the move it asked for.
    EXPECT_NEAR(control->lastMoveDistance, Vector3(0, -9.81f, 4).magnitude() * frameSeconds, 1e-3f);

    Place("Player")->SetPosition({3, -20, 2});
    RunFrames();
    EXPECT_EQ(Place("Player")->position().y, 0);
    EXPECT_NEAR(Place("Player")->position().x, 3, 1e-3f);
}

TEST_F(Controls, TheSlidingCameraMovesOutAsTheCharacterSidestepsBacksUpOrFalls) {
    AddCharacter(slidingControl);
    TouchDown(leftCentre);
    for (const auto& [push, place] :
         {std::pair(Vector2::right, Vector3(-0.5f, 0, 0)), {Vector2::down, {0, 0, -0.75f}}}) {
        TouchMove(leftCentre + push * 50);
        RunSeconds(3);
        EXPECT_THAT(Place("Pivot")->localPosition(), IsNear(place, slack));
    }
    // High enough that a fall of 3 seconds, about 44 metres, does not end on the ground. The stick
    // is still pulled back, yet the fall decides the pivot's place.
    Place("Player")->SetPosition({0, 900, 0});
    RunSeconds(3);
    EXPECT_THAT(Place("Pivot")->localPosition(), IsNear(0, 0, -3, slack));
}

// ---- Tap, pinch and twist

class TapControl : public SteeringTest {
protected:
    // The follow component on Eye is disabled so that it leaves the camera where OnScreen needs
    // it; the control can still set its distance.
    TapControl() {
        AddObjects(R"(
          - {name: Button, scale: [0, 0, 1], components: [GUITexture: {pixelInset: [0, 0, 50, 50]}]}
          - name: Pivot
          - {name: Eye, position: [0, 20, 0], rotation: [90, 0, 0], components: [Camera, CameraCollisionFollow: {enabled: false}]}
          - name: Player
            position: [0, 1.05, 0]
            components:
              - CharacterController
              - TouchTapMoveZoomControl: {cameraObject: /Eye, cameraPivot: /Pivot, jumpButton: /Button, speed: 4,
                                          jumpSpeed: 15, zoomEnabled: true, zoomEpsilon: 10, zoomRate: 6, rotateEnabled: true}
        )");
        control = At<TouchTapMoveZoomControl>("Player");
        RunFrames(5);
    }

    Vector2 OnScreen(Vector3 point) { return At<Camera>("Eye")->WorldToScreenPoint(point).xy(); }

    Ref<TouchTapMoveZoomControl> control;
};

TEST_F(TapControl, WalksToATapOrAHeldFingerAndJumpsAtTheButton) {
    Tap(OnScreen({8, 0, 0}));
    EXPECT_THAT(VelocityOf("Player"), IsNear(4, 0, 0, slack));
    RunSeconds(3);
    EXPECT_FALSE(control->moving);
    // The walk ends about a metre short of the tapped point at 8.
    EXPECT_NEAR(Place("Player")->position().x, 7, 0.1f);

    TouchDown(OnScreen({-5, 0, 5}));
    // A finger that rests has to stay for more than 0.2 seconds before it counts as a place to
    // walk to; 0.1 later it does.
    RunSeconds(0.2f);
    EXPECT_FALSE(control->moving);
    RunSeconds(0.1f);
    EXPECT_THAT(control->targetLocation, IsNear(-5, 0, 5, slack));

    // The middle of the button. A finger that slides onto it asks for a jump, and the place under
    // it must not become the new target.
    TouchMove({25, 25});
    EXPECT_GT(VelocityOf("Player").y, 4);
    EXPECT_THAT(control->targetLocation, IsNear(-5, 0, 5, slack));
}

TEST_F(TapControl, APinchZoomsAndStaysAPinch) {
    TouchDown({500, 300}, 0);
    TouchDown({600, 300}, 1);
    // A spread that grows by 5 pixels stays below the zoomEpsilon of 10 and settles nothing; the
    // next move makes it 55.
    TouchMove({605, 300}, 1);
    EXPECT_EQ(control->state, ControlState::WaitingForMovement);
    TouchMove({655, 300}, 1);
    EXPECT_NEAR(control->zoomCamera->distance, 5, 1e-3f);
    // A quarter turn with the spread kept at 155 pixels. Once the gesture is a pinch, even a clean
    // twist must not turn the camera.
    TouchMove({500, 455}, 1);
    EXPECT_EQ(control->rotationTarget, 0);

    // The finger that stays behind must not pass for a new touch and send the character walking,
    // so the control waits until both are up.
    TouchUp(0);
    RunFrames();
    EXPECT_EQ(control->state, ControlState::WaitingForNoFingers);
    TouchUp(1);
    RunFrames();
    EXPECT_EQ(control->state, ControlState::WaitingForTouch);
    EXPECT_FALSE(control->moving);
}

TEST_F(TapControl, ATwistTurnsThePivotTheShortWay) {
    TouchDown({500, 300}, 0);
    TouchDown({600, 300}, 1);
    TouchMove({600, 400}, 1);
    // The line between the fingers turns by 45 degrees, and 0 - 45 is kept as 315. The twist wins
    // although the spread also grows, from 100 to 141 pixels. The pivot turns back by 45 and not
    // forward by 315, hence the negative rate.
    EXPECT_NEAR(control->rotationTarget, 315, slack);
    EXPECT_LT(TurnRateOf("Pivot").y, 0);
    // Both fingers are now on one point, and the line between them has no direction to measure.
    // The target has to stay as it was.
    TouchMove({500, 300}, 1);
    RunSeconds(3);
    EXPECT_NEAR(Place("Pivot")->eulerAngles().y, 315, slack);
}

// Fingers that swap places within a frame have turned by half a turn, in no particular direction.
TEST_F(TapControl, FingersThatSwapPlacesLeaveTheTurnAsItWas) {
    TouchDown({500, 300}, 0);
    TouchDown({600, 348}, 1);
    TouchMove({600, 448}, 1);
    TouchMove({600, 348}, 1);
    ASSERT_EQ(control->state, ControlState::RotatingCamera);
    const float turned = control->rotationTarget;

    // Both moves are fed before the next frame, so the control sees the line from finger 0 to
    // finger 1 go from (100, 48) straight to (-100, -48).
    InputFeed::FingerMove(0, {600, 348});
    InputFeed::FingerMove(1, {500, 300});
    RunSeconds(3);
    EXPECT_EQ(control->rotationTarget, turned);
    EXPECT_NEAR(Mathf::DeltaAngle(Place("Pivot")->eulerAngles().y, turned), 0, slack);
}

// ---- The keyboard and the companions

using OtherControls = SteeringTest;

TEST_F(OtherControls, KeysBuildUpSpeedThatDiesAwayAtHalfTheRate) {
    const Ref<KeyboardAxisState> keys = Make<KeyboardAxisState>();
    KeyDown(KeyCode::W);
    RunFrames(59);
    EXPECT_NEAR(keys->forwardValue, 25, 0.01f);
    RunSeconds(1);
    EXPECT_THAT(VelocityOf("KeyboardAxisState"), IsNear(0, 0, 96, 1.3f));
    EXPECT_EQ(keys->speedReadout, 360);

    KeyUp(KeyCode::W);
    KeyDown(KeyCode::E);
    RunFrames(58);
    EXPECT_NEAR(keys->forwardValue, 27.5f, 0.5f);
    // Lift builds up as forward did, by about 0.424 a frame: 58 x 0.424 = 24.6.
    EXPECT_NEAR(keys->liftValue, 24.6f, 0.1f);
    EXPECT_NEAR(keys->auxValue, -3.93f, 0.1f);

    // This mode clears the forward value and leaves the lift, also while time stands still and E
    // is held.
    keys->resetMode = 2;
    Time::SetTimeScale(0);
    RunFrames(3);
    EXPECT_EQ(keys->forwardValue, 0);
    EXPECT_NEAR(keys->liftValue, 24.6f, 0.1f);
    EXPECT_TRUE(keys->transform()->position().IsFinite());
}

TEST_F(OtherControls, TheAnimationKeepsPaceAndAOneShotHoldsOffTheIdle) {
    AddObjects(R"(
      - name: Player
        position: [0, 5, 0]
        components:
          - CharacterController
          - Animation: {clips: [name: idle, name: run, name: wave, name: bow]}
          - CharacterAnimationByVelocity: {animationTarget: .}
    )");
    const Ref<Animation> animation = At<Animation>("Player");
    const Ref<CharacterAnimationByVelocity> driver = At<CharacterAnimationByVelocity>("Player");
    RunFrames();
    driver->character->Move(Vector3(3, 9, 0) * frameSeconds);
    RunSeconds(0.5f);
    EXPECT_NEAR(animation->State("run").speed, 0.625f, 1e-3f);

    // A move straight up has no speed across the ground, so the idle would be due; the one-shot
    // has to keep it away until it is cleared.
    driver->character->Move(Vector3::up);
    driver->PlayOneShotA();
    RunFrames();
    EXPECT_TRUE(animation->IsPlaying("wave"));
    EXPECT_FALSE(animation->IsPlaying("idle"));
    driver->ClearOneShotA();
    RunFrames();
    EXPECT_TRUE(animation->IsPlaying("idle"));
}

TEST_F(OtherControls, TheBallIsPushedByTiltAndTurnsAsItGoes) {
    AddObjects(R"(
      - name: Ball
        position: [0, 5, 0]
        components: [SphereCollider, Rigidbody: {useGravity: false}, TiltRollingBall: {forceMultiplier: 100}]
    )");
    Tilt({0, -0.5f, -1});
    RunSeconds(1);
    EXPECT_THAT(At<Rigidbody>("Ball")->velocity, IsNear(1, 0, 0, slack));
    // Distance over the radius of 0.5 gives the angle in radians, so half a metre is 1 radian or
    // 57 degrees. The ball floats without gravity, so no contact with a floor can be what turns
    // it.
    const float radians = Place("Ball")->position().x / 0.5f;
    EXPECT_THAT(Place("Ball")->rotation(), IsNear(Quaternion::Euler(0, 0, -radians * Mathf::Rad2Deg), 1));
}

TEST_F(OtherControls, TheRotationClampSnapsToTheNearerLimit) {
    AddObjects(
        "[{name: Head, rotation: [0, 10, 0], components: [AxisRotationClamp: {axis: AxisY, minAngle: -30, maxAngle: "
        "30}]}]");
    RunFrames();
    // The limits count from the starting yaw of 10, which leaves -20 to 40. A yaw of 300 is -60,
    // 40 degrees from the lower limit and 100 from the upper, so it goes to -20, written 340.
    for (const auto& [turned, kept] : {std::pair(50, 40), std::pair(30, 30), std::pair(300, 340)}) {
        Place("Head")->SetEulerAngles(Vector3(5, turned, 0));
        RunFrames();
        EXPECT_THAT(Place("Head")->eulerAngles(), IsNear(5, kept, 0, slack));
    }

    // A limit that is no number gives no arc to be outside of.
    AddObjects("[{name: Loose, active: false, components: [AxisRotationClamp: {axis: AxisY, maxAngle: 30}]}]");
    // Set while the object is inactive, so that the clamp already starts with it. Comparisons with
    // NaN are false, and the yaw of 50 stays although it is beyond maxAngle.
    At<AxisRotationClamp>("Loose")->minAngle = NAN;
    At("Loose")->SetActive(true);
    RunFrames();
    Place("Loose")->SetEulerAngles(Vector3(5, 50, 0));
    RunFrames();
    EXPECT_THAT(Place("Loose")->eulerAngles(), IsNear(5, 50, 0, slack));
}

// ---- Virtual input

using VirtualInput = EngineTest;

TEST_F(VirtualInput, TheDeviceIgnoresWhatIsRegisteredAndRefusesWrites) {
    const auto axis = MakeShared<VirtualAxisState>("Horizontal");
    axis->SetValue(0.5f);
    VirtualInputManager::AddAxis(axis);
    VirtualInputManager::AddAxis(MakeShared<VirtualAxisState>("Horizontal"));
    ExpectError("already registered");
    EXPECT_EQ(VirtualInputManager::FindAxis("Horizontal"), axis);

    KeyDown(KeyCode::A);
    // The key decides and not the 0.5 of the registered axis: with the device as source, axes can
    // be registered and found but are not read.
    EXPECT_EQ(VirtualInputManager::GetAxisRaw("Horizontal"), -1);
    EXPECT_THROW(VirtualInputManager::PressButton("Jump"), ScriptError);
    EXPECT_THROW(VirtualInputManager::SetAxisToZero("Horizontal"), ScriptError);

    VirtualInputManager::SelectInputSource(InputSourceKind::Touch);
    // The order of these three checks matters: the touch source does not know the axis at first,
    // and reading it adds it with a value of 0.
    EXPECT_FALSE(VirtualInputManager::HasAxis("Horizontal"));
    EXPECT_EQ(VirtualInputManager::GetAxis("Horizontal"), 0);
    EXPECT_TRUE(VirtualInputManager::HasAxis("Horizontal"));
}

TEST_F(VirtualInput, ATouchButtonReportsEachEdgeInTheFrameAfterIt) {
    VirtualInputManager::SelectInputSource(InputSourceKind::Touch);
    // The press is repeated in each pass, yet the edge shows just once, a frame after the first
    // press; pressing a button that is already down makes no new one. The release below follows
    // the same pattern.
    for (const bool justPressed : {false, true, false}) {
        VirtualInputManager::PressButton("Fire");
        EXPECT_TRUE(VirtualInputManager::GetButton("Fire"));
        EXPECT_EQ(VirtualInputManager::GetButtonState("Fire"), justPressed);
        RunFrames();
    }
    VirtualInputManager::ReleaseButton("Fire");
    for (const bool justReleased : {false, true, false}) {
        EXPECT_EQ(VirtualInputManager::GetButtonUp("Fire"), justReleased);
        RunFrames();
    }
}

}  // namespace
}  // namespace orvenfold
