/*
 * Movement is tested here from the thumbstick up to the walker, the flier, the swimmer and a
 * self-moving object. The fixtures build a small scene in which the mover refers to the stick, a
 * camera frame and spare components; a test then pushes the stick or sets fields, lets frames run,
 * and measures velocities, turn rates and side effects. Much of the expected motion is written as
 * a product of its factors, so the numbers show which speeds and shares apply. State carries over
 * from step to step within a test, so the order of the steps matters.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/common/animator_names.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/movement/avatar_movement_controller.h"
#include "game/player/movement/fly_forward.h"
#include "game/player/movement/swim_controller.h"
#include "game/player/movement/touch_move_controller.h"
#include "steering_test.h"

namespace orvenfold {
namespace {

// The tolerance for measured motion, in the unit of whatever is compared: metres per second,
// degrees or an animator value.
constexpr float slack = 0.05f;

// ---- The thumbstick

using Thumbstick = SteeringTest;

// The stick centres itself under the finger, so the touch alone is no push. Each case then moves
// the same finger, without lifting it, to an offset from that centre.
TEST_F(Thumbstick, FloatsToTheFingerAndReportsItsPush) {
    const Ref<GUITexture> knob = At<GUITexture>("Stick/Knob");
    TouchDown(stickCentre);
    EXPECT_EQ(stick->magnitude, 0);
    EXPECT_THAT(Place("Stick/Knob")->position(), IsNear(0.25f, 0.5f, 1));

    using enum ThumbstickResponseCurve;
    // Full push is 96 pixels, so 48 is a half: linear gives 0.5, quadratic 0.25, and exponential
    // (e^0.5 - 1) / (e - 1) = 0.37754. Angles start at straight up and grow clockwise, so right is
    // half of pi. The last case goes beyond the range: knob and magnitude stop at 96 and 1, but
    // the offsets go on with the finger, y at a fifth, to -40.
    const struct {
        ThumbstickResponseCurve curve;
        Vector2 push;
        float angle, magnitude;
        Vector2 knob;
    } cases[] = {
        {Linear, {48, 0}, Mathf::PI / 2, 0.5f, {48, 0}},
        {Quadratic, {-48, 0}, -Mathf::PI / 2, 0.25f, {-48, 0}},
        {Exponential, {0, 48}, 0, 0.37754f, {0, 48}},
        {Exponential, {96, 0}, Mathf::PI / 2, 1, {96, 0}},
        {Quadratic, {0, 96}, 0, 1, {0, 96}},
        {Linear, {0, -200}, Mathf::PI, 1, {0, -96}},
    };
    for (const auto& c : cases) {
        // Set before the move, because the magnitude is worked out when the finger's new position
        // is read.
        stick->responseCurve = c.curve;
        TouchMove(stickCentre + c.push);
        EXPECT_NEAR(stick->angle, c.angle, 1e-4f);
        EXPECT_NEAR(stick->magnitude, c.magnitude, 1e-4f);
        EXPECT_THAT(knob->pixelInset.position(), IsNear(c.knob));
        EXPECT_THAT(Vector2(stick->offsetX, stick->offsetY), IsNear(Vector2(c.push.x, 0.2f * c.push.y)));
    }

    // The knob fades in while it is held and out after the release, so both alphas are read once
    // enough time has passed for the fade to end.
    RunSeconds(0.6f);
    EXPECT_EQ(knob->color.a, 0.253f);
    TouchUp();
    RunSeconds(0.5f);
    EXPECT_EQ(stick->magnitude, 0);
    EXPECT_EQ(knob->color.a, 0);
    EXPECT_THAT(knob->pixelInset.position(), IsNear(Vector2::zero));
}

TEST_F(Thumbstick, FollowsOneFingerAndOnlyInItsZone) {
    // A finger outside the stick's zone is not taken, and -1 stands for no finger.
    TouchDown({700, 100}, 2);
    EXPECT_EQ(stick->fingerId, -1);
    PushStick(0, 1);
    // A second finger inside the zone moves sideways, but the stick keeps the angle and magnitude
    // of the finger it already follows.
    TouchDown({50, 50}, 1);
    TouchMove({90, 50}, 1);
    EXPECT_EQ(stick->angle, 0);
    EXPECT_EQ(stick->magnitude, 1);
    TouchUp(1);

    // Leaving the zone lets go of the stick although the finger is still down. When it slides back
    // in, it is taken afresh, and the stick's centre goes to where it came in.
    TouchMove({480, 270});
    EXPECT_EQ(stick->magnitude, 0);
    TouchMove({400, 100});
    EXPECT_EQ(stick->centre, Vector2(400, 100));
}

TEST_F(Thumbstick, WithoutAKnobReportsOnceAndStaysInert) {
    // The knob goes before the first frame has run, so the stick finds it missing when it starts.
    DestroyImmediate(At("Stick/Knob"));
    RunFrames();
    ExpectError("TouchThumbstick");
    Drag(stickCentre, {300, 300});
    EXPECT_EQ(stick->magnitude, 0);
}

// ---- The walker

class Walker : public SteeringTest {
protected:
    Walker() {
        // One prefab serves all five models. It is inactive by default, so the scene below wakes
        // just the third, which is also the current model. StrikeA starts as true so that clearing
        // it makes a difference.
        WriteContent("prefabs/model.yaml", R"(
          active: false
          components:
            - Animator:
                controller:
                  parameters: {Speed: 0, Height: 0, Diving: false, Jumping: false, Flag: false, Downed: false, StrikeA: true}
                  states: {Stand: ~, Jump: ~, JumpB: ~, JumpC: ~, StrikeA: ~, StrikeB: ~, StrikeC: ~}
        )");
        // The camera parts and the level chooser sit on an inactive object: the walker can still
        // write to their fields, and they do not run and change those values themselves. The Eye
        // looks 30 degrees down and along +x, which is why forward pushes come out as motion in x.
        AddObjects(R"(
          - {name: SpawnPoint, position: [3, 1.05, 4]}
          - name: Pivot
          - {name: Eye, rotation: [30, 90, 0]}
          - {name: Hitboxes, children: [{name: Fist, components: [SphereCollider: {isTrigger: true, enabled: false}]}]}
          - name: Spare
            active: false
            components: [CameraCollisionFollow: {distance: -5}, FollowCameraRig, SmoothLookAtCamera, UnlockRegistry]
          - name: Player
            components:
              - CharacterController
              - AudioSource
              - ParticleSystem: {playOnAwake: false}
              - PlayerAvatarController: {enabled: false, actionMode: none}
              - AvatarMovementController: {
                  thumbstick: /Stick, thumbstickObject: /Stick, tiltSource: /Stick, cameraPivot: /Pivot,
                  cameraFrame: /Eye, cameraBoom: /Spare, cameraRig: /Spare, lookDamping: /Spare, levelChooser: /Spare,
                  model1: ./M1, model2: ./M2, model3: ./M3, model4: ./M4, model5: ./M5, currentModel: ./M3,
                  modelExtra1: ./X1, modelExtra2: ./X2, modelExtra3: ./X3, modelExtra4: ./X4, modelExtra5: ./X5,
                  sharedModelObject: ./Shared, animator: ./M3, colliderRoot: /Hitboxes, dustParticles: ., strikeObjects: [./Blade],
                  jumpLift: 2, jumpSpeed: 40, gravityFactor: 6, landingClips: [sounds/player/land],
                  jumpClips: [&j sounds/player/jump, *j, *j, *j, *j]}
            children: [{name: M1, prefab: &m prefabs/model}, {name: M2, prefab: *m}, {name: M3, prefab: *m, active: true},
                       {name: M4, prefab: *m}, {name: M5, prefab: *m}, name: X1, name: X2, name: X3, name: X4, name: X5,
                       name: Shared, {name: Blade, active: false}]
        )");
        walker = At<AvatarMovementController>("Player");
        // Gives the player time to take its place at the spawn point and settle on the ground.
        RunFrames(5);
    }

    Ref<AvatarMovementController> walker;
};

TEST_F(Walker, WalksLevelRelativeToTheCameraAndFacesItsWay) {
    EXPECT_THAT(Place("Player")->position(), IsNear(3, 1, 4, 0.1f));
    EXPECT_EQ(walker->avatarController->referenceWalkSpeed, 5);

    PushStick(0, 0.5f);
    // Half a push at a walk speed of 5. The camera's downward pitch takes nothing off, because its
    // direction is levelled first.
    EXPECT_THAT(VelocityOf("Player"), IsNear(2.5f, 0, 0, slack));
    EXPECT_THAT(Place("Player")->forward(), IsNear(Vector3::right));
    EXPECT_NEAR(walker->animator->GetFloat(speedParameter), 5 * 2.5f * 2.5f * 0.1f, slack);

    walker->slowB = true;
    walker->speedFactor = 0.5f;
    walker->sizeSpeedFactor = 4;
    // The half push, the speedFactor of 0.5 and the sizeSpeedFactor of 4 multiply to 1, so what is
    // left is the slowed walk speed itself, 3 instead of 5.
    EXPECT_THAT(VelocityOf("Player"), IsNear(3, 0, 0, slack));
}

// Kept on purpose: the strafe too takes the side share, so a resting stick, whose angle is 0, slides nothing.
TEST_F(Walker, TurnsOrStrafesThePivotByTheSticksSideShareAlone) {
    // A push of just a tenth, but straight to the side: the side share comes from the angle alone
    // and is full, so the pivot turns at its whole rate of 50 degrees per second.
    PushStick(0.1f, 0);
    EXPECT_NEAR(TurnRateOf("Pivot").y, 50, slack);
    walker->strafe = true;
    EXPECT_THAT(VelocityOf("Pivot"), IsNear(25, 0, 0, slack));
    TouchUp();
    EXPECT_THAT(VelocityOf("Pivot"), IsNear(Vector3::zero));
}

TEST_F(Walker, ZoomsNoNearerThanTwoMetresAndSetsTheRigsHeight) {
    // One notch is one metre from the starting -5: three back give -8, and twenty forward would
    // give 12 but stop at -2. The height is half the distance plus 1.5, so 5.5 and 2.5. The second
    // row goes on from where the first ended.
    for (const auto& [notches, distance, height] : {std::tuple(-3, -8, 5.5f), std::tuple(20, -2, 2.5f)}) {
        InputFeed::Scroll(notches);
        RunFrames();
        EXPECT_EQ(walker->cameraBoom->distance, distance);
        EXPECT_EQ(walker->cameraRig->baseHeight, height);
    }
}

TEST_F(Walker, JumpsOnceAndLands) {
    walker->jumpEnabled = 0;
    walker->Jump();
    EXPECT_FALSE(walker->jumping);

    walker->jumpEnabled = 1;
    PushStick(0, 1);
    walker->Jump();
    // The second call must change nothing. The lift of 2 is added once, from 1 to 3; twice would
    // give 5.
    walker->Jump();
    EXPECT_NEAR(Place("Player")->position().y, 3, 0.1f);
    EXPECT_TRUE(walker->avatarController->airborne);
    EXPECT_EQ(walker->lookDamping->damping, 4);
    EXPECT_EQ(walker->audioSource->pitch, 1.5f);
    EXPECT_NEAR(VelocityOf("Player").y, 40 - 9.81f, slack);
    // One frame later, gravity has taken another sixtieth of a second at its factor of 6. A jump
    // keeps half of the walk speed, 2.5, where the fall tested further down keeps a quarter.
    EXPECT_THAT(VelocityOf("Player"), IsNear(2.5f, 40 - 9.81f - 9.81f * 6 / 60, 0, slack));

    // Landing has to undo what the jump set: the airborne flag and the camera damping, which goes
    // from 4 back to 1.
    ASSERT_TRUE(RunUntil([&] { return !walker->jumping; }));
    EXPECT_FALSE(walker->avatarController->airborne);
    EXPECT_EQ(walker->lookDamping->damping, 1);
    EXPECT_EQ(walker->audioSource->clip(), walker->landingClips[0]);
}

TEST_F(Walker, DivesWeightlessUnderItsCapUntilItGrows) {
    walker->diving = true;
    // Put far above the dive's height limit, the player is brought down to 13 in one frame. With
    // the stick at rest no velocity remains, so gravity plays no part.
    Place("Player")->SetPosition({0, 50, 0});
    RunFrames();
    EXPECT_THAT(VelocityOf("Player"), IsNear(Vector3::zero));
    EXPECT_EQ(Place("Player")->position().y, 13);

    PushStick(0, 1);
    // A dive follows the camera's pitch. The level part is 5 * 0.866 * 0.25, about 1.08, 0.866
    // being the cosine of 30 degrees; the rest goes downwards at 5.
    EXPECT_THAT(VelocityOf("Player"), IsNear(5 * 0.866f * 0.25f, -5, 0, slack));
    // The tilt comes from the stick's offsetY, 96 * 0.2 = 19.2, times 1.5: 28.8 degrees, read back
    // as 331.2 because Euler angles are kept between 0 and 360.
    EXPECT_NEAR(Place("Player/M3")->eulerAngles().x, 360 - 96 * 0.2f * 1.5f, slack);
    TouchUp();
    RunFrames();
    EXPECT_NEAR(Place("Player/M3")->eulerAngles().x, 0, slack);
    EXPECT_EQ(stick->offsetY, 0);

    // The height cap is moved out of the way, so that it is the ceiling alone that stops the
    // climb. With the upward part gone, the level part is no longer shortened by the pitch.
    walker->diveHeightCap = 30;
    walker->upwardCeiling = 10;
    PushStick(0, -1);
    EXPECT_THAT(VelocityOf("Player"), IsNear(-5 * 0.25f, 0, 0, slack));

    // Growing ends the dive by itself, without anything clearing the flag here.
    Place("Player")->SetLocalScale(Vector3::one * 2);
    RunFrames();
    EXPECT_FALSE(walker->diving);
}

// A kept quirk: the fixed fall rises, and replaces both of gravity's shares.
TEST_F(Walker, InTheAirGoesAtAQuarterOfItsSpeedAndAFixedFallRises) {
    walker->fixedFall = true;
    Place("Player")->SetPosition({0, 50, 0});
    RunFrames();
    PushStick(0, 1);
    // The sideways part is 5 * 0.25 = 1.25, and the vertical 6 shows no trace of 9.81.
    EXPECT_THAT(VelocityOf("Player"), IsNear(5 * 0.25f, 6, 0, slack));
}

TEST_F(Walker, SwitchesAmongItsModels) {
    // The extra that is hidden does not have the model's own number: model 1 hides X3, for
    // instance. Model 4 comes last because the check after the loop selects it again.
    const struct {
        int model, hiddenExtra;
        float pace;
        bool toggleB, family;
    } cases[] = {{1, 3, 1.1f, false, true},
                 {2, 4, 1.1f, true, true},
                 {3, 1, 1.3f, false, false},
                 {5, 5, 1.3f, false, true},
                 {4, 2, 1.3f, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // Sent by name, as buttons and scene events would do, so the numbered methods have to keep
        // their names.
        walker->SendMessage(Format("SelectAvatarModel{}", c.model));
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(At(Format("Player/M{}", n))->activeSelf(), n == c.model);
            EXPECT_EQ(At(Format("Player/X{}", n))->activeSelf(), n != c.hiddenExtra);
        }
        // Each model has its own Animator, so the walker must take over the new one or it would go
        // on driving a hidden model.
        EXPECT_EQ(walker->animator->gameObject(), walker->currentModel);
        EXPECT_EQ(walker->animator->speed, c.pace);
        EXPECT_EQ(walker->levelChooser->modelToggleB, c.toggleB);
        EXPECT_EQ(walker->levelChooser->modelFamily, c.family);
    }
    // Selecting the model that is already current still sets its pace again.
    walker->animator->speed = 9;
    walker->SelectAvatarModel4();
    EXPECT_EQ(walker->animator->speed, 1.3f);
    EXPECT_THROW(walker->SelectAvatarModel(6), IndexError);
}

TEST_F(Walker, SetsTheModelsFlagsAndSwitchesOnItsColliders) {
    const Ref<Animator> animator = walker->animator;
    const struct {
        const char* operation;
        std::string_view parameter;
        bool value;
    } rows[] = {{"SetFlagParameter", flagParameter, true},
                {"ClearFlagParameter", flagParameter, false},
                {"SetDownedParameter", downedParameter, true},
                {"ClearStrikeParameter", strikeStateA, false}};
    for (const auto& [operation, parameter, value] : rows) {
        // The opposite value goes in first, so an operation that does nothing cannot pass.
        animator->SetBool(parameter, !value);
        walker->SendMessage(operation);
        EXPECT_EQ(animator->GetBool(parameter), value) << operation;
    }

    walker->EnableColliders();
    // The collider is not on the player: it is found under the separate colliderRoot, and starts
    // disabled.
    EXPECT_TRUE(At<Collider>("Hitboxes/Fist")->enabled());
}

TEST_F(Walker, ShowsItsStrikeObjectsForAStrikeAndTakesTheStrikesInTurn) {
    walker->StartCoroutine(walker->StrikeCoroutine());
    // The strike lasts about a second: the blade is still out at 0.9 and put away by 1.1.
    RunSeconds(0.9f);
    EXPECT_TRUE(At("Player/Blade")->activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(At("Player/Blade")->activeSelf());

    // Five strikes over three states show the turn wrapping round from C to A.
    for (const std::string_view state : {strikeStateA, strikeStateB, strikeStateC, strikeStateA, strikeStateB}) {
        walker->StrikeAnimation();
        EXPECT_EQ(walker->animator->GetCurrentAnimatorStateInfo(0).name, state);
    }

    // A counter that names no state plays none, and the turn starts again.
    walker->strikeAnimationCounter = 5;
    // The state stays at B, left over from the loop, but the counter is put back, so the next
    // strike plays A and leaves the counter at 1.
    walker->StrikeAnimation();
    EXPECT_EQ(walker->animator->GetCurrentAnimatorStateInfo(0).name, strikeStateB);
    walker->StrikeAnimation();
    EXPECT_EQ(walker->animator->GetCurrentAnimatorStateInfo(0).name, strikeStateA);
    EXPECT_EQ(walker->strikeAnimationCounter, 1);
}

// ---- Flying and swimming

class Flier : public SteeringTest {
protected:
    Flier() {
        // As for the walker, the rig and the message display are on an inactive object, where they
        // hold what the flier writes. The Line carries both the text and the group that the
        // display needs.
        AddObjects(R"(
          - name: Pivot
          - name: Eye
          - name: Stick Hint
          - {name: Line, components: [Text, CanvasGroup]}
          - name: Spare
            active: false
            components: [FollowCameraRig, MainMenuOptions: {messageText: /Line, messagePanel: /Line}]
          - name: Player
            position: [0, 20, 0]
            components:
              - CharacterController
              - TouchMoveController: {moveStick: /Stick, yawPivot: /Pivot, cameraFrame: /Eye, cameraRig: /Spare,
                                      messageDisplay: /Spare, stickModeObject: /Stick Hint, speed: 8, rigHeight: 7}
        )");
        flier = At<TouchMoveController>("Player");
        RunFrames();
    }

    Ref<TouchMoveController> flier;
};

TEST_F(Flier, ClimbsAlongTheViewUntilTheCeilingAndSaysSo) {
    // With no push the flier hangs in the air: there is no gravity to pull it from its height of
    // 20.
    EXPECT_THAT(VelocityOf("Player"), IsNear(Vector3::zero));
    EXPECT_EQ(flier->cameraRig->baseHeight, 7);

    Place("Eye")->SetEulerAngles({-30, 0, 0});
    PushStick(0, 1);
    // Looking 30 degrees up, the climb is 8 * 0.5 = 4, and the level part 8 * 0.866 * 0.25 = 1.73.
    // The body points along that motion, whose upward share is about 0.92.
    EXPECT_THAT(VelocityOf("Player"), IsNear(0, 4, 8 * 0.866f * 0.25f, slack));
    EXPECT_GT(Place("Player")->forward().y, 0.9f);

    // The flier is already above this ceiling. It is not pulled down; it just loses the climb and
    // goes on level, at 8 * 0.25 = 2. Downward motion stays possible, as the last push shows.
    flier->heightCeiling = 10;
    EXPECT_THAT(VelocityOf("Player"), IsNear(0, 0, 2, slack));
    RunFrames(2);
    EXPECT_THAT(At<Text>("Line")->text, testing::HasSubstr("higher"));
    PushStick(0, -1);
    EXPECT_NEAR(VelocityOf("Player").y, -4, slack);
}

TEST_F(Flier, InTouchSteeringEachFingerOnTheRightMultipliesTheSpeed) {
    flier->inAirMultiplier = 1;
    flier->SetEnterTouchSteering(true);
    EXPECT_NEAR(VelocityOf("Player").z, 1, slack);
    EXPECT_FALSE(stick->enabled());
    EXPECT_FALSE(At("Stick Hint")->activeSelf());
    // With the hold set and no finger down, the flier stops. The first finger below adds no speed,
    // yet it is enough to set the flier moving at 1 again.
    flier->cameraRig->idleHold = true;
    EXPECT_EQ(VelocityOf("Player").z, 0);

    int finger = 0;
    // The fingers stay down and add up: x = 480 is not yet on the right, 481 multiplies by the
    // speed of 8, and 900 does so again to 64.
    for (const auto& [x, speed] : {std::pair(480, 1), std::pair(481, 8), std::pair(900, 64)}) {
        TouchDown(Vector2(x, 100), finger++);
        EXPECT_NEAR(VelocityOf("Player").z, speed, slack);
    }

    // The enter request is withdrawn first, so that it does not stand against the request to
    // leave.
    flier->SetEnterTouchSteering(false);
    flier->SetLeaveTouchSteering(true);
    RunFrames();
    EXPECT_FALSE(flier->touchSteering);
    EXPECT_TRUE(stick->enabled());

    // A kept quirk: the toggle goes to the other mode than the one at start, and a second toggle stays there.
    flier->SetLeaveTouchSteering(false);
    flier->modeBehaviour = flier->cameraRig;
    flier->ToggleSteeringMode();
    flier->ToggleSteeringMode();
    EXPECT_TRUE(flier->touchSteering);
    EXPECT_FALSE(flier->cameraRig->enabled());
    // The toggle goes by the saved mode, so once touch steering is the saved one, toggling leads
    // back to the stick and wakes the rig.
    flier->SendMessage("SetSavedTouchSteering", true);
    flier->ToggleSteeringMode();
    EXPECT_FALSE(flier->touchSteering);
    EXPECT_TRUE(flier->cameraRig->enabled());
}

using OtherMovers = SteeringTest;

TEST_F(OtherMovers, TheSwimmerGoesAQuarterTurnOffAndThinsTheFog) {
    AddObjects(R"(
      - {name: Surface, position: [0, 9, 0]}
      - name: Dry
      - name: Swimmer
        position: [5, 20, 6]
        components:
          - CharacterController
          - SwimController: {swimStick: /Stick, swimFrame: /Ground, drift: [0, -1, 0], waterFollower: /Surface,
                             waterAnchor: ., dryObject1: /Dry, dryObject2: /Dry}
    )");
    RenderSettings::SetFogDensity(0.5f);
    At<SwimController>("Swimmer")->EnterWater();
    EXPECT_EQ(RenderSettings::fogDensity(), 0.0015f);
    // The surface follows the swimmer in x and z but keeps its own height of 9.
    EXPECT_THAT(Place("Surface")->position(), IsNear(5, 9, 6));
    EXPECT_FALSE(At("Dry")->activeSelf());

    PushStick(0, 1);
    // A forward push comes out along -x, a quarter turn to the left, and the drift of -1 is added
    // on top.
    EXPECT_THAT(VelocityOf("Swimmer"), IsNear(-5, -1, 0, slack));
    At<SwimController>("Swimmer")->ExitWater();
    EXPECT_EQ(RenderSettings::fogDensity(), 0.5f);
    EXPECT_TRUE(At("Dry")->activeSelf());

    // A kept quirk: entering twice remembers the water's fog.
    At<SwimController>("Swimmer")->EnterWater();
    At<SwimController>("Swimmer")->EnterWater();
    At<SwimController>("Swimmer")->ExitWater();
    EXPECT_EQ(RenderSettings::fogDensity(), 0.0015f);

    const Vector3 before = Place("Swimmer")->position();
    At("Swimmer")->SendMessage("SetHeight", 3.0f);
    // SetHeight moves the swimmer in y alone, with x and z kept exactly.
    EXPECT_EQ(Place("Swimmer")->position(), before.WithY(3));
}

TEST_F(OtherMovers, FlyForwardStopsAtItsLimitAlongAnyAxis) {
    AddObjects(R"(
      - {name: Kite, position: [50, 0, 0], rotation: [0, 90, 0],
         components: [FlyForward: {movedObject: ., travelLimit: 3, velocityZ: -2}]}
    )");
    // At 2 metres per second, the limit of 3 is reached after 1.5 seconds, half the time run. The
    // kite is turned a quarter, so its own backward z is the world's -x, from 50 to 47: the limit
    // is measured from the start, not from the origin. In the same time it has risen by 1.5.
    RunSeconds(3);
    EXPECT_FALSE(At<FlyForward>("Kite")->enabled());
    EXPECT_THAT(Place("Kite")->position(), IsNear(47, 1.5f, 0, slack));
}

}  // namespace
}  // namespace orvenfold
