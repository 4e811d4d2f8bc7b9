/*
 * Checks the small components that animate wildlife and react to the player: flip books, wandering
 * animals, clip setters, wings, poses, animator zones and bird calls. Most tests build a scene
 * from text, set fields on the component, run frames of known length and compare with values
 * worked out by hand. Where chance plays a part, they fix the range or the seed, or test bounds.
 * Parameterized suites repeat one test over rows that pair settings with the expected result. The
 * fixtures add what their group shares: a camera, the player with its zones, or a single bird from
 * a flock.
 */
#include "creature_test.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/creatures/flocks/ambient_sound_player.h"
#include "game/creatures/flocks/flyer_flock.h"
#include "game/creatures/movers/walkers.h"
#include "game/creatures/wildlife/animator_switches.h"
#include "game/creatures/wildlife/mesh_frame_animator.h"
#include "game/creatures/wildlife/posers.h"
#include "game/creatures/wildlife/wandering_animal.h"
#include "game/creatures/wildlife/wing_flapper.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/input/touch_thumbstick.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

// Supplies the main camera, 10 m back on z. Flip books advance only where they are seen, so
// without a camera in the scene their tests would have nothing to show them to.
class WildlifeTest : public EngineTest {
protected:
    WildlifeTest() { AddObjects("- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera]}"); }

    /// A flip book of three frames in front of the camera, or far behind it.
    Ref<MeshFrameAnimator> AddFlipBook(std::string_view settings, float z = 0) {
        // The settings are pasted in as the last entries of the animator's map, so they must be
        // "key: value" text. The three frames are boxes 1, 2 and 3 wide on inactive children,
        // which gives each its own mesh to be recognised by.
        AddObjects(Format(R"(
          - name: Book
            position: [0, 0, {}]
            components: [MeshFilter, MeshRenderer, MeshFrameAnimator: {{frameSource: ./Frames, randomStartFrame: false, {}}}]
            children:
              - name: Frames
                active: false
                children:
                  - {{name: A, components: [MeshFilter: {{mesh: {{shapes: [{{box: {{size: [1, 1, 1]}}}}]}}}}]}}
                  - {{name: B, components: [MeshFilter: {{mesh: {{shapes: [{{box: {{size: [2, 1, 1]}}}}]}}}}]}}
                  - {{name: C, components: [MeshFilter: {{mesh: {{shapes: [{{box: {{size: [3, 1, 1]}}}}]}}}}]}}
        )",
                          z, settings));
        // Found by name, so a test that adds another book must rename the one before it first.
        return At<MeshFrameAnimator>("Book");
    }
    /// The frame that the book shows.
    int Shown() {
        // Compares which mesh object is shared, not its shape. The result is -1 when the book
        // shows none of its three frames.
        const Ref<Mesh> mesh = At<MeshFilter>("Book")->sharedMesh();
        for (const auto& [index, name] : {std::pair{0, "A"}, {1, "B"}, {2, "C"}}) {
            if (At<MeshFilter>(Format("Book/Frames/{}", name))->sharedMesh() == mesh) return index;
        }
        return -1;
    }
};

TEST_F(WildlifeTest, AFlipBookOnWholeFrameStepsWrapsToItsFirstFrameAndPlaysOn) {
    // Two frames a tick: 0, 2, then 4, one past the end and one more, which wraps to show the first.
    const auto book = AddFlipBook("frameRate: 40");
    std::vector<int> shown;
    for (int tick = 0; tick < 8; ++tick) {
        RunSeconds(0.05f);
        shown.push_back(Shown());
    }
    // Shown() gives -1 for a mesh that is not one of the frames, so the lower bound would catch a
    // step past the end. Seeing frame 0 at least twice means that the book came round again.
    EXPECT_THAT(shown, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(2))));
    EXPECT_THAT(shown, testing::Contains(0).Times(testing::Ge(2)));
    // The ticks are repeated invokes; the book must still have one pending after it wrapped.
    EXPECT_TRUE(book->enabled() && book->IsInvoking());
}

TEST_F(WildlifeTest, AFlipBookTurnsAFramePerSecondOfItsRateAndOnlyWhereItIsSeen) {
    const auto seen = AddFlipBook("frameRate: 1");
    // Gets the start over with before the first reading. The frame is then compared as a
    // difference, so it does not matter how far it had come.
    RunSeconds(0.2f);
    const float start = seen->frame;
    RunSeconds(2);
    // 2 s at one frame a second make 2 frames; the tolerance is a little more than one tick of
    // 0.05 s.
    EXPECT_NEAR(seen->frame - start, 2, 0.06f);

    // Frees the name for the second book, which stands 40 m behind the camera.
    At("Book")->SetName("Seen");
    const auto unseen = AddFlipBook("frameRate: 1", -50);
    RunSeconds(2);
    EXPECT_EQ(unseen->frame, 0);
}

TEST_F(WildlifeTest, FlipBooksStartedTogetherBeginHalfAMillisecondApartAndTheOffsetWrapsAtTheirTick) {
    // With a tick of 1 ms the second book's offset reaches the tick, so the third begins with the first again.
    for (const char* name : {"First", "Second", "Third"}) {
        // The offset is handed on from book to book: 0 for the first, 0.5 ms for the second, and 1
        // ms for the third, which equals the tick and so wraps to 0.
        AddFlipBook("tickInterval: 0.001, frameRate: 5");
        At("Book")->SetName(name);
    }
    std::map<std::string, double> began;
    for (int frame = 0; frame < 100 && began.size() < 3; ++frame) {
        // Frames of 0.1 ms are fine enough to tell 0.5 ms apart; the tolerance of 0.15 ms allows
        // for one and a half of them. A hundred frames cover 10 ms, ample for all three to begin.
        RunFrames(1, 0.0001f);
        for (const char* name : {"First", "Second", "Third"}) {
            // currentRate reaching the configured 5 marks a book as started; the first time it is
            // seen is kept.
            if (At<MeshFrameAnimator>(name)->currentRate == 5 && !began.contains(name)) began[name] = Time::time();
        }
    }
    ASSERT_EQ(began.size(), 3);
    EXPECT_NEAR(began["Second"] - began["First"], 0.0005, 0.00015);
    EXPECT_NEAR(began["Third"] - began["First"], 0, 0.00015);
}

TEST_F(WildlifeTest, AFlipBookShowsItselfAndTurnsOnlyOnceItsTicksHavePassedItsStartDelay) {
    // Equal ends pin the random delay to 1.02 s, which falls between two ticks of 0.05 s: 20 ticks
    // make 1.00, and the 21st, at 1.05, is the first past it.
    const auto book = AddFlipBook("startDelayRange: [1.02, 1.02], frameRate: 10");
    // Hidden by the test, so that the renderer coming back on marks the moment when the book shows
    // itself. The time limit in the loop keeps a book that stays hidden from hanging the test.
    At<MeshRenderer>("Book")->SetEnabled(false);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(book->startDelay, 1.02f);
    while (!At<MeshRenderer>("Book")->enabled() && Time::time() < 3) {
        EXPECT_EQ(book->frame, 0);
        RunFrames();
    }
    // Shown with the first tick past the delay.
    EXPECT_NEAR(book->elapsed, 1.05f, 0.001f);
    RunSeconds(0.5f);
    EXPECT_GT(book->frame, 0);
}

TEST_F(WildlifeTest, AWanderingAnimalIsGoneFourSecondsAfterItsLifetime) {
    AddObjects(R"(
      - name: Hare
        components:
          - Animation: {clips: [{name: walk, length: 1}, {name: hop, length: 1}, {name: idle, length: 1},
                                {name: graze, length: 1}, {name: lie, length: 1}]}
          - WanderingAnimal: {lifetime: 30}
    )");
    const Ref<GameObject> hare = At("Hare");
    // 30 s of life and 4 s of ending make 34: at 33.9 s the hare is there in its ending state, and
    // at 34.1 s it is gone.
    RunSeconds(33.9f);
    EXPECT_TRUE(hare);
    EXPECT_EQ(At<WanderingAnimal>("Hare")->state, WanderingAnimal::State::Ending);
    RunSeconds(0.2f);
    EXPECT_FALSE(hare);
}

// Its end comes once, when its lifetime first passes, even to an animal that a scene starts in the ending state.
TEST_F(WildlifeTest, AWanderingAnimalStartedAsEndingIsStillGoneFourSecondsAfterItsLifetime) {
    AddObjects(R"(
      - name: Hare
        components: [Animation: {clips: [{name: walk, length: 1}, {name: lie, length: 1}]}, WanderingAnimal: {lifetime: 2, state: Ending}]
    )");
    const Ref<GameObject> hare = At("Hare");
    // 2 + 4 = 6 s. Had the ending been counted from the state that the scene gave it, the hare
    // would be gone at 4 s.
    RunSeconds(5.9f);
    EXPECT_TRUE(hare);
    RunSeconds(0.2f);
    EXPECT_FALSE(hare);
}

// ---------------------------------------------------------------------------------------------------------------------
// Posers

TEST_F(WildlifeTest, EachClipSetterAdjustsTheAnimationBesideItOnceAsItStarts) {
    const auto speeds = [](float walk, float idle, float pose) {
        return [=](Animation& animation) {
            EXPECT_EQ(
                std::tuple(animation.State("walk").speed, animation.State("idle").speed, animation.State("pose").speed),
                std::tuple(walk, idle, pose));
        };
    };
    // The idle clip is 4 s long and must start strictly inside it, while walk stays at 0. The flag
    // tells whether the component also plays the clip or just sets its time.
    const auto startsIdleWithin = [](bool playing) {
        return [=](Animation& animation) {
            EXPECT_GT(animation.State("idle").time, 0);
            EXPECT_LT(animation.State("idle").time, 4);
            EXPECT_EQ(animation.State("walk").time, 0);
            EXPECT_EQ(animation.IsPlaying("idle"), playing);
        };
    };
    // Speeds are listed as walk, idle, pose, and 1 means untouched. RandomAnimationSpeed changes
    // walk, the animation's main clip, and its equal ends make the random value certain. The two
    // dynamic ones change all three clips.
    const struct {
        std::string_view component;
        std::function<void(Animation&)> expect;
    } cases[] = {
        {"RandomAnimationStart: {clip: {name: idle, length: 4}}", startsIdleWithin(false)},
        {"RandomAnimationStart2: {clip: {name: idle, length: 4}}", startsIdleWithin(false)},
        {"CrossFadeRandomStart", startsIdleWithin(true)},
        {"RandomAnimationSpeed: {minSpeed: 1.25, maxSpeed: 1.25}", speeds(1.25f, 1, 1)},
        {"AnimationSpeedSetter", speeds(1, 1, 0)},
        {"AnimationSpeedSetter2", speeds(1, 0.2f, 1)},
        {"AnimationSpeedDynamic: {speed: 3}", speeds(3, 3, 3)},
        {"AnimationSpeedDynamic2", speeds(0.2f, 0.2f, 0.2f)},
    };
    // A fixed seed makes the random start times the same in every run.
    Random::SetSeed(3);
    for (const auto& [component, expect] : cases) {
        SCOPED_TRACE(component);
        AddObjects(Format(R"(
          - name: Deer
            components:
              - Animation: {{clip: {{name: walk, length: 4}}, clips: [{{name: idle, length: 4}}, {{name: pose, length: 4}}],
                            playAutomatically: false}}
              - {}
        )",
                          component));
        // A frame of zero length lets the components start without moving any clip on, so the
        // times read are just those that were set.
        RunFrames(1, 0);
        expect(*At<Animation>("Deer"));
        Destroy(At("Deer"));
        // Destroy takes effect with the frame, which must pass before the next row adds another
        // Deer under the same name.
        RunFrames(1, 0);
    }
}

// One flap interval with the wing rate and sound pitch that it selects. The rows show that a
// shorter interval means faster wings and a higher pitch: 0.5 s gives 12 and 1.5, 1.5 s gives 4
// and 0.5.
struct WingRow {
    float flapInterval;
    float wingRate;  // a second
    float pitch;
};

class WingFlapperTest : public WildlifeTest, public testing::WithParamInterface<WingRow> {};

TEST_P(WingFlapperTest, TurnsTheWingsAtItsRateAndRustlesAtThePitchOfItsInterval) {
    const WingRow row = GetParam();
    AddObjects(Format(R"(
      - name: Bird
        components:
          - AudioSource: {{playOnAwake: false}}
          - WingFlapper: {{wingA: ./A, wingB: ./B, toggledObject: ./Extra, toggledActive: true, flapInterval: {},
                          baseAngle: 0, soundThreshold: -1, sounds: [sounds/birds/wings]}}
        children: [{{name: A}}, {{name: B}}, {{name: Extra, active: false}}]
    )",
                      row.flapInterval));
    const auto flapper = At<WingFlapper>("Bird");
    RunFrames();
    // Closed wings: the first stays at 0 and the second turns toward 90 degrees by the rate's share of a frame.
    EXPECT_FLOAT_EQ(flapper->slerpRate, row.wingRate);
    EXPECT_NEAR(At("Bird/A")->transform()->localEulerAngles().x, 0, 1e-3f);
    // With a rate of 8 the first frame covers 8/60 of the way to 90 degrees, which is 12; rates of
    // 12 and 4 give 18 and 6.
    EXPECT_NEAR(At("Bird/B")->transform()->localEulerAngles().x, 90 * row.wingRate / 60, 0.01f);
    // The extra object starts inactive and is switched to the value of toggledActive.
    EXPECT_TRUE(At("Bird/Extra")->activeSelf());

    flapper->startFlapCycle();
    // Just past one interval, so the first flap has come and its sound is still playing.
    RunSeconds(row.flapInterval + 0.05f);
    const auto sound = At<AudioSource>("Bird");
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_FLOAT_EQ(sound->pitch, row.pitch);
    EXPECT_FLOAT_EQ(flapper->lastPitch, row.pitch);
    EXPECT_THAT(flapper->flapAmount, testing::AllOf(testing::Ge(0), testing::Lt(1)));

    flapper->stopFlapping();
    // Flaps give amounts from 0 up to 1, so -1 cannot come from one. If the cycle were still
    // running, three intervals would overwrite it.
    flapper->flapAmount = -1;
    RunSeconds(3 * row.flapInterval);
    EXPECT_EQ(flapper->flapAmount, -1);
}

INSTANTIATE_TEST_SUITE_P(Intervals, WingFlapperTest,
                         testing::Values(WingRow{1, 8, 1}, WingRow{0.5f, 12, 1.5f}, WingRow{1.5f, 4, 0.5f}));

TEST_F(WildlifeTest, AGroundAlignerTurnsABodyToASlopeByADegreeAFrame) {
    AddObjects(R"(
      - {name: Slope, rotation: [0, 0, 30], components: [BoxCollider: {size: [100, 1, 100]}]}
      - {name: Body, position: [0, 5, 0], components: [AlignToGroundNormal]}
    )");
    // The up axis of the tilted box, which the body must come to match.
    const Vector3 normal = Quaternion::Euler(0, 0, 30) * Vector3::up;
    RunFrames(15);
    EXPECT_NEAR(Vector3::Angle(At("Body")->transform()->up(), normal), 15, 0.1f);
    // 31 frames in all for 30 degrees: the last one has nothing left to turn and must not
    // overshoot.
    RunFrames(16);
    EXPECT_NEAR(Vector3::Angle(At("Body")->transform()->up(), normal), 0, 0.05f);

    // With no ground below, the body holds the rotation it has instead of returning upright.
    At("Slope")->SetActive(false);
    const Quaternion settled = At("Body")->transform()->rotation();
    RunFrames(5);
    EXPECT_EQ(At("Body")->transform()->rotation(), settled);
}

struct LeanRow {
    float speed;  // of the mover that drives it
    bool holdsStill;
};

class BodyLeanTest : public WildlifeTest, public testing::WithParamInterface<LeanRow> {};

TEST_P(BodyLeanTest, BobsAndLeansAboutItsStartingPoseByItsSpeed) {
    AddObjects(Format(R"(
      - name: Mount
        position: [1, 2, 3]
        rotation: [10, 20, 0]
        components: [FollowMover: {{enabled: false, speed: {}}}, BodyLeanByVelocity: {{speedSource: .}}]
    )",
                      GetParam().speed));
    RunFrames(4);
    const Transform& mount = *At("Mount")->transform();
    if (GetParam().holdsStill) {
        // At speed 0 both the bob and the lean are scaled to nothing, so the mount keeps the pose
        // that the scene gave it.
        EXPECT_THAT(mount.localPosition(), IsNear(1, 2, 3, 1e-5f));
        EXPECT_THAT(mount.localRotation(), IsNear(Quaternion::Euler(10, 20, 0)));
        return;
    }
    // The motion's clock starts at five times the depth.
    const float drive = GetParam().speed * 0.02f;
    // The depth is z = 3, so the clock starts at 15, and four frames have passed since. Taking the
    // start from the position keeps mounts at different depths out of step.
    const float t = 15 + 4 * Runtime::fixedFrameSeconds;
    // Absolute values: the bob moves away from the start in the positive direction on each axis
    // and does not swing through it. At speed 50 the drive is 1, and x moves by about 8.
    const Vector3 bob(std::abs(drive * 10 * std::cos(t)), std::abs(drive * 5 * std::sin(t * 5)),
                      std::abs(drive * 0.1f * std::cos(5 * t)));
    EXPECT_THAT(mount.localPosition(), IsNear(Vector3(1, 2, 3) + bob));
    // Not symmetric: 1 stays 1, but -1 becomes -3, so leans to the negative side come out larger.
    const auto ease = [](float x) { return x * (2 - x); };
    // The starting angles of 10, 20 and 0 are added after the easing, so they are not bent by it.
    const Quaternion lean =
        Quaternion::Euler(ease(drive * 10 * std::cos(t)) + 10, ease(drive * 5 * std::sin(t * 5)) + 20,
                          ease(drive * 0.1f * std::cos(t * 5)));
    EXPECT_THAT(mount.localRotation(), IsNear(lean, 0.01f));
}

INSTANTIATE_TEST_SUITE_P(Speeds, BodyLeanTest,
                         testing::Values(LeanRow{0, true}, LeanRow{50, false}, LeanRow{20, false}));

// Each call steps by a tenth of what is left to the limit plus 1 (5 in y), and turns back at the limit. Only the two
// set directions move; any other value holds the offset.
TEST_F(WildlifeTest, ASwaySwingsToItsLimitsAndTurnsOnlyInItsTwoDirections) {
    // The distance left is the limit of 1 minus the size of the offset, whichever way it moves.
    // From 0 the step is 0.1 + 1 = 1.1. At 1.1 the distance is -0.1, so the way back is -0.01 + 1
    // = 0.99, ending at 0.11. From 0.5 downward it is 0.05 + 1, and at -0.55 it is 0.045 + 1.
    const struct {
        int swayDirX;
        float swayX;
        std::vector<float> offsets;  // of x after each call
        int directionAfter;
    } cases[] = {
        {1, 0, {1.1f, 0.11f}, -1},         // past the limit at once, then back by 0.99
        {-1, 0.5f, {-0.55f, -1.595f}, 1},  // 0.5 - 1.05, then -0.55 - 1.045
        {0, 0.5f, {0.5f, 0.5f}, 0},
        {2, 0.5f, {0.5f, 0.5f}, 2},
    };
    for (const auto& row : cases) {
        AddObjects(R"(
          - name: Mount
            position: [1, 2, 3]
            components: [FollowMover: {enabled: false}, BodyLeanByVelocity: {speedSource: .}]
        )");
        // The component takes its starting position in this frame; the offsets are set after it so
        // that starting does not disturb them.
        RunFrames();
        const auto lean = At<BodyLeanByVelocity>("Mount");
        lean->swayDirX = row.swayDirX;
        lean->swayX = row.swayX;
        for (const float expected : row.offsets) {
            // Called directly, with no frame in between, so nothing but these calls moves the
            // offset.
            lean->sway();
            EXPECT_NEAR(lean->swayX, expected, 1e-5f) << row.swayDirX;
        }
        EXPECT_EQ(lean->swayDirX, row.directionAfter);
        // The y offset sways by itself and is taken from its field; z has no part in the sway.
        EXPECT_THAT(At("Mount")->transform()->localPosition(), IsNear(1 + row.offsets.back(), 2 + lean->swayY, 3));
        // Removed at once, because the next row adds a new Mount without a frame in between.
        DestroyImmediate(At("Mount"));
    }
}

// A stick reading with the pose and clip it should lead to. Pitch is y clamped to 45 and x 0.1.
// Roll is half of x, clamped to 45, x 0.1, with the sign turned by yawSign. Head yaw is x times
// 0.1 without a clamp. The magnitude does not scale them: the row with 0.5 uses the same factors
// as those with 1, and 0 means released.
struct HeadLookRow {
    float offsetX, offsetY, magnitude;
    bool overrideActive;
    Vector3 pose;  // the body's pitch and roll, and the head's yaw, in degrees
    const char* clip;
};

class HeadLookTest : public WildlifeTest, public testing::WithParamInterface<HeadLookRow> {};

TEST_P(HeadLookTest, LeansTheBodyAndTurnsTheHeadWithTheStick) {
    const HeadLookRow row = GetParam();
    AddObjects(Format(R"(
      - {{name: Rig, components: [FollowCameraRig: {{enabled: false, pitchSign: 1, yawSign: -1}}]}}
      - {{name: Stick, components: [TouchThumbstick: {{enabled: false}}]}}
      - name: Mount
        rotation: [7, 30, 7]
        components:
          - Animation: {{clips: [{{name: up, length: 1}}, {{name: down, length: 1}}, {{name: idle, length: 1}}, {{name: glide, length: 1}}]}}
          - HeadLookAndVoice: {{cameraRig: /Rig, head: ./Head, animation: ., inputStick: /Stick, magnitudeStick: /Stick,
                               lookUpClip: {{name: up}}, lookDownClip: {{name: down}}, idleClip: {{name: idle}},
                               overrideClip: {{name: glide}}}}
        children: [{{name: Head, rotation: [0, 40, 0]}}]
    )"));
    // Reaches the component by method name, before the frame in which it picks its clip.
    At("Mount")->SendMessage("setOverrideActive", row.overrideActive);
    // The thumbstick is disabled, so the values written here are still there when the pose is
    // worked out.
    const auto stick = At<TouchThumbstick>("Stick");
    stick->offsetX = row.offsetX;
    stick->offsetY = row.offsetY;
    stick->magnitude = row.magnitude;
    RunFrames();
    const Vector3 body = At("Mount")->transform()->localEulerAngles();
    // Angles read back from 0 to 360, so a roll of -1 may come as 359; DeltaAngle compares them
    // across that seam.
    EXPECT_NEAR(Mathf::DeltaAngle(body.x, row.pose.x), 0, 1e-3f);
    // Yaw keeps the 30 degrees of the scene, while the starting 7 in pitch and roll are replaced
    // by the pose.
    EXPECT_NEAR(Mathf::DeltaAngle(body.y, 30), 0, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(body.z, row.pose.y), 0, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(At("Mount/Head")->transform()->localEulerAngles().y, row.pose.z), 0, 1e-3f);
    // Gathers all the clips that are playing, so the comparison also fails when a second one runs
    // beside the expected clip.
    std::vector<std::string> playing;
    for (const char* clip : {"up", "down", "idle", "glide"}) {
        if (At<Animation>("Mount")->IsPlaying(clip)) playing.push_back(clip);
    }
    EXPECT_EQ(playing, std::vector<std::string>{row.clip});
    // A released stick has its offsets cleared by the component, not just ignored.
    if (row.magnitude == 0) {
        EXPECT_EQ(Vector2(stick->offsetX, stick->offsetY), Vector2());
    }
}

INSTANTIATE_TEST_SUITE_P(Sticks, HeadLookTest,
                         testing::Values(
                             // Pitch 30 × 0.1; roll −10 from x, turned by the negative yaw sign to −1; head 20 × 0.1.
                             HeadLookRow{20, 30, 1, false, {3, -1, 2}, "up"},
                             // Below the clamp of 45, and looking down wins over the override.
                             HeadLookRow{-40, -60, 0.5f, true, {-4.5f, 2, -4}, "down"},
                             // Beyond the roll's clamp of 45: x of 200 rolls by −45 only.
                             HeadLookRow{200, 10, 1, true, {1, -4.5f, 20}, "glide"},
                             // Released: level, head ahead, stick cleared.
                             HeadLookRow{20, 30, 0, false, {0, 0, 0}, "idle"},
                             HeadLookRow{20, 30, 0, true, {0, 0, 0}, "glide"}));

class AnimatorZoneTest : public CreatureTest {
protected:
    AnimatorZoneTest() {
        AddObjects(R"(
          - {name: Rig, components: [FollowCameraRig: {enabled: false}]}
          - {name: Zone, components: [AnimatorTagTrigger: {walker: /Player, cameraRig: /Rig, insideGravityScale: 0.5}]}
          - {name: Glide zone, components: [AnimatorTagTrigger: {walker: /Player, glideMode: true, glideSpeed: 9}]}
        )");
        RunFrames();
        walker = At<AvatarMovementController>("Player");
        rig = At<FollowCameraRig>("Rig");
    }
    bool InZone() { return At<Animator>("Player/Model")->GetBool("InZone"); }

    Ref<AvatarMovementController> walker;
    Ref<FollowCameraRig> rig;
};

TEST_F(AnimatorZoneTest, LeavingAFloatZoneGivesTheWalkerAGravityOfSixWhateverItWasBefore) {
    ASSERT_EQ(walker->gravityFactor, 1);
    // A body without the player's tag passes through and changes nothing.
    Enter("Zone", "Untagged");
    EXPECT_EQ(walker->gravityFactor, 1);

    Enter("Zone", playerTag);
    EXPECT_EQ(std::tuple(walker->gravityFactor, rig->followSpeed, walker->jumpEnabled, InZone()),
              std::tuple(0.5f, 16.0f, 0.0f, true));
    // Leaving writes fixed values and does not restore those from before: gravity goes 1, 0.5, 6.
    // Saving and restoring the old factor would break this expectation.
    Leave("Zone", playerTag);
    EXPECT_EQ(std::tuple(walker->gravityFactor, rig->followSpeed, walker->jumpEnabled, InZone()),
              std::tuple(6.0f, 2.0f, 1.0f, false));
}

TEST_F(AnimatorZoneTest, PresetsSetTheFiveSwitchesAndALayerWeightTheTimedOneAfterTheWalker) {
    const Ref<Animator> animator = At<Animator>("Player/Model");
    const auto switches = [&] {
        std::vector<bool> values;
        for (const char* const name : {"Switch1", "Switch2", "Switch3", "Switch4", "Switch5"})
            values.push_back(animator->GetBool(name));
        return values;
    };
    AddObjects(R"(
      - name: Switch
        components: [AnimatorBoolSwitch: {animator: /Player/Model, paramValue2: true, paramValue5: true, layerWeight: 0.5}]
    )");
    RunFrames();
    // Switches 2 and 5 are the ones named in the scene; the three left out are written as false.
    EXPECT_THAT(switches(), ElementsAre(false, true, false, false, true));
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);

    AddObjects(R"(
      - name: Timed
        components:
          - AnimatorBoolTimed: {walker: /Player, avatar: /Player, walkerFlag: true, moveSpeed: 9, paramValue1: true,
                                layerWeight: 1}
    )");
    RunSeconds(0.15f);
    // The timed switch has done nothing at 0.15 s and everything at 0.25 s, so its wait ends
    // between the two.
    EXPECT_FALSE(walker->slowB);
    EXPECT_THAT(switches(), ElementsAre(false, true, false, false, true));
    RunSeconds(0.1f);
    EXPECT_TRUE(walker->slowB);
    EXPECT_EQ(std::pair(walker->currentSpeed, walker->jumpSpeed), std::pair(9.0f, 8.0f));  // -1 leaves the jump
    // The preset replaces all five values: switches 2 and 5, left on by the first component, go
    // off because this one does not name them.
    EXPECT_THAT(switches(), ElementsAre(true, false, false, false, false));
    EXPECT_EQ(animator->GetLayerWeight(1), 1);

    // Without a walker there is nothing to wait for.
    AddObjects("- {name: Untimed, components: [AnimatorBoolTimed: {avatar: /Player, paramValue4: true}]}");
    RunFrames();
    // Takes effect within a frame, and the layer weight that it does not name falls back from 1 to
    // 0.
    EXPECT_THAT(switches(), ElementsAre(false, false, false, true, false));
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
}

// The second zone clears the animator that the player entered with, even when the walker has another one by then.
TEST_F(AnimatorZoneTest, ASecondZoneClearsTheAnimatorThePlayerEnteredWith) {
    AddObjects(R"(
      - {name: Second zone, components: [AnimatorTagTrigger2: {walker: /Player}]}
      - {name: Other model, components: [Animator: {controller: {states: {Idle: ~}}}]}
    )");
    RunFrames();
    const Ref<Animator> entered = At<Animator>("Player/Model"), other = At<Animator>("Other model");
    Enter("Second zone", "Untagged");
    EXPECT_FALSE(entered->GetBool(AnimatorTagTrigger2::secondZoneParameter));

    Enter("Second zone", playerTag);
    EXPECT_TRUE(entered->GetBool(AnimatorTagTrigger2::secondZoneParameter));
    // Changed between entering and leaving, so the two animators can be told apart on the way out.
    walker->animator = other;
    // Raised by hand: if the zone cleared the walker's present animator instead of the remembered
    // one, this value would be lost.
    other->SetBool(AnimatorTagTrigger2::secondZoneParameter, true);
    Leave("Second zone", playerTag);
    EXPECT_FALSE(entered->GetBool(AnimatorTagTrigger2::secondZoneParameter));
    EXPECT_TRUE(other->GetBool(AnimatorTagTrigger2::secondZoneParameter));
}

TEST_F(AnimatorZoneTest, AGlideZoneOnlyGlidesAndLeavesGravityAlone) {
    Enter("Glide zone", playerTag);
    EXPECT_EQ(std::tuple(walker->fixedFall, walker->fixedFallSpeed, walker->gravityFactor, InZone()),
              std::tuple(true, 9.0f, 1.0f, true));
    // Unlike the float zone, leaving ends the fixed fall without writing a gravity of 6; the
    // factor stays 1 throughout.
    Leave("Glide zone", playerTag);
    EXPECT_EQ(std::tuple(walker->fixedFall, walker->gravityFactor, walker->jumpEnabled, InZone()),
              std::tuple(false, 1.0f, 1.0f, false));
}

// ---------------------------------------------------------------------------------------------------------------------
// A bird's voice

struct VoiceRow {
    bool perched;
    // The chance that counts is the one for the bird's present state: in flight with a flight
    // chance of 0 it stays silent, though its perch chance is 1, and the other way round.
    float flightCallChance, perchCallChance;
    const char* heard;  // none when empty
};

// Spawns a flock of one from a prefab written here, whose three sound lists hold different clips,
// so the clip's name tells which list a call came from.
class BirdVoiceTest : public WildlifeTest, public testing::WithParamInterface<VoiceRow> {
protected:
    BirdVoiceTest() {
        WriteContent("prefabs/test_singer.yaml", R"(
name: Singer
components:
  - FlyerAgent
  - AudioSource: {playOnAwake: false}
  - AmbientSoundPlayer: {flightCalls: [sounds/birds/chirp], perchCalls: [sounds/birds/song], takeOffSounds: [sounds/birds/wings]}
children: [{name: Model, components: [Animation: {clips: [{name: soar, length: 1}, {name: flap, length: 1}, {name: perch, length: 1}]}]}]
)");
        AddObjects(
            "- {name: Flock, position: [0, 50, 0], components: [FlyerFlockSpawner: {memberPrefab: prefabs/test_singer, "
            "memberCount: 1}]}");
        RunFrames();
        // The spawner fills its members in the frame just run; before it there is no bird to take.
        flyer = At<FlyerFlockSpawner>("Flock")->members[0];
        voice = flyer->GetComponent<AmbientSoundPlayer>();
        sound = flyer->GetComponent<AudioSource>();
    }
    // Empty unless something is playing, so a clip left over from an earlier sound does not count
    // as heard.
    std::string Heard() const { return sound->isPlaying() ? std::string(sound->clip()->name) : ""; }

    Ref<FlyerAgent> flyer;
    Ref<AmbientSoundPlayer> voice;
    Ref<AudioSource> sound;
};

TEST_P(BirdVoiceTest, CallsInFlightOrOnItsPerchByItsChances) {
    const VoiceRow row = GetParam();
    // The prefab names neither the flyer nor the audio source; the voice has to find both on its
    // own object.
    EXPECT_EQ(voice->flyer, flyer);
    EXPECT_EQ(voice->audioSource, sound);
    flyer->perched = row.perched;
    voice->flightCallChance = row.flightCallChance;
    voice->perchCallChance = row.perchCallChance;
    // No call may come in the first 0.9 s. The 72 frames after it add 1.2 s at 60 a second, which
    // takes the wait just past two seconds.
    RunSeconds(0.9f);
    EXPECT_EQ(Heard(), "");
    // The first call comes within two seconds.
    std::string heard;
    for (int frame = 0; frame < 72 && heard.empty(); ++frame) {
        RunFrames();
        heard = Heard();
    }
    EXPECT_THAT(heard, testing::EndsWith(row.heard));
    // Needed beside the check above, because any name ends with an empty text; this one makes
    // silence count when silence is expected.
    EXPECT_EQ(heard.empty(), !*row.heard);
    // The flag remembers a call made on the perch, not the perching itself: a perched bird that
    // stayed silent leaves it unset.
    EXPECT_EQ(voice->calledWhilePerched, row.perched && *row.heard);
    if (*row.heard) {
        EXPECT_THAT(sound->pitch, testing::AllOf(testing::Ge(0.85f), testing::Le(1)));
        EXPECT_THAT(sound->volume(), testing::AllOf(testing::Ge(0.6f), testing::Le(0.8f)));
    }
}

INSTANTIATE_TEST_SUITE_P(Chances, BirdVoiceTest,
                         testing::Values(VoiceRow{false, 1, 1, "chirp"}, VoiceRow{true, 1, 1, "song"},
                                         VoiceRow{false, 0, 1, ""}, VoiceRow{true, 1, 0, ""}));

TEST_F(BirdVoiceTest, ABirdThatCalledOnItsPerchIsHeardTakingOff) {
    flyer->perched = true;
    voice->perchCallChance = 1;
    ASSERT_TRUE(RunUntil([&] { return voice->calledWhilePerched; }, 3));
    // Cuts the song off, so that whatever plays after the bird leaves its perch is the take-off
    // sound.
    sound->Stop();
    RunSeconds(0.5f);
    EXPECT_TRUE(voice->calledWhilePerched);  // still perched: no take-off sound

    flyer->perched = false;
    // One frame off the perch clears the flag and puts the wing clip in the source. The sound
    // itself may start up to a quarter of a second later, so playing is checked separately.
    RunFrames();
    EXPECT_FALSE(voice->calledWhilePerched);
    EXPECT_THAT(sound->clip()->name, testing::EndsWith("wings"));
    EXPECT_TRUE(RunUntil([&] { return sound->isPlaying(); }, 0.25f));
}

}  // namespace
}  // namespace orvenfold
