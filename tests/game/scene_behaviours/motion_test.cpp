/*
 * Drives small motion components through frames of fixed length and compares the transform they
 * leave with a result worked out by hand. `Place` restarts the world and puts a component, or
 * several written as a list, on a prop with a known pose; `RunOneSecond` then plays four frames.
 * The larger tests walk a table of scene text and expected pose, so a new case is one more row.
 * The other tests change state between frames, and there the order of the steps decides what is
 * seen.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_feed.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/light.h"
#include "game/player/input/touch_thumbstick.h"
#include "game/scene_behaviours/motion/position_followers.h"
#include "game/scene_behaviours/motion/rotators.h"
#include "game/scene_behaviours/motion/translators.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// A prop at (1, 2, 3) that faces along x, and a mark at (1, 5, 7), with one component on the prop.
class Motion : public EngineTest {
protected:
    // Restart comes first so that the objects of the previous table row are gone before another
    // Prop and Mark are added. The yaw of 90 degrees tells local space from world space: the
    // prop's own z lies along world x. The text lands inside a list, so `MeshRenderer,
    // VisibleBillboard: {...}` adds two components.
    Ref<Transform> Place(std::string_view component) {
        Restart();
        // Format turns the doubled braces into single ones; the lone pair takes the component
        // text.
        AddObjects(Format(R"(
            - {{name: Prop, position: [1, 2, 3], rotation: [0, 90, 0], components: [{}]}}
            - {{name: Mark, position: [1, 5, 7]}})",
                          component));
        return At<Transform>("Prop");
    }
    // Steps of 0.25 s add up to 1 without rounding, so a rate per second shows its full value,
    // while a component that steps by the frame shows four steps.
    void RunOneSecond() { RunFrames(4, 0.25f); }
};

TEST_F(Motion, RotatorsTurnAsFarAsTheirRatesSay) {
    // FrameRotator adds its 20 degrees to the starting yaw of 90 and ends at 110.
    // RandomSpeedRotator gains 5 per frame, so it turns (5 + 10 + 15 + 20) * 0.25 * 2 = 25 degrees
    // and ends at 115. The ConstantMover row turns 30 degrees about world x, which is written as a
    // roll of 30 because the prop's own z lies on that axis. SineYawSwing replaces the yaw instead
    // of adding to it, so its swinging row has no 90 in it.
    const std::pair<const char*, Vector3> cases[] = {
        {"FrameRotator: {speed: 20}", {0, 110, 0}},
        {"SingleAxisRotator", {0, 120, 0}},
        {"RotateAroundAxis", {0, 98, 0}},
        {"AxisSpinner: {speed: 20}", {0, 70, 0}},
        {"AxisSpinner2: {speed: 20}", {20, 90, 0}},
        {"AxisSpinner3: {speed: 20}", {0, 90, -20}},
        {"Rotator", {90, 90, 0}},
        {"RotatorCopy: {rotationRate: [0, 0, 30]}", {0, 90, 30}},
        {"EulerSpinner", {0, 90, -40}},
        {"ConstantMover: {turnRate: {rate: [30, 0, 0], space: World}}", {0, 90, 30}},
        {"FixedEulerAngleSetter: {target: ., setX: true, x: 10, y: 5, setZ: true, z: 20}", {10, 90, 20}},
        {"RandomSpeedRotator: {minInterval: 3, speedMultiplier: 2}", {0, 90 + (5 + 10 + 15 + 20) * 0.25f * 2, 0}},
        {"SineYawSwing: {swinging: true}", {0, 5 * std::sin(0.5f), 0}},
        {"SineYawSwing", {0, 90, 0}},
        {"ReverseFacing: {orientationSource: /Mark}", {0, 180, 0}},
        {"MeshRenderer, VisibleBillboard: {orientationSource: /Mark}", {0, 90, 0}},
        {"OrbitAroundPoint: {center: /Mark}", {0, 110, 0}},
    };
    for (const auto& [component, angles] : cases) {
        const Ref<Transform> prop = Place(component);
        RunOneSecond();
        EXPECT_THAT(prop->rotation(), IsNear(Quaternion::Euler(angles), 0.05f)) << component;
    }
}

// The Eye stands at z -5 and looks along z, so the Prop at z 3 is in view at first and takes the
// Mark's yaw of 30.
TEST_F(Motion, ABillboardFollowsItsSourceOnlyWhileItIsInView) {
    AddObjects(R"(
        - {name: Eye, position: [1, 2, -5], components: [Camera]}
        - {name: Prop, position: [1, 2, 3], rotation: [0, 90, 0], components: [MeshFilter: {mesh: cube}, MeshRenderer, VisibleBillboard: {orientationSource: /Mark}]}
        - {name: Mark, rotation: [0, 30, 0]})");
    RunFrames(3);
    EXPECT_THAT(At<Transform>("Prop")->rotation(), IsNear(Quaternion::Euler(0, 30, 0), 0.01f));

    // The camera turns away before the Mark turns, with frames in between. In the reverse order
    // the Prop would still be in view and would follow the Mark to 60.
    At<Transform>("Eye")->SetRotation(Quaternion::Euler(0, 180, 0));
    RunFrames(2);
    At<Transform>("Mark")->SetRotation(Quaternion::Euler(0, 60, 0));
    RunFrames(2);
    EXPECT_THAT(At<Transform>("Prop")->rotation(), IsNear(Quaternion::Euler(0, 30, 0), 0.01f));
}

// The prop and the mark are 5 apart, as (0, 3, 4), so a mover at 2.5 per second covers half the
// way and ends at (1, 3.5, 5). TargetPointOrbiter takes the offset of -4 along z through 90
// degrees to -4 along x, which gives (-3, 2, 7), and leaves the height alone.
TEST_F(Motion, MoversAndFollowersEndWhereTheirSettingsSay) {
    // Without gravity and damping, DampedDriftMover keeps 0.75, 0.5, 0.25 and 0 of its speed in
    // successive frames; from 1 that leaves 0.75, 0.375, 0.09375 and 0, so the last frame adds
    // nothing. Bobbing at 0.25 cycles per second is a quarter cycle in, where the sine is 1, and
    // stands its full amplitude of 2 above its start. Equal limits of 3 make the random speed
    // predictable. A smoothing of 4 times a frame of 0.25 is 1, so that SmoothFollowBehind row
    // needs no gradual approach.
    const std::pair<const char*, Vector3> cases[] = {
        {"Translator: {velocity: [0, 0, 2]}", {3, 2, 3}},
        {"Translator: {velocity: [0, 0, 2], localSpace: false}", {1, 2, 5}},
        {"TranslatorCopy", {1, 3, 3}},
        {"RandomSpeedTranslator: {minSpeed: 3, maxSpeed: 3}", {4, 2, 3}},
        {"TranslateTowardTarget: {target: /Mark, velocity: [0, 0, 5]}", {1, 2, 3}},
        {"DampedDriftMover", {1, 3 - (2.5f + 5 + 7.5f + 10) * 0.25f, 3}},
        {"DampedDriftMover: {gravity: 0, damping: 0}", {1, 2 + (0.75f + 0.375f + 0.09375f) * 0.25f, 3}},
        {"ConstantMover: {moveRate: {rate: [0, 0, 1]}}", {2, 2, 3}},
        {"PositionSetters4: {limit: 25}", {10, 2, 3}},
        {"TargetPointOrbiter: {target: /Mark, degreesPerSecond: 90}", {-3, 2, 7}},
        {"Bobbing: {amplitude: 2, frequency: 0.25}", {1, 4, 3}},
        {"SwayMotion: {amplitude: 0, forwardSpeed: 4}", {2 + 3 * std::sin(0.7071f * Mathf::Deg2Rad), 2, 6}},
        {"SwayMotion: {forwardSpeed: 0, amplitude: 1, swayY: 0, swayZ: 0}", {1 + 10 * std::abs(std::cos(16.0f)), 2, 3}},
        {"FollowPosition2: {target: /Mark}", {1, 6, 7}},
        {"FollowPosition3: {target: /Mark}", {1, 5, 7}},
        {"PositionSetters2: {target: /Mark, heightOffset: -2}", {1, 3, 7}},
        {"PositionSetters3: {target: /Mark}", {1, 2, 7}},
        {"FixedOffsetFollower: {target: /Mark}", {1, 12.5f, 7}},
        {"MoveTowardsTarget: {mover: ., target: /Mark, speed: 2.5}", {1, 3.5f, 5}},
        {"ChaseTargetSpeed2: {target: /Mark, smoothTime: 0.02}", {1, 5, 7}},
        {"SnapToTarget: {mover: ., anchor: /Mark}", {1, 5, 7}},
        {"SnapToTarget: {mover: ., anchor: /Mark, manual: true}", {1, 2, 3}},
        {"SnapToTarget2: {mover: ., anchor: /Mark}", {1, 5, 7}},
        {"SmoothFollowBehind: {target: /Mark, heightSmoothing: 4, yawSmoothing: 4}", {1, 10, -3}},
        // The yaw goes 90, 22.5, 5.625, 1.40625, 0.3515625 and the height 2, 6, 8, 9, 9.5
        {"SmoothFollowBehind: {target: /Mark}",
         {1 - 10 * std::sin(0.3515625f * Mathf::Deg2Rad), 9.5f, 7 - 10 * std::cos(0.3515625f * Mathf::Deg2Rad)}},
    };
    for (const auto& [component, position] : cases) {
        const Ref<Transform> prop = Place(component);
        RunOneSecond();
        EXPECT_THAT(prop->position(), IsNear(position, 0.01f)) << component;
    }
}

TEST_F(Motion, AFollowerIsTakenAlongAndAMouseFollowerStandsAtThePointer) {
    Place("Translator: {velocity: [0, 0, 2], localSpace: false}, FollowPosition: {follower: /Mark}");
    RunOneSecond();
    EXPECT_THAT(At<Transform>("Mark")->position(), IsNear(1, 2, 5, 0.01f));

    // Placing again restarts the world, so the Translator no longer acts. The pointer's position
    // is taken over as world units, with z at 0.
    const Ref<Transform> prop = Place("MouseFollower");
    InputFeed::Hover({120, 80});
    RunFrames(2);
    EXPECT_THAT(prop->position(), IsNear(120, 80, 0));
}

TEST_F(Motion, ANudgerHalvesItsWayToUpsideDownEachFrame) {
    AddObjects("[{name: Prop, components: [QuaternionZNudger]}]");
    // Half of what is left to 180 is covered per frame: 0 to 90, then 45 more to 135, then 22.5
    // more to 157.5.
    for (const float z : {90.0f, 135.0f, 157.5f}) {
        RunFrames();
        EXPECT_THAT(At<Transform>("Prop")->rotation(), IsNear(Quaternion::Euler(0, 0, z), 1e-4f)) << z;
    }
}

TEST_F(Motion, ScalesStepByTheFrameAndOvershoot) {
    // ScalePulse has grown by 0.4 in four frames, or 0.1 a frame. ScalePulse2 ends at 1.25, above
    // its maxScale of 1.15, so the limit is no clamp.
    const std::pair<const char*, float> cases[] = {
        {"ScalePulse", 1.4f},
        {"ScalePulse2: {maxScale: 1.15}", 1.25f},
        {"ScaleSetter: {scaled: ., targetY: 1.25}", 1.2f},
        {"ScaleSetter: {scaled: ., targetY: 7, immediate: true}", 7},
    };
    for (const auto& [component, y] : cases) {
        const Ref<Transform> prop = Place(component);
        RunOneSecond();
        EXPECT_NEAR(prop->localScale().y, y, 1e-4f) << component;
    }
}

TEST_F(Motion, ASpinTurnsBackAtItsTopSpeed) {
    const auto rotator = Place("RandomSpeedRotator: {maxSpeed: 4, minInterval: 3}")->GetComponent<RandomSpeedRotator>();
    RunFrames(3, 0.25f);
    // The 1.5 expected here is the top speed of 4 less 2.5: by the third frame the speed is
    // falling, not held at its limit.
    EXPECT_FLOAT_EQ(rotator->speed, 4 - 2.5f);
}

TEST_F(Motion, AConstantMoverCanRunThroughAPause) {
    const Ref<Transform> prop = Place("ConstantMover: {moveRate: {rate: [0, 1, 0]}, ignoreTimeScale: true}");
    Time::SetTimeScale(0);
    // Five frames are 1.25 s, yet the rise from 2 to 3 is worth four of them at a rate of 1, so
    // one frame adds nothing.
    RunFrames(5, 0.25f);
    EXPECT_NEAR(prop->position().y, 3, 0.01f);
}

TEST_F(Motion, AFollowerTakesUpATransformThatIsSetLater) {
    const Ref<Transform> prop = Place("FollowPosition2: {target: /Mark}");
    RunFrames();
    // `target` still names the Mark. The follower ends one above Other, at (9, 10, 9), so it is
    // `targetTransform` that it reads in later frames.
    prop->GetComponent<FollowPosition2>()->targetTransform = MakeObject("Other", {9, 9, 9})->transform();
    RunFrames();
    EXPECT_THAT(prop->position(), IsNear(9, 10, 9));
}

TEST_F(Motion, OffsetButtonsStepWithinTheirLimits) {
    AddObjects("[{name: Hud, position: [0.5, 0.85, 0], components: [PositionOffsetButtons]}]");
    RunFrames();
    // The second raise stays at 0.95, the upper limit, and reset returns to the starting 0.85. No
    // frame runs between the messages, so a button must move the object at once.
    for (const auto& [button, y] :
         {std::pair{"raise", 0.95f}, {"raise", 0.95f}, {"lower", 0.85f}, {"lower", 0.75f}, {"reset", 0.85f}}) {
        At("Hud")->SendMessage(button);
        EXPECT_THAT(At<Transform>("Hud")->position(), IsNear(0.5f, y, 0)) << button;
    }
}

TEST_F(Motion, ATiltFollowsTheStickAndLevelsOnRelease) {
    // The thumbstick is disabled so that the values written into it by hand stand until the
    // RotationSetter reads them.
    const Ref<Transform> prop =
        Place("TouchThumbstick: {enabled: false}, RotationSetter: {tiltSource: ., thumbstick: .}");
    const Ref<TouchThumbstick> stick = prop->GetComponent<TouchThumbstick>();
    stick->magnitude = 1;
    stick->offsetX = 200;
    stick->offsetY = 10;
    RunFrames();
    // A pitch of -15 and a roll of -45 read back as 345 and 315; the yaw of 90 is kept.
    EXPECT_THAT(prop->eulerAngles(), IsNear(345, 90, 315, 0.01f));
    stick->magnitude = 0;
    RunFrames();
    EXPECT_THAT(prop->rotation(), IsNear(Quaternion::Euler(0, 90, 0), 0.01f));
    // The release also clears the 200 that was written into the stick.
    EXPECT_EQ(stick->offsetX, 0);
}

TEST_F(Motion, AnAnimatedMoverHandsOverAfterItsFrameLimit) {
    const Ref<Transform> prop = Place(
        "Animation: {clips: [animations/stag/walk]}, Light: {enabled: false}, AudioSource: {enabled: false},"
        "AnimatedMover: {clip: animations/stag/walk, speed: 4, frameLimit: 3, enableA: .:Light, enableB: .:AudioSource,"
        "disableC: .:Animation}");
    const Ref<AnimatedMover> mover = prop->GetComponent<AnimatedMover>();
    // At speed 4 a frame of 0.25 s moves the prop by 1, so three frames take x from 1 to 4. The
    // limit of 3 must be passed, not just reached, so the mover is still running here.
    RunFrames(3, 0.25f);
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(prop->GetComponent<Animation>()->IsPlaying("Walk"));
    EXPECT_THAT(prop->position(), IsNear(4, 2, 3));  // it faces along x
    // The fourth frame still moves the prop, to 5, and then hands over: the light and the audio
    // source go on, the animation and the mover itself go off. The fifth frame therefore changes
    // nothing.
    RunFrames(1, 0.25f);
    EXPECT_FALSE(mover->enabled());
    EXPECT_FALSE(prop->GetComponent<Animation>()->enabled());
    EXPECT_TRUE(prop->GetComponent<Light>()->enabled() && prop->GetComponent<AudioSource>()->enabled());
    EXPECT_THAT(prop->position(), IsNear(5, 2, 3));
    RunFrames(1, 0.25f);
    EXPECT_THAT(prop->position(), IsNear(5, 2, 3));
}

TEST_F(Motion, ALineRunsThroughThePointsThatAreSet) {
    // The line is filled beforehand with four points. `start` and `point2` overwrite entries 0 and
    // 2, while the unset `end` leaves (8, 8, 8) in place.
    Place(
        "LineRenderer: {positions: [[0, 0, 0], [0, 0, 0], [0, 0, 0], [8, 8, 8]]},"
        "LineToTarget: {start: ., point2: /Mark}");
    RunFrames();
    EXPECT_THAT(At<LineRenderer>("Prop")->positions,
                testing::ElementsAre(Vector3(1, 2, 3), Vector3(0, 0, 0), Vector3(1, 5, 7), Vector3(8, 8, 8)));
}

}  // namespace
}  // namespace orvenfold
