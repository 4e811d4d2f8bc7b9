/*
 * Tests a spawner that spreads flyers round a circle and the course a flyer then keeps: round at a
 * steady speed, gliding down slowly and climbing fast between two heights. `WriteFlyers` has to
 * come first, because the spawner and the lone bird are built from the prefabs it writes. Some
 * tests foresee the random draws with a copy of the generator; others take a single bird and set
 * its limits by hand so that its course is exact.
 */
#include "game/showcase/animation/circling_flock.h"
#include "engine/animation/animation.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// The lengths differ, 2 and 1 seconds, and the phase test relies on the glide's 2.
constexpr std::string_view glideAndFlap =
    "Animation: {clip: {name: glide, length: 2, wrapMode: Loop}, clips: [{name: flap, length: 1, wrapMode: Loop}]}";

class CirclingFlock : public EngineTest {
protected:
    // The spawner's two prefabs: one bird, and a pair of bodies that move as one.
    void WriteFlyers(std::string_view singleComponents = "CirclingFlyer", bool pairHasBodyB = true) {
        // Doubled braces come out of `Format` as single ones. Passing another component in place
        // of `CirclingFlyer` gives a bird that has no course.
        WriteContent("prefabs/flyers/single.yaml",
                     Format("{{name: Flyer, components: [{}, {}]}}", singleComponents, glideAndFlap));
        WriteContent(
            "prefabs/flyers/pair.yaml",
            Format(R"(
            name: Pair
            components: [CirclingFlyer]
            children:
              - {{name: Body A, components: [{0}]}}
              {1}
            )",
                   glideAndFlap, pairHasBodyB ? Format("- {{name: Body B, components: [{}]}}", glideAndFlap) : ""));
    }

    // No frame is run here, so a test can still copy the random generator or change the scene
    // before the spawner starts.
    Ref<CirclingFlockSpawner> Spawn(std::string_view settings) {
        AddObjects(Format("- {{name: Flock, position: [10, 5, 0], components: [CirclingFlockSpawner: {}]}}", settings));
        return At<CirclingFlockSpawner>("Flock");
    }

    /// A lone flyer whose course the test sets.
    Ref<CirclingFlyer> Lone() {
        AddObjects("- {name: Bird, prefab: prefabs/flyers/single}");
        // The frame lets the bird start before the test sets its course, so that starting does not
        // undo those values.
        RunFrames();
        return At<CirclingFlyer>("Bird");
    }

    // Returns a reference to the clip's own state, so weights and times are read as they stand at
    // that moment.
    static AnimationState& Clip(const Ref<Transform>& body, std::string_view clip) {
        return body->GetComponent<Animation>()->State(clip);
    }
};

TEST_F(CirclingFlock, SpacesItsFlyersRoundTheCircleFromItsDraws) {
    WriteFlyers();
    const Ref<CirclingFlockSpawner> spawner = Spawn("{flyerCount: 4, heightAmplitude: 20, maxRadius: 200, speed: 20}");
    // The copy must be taken after the scene is added and before the frame in which the spawner
    // draws. Drawing from it leaves the real generator alone.
    RandomGenerator draws = Random::generator();  // foresees the spawner's draws
    RunFrames();

    ASSERT_EQ(spawner->flyers.size(), 4);
    const float step = 6.2831855f / 4, quarter = 1.5707964f;
    for (int i = 0; i < 4; ++i) {
        const Ref<GameObject> flyer = spawner->flyers[i];
        EXPECT_EQ(flyer->name(), Format("Flyer {}", i));
        EXPECT_EQ(flyer->transform()->parent(), spawner->transform());
        const Ref<CirclingFlyer> course = flyer->GetComponent<CirclingFlyer>();

        // The order of the draws matters. A flyer uses nine: four for its place and speed, four
        // for its heights and one for the clip's phase, and a change in that order shifts all that
        // follow.
        const float r1 = draws.value(), r2 = draws.value(), r3 = draws.value(), r4 = draws.value();
        // The places are a quarter circle apart, and the difference of two draws moves a flyer by
        // up to a quarter circle either way.
        const float startAngle = step * static_cast<float>(i) + r1 * quarter - r2 * quarter;
        EXPECT_FLOAT_EQ(course->linearSpeed, 20 + r3 * 20 * 0.5f);
        // The radius lies between half the greatest radius and all of it, here 100 to 200.
        EXPECT_FLOAT_EQ(course->radius, 100 + 100 * r4);
        // One step in `initFlyer` and at most two frames have moved it on.
        EXPECT_NEAR(course->angle, startAngle, 3 * course->linearSpeed / 60 / course->radius);

        const float low = draws.value(), high = draws.value(), start = draws.value(), pace = draws.value();
        draws.value();  // the clip's phase
        // The limits lie 5 to 10 below and above zero. With both draws at 0 the span is 10, which
        // gives a descent of 0.45 to 0.5 a second and a climb five times as fast.
        EXPECT_FLOAT_EQ(course->minHeight, -5 - low * 5);
        EXPECT_FLOAT_EQ(course->maxHeight, 5 + high * 5);
        EXPECT_FLOAT_EQ(course->heightSpan, course->maxHeight - course->minHeight);
        EXPECT_NEAR(course->height, course->minHeight + start * course->heightSpan, 3 * course->descentSpeed / 60);
        EXPECT_FLOAT_EQ(course->descentSpeed, course->heightSpan / 20 * (0.9f + 0.1f * pace));
        EXPECT_FLOAT_EQ(course->climbSpeed, 5 * course->descentSpeed);
        EXPECT_TRUE(course->descending);
    }
}

TEST_F(CirclingFlock, NoFlyersMakesAnEmptyFlock) {
    WriteFlyers();
    const Ref<CirclingFlockSpawner> spawner = Spawn("{flyerCount: 0}");
    RunFrames();
    EXPECT_TRUE(spawner->flyers.empty());
    EXPECT_EQ(spawner->transform()->childCount(), 0);
}

TEST_F(CirclingFlock, ClearingDestroysTheFlock) {
    WriteFlyers();
    const Ref<CirclingFlockSpawner> spawner = Spawn("{flyerCount: 3}");
    RunFrames();
    spawner->clearFlyers();
    EXPECT_TRUE(spawner->flyers.empty());
    // The list is empty at once, but the objects are looked for after a frame, when their
    // destruction has taken effect.
    RunFrames();
    EXPECT_THAT(FindObjectsOfType<CirclingFlyer>(), testing::IsEmpty());
}

TEST_F(CirclingFlock, CirclesAtItsSpeedFacingAlongItsPath) {
    WriteFlyers();
    const Ref<CirclingFlyer> flyer = Lone();
    flyer->initFlyer(0, 20, 100, 20);
    flyer->minHeight = -1000;  // no turns to get in the way
    for (int second = 0; second < 4; ++second) {
        const float before = flyer->angle;
        RunSeconds(1);
        // Speed 20 on a radius of 100 turns 20 / 100 = 0.2 radians a second.
        EXPECT_NEAR(flyer->angle - before, 0.2f, 1e-4f);
        const float angle = flyer->angle;
        EXPECT_THAT(flyer->transform()->localPosition(),
                    IsNear(100 * Mathf::Sin(angle), flyer->height, 100 * Mathf::Cos(angle)));
        // The heading is the direction in which the position (sin, cos) changes as the angle
        // grows. It stays level although the bird is sinking.
        EXPECT_THAT(flyer->transform()->forward(), IsNear(Mathf::Cos(angle), 0, -Mathf::Sin(angle)));
    }
}

TEST_F(CirclingFlock, GlidesDownSlowlyAndClimbsFastCrossFadingAtTheEdges) {
    WriteFlyers();
    const Ref<CirclingFlyer> flyer = Lone();
    flyer->initFlyer(0, 20, 100, 20);
    // From 0 the bird sinks at 1 a second and meets the floor at -2 after two seconds. It then
    // climbs at 5, so half a second later it is at -2 + 2.5 = 0.5.
    flyer->minHeight = -2, flyer->maxHeight = 3, flyer->height = 0;
    flyer->descentSpeed = 1, flyer->climbSpeed = 5;
    const Ref<Transform> body = flyer->transform();

    RunSeconds(1);
    EXPECT_NEAR(flyer->height, -1, 0.02f);
    EXPECT_FALSE(body->GetComponent<Animation>()->IsPlaying("flap"));
    ASSERT_TRUE(RunUntil([&] { return !flyer->descending; }, 2));
    // The height is held at the limit it crossed, without the overshoot of the last step.
    EXPECT_FLOAT_EQ(flyer->height, -2);
    RunSeconds(0.5f);  // half through the fade
    EXPECT_NEAR(Clip(body, "flap").weight, 0.5f, 0.05f);
    EXPECT_NEAR(Clip(body, "glide").weight, 0.5f, 0.05f);
    EXPECT_NEAR(flyer->height, 0.5f, 0.1f);

    ASSERT_TRUE(RunUntil([&] { return flyer->descending; }, 1));
    EXPECT_FLOAT_EQ(flyer->height, 3);
    // This outlasts the one-second fade, and in that time the bird sinks by about 1.1, too little
    // to reach the floor and start another.
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Clip(body, "glide").weight, 1);
    EXPECT_FALSE(Clip(body, "flap").enabled);
}

TEST_F(CirclingFlock, APairOfBodiesSharesItsPhaseAndItsCrossFades) {
    WriteFlyers();
    const Ref<CirclingFlockSpawner> spawner = Spawn("{flyerCount: 1, useVariant: true}");
    RandomGenerator draws = Random::generator();
    RunFrames();
    // Skips the four draws for place and speed and the four for the heights; the ninth is the
    // phase.
    for (int i = 0; i < 8; ++i) draws.value();
    const float phase = draws.value();

    const Ref<CirclingFlyer> flyer = spawner->flyers[0]->GetComponent<CirclingFlyer>();
    ASSERT_TRUE(flyer->bodyA && flyer->bodyB);
    for (const Ref<Transform>& body : {flyer->bodyA, flyer->bodyB}) {
        // The phase is a fraction of the clip, so it is multiplied by the length of 2. The
        // tolerance covers the frames played since.
        EXPECT_NEAR(Clip(body, "glide").time, phase * 2, 2.0f / 60);
    }
    EXPECT_FLOAT_EQ(Clip(flyer->bodyA, "glide").time, Clip(flyer->bodyB, "glide").time);

    // Just above the floor, the next step down crosses it, so both bodies must change to flapping
    // within one frame.
    flyer->height = flyer->minHeight + 0.001f;
    RunFrames();
    EXPECT_FALSE(flyer->descending);
    for (const Ref<Transform>& body : {flyer->bodyA, flyer->bodyB}) {
        EXPECT_TRUE(body->GetComponent<Animation>()->IsPlaying("flap")) << body->name();
    }
}

TEST_F(CirclingFlock, ACopyThatCannotFlyStopsTheSpawner) {
    WriteFlyers("BoxCollider", false);  // a bird without its course, a pair without its second body
    const Ref<CirclingFlockSpawner> birds = Spawn("{flyerCount: 3}");
    RunFrames();
    ExpectError("null reference");
    EXPECT_TRUE(birds->flyers.empty());
    // The first copy was made and attached before its missing part was noticed. It never reached
    // the list, and the other two were not made.
    EXPECT_EQ(birds->transform()->childCount(), 1);

    AddObjects("- {name: Pairs, components: [CirclingFlockSpawner: {flyerCount: 3, useVariant: true}]}");
    RunFrames();
    ExpectError("null reference");
    EXPECT_TRUE(At<CirclingFlockSpawner>("Pairs")->flyers.empty());
    EXPECT_EQ(At<Transform>("Pairs")->childCount(), 1);
}

}  // namespace
}  // namespace orvenfold
