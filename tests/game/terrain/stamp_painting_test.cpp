/*
 * Prepares stamps, paints them at random places on a 16 x 16 target and compares the pixels that
 * come out. PrepareStamps has to run first, for it resets counts and placements and works out the
 * cells. ChooseStamp then picks a stamp and a cell, and PaintCurrentStamp writes the copy;
 * PaintNextStamp covers both in one call and returns true once nothing is left to paint. As the
 * place is random, tests read it back from the stamp's placements or repeat until a copy falls
 * where they need it.
 */
#include <map>
#include <optional>
#include <set>

#include "engine/render/texture.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class StampPainting : public EngineTest {
protected:
    StampPainting() {
        painter.target = New<Texture2D>(16, 16);
        painter.targetSize = {16, 16};
    }

    /// A stamp of that image, upright and at its own size, that matches every colour.
    Stamp& AddStamp(const Ref<Texture2D>& image) {
        Stamp& stamp = *painter.stamps.Add(MakeShared<Stamp>());
        stamp.image = image;
        stamp.minRotation = stamp.maxRotation = 0;
        stamp.blendMode = StampBlendMode::Replace;
        AddRange(stamp, Color::clear, Color::white, false);
        return stamp;
    }
    // Adds to the stamp's ranges and replaces none. AddStamp has already put in one that matches
    // everything, so a test that wants other ranges clears the list first.
    static void AddRange(Stamp& stamp, Color from, Color to, bool invert) {
        DerivedCurveSetting& range = *stamp.ranges->colourKeys.Add(MakeShared<DerivedCurveSetting>());
        range.fromColour = from;
        range.toColour = to;
        range.invertMatch = invert;
    }
    static Ref<Texture2D> Uniform(int width, int height, Color colour) {
        Ref<Texture2D> texture = New<Texture2D>(width, height);
        TerrainGenerator::FillTextureColour(*texture, colour);
        return texture;
    }
    /// Each pixel tells where it is: red and green count the columns and rows from 1 in steps of 10.
    static Ref<Texture2D> Numbered(int width, int height) {
        // No pixel is black, so a painted one cannot be taken for bare target: the first is (10,
        // 10, 0), and in an image 12 wide red ends at 120, well within a byte.
        Ref<Texture2D> texture = New<Texture2D>(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) texture->SetPixel(x, y, Color32(10 * (x + 1), 10 * (y + 1), 0, 255));
        }
        return texture;
    }

    /// Paints the first stamp over a target of colour t until a copy lands so that it covers pixel (0, 0).
    Color PaintOver(Color t) {
        Stamp& stamp = *painter.stamps[0];
        // More copies than the 200 attempts can use up, so the stamp is not finished midway.
        stamp.maxCount = 1000;
        generator->PrepareStamps();
        for (int attempt = 0; attempt < 200; ++attempt) {
            // Refilled on each attempt, so that the pixel returned was blended with t and not with
            // an earlier copy.
            TerrainGenerator::FillTextureColour(*painter.target, t);
            generator->ChooseStamp();
            generator->PaintCurrentStamp();
            const Vector2 corner = stamp.placements.Last();
            // Sampling begins a quarter of a cell in from the corner, so a corner at least half a
            // cell outside puts pixel (0, 0) inside the image. With a cell of 16 and a corner at
            // -8, the sample lies 8 - 4 = 4 pixels in.
            if (corner.x <= -0.5f * stamp.cellWidth && corner.y <= -0.5f * stamp.cellHeight)
                return painter.target->GetPixel(0, 0);
        }
        ADD_FAILURE() << "no copy covered the corner";
        return {};
    }

    // Must stay declared before painter, which is bound through it, because members are
    // initialised in the order of their declaration.
    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
    StampPainter& painter = *generator->stampPainter;
};

TEST_F(StampPainting, PreparingClearsTheTargetAndCutsTheImagesIntoCells) {
    TerrainGenerator::FillTextureColour(*painter.target, Color::red);
    Stamp& sheet = AddStamp(Uniform(256, 64, Color::white));
    sheet.columns = 2;
    sheet.rows = 3;
    sheet.maxCount = 7;
    AddStamp(Uniform(8, 8, Color::white)).columns = 0;
    EXPECT_EQ(generator->PrepareStamps(), 1);
    EXPECT_EQ(painter.target->GetPixel(15, 15), Color::black);
    // 7 from the sheet and 100 from the second stamp, whose count was left at its default.
    EXPECT_EQ(painter.totalCount, 107);
    // 256 / 2 gives 128 across, while 64 / 3 is 21.3 down.
    EXPECT_EQ(sheet.cellWidth, 128);
    EXPECT_EQ(sheet.cellHeight, 21);  // whole pixels
    // Zero columns give a width of 0 instead of a division by zero.
    EXPECT_EQ(painter.stamps[1]->cellWidth, 0);

    std::set<float> origins;
    for (int i = 0; i < 40; ++i) {
        generator->ChooseStamp();
        // Both stamps take part in the choice, so a turn of the plain one is passed over.
        if (painter.current == painter.stamps[0]) origins.insert(sheet.cellOriginX);
    }
    EXPECT_THAT(origins, testing::ElementsAre(0, 128));

    // A stamp without an image stops the preparation there, even when it is switched off.
    painter.stamps[0]->done = true;
    painter.stamps.Add(MakeShared<Stamp>())->enabled = false;
    painter.clearTarget = false;
    painter.target->SetPixel(0, 0, Color::red);
    EXPECT_EQ(generator->PrepareStamps(), 0);
    // The first stamp comes before the one without an image, so its mark was already reset when
    // the preparation stopped.
    EXPECT_FALSE(painter.stamps[0]->done);
    EXPECT_EQ(painter.target->GetPixel(0, 0), Color::red);
}

TEST_F(StampPainting, ATotalCountBeyondTheRangeOfCountsIsAnError) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    struct Case {
        int first, second;
        std::optional<int> total;  // none where the sum overflows
    };
    // Counts are added stamp by stamp. The greatest int overflows with 1 but not with -5, and the
    // least plus the greatest is -1, which is accepted although it is negative.
    const Case cases[] = {{most, 1, {}},        {least, -1, {}},   {most, most, {}},
                          {most, -5, most - 5}, {least, most, -1}, {most - 1, 1, most}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " + " << c.second);
        painter.stamps.Clear();
        AddStamp(Uniform(4, 4, Color::white)).maxCount = c.first;
        Stamp& second = AddStamp(Uniform(4, 4, Color::white));
        second.maxCount = c.second;
        // Marks as an earlier run would leave them, to show that they are cleared even where the
        // count is then refused.
        second.done = true;
        second.placements.Add({1, 1});
        if (c.total) {
            EXPECT_EQ(generator->PrepareStamps(), 1);
            EXPECT_EQ(painter.totalCount, *c.total);
            continue;
        }
        EXPECT_THROW(generator->PrepareStamps(), ArgumentError);
        // The stamp whose count overflows is reset up to its count; the total holds the stamps before it.
        EXPECT_EQ(painter.totalCount, c.first);
        EXPECT_FALSE(second.done);
        EXPECT_TRUE(second.placements.empty());
        EXPECT_EQ(second.cellWidth, 0);
    }
}

TEST_F(StampPainting, ATargetSizeThatIsNotANumberLetsNoPixelThrough) {
    AddStamp(Uniform(8, 8, Color::white));
    generator->PrepareStamps();
    // Ordered comparisons with NaN are false, so a check that looks for pixels outside the target
    // would let them through. A pixel has to be shown to lie inside.
    for (const Vector2 size : {Vector2(NAN, 16), Vector2(16, NAN)}) {
        painter.targetSize = size;
        // The two passes make 40 calls, fewer than the default count of 100, so none of them
        // reports the end.
        for (int i = 0; i < 20; ++i) EXPECT_FALSE(generator->PaintNextStamp());
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) ASSERT_EQ(painter.target->GetPixel(x, y), Color::black) << x << ", " << y;
        }
    }
}

TEST_F(StampPainting, ACopySamplesItsCellAQuarterCellInFromItsCorner) {
    // Cells of 6 x 6, so that the samples fall between the image's pixels and the cell's edges.
    Stamp& stamp = AddStamp(Numbered(12, 6));
    stamp.columns = 2;
    // Smaller than the texture of 16 x 16: columns from 12 on and rows from 10 on must stay black.
    painter.targetSize = {12, 10};
    generator->PrepareStamps();
    for (int paint = 0; paint < 30; ++paint) {
        SCOPED_TRACE(paint);
        TerrainGenerator::FillTextureColour(*painter.target, Color::black);
        generator->ChooseStamp();
        generator->PaintCurrentStamp();
        const Vector2 corner = stamp.placements.Last();

        std::map<std::pair<int, int>, Color> expected;
        // Works the copy out by hand. Nine steps are one and a half cells of 6, and steps 2 to 7
        // land on the cell, at 0.5 to 5.5. A copy with its corner at (3, 2) thus covers pixels 5
        // to 10 across and 4 to 9 down.
        for (int j = 0; j < 9; ++j) {
            for (int k = 0; k < 9; ++k) {
                const float x = corner.x + k, y = corner.y + j;
                if (x < 0 || x >= 12 || y < 0 || y >= 10) continue;
                const float u = k - 1.5f, v = j - 1.5f;  // a quarter of the cell
                if (u < 0 || u > 6 || v < 0 || v > 6) continue;
                // The sheet has a single row, so an origin is added to the column only.
                expected[{ToInt(x), ToInt(y)}] = stamp.image->GetPixel(ToInt(stamp.cellOriginX + u), ToInt(v));
            }
        }
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const auto found = expected.find({x, y});
                EXPECT_EQ(painter.target->GetPixel(x, y), found == expected.end() ? Color::black : found->second)
                    << x << ", " << y;
            }
        }
    }
}

TEST_F(StampPainting, BlendModesJoinTheStampToTheTarget) {
    const Color s(0.4f, 0.2f, 0.8f, 0.6f), t(0.6f, 0.4f, 0.2f, 1);
    struct Case {
        int mode;
        Color stamp, target, written;
    };
    // Mode 1 takes the stamp from the target, so blue, 0.2 - 0.8, ends at 0. Mode 4 divides the
    // target by the stamp: 0.6 / 0.4 is cut to 1 and 0.2 / 0.8 is 0.25. Mode 5 gives the distance
    // between the two and mode 6 their mean. Modes 4 and 5 keep the stamp's alpha of 0.6 and leave
    // it out of the sum.
    const Case cases[] = {
        {0, s, t, {1, 0.6f, 1, 1}},  // the texture keeps what it can of 1.6
        {1, s, t, {0.2f, 0.2f, 0, 0.4f}},
        {2, s, t, s},
        {3, s, t, {0.24f, 0.08f, 0.16f, 0.6f}},
        {4, s, t, {1, 1, 0.25f, 0.6f}},
        {4, {0, 0.4f, 0, 0.6f}, {0.6f, 0.2f, 0, 1}, {1, 0.5f, 0, 0.6f}},  // a stamp channel of 0
        {5, s, t, {0.2f, 0.2f, 0.6f, 0.6f}},
        {6, s, t, {0.5f, 0.3f, 0.5f, 0.8f}},
        {7, s, t, s},                         // blue is at least as bright
        {7, {0.4f, 0.2f, 0.1f, 0.6f}, t, t},  // no channel is
        {9, s, t, s},
    };
    // The image can be missing for now, since the loop supplies one before PaintOver prepares the
    // stamp.
    AddStamp(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        painter.stamps[0]->image = Uniform(16, 16, c.stamp);
        painter.stamps[0]->blendMode = static_cast<StampBlendMode>(c.mode);
        EXPECT_THAT(PaintOver(c.target), IsNear(c.written, 0.005f));
    }

    // A negative tint or strength over a channel of 0 gives -0, which divides as 0 does.
    Stamp& stamp = *painter.stamps[0];
    stamp.blendMode = StampBlendMode::Divide;
    stamp.image = Uniform(16, 16, {0, 0.4f, 0, 0.6f});
    stamp.tint = {-1, 1, -1, 1};
    // A plain division by -0 would turn 0.6 into minus infinity and 0 into not a number. Red has
    // to come out as 1 and blue as 0, as they do for a stamp channel of 0.
    EXPECT_THAT(PaintOver({0.6f, 0.2f, 0, 1}), IsNear(Color(1, 0.5f, 0, 0.6f), 0.005f));
    stamp.image = Uniform(16, 16, {0, 0, 0, 0.6f});
    stamp.tint = Color::white;
    stamp.strength = -1;
    // Strength does not touch alpha, so 0.6 comes through a strength of -1.
    EXPECT_THAT(PaintOver({0.6f, 0.2f, 0, 1}), IsNear(Color(1, 1, 0, 0.6f), 0.005f));
}

TEST_F(StampPainting, TintStrengthAndColourRangesDecideWhatIsPainted) {
    const Color s(0.4f, 0.2f, 0.8f, 0.6f), t(0.1f, 0.1f, 0.1f, 1);
    Stamp& stamp = AddStamp(Uniform(16, 16, s));
    stamp.tint = {1, 1, 0.5f, 0.5f};
    stamp.strength = 0.5f;
    // Tint and strength both scale the colours, so blue is 0.8 x 0.5 x 0.5 = 0.2. Alpha takes the
    // tint alone: 0.6 x 0.5 = 0.3.
    EXPECT_THAT(PaintOver(t), IsNear(Color(0.2f, 0.1f, 0.2f, 0.3f), 0.005f));

    stamp.tint = Color::white;
    stamp.strength = 1;
    struct Range {
        Color from, to;
        bool invert;
    };
    struct Case {
        const char* what;
        std::vector<Range> ranges;
        bool painted;
    };
    // The red of s is 0.4, so a range that ends at 0.3 misses it although the other channels fit.
    // Bounds are ordered channel by channel: from 1 to 0.3 means 0.3 to 1. One matching range is
    // enough, so in the last case the inverted range fails and the exact one still lets the stamp
    // paint.
    const Case cases[] = {
        {"no range", {}, false},
        {"outside", {{Color::black, {0.3f, 1, 1, 1}, false}}, false},
        {"corners swapped", {{Color::white, {0.3f, 0.1f, 0.7f, 0}, false}}, true},
        {"outside, inverted", {{Color::black, {0.3f, 1, 1, 1}, true}}, true},
        {"inside, inverted, then inside", {{Color::black, Color::white, true}, {s, s, false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stamp.ranges->colourKeys.Clear();
        for (const Range& range : c.ranges) AddRange(stamp, range.from, range.to, range.invert);
        EXPECT_THAT(PaintOver(t), IsNear(c.painted ? s : t, 0.005f));
    }
}

TEST_F(StampPainting, AStampIsPaintedItsNumberOfTimesAndThenTheWorkIsDone) {
    Stamp& stamp = AddStamp(Uniform(4, 4, Color::white));
    stamp.maxCount = 3;
    AddStamp(Uniform(4, 4, Color::white)).enabled = false;
    generator->PrepareStamps();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(generator->PaintNextStamp());
    EXPECT_EQ(stamp.placements.size(), 3);
    EXPECT_FALSE(stamp.done);
    EXPECT_TRUE(generator->PaintNextStamp());  // its fourth choice only finishes it
    EXPECT_EQ(stamp.placements.size(), 3);
    EXPECT_TRUE(stamp.done);

    // Once nothing is left a call neither draws nor paints.
    Random::SetSeed(5);
    // The first value that this seed yields. The global generator must still return it after the
    // call below, which shows that the call drew nothing.
    const float next = RandomGenerator(5).value();
    TerrainGenerator::FillTextureColour(*painter.target, Color::black);
    EXPECT_TRUE(generator->PaintNextStamp());
    EXPECT_EQ(Random::value(), next);
    EXPECT_EQ(painter.target->GetPixel(0, 0), Color::black);

    // An empty list counts as finished work too.
    painter.stamps.Clear();
    EXPECT_TRUE(generator->PaintNextStamp());
}

TEST_F(StampPainting, AShrinkingScaleBelowZeroPlacesACopyButPaintsNothing) {
    Stamp& stamp = AddStamp(Uniform(8, 8, Color::white));
    stamp.minScale = stamp.maxScale = {-1, -1};
    generator->PrepareStamps();
    EXPECT_FALSE(generator->PaintNextStamp());
    // The step through the image takes the sign of the scale. The copy is still recorded, although
    // no pixel changes.
    EXPECT_EQ(stamp.sourceStepX, -1);
    EXPECT_EQ(stamp.placements.size(), 1);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) EXPECT_EQ(painter.target->GetPixel(x, y), Color::black);
    }
}

}  // namespace
}  // namespace orvenfold
