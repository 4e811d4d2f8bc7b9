/*
 * Exercises the player avatar through a real scene: the fixture loads the player's prefabs over a
 * floor, a test changes public fields or calls a controller method, lets simulated frames or
 * seconds pass, and then reads the resulting state. Energy shows up in two places, the
 * controller's ringAngle and the arc drawn by the ring object, so some tests set or check both.
 * Many expectations depend on elapsed time, and several tests carry state from one step to the
 * next, so their statements can't be reordered freely. Weapon hits come from a shared trigger
 * object that the fixture keeps inactive between uses.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/common/animator_names.h"
#include "game/common/progress_keys.h"
#include "game/creatures/health_ring.h"
#include "game/creatures/nav_creature.h"
#include "game/flow/options/discoveries.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/movement/avatar_movement_controller.h"
#include "game/player/movement/fly_forward.h"
#include "game/player/movement/touch_move_controller.h"
#include "support/engine_test.h"
#include "support/player_rig.h"

namespace orvenfold {
namespace {

using Avatar = PlayerAvatarController;
using testing::ElementsAre;

/// The player's prefabs, standing on a floor at height 20.
class AvatarTest : public EngineTest {
protected:
    // The rig has to be in the scene before the lookups below, and three frames pass before the
    // test body begins, so each test sees objects that have already been running.
    AvatarTest() {
        AddObjects(PlayerWithItsRig());
        AddObjects(R"(
            - {name: Floor, position: [0, 19.5, 0], components: [BoxCollider: {size: [400, 1, 400]}]}
            - {name: Thorn, tag: EnemyWeapon, active: false, components: [SphereCollider: {radius: 1, isTrigger: true}]}
        )");
        avatar = At<Avatar>("Player");
        walker = avatar->walker;
        ring = FindRing(avatar->transform());
        RunFrames(3);
    }

    Vector3 position() const { return avatar->transform()->position(); }
    // Only the height changes; x and z stay where the avatar is now.
    void MoveTo(float height) { avatar->transform()->SetPosition(position().WithY(height)); }
    Color ringColour() const { return ring->GetComponent<Renderer>()->material()->color(); }

    /// Touches the avatar with a weapon, from the +x side.
    void Prick() {
        // The trigger has radius 1 and its centre sits 1 to the side and 1 up from the avatar's
        // current position. It is placed while inactive, so contact begins where it is meant to.
        // Switching it off afterwards lets the next call make a new contact.
        At("Thorn")->transform()->SetPosition(position() + Vector3(1, 1, 0));
        At("Thorn")->SetActive(true);
        RunFrames(2);
        At("Thorn")->SetActive(false);
    }

    // The names come back in the order of this list. Matching the result against a single name
    // therefore also proves that the other six models are hidden, and an empty result means that
    // no model is shown.
    std::vector<std::string> ShownModels() const {
        std::vector<std::string> names;
        for (const auto& model : {avatar->walkModel, avatar->hoverModel, avatar->flyModel1, avatar->flyModel3,
                                  avatar->rideModelA, avatar->rideModelBC, avatar->rideModelD}) {
            if (model->activeSelf()) names.push_back(model->name());
        }
        return names;
    }

    // Objects with a parent are skipped, so parts of the player's rig with a similar name don't
    // count. Matching a prefix also accepts names that have something appended.
    static int CountObjects(std::string_view prefix) {
        return static_cast<int>(std::ranges::count_if(FindObjectsOfType<Transform>().items(), [&](const auto& object) {
            return !object->parent() && object->name().starts_with(prefix);
        }));
    }

    // The references are taken once per test. The ring is held as an object and not as one of its
    // components, because some tests remove its components or destroy it altogether.
    Ref<Avatar> avatar;
    Ref<AvatarMovementController> walker;
    Ref<GameObject> ring;
};

// ---- Forms

TEST_F(AvatarTest, EachFormHasItsModelMoverAndCamera) {
    // One row per form. The speed column is read from the fly controller for flying forms and from
    // the walker for the others; the last five columns separate what the form remembers for its
    // camera from what the boom and the rig are actually given.
    const struct {
        void (Avatar::*enter)();
        std::string model;
        bool flies;
        float speed, heightFromDeepWater, formDistance, formHeight, boom, closest, rigHeight;
    } forms[] = {
        {&Avatar::EnterFlyForm1, "Swallow", true, 8, 12, -2, 3, -2, -5, 3},
        {&Avatar::EnterFlyForm2, "Crane", true, 16, 12, -13, 3, -13, -13, 3},
        {&Avatar::EnterFlyForm3, "Firebird", true, 32, 22, -5, 3, -13, -13, 3},
        {&Avatar::EnterRideFormA, "Elk", false, 12, 13, -8, 6, -8, -8, 6},
        {&Avatar::EnterRideFormB, "Stag", false, 16, 13, -13, 5, -8, -5, 6},
        {&Avatar::EnterRideFormC, "Stag", false, 12, 13, -13, 5, -8, -5, 6},
        {&Avatar::EnterRideFormD, "Fawn", false, 12, 13, -6, 4, -6, -5, 4},
        {&Avatar::EnterWalkForm, "Walking", false, 8, 5, -5, 4, -5, -5, 4},
    };
    // With the prefab's ride distance of -8, and a ride height of its own, the rides show which values are fixed.
    avatar->rideCameraHeight = 6;
    // Elk takes both -8 and 6. The Stag rows remember 13 back and 5 up for the form, yet their
    // boom and rig get -8 and 6. Fawn uses -6 and 4 throughout, whatever the ride settings say.
    for (const auto& form : forms) {
        SCOPED_TRACE(form.model);
        // Every form starts again from height 5, so the height checked is that form's own doing
        // and not left over from the row before. Swallow ends at 12, for example, while walking
        // stays at 5.
        MoveTo(5);
        (*avatar.*form.enter)();
        EXPECT_THAT(ShownModels(), ElementsAre(form.model));
        EXPECT_EQ(avatar->rider->transform()->parent()->name(), form.model);
        EXPECT_EQ(avatar->flying, form.flies);
        EXPECT_EQ(avatar->flyController->enabled(), form.flies);
        EXPECT_EQ(walker->enabled(), !form.flies);
        // Just one of the two movers is enabled at a time, so the speed is read from the one that
        // drives this form.
        EXPECT_EQ(form.flies ? avatar->flyController->speed : walker->currentSpeed, form.speed);
        EXPECT_EQ(position().y, form.heightFromDeepWater);
        EXPECT_EQ(avatar->formCameraDistance, form.formDistance);
        EXPECT_EQ(avatar->formCameraHeight, form.formHeight);
        EXPECT_EQ(avatar->cameraBoom->distance, form.boom);
        EXPECT_EQ(avatar->cameraBoom->closestDistance, form.closest);
        EXPECT_EQ(avatar->cameraRig->baseHeight, form.rigHeight);
        EXPECT_EQ(avatar->controlObject1->activeSelf(), form.model == "Walking");
    }
}

TEST_F(AvatarTest, AFlyFormsHintShowsOnlyOnce) {
    avatar->EnterFlyForm2();
    EXPECT_TRUE(avatar->menuOptions->messageShowing);
    EXPECT_EQ(PlayerPrefs::GetInt(hintShownKey2), 1);
    // The message has to go away by itself first; otherwise the checks below couldn't tell a new
    // hint from the old one.
    ASSERT_TRUE(RunUntil([&] { return !avatar->menuOptions->messageShowing; }, 20));

    avatar->EnterFlyForm2();
    // Clearing this stored key is not enough to bring a message back, so the stored value alone
    // doesn't decide whether a hint appears.
    PlayerPrefs::SetInt(hintShownKey1, 0);
    avatar->EnterFlyForm1();
    EXPECT_FALSE(avatar->menuOptions->messageShowing);
}

TEST_F(AvatarTest, FlightHasAFloor) {
    // The floor's top is at 19.5 + 0.5 = 20, above the heights used here. With it gone, the lift
    // from 9 to 13 can come from the flight's own minimum and not from a collision.
    At("Floor")->SetActive(false);
    avatar->EnterFlyForm1();
    MoveTo(9);
    RunFrames();
    EXPECT_EQ(position().y, 13);
    EXPECT_TRUE(avatar->lowFlightObject->activeSelf());
    MoveTo(14);
    RunFrames();
    EXPECT_FALSE(avatar->lowFlightObject->activeSelf());
}

TEST_F(AvatarTest, ARideModelsGaitFollowsItsPace) {
    avatar->EnterRideFormB();
    // With the walker off, the displacement given below is the movement the gait is measured from.
    walker->SetEnabled(false);
    const auto moveAt = [&](float speed) {
        // Move takes a displacement, so the speed is multiplied by the frame's duration to give
        // the controller that velocity for one frame.
        avatar->characterController->Move(Vector3::forward * speed * Time::deltaTime());
        RunFrames();
    };
    moveAt(0.5f * avatar->referenceWalkSpeed);
    EXPECT_TRUE(avatar->rideAnimation->IsPlaying("Walk"));
    EXPECT_NEAR(avatar->rideAnimation->State("Walk").speed, 1.625f, 0.01f);
    moveAt(2 * avatar->referenceWalkSpeed);
    EXPECT_TRUE(avatar->rideAnimation->IsPlaying("Run"));
    EXPECT_EQ(avatar->rideAnimation->State("Run").speed, 1.5f);

    // Standing still, it idles only while that is allowed.
    avatar->SendMessage("SuppressIdleClip");
    // Sixty frames without movement, because a clip that is still fading out would count as
    // playing.
    for (int frame = 0; frame < 60; ++frame) moveAt(0);  // for the earlier idle to fade out
    EXPECT_FALSE(avatar->rideAnimation->IsPlaying("Idle"));
    avatar->SendMessage("AllowIdleClip");
    moveAt(0);
    EXPECT_TRUE(avatar->rideAnimation->IsPlaying("Idle"));
}

TEST_F(AvatarTest, RidingAnObjectHandsItTheCameraAndTheDriver) {
    AddObjects(R"(
        - {name: Boat, children: [{name: Seat}], components: [FlyForward: {enabled: false}, AudioSource: {}]}
        - name: Log
    )");
    // The driver is a component paired with the name of one of its fields. Riding writes the
    // ridden object into that field and enables the component, as the checks on the boat show, so
    // renaming the field means changing this string too.
    avatar->rideDriver = {At<FlyForward>("Boat"), "movedObject"};
    avatar->placeOffBehaviourA = avatar->placeOffBehaviourB = At<AudioSource>("Boat");

    // The boat has a child called Seat, and the camera follows that. The log has none, so the
    // camera follows the log itself.
    avatar->RideObject(At("Boat"));
    EXPECT_EQ(avatar->cameraRig->target, At("Boat/Seat")->transform());
    EXPECT_EQ(At<FlyForward>("Boat")->movedObject, At("Boat"));
    EXPECT_TRUE(At<FlyForward>("Boat")->enabled());
    EXPECT_TRUE(avatar->mainHudHidden);
    // Riding sends the overhead marker up to height 500, far from the avatar.
    EXPECT_NEAR(avatar->overheadMarker->position().y, 500, 1e-3f);
    avatar->RideObject(At("Log"));
    EXPECT_EQ(avatar->cameraRig->target, At("Log")->transform());

    avatar->ResetToDefaultWalk();
    EXPECT_EQ(avatar->cameraRig->target, avatar->transform());
    EXPECT_FALSE(avatar->mainHudHidden);
    EXPECT_THAT(ShownModels(), ElementsAre("Walking"));
}

// A set-up that meets a missing reference stops there, with the steps before it done.
TEST_F(AvatarTest, AFormStoppedHalfWayHasDoneItsEarlierSteps) {
    // Kept so that the second half can put it back. If it were still missing there, the flying
    // form might stop at the sound and never reach the HUD step under test.
    const Ref<GameObject> sound = avatar->formSoundObject;
    MoveTo(5);
    avatar->formSoundObject = nullptr;
    EXPECT_THROW(avatar->EnterRideFormD(), NullReferenceError);
    EXPECT_EQ(position().y, 13);  // the fourth ride rises before anything else
    EXPECT_EQ(walker->currentSpeed, 12);

    avatar->formSoundObject = sound;
    avatar->hudToggle = nullptr;
    EXPECT_THROW(avatar->EnterFlyForm3(), NullReferenceError);
    EXPECT_EQ(avatar->formCameraDistance, -5);  // the walking distance, set before the form's HUD comes up
    EXPECT_EQ(avatar->cameraBoom->distance, -13);
}

// ---- Size

TEST_F(AvatarTest, SizeTunesTheWalker) {
    // The rows cover a small, a normal and two large sizes, because the rules change around one.
    // Jump speeds 40, 60 and 190 fit 30 + 10 × size, but half size has 26 where that would give
    // 35. The speed factor is 1.33 × 0.5 = 0.665 when small and 0.66 × 3 = 1.98 or 0.66 × 16 =
    // 10.56 when large. The lift of the large sizes is half the size.
    const struct {
        float size, jumpSpeed, lift, gravity, animatorSpeed, speedFactor, step, rigOffset;
    } rows[] = {{0.5f, 26, 1, 4, 1.5f, 0.665f, 0.5f, -1},
                {1, 40, 2, 6, 1, 1, 1, 0},
                {3, 60, 1.5f, 12, 0.901f, 1.98f, 2, 0},
                {16, 190, 8, 38, 0.5f, 10.56f, 2, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        avatar->SetAvatarSize(row.size);
        // World scale is the product of the scales up the hierarchy, so this object has to shrink
        // as the avatar grows and grow as it shrinks to stay at one.
        EXPECT_THAT(avatar->counterScaledObject->transform()->lossyScale(), IsNear(Vector3::one));
        EXPECT_FLOAT_EQ(walker->jumpSpeed, row.jumpSpeed);
        EXPECT_FLOAT_EQ(walker->jumpLift, row.lift);
        EXPECT_FLOAT_EQ(walker->gravityFactor, row.gravity);
        EXPECT_FLOAT_EQ(walker->animator->speed, row.animatorSpeed);
        EXPECT_FLOAT_EQ(walker->sizeSpeedFactor, row.speedFactor);
        // The step stops growing at 2: sizes 3 and 16 share it.
        EXPECT_EQ(avatar->characterController->stepOffset, row.step);
        EXPECT_EQ(avatar->cameraRig->heightOffset, row.rigOffset);
        EXPECT_EQ(avatar->cameraBoom->distanceCap, row.size < 1 ? 0 : -5);
    }
}

TEST_F(AvatarTest, GrowingAndShrinkingHitOneExactlyAndStopAtTheLimits) {
    // The size carries over from one call to the next, so each expectation below starts where the
    // previous one ended.
    const auto sizeAfter = [&](void (Avatar::*step)(), int times) {
        while (times-- > 0) (*avatar.*step)();
        return avatar->transform()->localScale().x;
    };
    // Seven steps of 0.1 lead from 1 down to 0.3; the other five must change nothing.
    EXPECT_EQ(sizeAfter(&Avatar::ShrinkAvatar, 12), 0.3f);
    // An exact comparison on purpose: adding 0.1f over and over drifts, and a size that only came
    // near one would miss the switch between small and large steps.
    EXPECT_EQ(sizeAfter(&Avatar::GrowAvatar, 7), 1);
    EXPECT_EQ(sizeAfter(&Avatar::ShrinkAvatar, 1), 0.9f);
    // One small step reaches 1, then fifteen steps of 1 reach 16, and the remaining fourteen have
    // no effect. The next line goes back by the same fifteen whole steps.
    EXPECT_EQ(sizeAfter(&Avatar::GrowAvatar, 30), 16);
    EXPECT_EQ(sizeAfter(&Avatar::ShrinkAvatar, 15), 1);

    // A size a little off its tenth, as sums of tenths leave it, is read as that tenth.
    avatar->SetAvatarSize(1.0000001f);
    EXPECT_EQ(sizeAfter(&Avatar::ShrinkAvatar, 1), 0.9f);
    avatar->SetAvatarSize(0.30000004f);
    // Read as 0.3, this is already the lower limit, so the scale is left exactly as it was and not
    // rewritten as 0.3f.
    EXPECT_EQ(sizeAfter(&Avatar::ShrinkAvatar, 1), 0.30000004f);
}

TEST_F(AvatarTest, TheMiniFormGivesBackTheJumpButNotTheSpeed) {
    // Size 1 normally gives a jump speed of 40. Using 33 shows that leaving the mini form restores
    // the remembered value and doesn't work it out again from the size.
    walker->jumpSpeed = 33;
    avatar->ToggleMiniForm();
    EXPECT_EQ(avatar->transform()->localScale().x, 0.4f);
    EXPECT_EQ(walker->jumpSpeed, 24);
    avatar->ToggleMiniForm();
    EXPECT_EQ(avatar->transform()->localScale().x, 1);
    EXPECT_EQ(walker->jumpSpeed, 33);
    EXPECT_EQ(walker->sizeSpeedFactor, 0.4f);
}

// ---- Energy

TEST_F(AvatarTest, AHitTurnsPushesAndDrainsTheAvatarUntilTheRingRefills) {
    // One hit costs 360 / 2.5 = 144 degrees, which leaves 360 - 144 = 216.
    ring->GetComponent<HitsToKill>()->hits = 2.5f;
    avatar->knockbackStrength = 8;
    Prick();
    EXPECT_EQ(avatar->ringAngle, 216);
    EXPECT_EQ(ringColour(), Color::yellow);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_TRUE(avatar->knockedBack);
    // The weapon touches from the +x side, so the avatar turns to face +x, and the push further
    // down carries it to negative x.
    EXPECT_GT(avatar->transform()->forward().x, 0.99f);

    // The ring must still be at 216 after this stretch, so refilling starts only after a pause. In
    // the next hundred frames it gains about 91 degrees, and the last hundred take it to the cap
    // of 360, where the ring is hidden.
    RunFrames(290);
    EXPECT_FALSE(avatar->knockedBack);
    EXPECT_NEAR(position().x, -2, 0.15f);
    EXPECT_EQ(avatar->ringAngle, 216);
    RunFrames(100);
    EXPECT_NEAR(avatar->ringAngle, 307, 2);
    EXPECT_EQ(ringColour(), Color::green);
    RunFrames(100);
    EXPECT_EQ(avatar->ringAngle, 360);
    EXPECT_FALSE(ring->activeSelf());
}

TEST_F(AvatarTest, AnEmptyRingDefeatsAndTheAvatarRevives) {
    AddObjects("- {name: Witness, components: [AudioSource: {volume: 0}]}");
    const Ref<AudioSource> witness = At<AudioSource>("Witness");
    // Each notice is a component paired with a method name, so its call leaves a visible trace:
    // the witness gets disabled on defeat, its volume rises from 0 to 1 on revival, and the avatar
    // ends up in mini form.
    avatar->defeatNotice = {witness, "SetEnabled"};
    avatar->revivalLevelNotice = {witness, "SetVolume"};
    avatar->revivalNotice = {avatar, "ToggleMiniForm"};
    avatar->EnterFlyForm1();
    // A single hit brings this down to 10, which is already low enough to defeat the avatar.
    // Starting in a flying form also shows that defeat ends the flight.
    avatar->ringAngle = 100;
    RunFrames();
    Prick();
    RunFrames();
    EXPECT_TRUE(avatar->defeated);
    EXPECT_FALSE(avatar->flying || avatar->enabled() || walker->enabled() || witness->enabled());
    EXPECT_TRUE(walker->animator->GetBool(downedParameter));

    // A hit on an avatar that is already down takes nothing more: the angle still reads 10 just
    // before the revival, which follows about two seconds after the defeat.
    Prick();
    RunSeconds(1.9f);
    EXPECT_EQ(avatar->ringAngle, 10);
    ASSERT_TRUE(RunUntil([&] { return !avatar->defeated; }, 0.3f));
    EXPECT_EQ(RingArc(ring), 360);
    EXPECT_EQ(ringColour(), Color::green);
    EXPECT_TRUE(avatar->enabled() && walker->enabled() && avatar->miniForm);
    EXPECT_FALSE(walker->animator->GetBool(downedParameter));
    EXPECT_EQ(witness->volume(), 1);
    // Checked right after the revival, while the overlay is still almost opaque.
    EXPECT_GT(avatar->fadeOverlay->color.a, 0.95f);
}

// Kept on purpose: without its ring the avatar still revives, where reaching for the ring would leave it down for good.
TEST_F(AvatarTest, WithoutARingTheDefeatedAvatarStillRevives) {
    DestroyImmediate(ring);
    avatar->ringAngle = 5;
    // Setting the flag by hand gets round the hit, which needs the ring. The next frame notices
    // the flag, disables both controllers and starts the revival.
    avatar->defeated = true;
    RunFrames();
    EXPECT_FALSE(avatar->enabled() || walker->enabled());
    ASSERT_TRUE(RunUntil([&] { return !avatar->defeated; }, 2.5f));
    EXPECT_TRUE(avatar->enabled() && walker->enabled());
    EXPECT_FALSE(avatar->defeatHandled);
    EXPECT_EQ(avatar->ringAngle, 360);
}

TEST_F(AvatarTest, WithoutARingTheFrameSkipsTheRingButAskingToShowItRaises) {
    DestroyImmediate(ring);
    avatar->ringDrainPerFrame = 2;
    RunFrames(3);
    // Three frames at 2 degrees each: 360 - 6 = 354. The drain goes on without a ring to draw it,
    // but the direct call below has to raise.
    EXPECT_EQ(avatar->ringAngle, 354);
    EXPECT_THROW(avatar->UpdateHealthRing(), NullReferenceError);
}

TEST_F(AvatarTest, NeitherTheDrainNorAHitOnTheUndefeatableDefeats) {
    avatar->ringDrainPerFrame = 20;
    avatar->ringDrainFactor = 0.5f;
    RunFrames(40);
    // Each frame takes 20 × 0.5 = 10 degrees, so forty frames take 400 and the arc ends at 360 -
    // 400 = -40. It isn't held at zero, and passing zero this way defeats nobody.
    EXPECT_EQ(RingArc(ring), -40);
    avatar->undefeatable = true;
    Prick();
    EXPECT_FALSE(avatar->defeated);
    EXPECT_TRUE(walker->animator->GetBool("Spared"));
}

TEST_F(AvatarTest, OnlyAFallOfMoreThanTwentyFastFramesHurts) {
    avatar->Jump();
    ASSERT_TRUE(RunUntil([&] { return !avatar->airborne; }));
    EXPECT_EQ(avatar->ringAngle, 360);

    // Keeps the refill from hiding the damage before it is read.
    avatar->regenDelay = 1000;
    MoveTo(80);
    // The counter goes back to zero on landing, so its highest value is recorded while the fall
    // lasts.
    float frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        frames = Mathf::Max(frames, avatar->fallCounter);
        return avatar->ringAngle < 360;
    }));
    EXPECT_GT(frames, 20);
    EXPECT_FLOAT_EQ(avatar->ringAngle, 360 - 360 / frames);

    // Exactly 20 is still harmless. A count of 24 costs 360 / 24 = 15 degrees, leaving 85. The
    // counter is cleared in both cases.
    for (const auto& [counted, left] : {std::pair(20.0f, 100.0f), {24.0f, 85.0f}}) {
        // The stored angle and the drawn arc are set together so that they agree before the damage
        // is worked out.
        avatar->ringAngle = RingArc(ring) = 100;
        avatar->fallCounter = counted;
        avatar->CheckFallDamage();
        EXPECT_EQ(avatar->ringAngle, left);
        EXPECT_EQ(avatar->fallCounter, 0);
    }
}

TEST_F(AvatarTest, AHitOrAFallKeepsItsStepsUpToAPartThatTheRingLacks) {
    avatar->SetEnabled(false);  // no per-frame update; contacts still reach it
    // Hidden first, so that finding it active later proves the hit got as far as showing the ring
    // before it stopped at the absent component. That failure is reported in the log and not
    // thrown into the test.
    ring->SetActive(false);
    DestroyImmediate(ring->GetComponent<HitsToKill>());
    Prick();
    ExpectError("HitsToKill");
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_EQ(avatar->ringAngle, 360);

    // The energy is taken before the ring is coloured, and the count rounded before either.
    DestroyImmediate(ring->GetComponent<Renderer>());
    avatar->ringAngle = RingArc(ring) = 200;
    // The count is rounded to 24, so the cost is 360 / 24 = 15 and 200 becomes 185. The exception
    // comes before the counter is cleared, which is why 24 remains.
    avatar->fallCounter = 24.4f;
    EXPECT_THROW(avatar->CheckFallDamage(), NullReferenceError);
    EXPECT_EQ(avatar->ringAngle, 185);
    EXPECT_EQ(avatar->fallCounter, 24);
}

// ---- Actions

TEST_F(AvatarTest, MeleeStrikesComeOneAtATimeAndTheThirdFinishes) {
    const Ref<Renderer> weapon = avatar->weaponVisuals[0]->GetComponent<Renderer>();
    // A strike lasts twice this, one second. It is therefore still running at 0.9 seconds and over
    // at 1.2.
    avatar->meleeHalfDuration = 0.5f;
    for (const int counter : {2, 3, 1}) {
        avatar->ActionButton();
        RunSeconds(0.9f);
        // This press falls inside the running strike and must be ignored; otherwise the counter
        // would move on by two per round.
        avatar->ActionButton();
        EXPECT_TRUE(avatar->strikeInProgress && weapon->enabled());
        EXPECT_EQ(avatar->strikeCounter, counter);
        // The comparison yields 1 or 0, so one finisher is expected on the third strike. By the
        // following round it must have disappeared again.
        EXPECT_EQ(CountObjects("Finisher"), counter == 3);
        RunSeconds(0.3f);
        EXPECT_FALSE(avatar->strikeInProgress);
    }
    // The weapon outlasts the strike for a moment and is hidden a second later.
    EXPECT_TRUE(weapon->enabled());
    RunSeconds(1);
    EXPECT_FALSE(weapon->enabled());

    avatar->EnterHoverForm();
    avatar->ActionButton();
    EXPECT_FALSE(avatar->strikeInProgress);
}

TEST_F(AvatarTest, AStrikeTurnsTowardItsTargetOnlyWhenThereIsOne) {
    avatar->faceStrikeTarget = true;
    avatar->ActionButton();
    EXPECT_TRUE(avatar->strikeInProgress);
    // Lets the first strike finish, since a press during it would be ignored.
    RunSeconds(2);

    At("Thorn")->transform()->SetPosition(position() + Vector3(5, 0, 0));
    avatar->strikeTarget = At("Thorn")->transform();
    avatar->ActionButton();
    EXPECT_TRUE(avatar->strikeInProgress);
    EXPECT_THAT(avatar->transform()->forward(), IsNear(Vector3::right));
}

TEST_F(AvatarTest, TheRangedModeFiresOneShotToAWindow) {
    avatar->EnterRangedMode();
    // Entering the mode counts as a strike in progress, so the press right after it fires nothing.
    // The wait of 1.35 seconds gets past that.
    EXPECT_TRUE(avatar->strikeInProgress && walker->strafe);
    avatar->ActionButton();
    EXPECT_EQ(CountObjects("Shot"), 0);
    RunSeconds(1.35f);

    avatar->ActionButton();
    RunSeconds(0.2f);
    // The second press comes 0.2 seconds after the first and adds no shot. About 1.85 seconds
    // after the first one a new press works again, while the first shot still exists, hence the
    // count of 2.
    avatar->ActionButton();
    EXPECT_EQ(CountObjects("Shot"), 1);
    EXPECT_FALSE(avatar->strikeInProgress);
    RunSeconds(0.4f);
    EXPECT_TRUE(avatar->strikeInProgress);
    RunSeconds(1.25f);
    avatar->ActionButton();
    EXPECT_EQ(CountObjects("Shot"), 2);
    // Long enough for both shots to reach the end of their lifetime.
    RunSeconds(6.1f);
    EXPECT_EQ(CountObjects("Shot"), 0);

    avatar->ResetToDefaultForm();
    EXPECT_TRUE(avatar->cameraBoom->enabled() && !walker->strafe);
}

TEST_F(AvatarTest, AShotWithoutAnAimIsReportedAndNotTimed) {
    avatar->shotAim = nullptr;
    avatar->EnterRangedMode();
    RunSeconds(1.35f);
    avatar->ActionButton();
    RunSeconds(0.2f);
    avatar->ActionButton();
    // The failure appears as a logged error and the button press itself doesn't throw.
    ExpectError("[PlayerAvatarController]: null reference: the Transform is not set");
    EXPECT_EQ(CountObjects("Shot"), 1);
    RunSeconds(6.1f);
    EXPECT_EQ(CountObjects("Shot"), 1) << "the shot stopped before it was given its lifetime";
}

TEST_F(AvatarTest, TheItemCostsEnergyAndSlowsTheWalk) {
    avatar->SetItemMode();
    avatar->ActionButton();
    avatar->ActionButton();
    EXPECT_EQ(avatar->ringAngle, 342);

    // The finger is never lifted, so the drag keeps steering the walker while its speed factor is
    // read.
    TouchDown({100, 100});
    TouchMove({100, 300});
    RunSeconds(0.6f);
    EXPECT_EQ(walker->speedFactor, 0.5f);
    RunSeconds(4);
    EXPECT_EQ(walker->speedFactor, 1);

    // With an empty ring the press must leave the energy at zero and not push it below.
    avatar->ringAngle = 0;
    avatar->ActionButton();
    EXPECT_EQ(avatar->ringAngle, 0);
}

// ---- Camera, HUD and world

TEST_F(AvatarTest, TheFreeCameraReturnsTheAvatarAndRespectsTheAlternateCamera) {
    // The voice components serve as cameras here, because the test reads nothing but their enabled
    // flags.
    avatar->alternateCameraA = avatar->voiceA;
    avatar->alternateCameraB = avatar->voiceB;
    const Vector3 start = position();
    avatar->StartFreeCamera();
    EXPECT_TRUE(ShownModels().empty());
    EXPECT_TRUE(avatar->flying && !avatar->flyController->touchSteering);
    MoveTo(90);
    // Switched during free flight, the alternate camera isn't left on afterwards and the angle
    // limit is 80. The same call after the flight enables it and narrows the limit to 45.
    avatar->ToggleAlternateCamera();
    avatar->EndFreeCamera();
    EXPECT_THAT(position(), IsNear(start));
    EXPECT_EQ(avatar->cameraRig->angleLimits.x, 80);
    EXPECT_FALSE(avatar->alternateCameraA->enabled());

    avatar->ToggleAlternateCamera();
    EXPECT_EQ(avatar->cameraRig->angleLimits.x, 45);
    EXPECT_TRUE(avatar->alternateCameraA->enabled() && !avatar->alternateCameraB->enabled());
}

TEST_F(AvatarTest, TheOverlayFadesToAlmostNothing) {
    // Stops fades that are already running, which could write to the same alpha.
    avatar->StopAllCoroutines();
    avatar->StartCoroutine(avatar->FadeOverlay(1, 0, 0.99f));
    RunSeconds(0.5f);
    // Half a second into a fade of 0.99 seconds from 1 to 0 gives 1 - 0.5 / 0.99, about 0.495.
    EXPECT_NEAR(avatar->fadeOverlay->color.a, 0.5f, 0.03f);
    RunSeconds(1);
    EXPECT_THAT(avatar->fadeOverlay->color.a, testing::AllOf(testing::Gt(0), testing::Lt(0.02f)));
}

TEST_F(AvatarTest, TheHudMakesWayForAPhotoAndForAForm) {
    avatar->StartCoroutine(avatar->TakePhoto());
    RunSeconds(0.9f);
    EXPECT_FALSE(avatar->photoHudObjectA->activeSelf() || avatar->photoHudObjectB->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(photoCounterKey), 1);
    RunSeconds(0.2f);
    EXPECT_TRUE(avatar->photoHudObjectA->activeSelf() && avatar->photoHudObjectB->activeSelf());

    avatar->hudToggle->SetIsOn(true);
    // The form's HUD must still come up completely when this object isn't set.
    avatar->toggleHiddenObject = nullptr;
    avatar->FormHudUp();
    EXPECT_FALSE(avatar->hudToggle->isOn() || avatar->mainHudObject4->activeSelf());
    EXPECT_TRUE(avatar->formHudSet[0]->activeSelf());

    AddObjects("- {name: Dimmed, components: [GUITexture]}");
    avatar->dimmedButton = At<GUITexture>("Dimmed");
    avatar->HideMainHud();
    avatar->DimButtonForHud();
    EXPECT_FLOAT_EQ(avatar->dimmedButton->color.a, 0.2f);
    // Without the menu options the call raises before it touches the colour, so the alpha keeps
    // its dimmed 0.2.
    avatar->menuOptions = nullptr;
    avatar->ShowMainHud();
    EXPECT_THROW(avatar->DimButtonForHud(), NullReferenceError);
    EXPECT_FLOAT_EQ(avatar->dimmedButton->color.a, 0.2f);

    avatar->SetControlSize(1.5f);
    EXPECT_EQ(avatar->controlObject4->transform()->localScale(), Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(PlayerPrefs::GetFloat(controlSizeKey), 1.5f);
}

TEST_F(AvatarTest, ButtonsOfTheHudAndTheWorldActAtOnce) {
    AddObjects(R"(
        - {name: Marker, position: [9, 9, 9]}
        - {name: Icon, components: [GUITexture]}
        - {name: Lock}
        - {name: Hidden}
        - {name: Shown, active: false}
        - {name: Gift, active: false, components: [PrefsFlagTrigger8: {menu: /Menu, activatedObjects: [.]}]}
        - name: Switches
          children: [{name: A, components: [Light]}, {name: B, components: [Light]}, {name: C, components: [Light]},
                     {name: D, components: [Light]}]
    )");
    const auto light = [this](std::string_view name) { return At<Light>(Format("Switches/{}", name)); };
    // A and B start on, C and D start off, so placing the object has to change all four.
    light("C")->SetEnabled(false);
    light("D")->SetEnabled(false);
    avatar->placedObject = At("Marker");
    avatar->placeOffBehaviourA = light("A");
    avatar->placeOffBehaviourB = light("B");
    avatar->placeOnBehaviourA = light("C");
    avatar->placeOnBehaviourB = light("D");
    avatar->PlaceObject();
    EXPECT_THAT(At<Transform>("Marker")->position(), IsNear(position()));
    EXPECT_EQ(std::vector({light("A")->enabled(), light("B")->enabled(), light("C")->enabled(), light("D")->enabled()}),
              std::vector({false, false, true, true}));

    avatar->toggleBehaviour1 = light("A");
    avatar->toggleBehaviour2 = light("B");
    avatar->toggleBehaviour3 = light("C");
    avatar->toggleBehaviour4 = light("D");
    // C and D are on at this point. If each light flipped its own state they would go off, and the
    // check would fail.
    avatar->ToggleFourBehaviours();  // all take the opposite of the first's state
    EXPECT_TRUE(light("A")->enabled() && light("B")->enabled() && light("C")->enabled() && light("D")->enabled());

    const Ref<AudioSource> click = avatar->clickSoundObject->GetComponent<AudioSource>();
    // The panel's state is remembered, so the test needs no assumption about how the prefab leaves
    // it.
    const bool panelShown = avatar->togglePanel->activeSelf();
    avatar->ClickAndTogglePanel();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_EQ(avatar->togglePanel->activeSelf(), !panelShown);
    avatar->HideControlObject2();
    EXPECT_FALSE(avatar->controlObject2->activeSelf());

    avatar->iconHolder = At<GUITexture>("Icon");
    avatar->unlockedIcon = New<Texture2D>(2, 2);
    avatar->lockOverlayObject = At("Lock");
    avatar->unlockHiddenObject = At("Hidden");
    avatar->unlockShownObject = At("Shown");
    avatar->menuOptions->discoveryTenTrigger = At<PrefsFlagTrigger8>("Gift");
    // Even with nothing found the lock overlay goes away; just the icon is held back until the
    // discoveries are stored.
    avatar->ShowUnlockedIcon();  // nothing is found yet
    EXPECT_FALSE(At<GUITexture>("Icon")->texture);
    EXPECT_FALSE(At("Lock")->activeSelf());
    avatar->UnlockDiscoveries();
    for (const std::string_view key : {discoveryKey1, discoveryKey10, discoveryKey11, discoveryKey12})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(discoveryKey2), 0);
    EXPECT_TRUE(!At("Hidden")->activeSelf() && At("Shown")->activeSelf() && avatar->menuOptions->found1);
    avatar->ShowUnlockedIcon();
    EXPECT_EQ(At<GUITexture>("Icon")->texture, avatar->unlockedIcon);

    for (const auto& effect : {avatar->itemEffectA, avatar->itemEffectB}) effect->Play();
    avatar->StopItemEffects();
    EXPECT_FALSE(avatar->itemEffectA->isPlaying() || avatar->itemEffectB->isPlaying());
}

TEST_F(AvatarTest, CreaturesFollowAndTheWarpDropsFromAHeight) {
    AddObjects(R"(
        - {name: Herd, children: [{name: Goat, components: [NavCreatureAI2: {enabled: false}]}]}
        - {name: Far, tag: Sought, position: [50, 30, 7]}
        - {name: Near, tag: Sought, position: [0, 20, 9]}
    )");
    const Ref<NavCreatureAI2> goat = At<NavCreatureAI2>("Herd/Goat");
    // The creature's own script is disabled, so its target changes through the calls below.
    // Stopping the follow gives back this original target.
    goat->originalTarget = At("Far")->transform();
    avatar->creatureGroup = At("Herd");
    avatar->FollowMe();
    EXPECT_EQ(goat->target, avatar->transform());
    avatar->StopFollowMe();
    EXPECT_EQ(goat->target, At("Far")->transform());
    // Near is about 9 units away and Far about 51. Far is listed first, so taking the first match
    // would fail.
    EXPECT_EQ(avatar->FindNearestTagged(), At("Near"));

    avatar->warpDestination = At("Far");
    walker->diving = true;
    avatar->CompanionWarp();
    // The warp arrives 60 above the destination, 30 + 60 = 90, and the marker 4 above that. Diving
    // is cancelled on the way.
    EXPECT_THAT(position(), IsNear(50, 90, 7));
    EXPECT_NEAR(avatar->overheadMarker->position().y, 94, 1e-3f);
    EXPECT_FALSE(walker->diving);
}

}  // namespace
}  // namespace orvenfold
