/*
 * Loads small scenes from text, drives them with stick, mouse, touch and simulated frames, and
 * compares where the cameras end up. PlayerCamera builds a rig whose child carries the camera and
 * its boom. CameraSequence adds shots that borrow that same camera, so the base scene has to be
 * there first for its paths to resolve. A table then puts single components through one shared
 * test, and OtherCameras holds the cases that need several steps or more objects. Default frames
 * last a sixtieth of a second, and several expected numbers depend on that.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/slider.h"
#include "game/flow/scenario/scenario_director.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/camera_offset_presets.h"
#include "game/player/cameras/camera_sequence_director.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/look/axis_looks.h"
#include "game/player/cameras/smooth_look_at.h"
#include "steering_test.h"

namespace orvenfold {
namespace {

// Tolerance for results that come out of easing or many small steps; tests pass a wider one where
// the moment of measuring matters more.
constexpr float slack = 0.05f;

// ---- The player's camera

class PlayerCamera : public SteeringTest {
protected:
    // The player is inactive, so it moves when a test places it and not by itself. The rig starts
    // 3 above it, which is also the height offset the expectations below add to the player's
    // height.
    PlayerCamera() {
        AddObjects(R"(
          - {name: Player, position: [10, 5, 20], active: false, components: [PlayerAvatarController]}
          - name: Rig
            position: [10, 8, 20]
            components:
              - FollowCameraRig: {target: /Player, avatar: /Player, thumbstick: /Stick, autoPitch: false,
                                  angleLimits: [45, 360, 0], turnMultipliers: [40, 80, 1]}
            children:
              - name: Camera
                components:
                  - Camera: {fieldOfView: 50}
                  - CameraCollisionFollow: {target: /Player, distance: -4, minDistance: -64}
                  - SmoothLookAtCamera: {enabled: false, target: /Player}
        )");
        rig = At<FollowCameraRig>("Rig");
        boom = At<CameraCollisionFollow>("Rig/Camera");
    }

    Ref<FollowCameraRig> rig;
    Ref<CameraCollisionFollow> boom;
};

// The height has to climb from 8 to 35 + 3 = 38 and covers 1 of those 30 units in a frame, while x
// jumps to 40 at once. With smoothFollow on, x is eased at the same rate: 30 units to go from 40
// to 70, and one frame brings it to 41.
TEST_F(PlayerCamera, TheRigEasesItsHeightAndOnRequestItsWholeWay) {
    Place("Player")->SetPosition({40, 35, 20});
    RunFrames();
    EXPECT_THAT(Place("Rig")->position(), IsNear(40, 9, 20));

    rig->smoothFollow = true;
    // A height of 6 plus the offset of 3 gives the 9 the rig already has, so this step shows the
    // sideways easing alone.
    Place("Player")->SetPosition({70, 6, 20});
    RunFrames();
    EXPECT_THAT(Place("Rig")->position(), IsNear(41, 9, 20));

    rig->avatar->flying = true;
    // The request for 100 counts as 32 here, which is the last term of the expected height.
    rig->AdjustHeightOffset(100);
    RunSeconds(8);
    EXPECT_THAT(Place("Rig")->position(), IsNear(70, 6 + 3 + 32, 20, slack));

    // At a follow speed of 0 the height stays where it is.
    const float height = Place("Rig")->position().y;
    rig->SendMessage("SetFollowSpeed", 0.0f);
    Place("Player")->SetPosition({80, 60, 20});
    RunSeconds(1);
    // x arrives at 80 although smoothFollow is still on, so a speed of 0 holds the height and does
    // not freeze the rig.
    EXPECT_THAT(Place("Rig")->position(), IsNear(80, height, 20));
}

// The rates are the stick value times the turn multipliers of the fixture: 0.5 * 80 gives 40
// degrees a second of yaw, and a full push up gives -40 of pitch. With the slider at 0.5 the yaw
// drops to 0.5 * 80 * 0.5 = 20 and the pitch stays at -40.
TEST_F(PlayerCamera, TheStickTurnsTheRig) {
    PushStick(0.5f, 0);
    EXPECT_THAT(TurnRateOf("Rig"), IsNear(0, 40, 0, slack));
    PushStick(0, 1);
    EXPECT_THAT(TurnRateOf("Rig"), IsNear(-40, 0, 0, slack));

    // The speed slider scales the yaw alone, and passes its value on to the linked setting too.
    AddObjects("- {name: Speed, components: [Slider: {maxValue: 2}]}");
    rig->speedSlider = At<Slider>("Speed");
    // The link is a component and a member name. The boom's minDistance serves as a float whose
    // change is easy to see.
    rig->sliderLinkedComponent = {boom, "minDistance"};
    rig->speedSlider->SetValue(0.5f);
    rig->SendMessage("ApplySpeedSlider");
    EXPECT_EQ(boom->minDistance, 0.5f);
    PushStick(0.5f, 0);
    EXPECT_THAT(TurnRateOf("Rig"), IsNear(0, 20, 0, slack));
    PushStick(0, 1);
    EXPECT_THAT(TurnRateOf("Rig"), IsNear(-40, 0, 0, slack));
}

// Angles read from 0 to 360, so 300 means -60 and is clamped to -45, which is 315. Automatic pitch
// heads for 336, or -24: from 40 a frame takes 0.04 of the 64 degrees between, 2.56, and leaves
// 37.44; from 56 it takes 3.2 of 80. That last case stays above the limit of 45, so easing is not
// cut short by the clamp. Ranged mode leaves 40 alone and raises the limit to 64.
TEST_F(PlayerCamera, ThePitchIsClampedAndSettlesTheShortWayRound) {
    const struct {
        bool autoPitch;
        std::string_view mode;
        float from, to, limit;
    } cases[] = {
        {false, meleeMode, 50, 45, 45},   {false, meleeMode, 300, 315, 45}, {true, meleeMode, 3, 357.12f, 45},
        {true, itemMode, 40, 37.44f, 45}, {true, rangedMode, 40, 40, 64},   {true, meleeMode, 56, 52.8f, 45},
    };
    for (const auto& c : cases) {
        rig->SetAutoPitch(c.autoPitch);
        rig->avatar->actionMode = c.mode;
        // The roll of 10 is put in so that the expected 0 shows the rig levelling itself. Mode and
        // automatic pitch are set before the frame runs because the limit and the target depend on
        // them.
        Place("Rig")->SetEulerAngles({c.from, 0, 10});
        RunFrames();
        EXPECT_THAT(Place("Rig")->eulerAngles(), IsNear(c.to, 0, 0, slack)) << c.from;
        EXPECT_EQ(rig->angleLimits.x, c.limit);
    }
    // The last case leaves automatic pitch on in melee mode, and 4 seconds are enough for it to
    // settle.
    RunSeconds(4);
    EXPECT_NEAR(Place("Rig")->eulerAngles().x, 336, slack);
}

// Lengths are negative because the camera sits behind the rig, so -2 is the nearest and a more
// negative number is farther out. Going in takes a single frame; going out from -2 towards -20 has
// reached about -6.8 after half a second.
TEST_F(PlayerCamera, TheBoomSnapsInEasesOutAndAvoidsWhatBlocksTheView) {
    const auto length = [&] { return Place("Rig/Camera")->localPosition().z; };
    RunFrames();
    EXPECT_NEAR(length(), -4, slack);
    boom->distance = -1;
    RunFrames();
    EXPECT_NEAR(length(), -2, slack);
    // The limit is written back into the field, so a caller reads -2 after having set -1.
    EXPECT_EQ(boom->distance, -2);

    boom->distance = -20;
    RunSeconds(0.5f);
    EXPECT_NEAR(length(), -6.8f, 0.3f);
    // The wall's near face is at z 10.5, and a boom of 20 from the rig at z 20 passes through it.
    // On layer 8 it does not count and the boom reaches its full length; moved to layer 0 it
    // brings the camera in front of it within one frame.
    AddObjects("[{name: Wall, position: [10, 5, 10], layer: 8, components: [BoxCollider: {size: [20, 20, 1]}]}]");
    RunSeconds(8);
    EXPECT_NEAR(length(), -20, slack);
    At("Wall")->SetLayer(0);
    RunFrames();
    EXPECT_NEAR(length(), -5, slack);
    // A factor of 0 collapses the boom completely, whatever distance is set, and the result is
    // compared exactly.
    boom->distanceFactor = 0;
    RunFrames();
    EXPECT_EQ(length(), 0);
}

TEST_F(PlayerCamera, TheOffsetMenuStepsClampsAndIgnoresNonsense) {
    AddObjects(R"(
      - {name: Menu, components: [CameraOffsetPresets: {rig: /Rig, boom: /Rig/Camera, boomSource: /Rig/Camera, avatar: /Player}]}
    )");
    // The rows are one running sequence, so each starts from what the row before left behind and
    // their order matters. ZeroHeight goes to 0, below the usual minimum, and RaiseHeight then
    // lands on 2 and not 1. The text "12" leaves the rig at 22 and shows with the next press. A
    // distance of -99 stops at -64 and one of 5 at -2, while "far", "nan" and NAN change nothing.
    const struct {
        std::string_view operation;
        Value argument;
        float height, distance;
    } presses[] = {
        {"ZeroHeight", {}, 0, -7},        {"RaiseHeight", {}, 2, -7},           {"PresetHighFar", {}, 22, -13},
        {"MoveCloser", {}, 22, -12},      {"SetHeightValue", "12", 22, -12},    {"SetDistanceValue", -99.0f, 12, -64},
        {"MoveFarther", {}, 12, -64},     {"SetDistanceValue", "far", 12, -64}, {"SetDistanceValue", "nan", 12, -64},
        {"SetHeightValue", NAN, 12, -64}, {"LowerHeight", {}, 11, -64},         {"SetDistance", 5, 11, -2},
        {"UseAvatarDefaults", {}, 3, -7}, {"MoveFarther", {}, 3, -8},           {"ResetOffset", {}, 16, -8},
        {"PresetLowClose", {}, 3, -2},    {"PresetLowFar", {}, 6, -13},         {"PresetHighMid", {}, 16, -8},
    };
    for (const auto& press : presses) {
        At("Menu")->SendMessage(press.operation, press.argument);
        EXPECT_EQ(rig->heightOffset, press.height) << press.operation;
        EXPECT_EQ(boom->distance, press.distance) << press.operation;
    }
}

// The clamp compares, the distance before the height: what is no number stays so, and limits that cross leave the
// upper distance and the lower height.
TEST_F(PlayerCamera, TheOffsetClampComparesTheDistanceFirst) {
    AddObjects("- {name: Menu, components: [CameraOffsetPresets]}");
    const auto menu = At<CameraOffsetPresets>("Menu");
    // In the last row both comparisons hold at once: 10 is below 64 and above 2, and -10 is below
    // -2 and above -64. The result therefore depends on the order in which the limits are tested,
    // which is what the row pins down.
    const struct {
        float height, distance, minHeight, maxHeight, minDistance, maxDistance;
        float clampedHeight, clampedDistance;
    } cases[] = {
        {70, -1, 2, 64, -64, -2, 64, -2},
        {1, -70, 2, 64, -64, -2, 2, -64},
        {NAN, NAN, 2, 64, -64, -2, NAN, NAN},
        {10, -10, 64, 2, -2, -64, 64, -64},
    };
    for (const auto& c : cases) {
        menu->height = c.height;
        menu->distance = c.distance;
        menu->minHeight = c.minHeight;
        menu->maxHeight = c.maxHeight;
        menu->minDistance = c.minDistance;
        menu->maxDistance = c.maxDistance;
        menu->SendMessage("ClampOffset");
        // An ordinary float comparison fails when both sides are NaN, so the matcher has to be one
        // that accepts that pair.
        EXPECT_THAT(menu->height, testing::NanSensitiveFloatEq(c.clampedHeight)) << c.height;
        EXPECT_THAT(menu->distance, testing::NanSensitiveFloatEq(c.clampedDistance)) << c.distance;
    }
}

// ---- Sequences

class CameraSequence : public PlayerCamera {
protected:
    // The shots last 2 seconds apiece, 6 in total, and play in the order of the children, the
    // first of which is inactive. The first two do not jump; the third jumps and follows. The last
    // second overlaps the fade of the curtain.
    CameraSequence() {
        AddObjects(R"(
          - {name: A, position: [0, 50, 0]}
          - {name: B, position: [20, 50, 0]}
          - {name: C, position: [20, 50, 40]}
          - name: Hud
          - {name: Prize, active: false}
          - {name: Curtain, active: false, components: [CanvasGroup]}
          - {name: Skip, components: [ForwardCallOnTarget]}
          - name: Caption
            components: [Text, CanvasGroup, PanelSequence4: {panelObject: ., panelText: ., panelGroup: ., textDelay: 0}]
          - {name: Story, active: false, components: [ScenarioDirector: {sequenceTextPanel: /Caption}]}
          - name: Sequence
            components:
              - CameraSequenceDirector: {rigObject: /Rig, cameraObject: /Rig/Camera, collisionFollow: /Rig/Camera,
                                         skipRelay: /Skip, scenario: /Story, advanceAtEnd: true, hiddenDuring: /Hud,
                                         endObjects: [/Prize], fadeGroup: /Curtain, fadeAtEnd: true, fadeDuration: 1}
            children:
              - name: Shot
                active: false
                components: [CameraSequenceShot: {duration: 2, startPoint: /A, target: /B, lookTarget: /C, text: Dawn,
                                                  fieldOfView: 30, lookDamping: 2.5}]
              - {name: Shot, components: [CameraSequenceShot: {duration: 2, startPoint: /A, target: /C}]}
              - {name: Shot, components: [CameraSequenceShot: {duration: 2, startPoint: /A, target: /B, jump: true, follow: true}]}
        )");
    }

    // The state a finished or skipped sequence must leave: the values the fixture started with,
    // the hidden Hud shown again, the Prize switched on and the story moved on by one step. The
    // damping of 6 is not in the scene text; it is what the look component starts with.
    void ExpectCameraGivenBack() {
        EXPECT_TRUE(rig->enabled());
        EXPECT_EQ(rig->target, Place("Player"));
        EXPECT_EQ(look()->target, Place("Player"));
        EXPECT_EQ(look()->damping, 6);
        EXPECT_EQ(At<Camera>("Rig/Camera")->fieldOfView, 50);
        EXPECT_EQ(boom->distance, -4);
        EXPECT_EQ(boom->distanceFactor, 1);
        EXPECT_TRUE(At("Hud")->activeSelf());
        EXPECT_TRUE(At("Prize")->activeSelf());
        EXPECT_EQ(At<ScenarioDirector>("Story")->currentStepIndex, 1);
    }

    Ref<SmoothLookAtCamera> look() { return At<SmoothLookAtCamera>("Rig/Camera"); }
    // Calls the relay's callback directly, so no button or pointer event is needed.
    void Skip() { At<ForwardCallOnTarget>("Skip")->forward(); }
};

// After 1 second the camera is halfway from A to B. After 3 it is near (20, 50, 20), halfway from
// B to C: without a jump the second shot sets out from where the camera stands and not from its
// start point A. At 5.5 seconds the third shot has the rig above B, at 50 plus the offset of 3,
// and the fade that fills the last second is half done.
TEST_F(CameraSequence, PlaysItsShotsInTurnAndGivesTheCameraBack) {
    RunSeconds(1);
    EXPECT_THAT(Place("Rig/Camera")->position(), IsNear(10, 50, 0, 0.4f));
    EXPECT_EQ(At<Camera>("Rig/Camera")->fieldOfView, 30);
    EXPECT_EQ(look()->damping, 2.5f);
    EXPECT_EQ(At<Text>("Caption")->text, "Dawn");
    EXPECT_FALSE(At("Hud")->activeSelf());

    RunSeconds(2);
    EXPECT_THAT(Place("Rig")->position(), IsNear(20, 50, 20, 1));
    EXPECT_EQ(look()->target, Place("C"));
    // The second shot names no damping, so the 2.5 of the first must not linger.
    EXPECT_EQ(look()->damping, 6);

    RunSeconds(2.5f);
    EXPECT_THAT(Place("Rig")->position(), IsNear(20, 53, 0, 0.3f));
    EXPECT_NEAR(At<CanvasGroup>("Curtain")->alpha, 0.5f, slack);
    RunSeconds(1);
    ExpectCameraGivenBack();

    // Switching the Prize off first makes a repeated ending visible, since the ending would switch
    // it on again.
    At("Prize")->SetActive(false);
    Skip();
    EXPECT_FALSE(At("Prize")->activeSelf()) << "the end ran a second time";
    EXPECT_EQ(At<ScenarioDirector>("Story")->currentStepIndex, 1);
}

// No shot plays, yet the curtain follows the same timetable: the lengths add up to 6 seconds, the
// fade takes the last one, and at 5.5 it is at half. Camera, boom and Hud stay untouched
// meanwhile.
TEST_F(CameraSequence, LeftToAButtonItStillFadesInItsGroupAtTheEnd) {
    At<CameraSequenceDirector>("Sequence")->playOnStart = false;
    RunSeconds(5.5f);
    EXPECT_NEAR(At<CanvasGroup>("Curtain")->alpha, 0.5f, slack);
    EXPECT_TRUE(rig->enabled());
    EXPECT_EQ(At<Camera>("Rig/Camera")->fieldOfView, 50);
    EXPECT_EQ(boom->distanceFactor, 1);
    EXPECT_TRUE(At("Hud")->activeSelf());
    EXPECT_EQ(At<Text>("Caption")->text, "");
}

TEST_F(CameraSequence, AGroupFadeOutShowsTheGroupAndTakesItFromFullToNothing) {
    const auto director = At<CameraSequenceDirector>("Sequence");
    director->playOnStart = false;
    const auto curtain = At<CanvasGroup>("Curtain");
    // Starting from 0.2 tells the two possible beginnings apart: a quarter of the way through, a
    // fade from full gives 0.75, and one from 0.2 would give 0.15.
    curtain->alpha = 0.2f;
    director->StartCoroutine(director->FadeGroupOut(curtain, 2));
    RunSeconds(0.5f);
    EXPECT_TRUE(At("Curtain")->activeSelf());
    EXPECT_NEAR(curtain->alpha, 0.75f, slack);
    RunSeconds(1.6f);
    EXPECT_EQ(curtain->alpha, 0);
}

TEST_F(CameraSequence, ASkipEndsItAtOnce) {
    RunSeconds(2.5f);
    Skip();
    RunSeconds(0.5f);
    ExpectCameraGivenBack();
    // The height is left out because the rig eases it back, while x and z return to the player at
    // once.
    EXPECT_THAT(Place("Rig")->position().xz(), IsNear(Vector2(10, 20)));
    EXPECT_FALSE(At("Sequence")->activeSelf());
}

// The relay is wanted only by a shot that does not jump.
TEST_F(CameraSequence, WithoutASkipRelayShotsThatAllJumpPlayThrough) {
    const auto director = At<CameraSequenceDirector>("Sequence");
    director->skipRelay = {};
    // The argument true includes inactive children; without it the first shot would be missed and
    // would still need the relay.
    for (const auto& shot : director->GetComponentsInChildren<CameraSequenceShot>(true)) shot->jump = true;
    RunSeconds(3);
    // One second into the second shot. Having jumped, it starts from A, unlike the same shot in
    // the first sequence test.
    EXPECT_THAT(Place("Rig/Camera")->position(), IsNear(10, 50, 20, 1)) << "halfway from A to C";
    RunSeconds(3.5f);
    ExpectCameraGivenBack();
}

// No frame has run when the skip comes, so there is nothing to give back: the rig stays on and the
// story keeps its step 0, which shows the ending was not run.
TEST_F(CameraSequence, ASkipBeforeTheBeginningOnlyCallsItOff) {
    Skip();
    RunSeconds(1);
    EXPECT_TRUE(rig->enabled());
    EXPECT_EQ(At<ScenarioDirector>("Story")->currentStepIndex, 0);
}

// ---- The small cameras

/// Each case is a component on an object at (0, 2, 0), with a target at (10, 6, 10) that faces along x.
struct CameraCase {
    std::string_view component;
    Vector3 position, angles;
    int frames = 1;
    Vector2 mouse = {};  // axis values in the first frame
};

class SmallCamera : public SteeringTest, public testing::WithParamInterface<CameraCase> {};

TEST_P(SmallCamera, EndsUpWhereItsRuleSays) {
    const CameraCase& c = GetParam();
    SCOPED_TRACE(c.component);
    AddObjects(Format(R"(
      - {{name: Target, position: [10, 6, 10], rotation: [0, 90, 0]}}
      - {{name: Eye, position: [0, 2, 0], components: [{}]}}
    )",
                      c.component));
    // The pointer is level with the place where the sway test sees no turn, but to the right of
    // it. Cases that read the pointer position therefore turn in yaw and not in pitch.
    InputFeed::Hover({960, 270});
    // Ten units of movement make one unit on the axis, so the table can give axis values.
    InputFeed::TurnMouse(c.mouse * 10);
    RunFrames(c.frames);
    EXPECT_THAT(Place("Eye")->position(), IsNear(c.position, slack));
    // Rotations are compared as quaternions, since the same pose can be written with different
    // angles, such as -20 and 340.
    EXPECT_THAT(Place("Eye")->rotation(), IsNear(Quaternion::Euler(c.angles), 0.1f));
}

// From (0, 2, 0) to the target is 10 along x and z and 4 up: a yaw of 45 degrees and a rise of
// atan(4 / 14.14) = 15.79, negative because looking up is a negative pitch.
constexpr Vector3 unmoved{0, 2, 0}, towardTarget{-15.79f, 45, 0};

// Most results follow from the target's place and simple limits. The damped SmoothChaseCamera ends
// 10 behind the target and 5 above it, so it looks down by atan(5 / 10) = 26.57. OrbitCameraByAxes
// stops at a pitch of -20, which puts it 10 * cos 20 = 9.4 back and 3.42 below. MouseLookRotator
// turns 15 degrees per axis unit, and its 75 of pitch is cut to 60. The tween runs 3 seconds, 1 of
// them delay, so it has done 2 / 20 of the way from the ground at height -1: -1 + 0.7 = -0.3.
const CameraCase cameraCases[] = {
    {"PositionCopier: {target: /Target, alignForward: true}", {10, 6, 10}, {0, 90, 0}},
    {"OffsetFollower: {target: /Target}", {10, 8, 10}, {}},
    {"DampedFollowCamera: {target: /Target, thumbstick: /Stick}", {10, 8, 10}, {}},
    {"TargetChaser: {target: /Target}", {10, 6, 0}, {}, 180},
    {"TargetChaser2: {target: /Target}", {10, 2, 10}, {}, 180},
    {"SmoothChaseCamera: {target: /Target}", {10, 2, 0}, {-21.8f, 0, 0}},
    {"SmoothChaseCamera: {target: /Target, turnDamping: 5, heightDamping: 5}", {0, 11, 10}, {26.57f, 90, 0}, 180},
    {"FollowAndLookAt: {lookTarget: /Target, speed: 600}", {0, 2, 10}, {-21.8f, 90, 0}},
    {"SmoothLookAtCamera: {target: /Target, smooth: false}", unmoved, towardTarget},
    {"SmoothLookAtCamera", unmoved, {}},
    {"SmoothLookAtTarget: {target: /Target, damping: 60}", unmoved, towardTarget},
    {"SmoothLookAtTarget2: {target: /Target}", unmoved, towardTarget, 30},
    {"OrbitCameraByAxes: {target: /Target}", {0.6f, 2.58f, 10}, {-20, 90, 0}, 1, {18, 30}},
    {"OrbitCameraByAxes2", unmoved, {}, 1, {18, 30}},
    {"MouseLookRotator", unmoved, {-60, 30, 0}, 1, {2, 5}},
    {"MouseLookRotator: {axes: 1}", unmoved, {0, 30, 0}, 1, {2, 1}},
    {"KeyMouseLook: {axes: 2}", unmoved, {-15, 0, 0}, 1, {2, 1}},
    {"AxisLookCamera", unmoved, {-90, 30, 0}, 1, {2, 50}},
    {"SmoothMouseLook", unmoved, {-2, 4, 0}, 1, {2, 1}},
    {"SmoothMouseLook: {clampInDegrees: [20, 40]}", unmoved, {-20, 10, 0}, 60, {50, 50}},
    {"MouseRotator", unmoved, {-10, 35, 0}, 120, {9, 1}},
    {"MouseRotator: {useInputAxes: false}", unmoved, {0, 35, 0}, 120},
    {"MouseOrbitRotate", unmoved, {0, 5, 0}, 120},
    {"ClampPosition: {minimumX: 3, maximumY: 1}", {3, 1, 0}, {}},
    {"ControlSwitchZone", {0, 13, 0}, {}},
    {"TweenCameraMove: {movers: [.], startPoints: [/Ground], endPoints: [/Target], durations: [20], delays: [1], "
     "eases: [Linear]}",
     {1, -0.3f, 1},
     {},
     180},
};
INSTANTIATE_TEST_SUITE_P(Cameras, SmallCamera, testing::ValuesIn(cameraCases));

using OtherCameras = SteeringTest;

// Two fingers moving 9 each add up to 18, which turns the orbit by 90 degrees. The 75 upwards then
// takes the pitch half a turn, as the unchanged height of -1 shows. Upside down, another 18 brings
// the yaw back to 0 and the eye to z 10; turning on to 180 would have put it at -10.
TEST_F(OtherCameras, TheTouchOrbitAddsUpItsFingersAndTurnsTheOtherWayUpsideDown) {
    AddObjects("[{name: Eye, components: [TouchOrbitCamera: {target: /Ground}]}]");
    TouchDown({600, 100}, 0);
    TouchDown({700, 100}, 1);
    InputFeed::FingerMove(0, {609, 100});
    TouchMove({709, 100}, 1);
    EXPECT_THAT(Place("Eye")->position(), IsNear(-10, -1, 0));

    TouchMove({609, 175}, 0);
    TouchMove({627, 175}, 0);
    EXPECT_THAT(Place("Eye")->position(), IsNear(0, -1, 10));
}

// One notch in a frame of 0.02 seconds halves the distance of 10.
TEST_F(OtherCameras, TheWheelZoomsTheAxisOrbitInProportion) {
    AddObjects("[{name: Eye, components: [OrbitCameraByAxes: {target: /Ground}]}]");
    InputFeed::Scroll(1);
    RunFrames(1, 0.02f);
    EXPECT_THAT(Place("Eye")->position(), IsNear(0, -1, -5));
}

// Without any push on the stick the pitch falls by 1 degree a frame: 2.5 - 10 is -7.5, read as
// 352.5.
TEST_F(OtherCameras, TheSecondDampedFollowerKeepsLoweringItsPitch) {
    AddObjects(
        "[{name: Eye, rotation: [2.5, 0, 0], components: [DampedFollowCamera2: {target: /Ground, thumbstick: "
        "/Stick}]}]");
    RunFrames(10);
    EXPECT_NEAR(Place("Eye")->eulerAngles().x, 352.5f, slack);
}

// The wall stands between the holder and the wanted place behind it. The eye goes to the positive
// side of its resting place rather than to a spot just short of the wall.
TEST_F(OtherCameras, ABlockedZoomRigGoesInFrontOfItsRestingPlace) {
    AddObjects(R"(
      - {name: Wall, position: [0, 5, -3.5], components: [BoxCollider]}
      - {name: Holder, position: [0, 5, 0], children: [{name: Eye, components: [CameraZoomRig: {target: .., distance: -9}]}]}
    )");
    RunFrames();
    EXPECT_THAT(Place("Holder/Eye")->localPosition(), IsNear(0, 0, 2));
}

// With a clear view the rig goes out at once and comes in smoothly, and its wanted distance keeps within the limits,
// even when they cross.
TEST_F(OtherCameras, AClearZoomRigGoesOutAtOnceComesInSmoothlyAndKeepsToItsLimits) {
    AddObjects(R"(
      - {name: Holder, position: [0, 5, 0], children: [{name: Eye, components: [CameraZoomRig: {target: .., distance: 3}]}]}
    )");
    const Ref<CameraZoomRig> rig = At<CameraZoomRig>("Holder/Eye");
    RunFrames();
    EXPECT_THAT(Place("Holder/Eye")->localPosition(), IsNear(0, 0, 3));
    rig->distance = 1;
    RunFrames(1, 0.1f);
    // Still above 2.9 after a tenth of a second proves that the way in is eased; a jump would
    // already show 1.
    EXPECT_GT(Place("Holder/Eye")->localPosition().z, 2.9f);
    EXPECT_TRUE(RunUntil([&] { return Place("Holder/Eye")->localPosition().z < 1.01f; }));

    // The lower limit is tested first, so 0 becomes the minimum of 2 and then the maximum of -2.
    rig->distance = 0;
    rig->minDistance = 2;
    rig->maxDistance = -2;
    RunFrames();
    // The two fields keep different stages of that clamping: distance holds the result of the
    // lower limit, desiredDistance that of both.
    EXPECT_EQ(rig->distance, 2);
    EXPECT_EQ(rig->desiredDistance, -2);
}

// Without a target the rig stops at its line cast, having only kept the distance within its limits.
TEST_F(OtherCameras, AZoomRigWithoutATargetStopsBeforeItWantsADistance) {
    AddObjects(R"(
      - {name: Holder, position: [0, 5, 0], children: [{name: Eye, components: [CameraZoomRig: {distance: 9}]}]}
    )");
    RunFrames();
    ExpectError("[CameraZoomRig]: null reference");
    // The 9 was already cut to the upper limit of 5, while desiredDistance and the position still
    // have their starting values. That places the stop between the two steps.
    EXPECT_EQ(At<CameraZoomRig>("Holder/Eye")->distance, 5);
    EXPECT_EQ(At<CameraZoomRig>("Holder/Eye")->desiredDistance, 0);
    EXPECT_THAT(Place("Holder/Eye")->localPosition(), IsNear(0, 0, 0));
}

// The first finger moves on the left and has no effect. The second moves 60 across and 24 up, and
// at a twelfth of a degree per pixel that gives -5 of yaw, read as 355, and 2 of pitch. With the
// speed factor at 2 the same movement adds -10 and 4.
TEST_F(OtherCameras, TheTouchLookTakesAFingerOnTheRightWhateverItsIndex) {
    AddObjects("[{name: Eye, components: [TouchLookRotator: {invertVertical: true}]}]");
    TouchDown({100, 100}, 0);
    TouchMove({160, 100}, 0);
    TouchDown({700, 100}, 1);
    TouchMove({760, 124}, 1);
    EXPECT_THAT(Place("Eye")->eulerAngles(), IsNear(2, 355, 0));

    At("Eye")->SendMessage("SetLookSpeedFactor", 2.0f);
    TouchMove({820, 148}, 1);
    EXPECT_THAT(Place("Eye")->eulerAngles(), IsNear(6, 345, 0));
}

TEST_F(OtherCameras, TheKeyLookTogglesOnMUnlessFIsHeld) {
    const Ref<KeyMouseLook> look = Make<KeyMouseLook>();
    KeyDown(KeyCode::F);
    PressKey(KeyCode::M);
    EXPECT_TRUE(look->lookEnabled);
    // F has to be released before the second press, or M would be ignored again.
    KeyUp(KeyCode::F);
    PressKey(KeyCode::M);
    EXPECT_FALSE(look->lookEnabled);
}

// The pointer rests where it causes no turn, so the holder's roll of 30 must come through
// unchanged. Clearing the roll of the world rotation instead of the local one would leave the eye
// upright.
TEST_F(OtherCameras, TheSwayTakesTheRollOutOfItsOwnTurnAndNotItsHolders) {
    AddObjects("[{name: Holder, rotation: [0, 0, 30], children: [{name: Eye, components: [MouseOrbitRotate]}]}]");
    InputFeed::Hover({480, 270});
    RunFrames(30);
    EXPECT_THAT(Place("Holder/Eye")->rotation(), IsNear(Quaternion::Euler(0, 0, 30), 0.1f));
}

// In clip space the near plane lies at z -1. A point at the height of the ground, -1, must land
// exactly there, and one 2 units below it must come out farther away, whichever way the camera is
// tilted.
TEST_F(OtherCameras, TheObliqueCameraPutsItsNearPlaneOnTheLevelPlane) {
    AddObjects(
        "[{name: Eye, position: [0, 9, 0], rotation: [45, 0, 0], components: [Camera, ObliqueClipPlaneCamera: {plane: "
        "/Ground}]}]");
    RunFrames(3);
    const Ref<Camera> camera = At<Camera>("Eye");
    const Matrix4x4 toClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    EXPECT_NEAR(toClip.MultiplyPoint({2, -1, 12}).z, -1, 1e-3f);
    EXPECT_GT(toClip.MultiplyPoint({2, -3, 12}).z, -1);
}

// The square is centred on where the camera stood at first, 128 to either side: 100 - 128 = -28
// and 100 + 128 = 228. The first frame has to run before the move so that this centre is taken
// from the starting place.
TEST_F(OtherCameras, TheSquareLimitLeavesTheHeightFree) {
    AddObjects("[{name: Eye, position: [100, 7, 100], components: [ClampPosition2]}]");
    RunFrames();
    Place("Eye")->SetPosition({-500, 9000, 500});
    RunFrames();
    EXPECT_THAT(Place("Eye")->position(), IsNear(-28, 9000, 228));
}

TEST_F(OtherCameras, TheSwitchZoneRetunesTheControlsForThePlayerAlone) {
    AddObjects(R"(
      - {name: Old, components: [MouseLookRotator]}
      - {name: New, rotation: [0, 40, 0], components: [MouseLookRotator: {enabled: false}]}
      - {name: Visitor, position: [9, 20, 0], components: [CharacterController]}
      - name: Zone
        position: [0, 20, 0]
        components:
          - BoxCollider: {isTrigger: true}
          - ControlSwitchZone: {look1: /Old, behaviourA: /Old, behaviourB: /Old, behaviourG: /Old, behaviourH: /Old,
                                look2: /New, behaviourC: /New, behaviourD: /New, behaviourE: /New, behaviourF: /New}
    )");
    const Ref<MouseLookRotator> before = At<MouseLookRotator>("Old"), after = At<MouseLookRotator>("New");
    // The visitor walks in and out once untagged and once as the player. The check at the top of
    // the second pass proves that the untagged visit changed nothing. Three frames at either place
    // give the trigger time to notice the move.
    for (const std::string_view tag : {"Untagged", "Player"}) {
        EXPECT_TRUE(before->enabled());
        At("Visitor")->SetTag(tag);
        for (const float x : {0, 9}) {
            Place("Visitor")->SetPosition({x, 20, 0});
            RunFrames(3);
        }
    }
    EXPECT_FALSE(before->enabled());
    EXPECT_TRUE(after->enabled());
    // Both looks are retuned, the one switched off as well as the one switched on, and the new
    // look also loses its yaw of 40.
    EXPECT_EQ(Vector2(before->horizontalSensitivity, before->verticalSensitivity), Vector2(0, 24));
    EXPECT_EQ(Vector2(after->horizontalSensitivity, after->verticalSensitivity), Vector2(-12, 0));
    EXPECT_THAT(Place("New")->rotation(), IsNear(Quaternion::identity));
}

}  // namespace
}  // namespace orvenfold
