/*
 * Checks how a curve finds values between, outside and exactly at its keys. The expected numbers
 * are exact, so the keys are chosen to make the cubic between them easy to work out by hand.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/math/mathf.h"

namespace orvenfold {
namespace {

TEST(AnimationCurve, FollowsItsKeysAndTangents) {
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(1), 7);
    EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(0.3f), 0.3f);

    // The keys are given out of order and have to be sorted. Halfway from 0 to 2 the slopes 2 and
    // -2 lift the curve to 1, and the infinite slope at 4 holds the value 8 until the next key.
    const AnimationCurve curve{{6, 9}, {0, 0, 0, 2}, {2, 0, -2, 0}, {4, 8, 0, Mathf::Infinity}};
    const std::pair<float, float> cases[] = {{-1, 0},   {1, 1}, {2, 0},  {2.5f, 1.25f}, {4, 8},
                                             {5.9f, 8}, {6, 9}, {99, 9}, {NAN, 0}};
    for (const auto& [time, value] : cases) EXPECT_EQ(curve.Evaluate(time), value) << time;
}

TEST(AnimationCurve, WrapsEachEndInItsOwnWay) {
    AnimationCurve ramp = AnimationCurve::Linear(1, 0, 3, 8);
    ramp.preWrapMode = WrapMode::PingPong;
    ramp.postWrapMode = WrapMode::Loop;
    // The ramp rises by 4 a unit from 1 to 3. Time 0.5 is mirrored to 1.5, and 6.5 loops back to
    // 2.5; the end at 3 is not wrapped.
    EXPECT_EQ(ramp.Evaluate(0.5f), 2);
    EXPECT_EQ(ramp.Evaluate(3), 8);
    EXPECT_EQ(ramp.Evaluate(6.5f), 6);
}

TEST(AnimationCurve, KeepsCloseKeysAndRefusesEqualOnes) {
    AnimationCurve curve{{0, 0}, {1, 1}};
    EXPECT_EQ(curve.AddKey({0.5f, 0, 0, 0}), 1);
    // Floats near 0.5 lie about 6e-8 apart, so this is a different time and a key of its own.
    EXPECT_EQ(curve.AddKey({0.5f + 1e-7f, 1, 3, 0}), 2);
    EXPECT_EQ(curve.AddKey({0.5f, 9}), -1);
    EXPECT_EQ(curve[2].inTangent, 3);
    EXPECT_EQ(curve.Evaluate(0.49f), 0);
    EXPECT_EQ(curve.Evaluate(0.51f), 1);
    EXPECT_THROW(curve[4], IndexError);

    // Unlike AddKey, the constructor takes two keys at one time and keeps their order. The later
    // one gives the value there, which makes a jump.
    const AnimationCurve jump{{1, 5}, {0, 0}, {1, 2}, {2, 2}};
    EXPECT_EQ(jump[1].value, 5);
    EXPECT_EQ(jump.Evaluate(1), 2);
}

}  // namespace
}  // namespace orvenfold
