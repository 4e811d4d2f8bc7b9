/*
 * Checks the engine's vectors, quaternions, matrices, rectangles, bounds and colours against
 * values worked out by hand. Vector results that carry rounding error pass through Close, while
 * exact comparisons are kept for results that must come out without any. Random rotations have no
 * known answer, so they are taken apart into another form, built again and compared with the
 * rotation they came from.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace orvenfold {
namespace {

// A distance of NaN fails the comparison, so a broken result is reported with its components and
// does not pass as near enough.
testing::AssertionResult Close(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Vector3, TinyDifferencesAndLengthsCountAsNothing) {
    EXPECT_TRUE(Vector3(9e-6f, 0, 0) == Vector3::zero);
    EXPECT_FALSE(Vector3(2e-5f, 0, 0) == Vector3::zero);
    EXPECT_TRUE(Vector3(1e-5f, 0, 0).normalized().Equals(Vector3::zero));
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 90);
    EXPECT_THROW(Vector3()[3], IndexError);
}

TEST(Vector3, SlerpAndRotateTowardsBlendDirectionAndLength) {
    const float half = Mathf::Sqrt(0.5f);
    EXPECT_TRUE(Close(Vector3::Slerp({1, 0, 0}, {0, 3, 0}, 0.5f), {2 * half, 2 * half, 0}));
    EXPECT_TRUE(Close(Vector3::Slerp({1, 0, 0}, {3, 0, 0}, 0.5f), {2, 0, 0}));
    EXPECT_TRUE(Close(Vector3::Slerp({0, 0, 0}, {0, 4, 0}, 0.25f), {0, 1, 0}));
    // Opposite vectors leave the plane of the turn open, and Abs accepts either side along x.
    EXPECT_TRUE(Close(Vector3::Abs(Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f)), Vector3::right));

    // The third argument limits the turn in radians and the fourth the change of length, so the
    // result has turned 45 degrees and grown from 1 to 2, not to 5.
    EXPECT_TRUE(Close(Vector3::RotateTowards({1, 0, 0}, {0, 5, 0}, Mathf::PI / 4, 1), {2 * half, 2 * half, 0}));
    EXPECT_TRUE(Close(Vector3::RotateTowards({1, 0, 0}, {0, 5, 0}, 9, 0), {0, 1, 0}));
    EXPECT_TRUE(Close(Vector3::RotateTowards({0, 0, 0}, {0, 5, 0}, 1, 2), {0, 2, 0}));
    EXPECT_NEAR(Vector3::Angle(Vector3::RotateTowards(Vector3::up, Vector3::down, Mathf::PI / 6, 0), Vector3::up), 30,
                1e-3f);
}

TEST(Quaternion, EulerIsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_TRUE(Close(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Close(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
    // Right goes to up about z, to forward about x and back to right about y; another order would
    // end elsewhere.
    EXPECT_TRUE(Close(Quaternion::Euler(90, 90, 90) * Vector3::right, Vector3::right));
    EXPECT_TRUE(Close(Quaternion::Euler(90, 90, 0) * Vector3::up, Vector3::right));
}

TEST(Quaternion, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back lie from 0 up to 360, and x stays within a quarter turn of level, so 120
    // about x reads as (60, 180, 180). At x = 90, y and z turn about the same line, so z reads 0
    // and y takes the difference, 50 - 20 = 30; at -90 it takes the sum, 70.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},  {{-10, -20, 390}, {350, 340, 30}},
                                                 {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},
                                                 {{-90, 50, 20}, {270, 70, 0}}, {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(Close(Quaternion::Euler(given).eulerAngles(), read, 1e-3f));

    const Quaternion tilt = Quaternion::Euler(33, 0, 71);
    for (int yaw = 0; yaw < 360; ++yaw) {
        // Tilting and untilting leaves rounding errors in x and z, which must read as exactly 0
        // and not as a hair under 360.
        const Vector3 level = (Quaternion::Euler(0, yaw, 0) * tilt * Quaternion::Inverse(tilt)).eulerAngles();
        ASSERT_TRUE(level.x == 0 && level.z == 0) << yaw;
    }
}

TEST(Quaternion, EveryFormOfARotationLeadsBackToIt) {
    RandomGenerator random(1);
    for (int i = 0; i < 2000; ++i) {
        const Quaternion q = random.rotation();
        const Vector3 v = random.onUnitSphere();
        float angle = 0;
        Vector3 axis;
        q.ToAngleAxis(angle, axis);
        ASSERT_LT(Quaternion::Angle(Quaternion::AngleAxis(angle, axis * 3), q), 2e-3f);
        ASSERT_LT(Quaternion::Angle(Quaternion::Euler(q.eulerAngles()), q), 2e-3f);
        // The up hint (0, 2, 1) is neither of unit length nor at right angles to forward, but it
        // lies in the plane of forward and up and so still fixes the same rotation.
        ASSERT_LT(Quaternion::Angle(Quaternion::LookRotation(q * Vector3::forward, q * Vector3(0, 2, 1)), q), 2e-3f);
        ASSERT_TRUE(Close(Quaternion::FromToRotation(v, q * v * 2) * v, q * v));
        ASSERT_TRUE(Close(Matrix4x4::TRS(Vector3::one, q, Vector3::one).MultiplyVector(v), q * v));
    }
}

TEST(Quaternion, AwkwardDirectionsStillGiveRotations) {
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
    EXPECT_TRUE(Quaternion::LookRotation({NAN, 0, Mathf::Infinity}) == Quaternion::identity);
    EXPECT_TRUE(Quaternion(0, 0, 0, 0).normalized() == Quaternion::identity);
    for (const Vector3 v : {Vector3::up, Vector3::down, Vector3::back, Vector3(1, 2, 3).normalized()}) {
        EXPECT_TRUE(Close(Quaternion::LookRotation(v, v) * Vector3::forward, v));
        EXPECT_TRUE(Close(Quaternion::FromToRotation(v, -v) * v, -v));
    }
}

TEST(Quaternion, BlendsGoTheShortWayRound) {
    const Quaternion from = Quaternion::Euler(0, 350, 0), to = Quaternion::Euler(0, 70, 0);
    EXPECT_NEAR(Quaternion::Angle(from, to), 80, 1e-3f);
    EXPECT_NEAR(Quaternion::Slerp(from, to, 0.25f).eulerAngles().y, 10, 1e-3f);
    EXPECT_NEAR(Quaternion::Lerp(from, to, 0.5f).eulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(Quaternion::RotateTowards(from, to, 15).eulerAngles().y, 5, 1e-3f);
    EXPECT_TRUE(Quaternion::RotateTowards(from, to, 500).Equals(to));
    EXPECT_TRUE(Quaternion::Slerp(from, to, 2).Equals(to));
}

TEST(Matrix4x4, ScalesThenRotatesThenTranslatesAndInverts) {
    const Matrix4x4 pose = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, -2});
    // Forward is scaled to (0, 0, -2), turned to (-2, 0, 0) and then moved by (1, 2, 3).
    EXPECT_TRUE(Close(pose.MultiplyPoint3x4(Vector3::forward), {-1, 2, 3}));
    EXPECT_EQ(pose[13], 2);
    EXPECT_EQ(pose.transpose()(3, 1), 2);
    EXPECT_NEAR(pose.determinant(), -2, 1e-5f);

    const Matrix4x4 full{{2, 1, 0, 3, -1, 4, 2, 1, 5, 0, 1, 2, 1, 3, -2, 7}};
    const Matrix4x4 product = full * full.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product[i], Matrix4x4::identity[i], 1e-5f);
    EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse() == Matrix4x4::zero);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToTheUnitCube) {
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 10);
    // At 90 degrees and aspect 2 the view reaches 2 sideways and 1 upwards at distance 1, looking
    // along -z; the near plane maps to -1 and the far one to 1.
    EXPECT_TRUE(Close(perspective.MultiplyPoint({2, 1, -1}), {1, 1, -1}));
    EXPECT_TRUE(Close(perspective.MultiplyPoint({-20, 0, -10}), {-1, 0, 1}));
    EXPECT_TRUE(Close(Matrix4x4::Ortho(0, 8, 2, 4, 1, 10).MultiplyPoint({8, 2, -10}), {1, -1, 1}));
}

TEST(Rect, EdgesMoveAloneAndOnlyTheLowOnesAreInside) {
    Rect rect(0, 0, 10, 10);
    rect.SetXMin(4);
    rect.SetYMax(6);
    EXPECT_TRUE(rect == Rect(4, 0, 6, 6));
    EXPECT_TRUE(rect.Contains({4, 0}));
    EXPECT_FALSE(rect.Contains({10, 3}));
    EXPECT_FALSE(rect.Contains({5, 6}));
}

TEST(Bounds, GrowsAndTransforms) {
    Bounds box({0, 0, 0}, {2, 2, 2});
    box.Encapsulate(Vector3(5, 0, 0));
    EXPECT_TRUE(box == Bounds({2, 0, 0}, {6, 2, 2}));
    // The quarter turn takes x to -z, so the centre goes to (0, 0, -2) before the lift by 1, and
    // the sizes along x and z change places.
    EXPECT_TRUE(box.Transformed(Matrix4x4::TRS(Vector3::up, Quaternion::Euler(0, 90, 0), Vector3::one)) ==
                Bounds({0, 1, -2}, {2, 2, 6}));
}

TEST(Color, ArithmeticIsUnboundedAndBytesClampAndTruncate) {
    const Color bright = Color(0.999f, 0.25f, -1, 1) + Color(0, 0.25f, 0, 1);
    EXPECT_EQ(bright.a, 2);
    EXPECT_TRUE(Color32(bright) == Color32(254, 127, 0, 255));
    // The conversion truncates, so a byte that came back from its float a hair too low would lose
    // one.
    for (int byte = 0; byte < 256; ++byte) ASSERT_EQ(Color32(Color(Color32(byte, 0, 0, 0))).r, byte);
}

}  // namespace
}  // namespace orvenfold
