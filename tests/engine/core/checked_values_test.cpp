/*
 * Checks that the basic types and functions for scripts turn mistakes into errors or empty results
 * where plain C++ would have undefined behaviour. Most cases sit right at a limit, such as one
 * past the last index or the ends of the int range. Parsing, enumeration names and the game clocks
 * are covered as well.
 */
#include <climits>

#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

TEST(CheckedValues, EveryWayOutOfBoundsIsAScriptError) {
    List<int> list{1, 2};
    Grid<float> grid(2, 3);
    EXPECT_THROW(list[2], IndexError);
    EXPECT_THROW(list[-1], IndexError);
    EXPECT_THROW(list.Insert(3, 0), IndexError);
    EXPECT_THROW(list.Resize(-1), ArgumentError);
    EXPECT_THROW(List<int>().Last(), IndexError);
    EXPECT_THROW(grid(0, 3), IndexError);
    // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits and pass for an empty grid.
    EXPECT_THROW(Grid<float>(1 << 16, 1 << 16), ArgumentError);
    EXPECT_THROW(*Shared<int>(), NullReferenceError);
    EXPECT_THROW(Divide(1, 0), DivideByZeroError);
    // The quotient would be 2^31, one more than an int holds. The remainder of the same division
    // is 0 and has to come out without an error.
    EXPECT_THROW(Divide(INT_MIN, -1), ScriptError);
    EXPECT_EQ(Remainder(-7, 3), -1);
    EXPECT_EQ(Remainder(INT_MIN, -1), 0);
}

TEST(CheckedValues, AnIntegerSumOrProductThatOverflowsIsAScriptError) {
    EXPECT_THROW(CheckedAdd(INT_MAX, 1), ArgumentError);
    EXPECT_THROW(CheckedAdd(INT_MIN, -1), ArgumentError);
    EXPECT_EQ(CheckedAdd(INT_MAX, INT_MIN), -1);
    EXPECT_THROW(CheckedMultiply(INT_MIN, -1), ArgumentError);
    // 46341 is the smallest number whose square, 2147488281, no longer fits; the product in the
    // last line is exactly the lowest int.
    EXPECT_THROW(CheckedMultiply(46341, 46341), ArgumentError);
    EXPECT_EQ(CheckedMultiply(-65536, 32768), INT_MIN);
}

TEST(CheckedValues, AListMayGrowAndShrinkWhileItIsWalked) {
    List<int> list{1, 2, 3};
    std::vector<int> seen;
    // Growing by 100 items can move the storage, which would leave the iterators of a std::vector
    // dangling. The walk goes on to the first 9 and ends there because the list is then empty.
    for (const int item : list) {
        seen.push_back(item);
        if (item == 1) list.AddRange(List<int>(100, 9));
        if (item == 9) list.Clear();
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 9));
}

TEST(Text, OnlyAWholeNumberParses) {
    EXPECT_EQ(ParseFloat(" +1.5e1 "), 15.0f);
    EXPECT_EQ(ParseInt("-12"), -12);
    // The last one is a well-formed number, but too large for a float.
    for (const char* text : {"", "1,5", "1.5 m", "+-1", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(Enumerations, KnowTheirNames) {
    enum class Track { none = -1, track1, track2, last = 40 };
    EXPECT_EQ(EnumName(Track::none), "none");
    EXPECT_EQ(EnumName(Track::track2), "track2");
    EXPECT_EQ(EnumName(Track::last), "last");
    // Values in a gap have an empty name, so looking up an empty name must not find one of them.
    EXPECT_EQ(EnumName(static_cast<Track>(2)), "");
    EXPECT_EQ(EnumNamed<Track>("track2"), Track::track2);
    EXPECT_EQ(EnumNamed<Track>("none"), Track::none);
    EXPECT_EQ(EnumNamed<Track>("track3"), std::nullopt);
    EXPECT_EQ(EnumNamed<Track>(""), std::nullopt);
}

using Clocks = EngineTest;

TEST_F(Clocks, GameTimeIsScaledAndLosesAStallWhileRealTimeMovesWithinAFrame) {
    Time::SetTimeScale(2);
    RunFrames(1, 0.1f);
    RunFrames(1, 5);
    // At double speed 0.1 seconds count as 0.2. The stall of 5 seconds is cut to a third of a
    // second before scaling and adds 2 / 3.
    EXPECT_FLOAT_EQ(Time::time(), 0.2f + 2.0f / 3);
    const float before = Time::realtimeSinceStartup();
    EXPECT_NEAR(before, 5.1f, 1e-3f);
    EXPECT_GT(Time::realtimeSinceStartup(), before);

    Global<Clock>().realTimeSource = [] { return 42.0; };
    EXPECT_EQ(Time::realtimeSinceStartup(), 42);
}

}  // namespace
}  // namespace orvenfold
