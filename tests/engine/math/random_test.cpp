/*
 * Checks the random generator by counting many draws and comparing the counts with what an even
 * spread would give. The seeds are fixed, so a run repeats exactly and the tolerances can't fail
 * now and then by chance. Other tests run two generators side by side, to see that they use up the
 * same number of draws.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace orvenfold {
namespace {

TEST(Random, NeighbouringSeedsGiveUnrelatedFirstDraws) {
    int counts[4][4] = {};
    for (int seed = 0; seed < 16000; ++seed)
        ++counts[RandomGenerator(seed).Range(0, 4)][RandomGenerator(seed + 1).Range(0, 4)];
    // Sixteen equally likely pairs share 16,000 seeds, so 1,000 fall to each; chance alone moves a
    // count by about 31.
    for (const auto& row : counts) {
        for (const int count : row) EXPECT_NEAR(count, 1000, 130);
    }
}

TEST(Random, IntegerRangesLeaveOutTheirEnd) {
    RandomGenerator random(5);
    const auto drawn = [&](int from, int to) {
        std::set<int> values;
        for (int i = 0; i < 200; ++i) values.insert(random.Range(from, to));
        return values;
    };
    EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
    // The first argument is kept and the second left out even when they run downwards, so -1 is
    // missing here.
    EXPECT_EQ(drawn(2, -1), (std::set{0, 1, 2}));
    EXPECT_EQ(drawn(7, 7), std::set{7});
    EXPECT_EQ(drawn(INT_MIN, INT_MAX).size(), 200u);
}

TEST(Random, AFloatRangeAlwaysDrawsOnce) {
    RandomGenerator ranged(9), plain(9);
    EXPECT_EQ(ranged.Range(3.0f, 3.0f), 3);
    // Keeps the second generator in step, since the empty range used up a draw as well.
    plain.value();
    EXPECT_FLOAT_EQ(ranged.Range(10, 0.0f), 10 - 10 * plain.value());
    EXPECT_EQ(ranged.value(), plain.value());
}

TEST(Random, PointsFillTheirShapesEvenly) {
    RandomGenerator random(2);
    int nearCircleCenter = 0, nearSphereCenter = 0;
    Vector3 sum;
    for (int i = 0; i < 8000; ++i) {
        // Half the radius encloses a quarter of the circle's area and an eighth of the sphere's
        // volume, hence 2,000 and 1,000 of 8,000.
        nearCircleCenter += random.insideUnitCircle().magnitude() < 0.5f;
        nearSphereCenter += random.insideUnitSphere().magnitude() < 0.5f;
        const Vector3 point = random.onUnitSphere();
        ASSERT_NEAR(point.magnitude(), 1, 1e-5f);
        sum += point;
    }
    EXPECT_NEAR(nearCircleCenter, 2000, 150);
    EXPECT_NEAR(nearSphereCenter, 1000, 120);
    // Evenly spread unit vectors nearly cancel: their sum grows like the square root of their
    // number, here about 89.
    EXPECT_LT(sum.magnitude(), 250);
}

TEST(Random, RotationsAreEvenlySpreadOverEveryTurn) {
    Random::SetSeed(4);
    RandomGenerator same(4);
    int turnedLessThanAQuarter = 0, forwardNearlyKept = 0;
    for (int i = 0; i < 8000; ++i) {
        const Quaternion rotation = Random::rotation();
        ASSERT_EQ(rotation, same.rotation());
        ASSERT_NEAR(Vector4(rotation.x, rotation.y, rotation.z, rotation.w).magnitude(), 1, 1e-5f);
        turnedLessThanAQuarter += Quaternion::Angle(Quaternion::identity, rotation) < 90;
        forwardNearlyKept += Vector3::Angle(rotation * Vector3::forward, Vector3::forward) < 60;
    }
    // Of all rotations, (a - sin a) / pi turn by less than a; a quarter of all directions lie within 60 degrees.
    EXPECT_NEAR(turnedLessThanAQuarter, 8000 * (Mathf::PI / 2 - 1) / Mathf::PI, 120);
    EXPECT_NEAR(forwardNearlyKept, 2000, 120);
}

}  // namespace
}  // namespace orvenfold
