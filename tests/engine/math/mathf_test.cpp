/*
 * Checks the scalar helpers at their awkward inputs: values out of range, equal ends, mixed number
 * types, wrapping angles and NaN. SmoothDamp and PerlinNoise are followed over many steps, because
 * their promises concern how one value leads to the next.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>

namespace orvenfold {
namespace {

TEST(Mathf, ToIntTruncatesAndSaturates) {
    const std::pair<float, int> cases[] = {
        {2.9f, 2}, {-2.9f, -2}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {Mathf::Infinity, INT_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToInt(value), expected) << value;
}

TEST(Mathf, RoundsHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
}

TEST(Mathf, ComparesMixedNumbersByValue) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 2.5f), 2.5f);
    // The usual C++ conversion would turn -1 into a huge unsigned number here and return 3.
    EXPECT_EQ(Mathf::Min(std::size_t{3}, -1), -1);
    EXPECT_EQ(Mathf::Max(1, 2.5f, 2), 2.5f);
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
}

TEST(Mathf, InterpolationsClampAndEndExactly) {
    // Computed as a + (b - a) * t this would give 0, since 0.1 is lost next to 1e8.
    EXPECT_EQ(Mathf::Lerp(1e8f, 0.1f, 1), 0.1f);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 5), 0);
    EXPECT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_EQ(Mathf::MoveTowards(1, 2, 5), 2);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    EXPECT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_EQ(Mathf::DeltaAngle(180, 0), 180);
    // The result isn't wrapped back into 0 to 360: the short way is -20, and 10 - 15 = -5.
    EXPECT_EQ(Mathf::LerpAngle(10, 350, 0.75f), -5);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershootOrSpeeding) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const float next = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 5, 0.02f);
        ASSERT_GE(next, value);
        // One step at speed 5 covers at most 5 * 0.02 = 0.1, and the goal of 10 must not be
        // passed.
        ASSERT_LE(next, Mathf::Min(10, value + 5 * 0.02f));
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3f);

    // With no smoothing time and no elapsed time, a velocity found by division would be 0 / 0.
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0, Mathf::Infinity, 0), 3);
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_GT(Mathf::SmoothDampAngle(350, 10, velocity, 0.3f, Mathf::Infinity, 0.1f), 350);
}

TEST(Mathf, NoiseIsSmoothAndVariedOnEitherSideOfZeroAndFarOut) {
    for (const float origin : {-20.0f, -70000.0f, 70000.0f}) {
        float lowest = 1, highest = 0, previous = Mathf::PerlinNoise(origin, origin);
        for (int step = 1; step < 5000; ++step) {
            // These fractions are exact in a float even near 70,000, where neighbouring floats lie
            // 1/128 apart, so a jump comes from the noise and not from rounded coordinates.
            const float noise = Mathf::PerlinNoise(origin + step / 64.0f, origin + step / 128.0f);
            ASSERT_NEAR(noise, previous, 0.04f);
            lowest = Mathf::Min(lowest, noise);
            highest = Mathf::Max(highest, noise);
            previous = noise;
        }
        EXPECT_TRUE(lowest >= 0 && lowest < 0.25f) << lowest;
        EXPECT_TRUE(highest <= 1 && highest > 0.75f) << highest;
    }
    EXPECT_EQ(Mathf::PerlinNoise(1e30f, NAN), 0.5f);
}

}  // namespace
}  // namespace orvenfold
