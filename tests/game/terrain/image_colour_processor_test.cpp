/*
 * Runs colour rules over small pictures built in memory and compares the resulting pixels. A test
 * adds its rules, calls LoadPicture to fill the source and output images and rewind the processor,
 * then calls Process, or processStep directly when the work should pause between frames, and reads
 * the outcome with Result. Timed steps depend on the global clock, which some tests replace with a
 * function of their own. Several tests load a picture repeatedly, and each load starts the run
 * from the beginning.
 */
#include "game/terrain/model/map_area/image_colour_processor.h"

#include <sstream>

#include "support/engine_test.h"

namespace orvenfold {
namespace {

using Painter = std::function<Color32(int x, int y)>;

Color32 Grey(uint8_t level) { return {level, level, level, 255}; }

DetailSyncRecord Cell(int x, int y) {
    DetailSyncRecord cell;
    cell.x = x;
    cell.y = y;
    return cell;
}

class ColourProcessing : public EngineTest {
protected:
    /// Loads the same tile of one picture into both images and gets the processor ready to run over it.
    void LoadPicture(Vector2 size, const Painter& paint, Vector2 tileSize = {}, DetailSyncRecord cell = {}) {
        // The stream holds bare pixels, row by row and three bytes each, without a header; alpha
        // is dropped.
        std::string bytes;
        for (int y = 0; y < ToInt(size.y); ++y) {
            for (int x = 0; x < ToInt(size.x); ++x) {
                const Color32 colour = paint(x, y);
                bytes += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
            }
        }
        // Each image gets its own stream over the same bytes, so the output starts as a copy of
        // the picture and writing to it leaves the source as it was.
        for (RawImageFile* image : {&processor.source, &processor.output}) {
            image->stream = Shared<std::iostream>(
                std::make_shared<std::stringstream>(bytes, std::ios::in | std::ios::out | std::ios::binary));
            image->imageSize = size;
            image->tileSize = tileSize == Vector2::zero ? size : tileSize;
            // The order matters: the tiles are counted from the sizes set above, and the tile must
            // be chosen before its pixels are read into the buffer.
            image->computeTileCount();
            image->loadTileRect(cell);
            image->readBuffer();
        }
        // processStep carries on from this position while running is set, so a second load in the
        // same test has to reset all three or the new picture would not be processed from its
        // start.
        processor.resumeRow = ToInt(processor.source.tileOffset.y);
        processor.resumeColumn = 0;
        processor.running = true;
    }

    // The clock is global and the replaced sources refer to locals of a test, so it is reset here
    // even when a failed assertion has left a test or helper early.
    void TearDown() override { Global<Clock>().realTimeSource = {}; }

    // The tests finish with the returned reference before they add another rule, so none of them
    // relies on it staying valid while the list grows.
    ColourRangeRule& AddRule(ColourRuleMode mode) {
        ColourRangeRule& rule = processor.rules.Add({});
        rule.mode = mode;
        return rule;
    }

    void Process() {
        // An untimed step must finish the whole picture in one call. If it does not, the assertion
        // leaves just this helper, and the calling test goes on to its own checks.
        processor.processStep(false);
        ASSERT_FALSE(processor.running);
    }

    // Coordinates count from the corner of the buffer, which for a tile of a larger picture need
    // not be the corner of the picture.
    Color Result(int x, int y) { return processor.readPixel(processor.output, x, y); }

    /// Dark blobs, some of them single pixels, on a gradient.
    static Color32 PaintBlobsOnAGradient(int x, int y) {
        const bool blob = (x >= 3 && x < 13 && y >= 2 && y < 9) || (x * 7 + y * 3) % 11 < 3;
        return blob ? Color32(0, 10, 20, 255)
                    : Color32(static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 13), 90, 255);
    }

    /// Runs what `setUp` prepares once whole, then in frames that end after every 1, 2, 5 and 13 clock reads, and
    /// expects the same picture each time.
    void ExpectTheSamePictureHoweverTheWorkIsSplit(const std::function<void()>& setUp) {
        // Setting up again before each run is essential: a run changes the output and uses up the
        // resume position, and the rules would pile up if the callback did not clear them.
        setUp();
        Process();
        const List<uint8_t> whole = processor.output.buffer;

        for (const int readsPerSecond : {1, 2, 5, 13}) {
            setUp();
            int reads = 0;
            // A clock that ticks in whole seconds.
            Global<Clock>().realTimeSource = [&] {
                // The whole-number division makes time jump: with 5 reads per second, reads 0 to 4
                // give 0 and reads 5 to 9 give 1. One jump is far more than a frame's share of
                // time, so the step ends there.
                const int seconds = reads++ / readsPerSecond;
                return static_cast<double>(seconds);
            };
            int steps = 0;
            while (processor.running) {
                // Row and column become one number that grows in processing order, which works
                // because the picture is less than 100 pixels wide. A step that pauses without
                // moving on would otherwise keep this loop going forever.
                const int before = processor.resumeRow * 100 + processor.resumeColumn;
                processor.processStep(true);
                ++steps;
                if (processor.running) {
                    ASSERT_GT(processor.resumeRow * 100 + processor.resumeColumn, before);
                }
            }
            // Proves that the work really was split. The picture has 384 pixels, so at 1 read per
            // second more than 192 steps are required, and at 13 more than 14.
            EXPECT_GT(steps, 24 * 16 / readsPerSecond / 2) << readsPerSecond;
            // Holds because both callers choose measuredRunMode, the mode in which the duration is
            // recorded.
            EXPECT_GT(processor.runDuration, 0);
            EXPECT_EQ(processor.output.buffer, whole) << readsPerSecond;
        }
        Global<Clock>().realTimeSource = {};  // it counts in this call's locals
    }

    ImageColourProcessor processor;
};

TEST_F(ColourProcessing, APositionInTheBoxRunsFromItsDarkestCornerAndAnyOtherColourIsOutside) {
    // A grey of 0.15 is halfway through a box from 0 to 0.3. Red at 0.4 leaves that box, which
    // gives -1, and a box without any extent gives 1 for its one colour. In the last case blue has
    // no extent, yet red and green still yield 0.5.
    const struct {
        Color colour, p, q;
        float position;
    } cases[] = {
        {{0.15f, 0.15f, 0.15f}, Color::black, {0.3f, 0.3f, 0.3f}, 0.5f},
        {{0.4f, 0, 0}, Color::black, {0.3f, 0.3f, 0.3f}, -1},
        {{0.2f, 0.6f, 0.2f}, {0.2f, 0.6f, 0.2f}, {0.2f, 0.6f, 0.2f}, 1},
        {{0.3f, 0.2f, 0.1f}, {0.4f, 0, 0.1f}, {0.2f, 0.4f, 0.1f}, 0.5f},  // corners swapped in red and green
    };
    for (const auto& [colour, p, q, position] : cases) {
        EXPECT_NEAR(ImageColourProcessor::colourRangePosition(colour, p, q), position, 1e-5f) << colour.r;
    }
    // Each channel runs from its smaller value to its larger one, whichever colour holds it: red
    // gives 0.25 here, where a plain blend from the first colour to the second would give 0.75.
    EXPECT_THAT(ImageColourProcessor::colourLerp(0.25f, {1, 0, 0.2f}, {0, 0.8f, 0.2f}),
                IsNear(Color(0.25f, 0.2f, 0.2f)));
    // The distance adds up the channel differences on a scale of 255, so black to white is 3 *
    // 255. The next pair differs by 25.5 in blue and is expected as the whole number 25.
    EXPECT_EQ(ImageColourProcessor::colourDistance(Color::black, Color::white), 765);
    EXPECT_EQ(ImageColourProcessor::colourDistance({0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.6f}), 25);
}

TEST_F(ColourProcessing, EachModeCombinesTheRuleColourWithThePixelsInItsBox) {
    // The pixel is 0.2 in each channel; the rule's colour is (0.2, 0.8, 0.6) at half strength, so it adds
    // (0.1, 0.4, 0.3).
    const Color ruleColour(0.2f, 0.8f, 0.6f);
    const struct {
        ColourRuleMode mode;
        Color output, expected;
        bool enabled = true, showMask = false;
    } cases[] = {
        {ColourRuleMode::Add, ruleColour, {0.3f, 0.6f, 0.5f}},
        {ColourRuleMode::Subtract, ruleColour, {0.1f, 0, 0}},
        {ColourRuleMode::Blend, ruleColour, {0.2f, 0.5f, 0.4f}},
        {ColourRuleMode::Multiply, ruleColour, {0.02f, 0.08f, 0.06f}},
        {ColourRuleMode::Divide, ruleColour, {1, 0.5f, 0.6667f}},
        {ColourRuleMode::Divide, {0.2f, 0, 0.6f}, {1, 0.2f, 0.6667f}},  // a channel of 0 stays as it was
        {ColourRuleMode::Difference, ruleColour, {0.1f, 0.2f, 0.1f}},
        {ColourRuleMode::Average, ruleColour, {0.15f, 0.3f, 0.25f}},
        {ColourRuleMode::Lighten, ruleColour, {0.2f, 0.4f, 0.3f}},
        {ColourRuleMode::Darken, ruleColour, {0.1f, 0.2f, 0.2f}},
        {ColourRuleMode::Add, ruleColour, {0.2f, 0.2f, 0.2f}, false},
        // A mask adds the position in the box (here 2/3) to red and green, and it shows even from a disabled rule.
        {ColourRuleMode::Add, ruleColour, {0.5333f, 0.8667f, 1}, false, true},
    };
    // Results are held between 0 and 1: Subtract gives 0.2 - 0.4 = 0 in green, and Divide gives
    // 0.2 / 0.1 = 1 in red. Blend moves towards the full colour by the strength, 0.2 + 0.5 * (0.8
    // - 0.2) = 0.5, and Average takes the mean with the halved colour, (0.2 + 0.4) / 2 = 0.3.
    for (const auto& [mode, output, expected, enabled, showMask] : cases) {
        processor.rules.Clear();
        ColourRangeRule& rule = AddRule(mode);
        // Equal ends make the output colour independent of where the pixel lies in the box.
        rule.outputLow = rule.outputHigh = output;
        rule.strength = 0.5f;
        rule.enabled = enabled;
        rule.showMask = showMask;
        // Level 51 is 0.2 and falls inside the rule's default box, while 128 is about 0.5 and
        // falls outside it.
        LoadPicture({2, 1}, [](int x, int) { return Grey(x == 0 ? 51 : 128); });
        Process();
        // The picture stores bytes, so the tolerance is a little more than one level, 1/255 or
        // about 0.004.
        EXPECT_THAT(Result(0, 0), IsNear(expected, 0.006f)) << static_cast<int>(mode);
        EXPECT_THAT(Result(1, 0), IsNear(Color(Grey(128)))) << "outside the box";
    }
}

TEST_F(ColourProcessing, RulesTakeTurnsOnTheResultButMatchThePixelAsItWasRead) {
    AddRule(ColourRuleMode::Add);  // white
    AddRule(ColourRuleMode::Subtract).enabled = false;
    // After the first rule the black pixel is white, which is outside this rule's box. It is still
    // halved to 0.5, because the box is compared with the pixel as it was read.
    ColourRangeRule& halve = AddRule(ColourRuleMode::Multiply);
    halve.outputLow = halve.outputHigh = {0.5f, 0.5f, 0.5f};
    // The position in the box goes through the first curve and then the second, onto a range given high end first.
    ColourRangeRule& ramp = AddRule(ColourRuleMode::Blend);
    ramp.colourLow = {0.1f, 0.1f, 0.1f};
    ramp.colourHigh = {0.2f, 0.2f, 0.2f};
    ramp.positionCurve = MakeShared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 0.5f));
    ramp.outputCurve = MakeShared<AnimationCurve>(AnimationCurve::Linear(0, 1, 1, 0));
    ramp.outputLow = {1, 0, 0};
    ramp.outputHigh = {0, 0, 1};

    LoadPicture({2, 1}, [](int x, int) { return x == 0 ? Color32(0, 0, 0, 255) : Grey(38); });
    Process();
    EXPECT_THAT(Result(0, 0), IsNear(Color(0.5f, 0.5f, 0.5f), 0.006f));
    const float position = (38 / 255.0f - 0.1f) / 0.1f;
    // Level 38 lies about 0.49 into the box from 0.1 to 0.2; the first curve halves that to 0.245
    // and the second turns it into 0.755. Red and blue both take this share, since each channel of
    // the output range runs from its smaller end.
    const float share = 1 - position / 2;
    EXPECT_THAT(Result(1, 0), IsNear(Color(share, 0, share), 0.006f));
}

TEST_F(ColourProcessing, AFillTakesTheColourAroundABlobWhicheverWayItsCornersAreGiven) {
    // The surroundings have one level throughout, so a correct fill makes the whole picture
    // uniform and any other value shows a wrong source pixel.
    const auto paint = [](int x, int y) { return x >= 8 && x < 12 && y >= 8 && y < 12 ? Grey(0) : Grey(128); };
    const struct {
        Color low, high;
        int pass;
    } cases[] = {
        {Color::black, {0.1f, 0.1f, 0.1f}, 2},
        {{0.1f, 0, 0.1f}, {0, 0.1f, 0}, 2},
        // In an early pass the fill looks 300 pixels out, far beyond the picture's far edges.
        {{0.1f, 0, 0.1f}, {0, 0.1f, 0}, 0},
    };
    for (const auto& [low, high, pass] : cases) {
        processor.rules.Clear();
        ColourRangeRule& rule = AddRule(ColourRuleMode::Fill);
        rule.colourLow = low;
        rule.colourHigh = high;
        rule.outputLow = {-1, -1, -1};  // nothing is dark enough to be blackened
        processor.passIndex = pass;
        LoadPicture({20, 20}, paint);
        Process();
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                ASSERT_THAT(Result(x, y), IsNear(Color(Grey(128))))
                    << x << ", " << y << " in pass " << pass << " from " << low.r;
        }
    }
}

TEST_F(ColourProcessing, AFillWithNoEdgeToFindLeavesThePicture) {
    AddRule(ColourRuleMode::Fill);
    // The levels run from 10 to 20, at most 0.08, so all pixels are in the box and the search for
    // a colour outside the blob has to give up without writing anything.
    LoadPicture({7, 5}, [](int x, int y) { return Grey(static_cast<uint8_t>(10 + x + y)); });
    Process();
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) EXPECT_THAT(Result(x, y), IsNear(Color(Grey(static_cast<uint8_t>(10 + x + y)))));
    }
}

TEST_F(ColourProcessing, OnlyTheFirstPassBlackensDarkPixelsAtTheEdgeOfALargeBlob) {
    // A blob of 0.2 with a dark rim of 0.04, on grey.
    const auto paint = [](int x, int y) {
        // The ring number is the larger of the two axis distances from the centre, which makes
        // square rings: a core of 13 x 13, a rim one pixel wide around it, then the grey ground.
        const int ring = std::max(std::abs(x - 15), std::abs(y - 15));
        return ring < 7 ? Grey(51) : ring == 7 ? Grey(10) : Grey(128);
    };
    ColourRangeRule& rule = AddRule(ColourRuleMode::Fill);
    // The box takes in the core at 0.2 but not the rim at 0.04, so the rim counts as surroundings
    // that are darker than the limit set below.
    rule.colourLow = {0.15f, 0.15f, 0.15f};
    rule.colourHigh = {0.25f, 0.25f, 0.25f};
    rule.outputLow = {0.1f, 0.1f, 0.1f};  // what counts as dark
    for (const int pass : {0, 1, 2}) {
        processor.passIndex = pass;
        LoadPicture({31, 31}, paint);
        Process();
        int blackened = 0;
        for (int y = 0; y < 31; ++y) {
            // The loaded picture contains no pure black, so a black pixel here must have been
            // written by the fill.
            for (int x = 0; x < 31; ++x) blackened += Result(x, y) == Color::black;
        }
        EXPECT_EQ(blackened > 0, pass == 0) << pass;
    }
}

TEST_F(ColourProcessing, ThePictureIsTheSameHoweverTheWorkIsSplitIntoFrames) {
    ExpectTheSamePictureHoweverTheWorkIsSplit([&] {
        processor.rules.Clear();
        ColourRangeRule& fill = AddRule(ColourRuleMode::Fill);
        fill.colourHigh = {0.1f, 0.1f, 0.1f};
        // This box covers the blobs and also the part of the gradient with x up to 8 and y up to
        // 9, so some pixels pass through both rules, some through one and some through none.
        AddRule(ColourRuleMode::Average).colourHigh = {0.3f, 0.5f, 0.5f};
        processor.probeDistance = 6;
        processor.runMode = ImageColourProcessor::measuredRunMode;
        LoadPicture({24, 16}, PaintBlobsOnAGradient);
    });
}

TEST_F(ColourProcessing, BlendingRulesGiveTheSamePictureHoweverTheWorkIsSplitIntoFrames) {
    ExpectTheSamePictureHoweverTheWorkIsSplit([&] {
        processor.rules.Clear();
        AddRule(ColourRuleMode::Subtract).colourHigh = {0.1f, 0.1f, 0.1f};
        // A blob pixel matches both rules: subtracting white takes it to 0, and averaging with
        // white then brings it to 0.5.
        AddRule(ColourRuleMode::Average).colourHigh = {0.3f, 0.5f, 0.5f};
        processor.runMode = ImageColourProcessor::measuredRunMode;
        LoadPicture({24, 16}, PaintBlobsOnAGradient);
    });
}

TEST_F(ColourProcessing, AFillThatFailsIsNotTakenForTheLastFilledPixel) {
    // The corner pixel is in the blob, and its spiral begins beyond the buffer, in a file that is not open.
    LoadPicture({6, 6}, [](int x, int y) { return x == 0 && y == 0 ? Grey(0) : Grey(128); });
    AddRule(ColourRuleMode::Fill).colourHigh = {0.1f, 0.1f, 0.1f};
    // In this mode a read outside the buffer goes to the file, so it fails once the stream is
    // gone. The buffer was already loaded, so pixels inside it can still be read.
    processor.runMode = 0;
    processor.source.stream = {};
    EXPECT_THROW(processor.processStep(false), NullReferenceError);
    // Row -100 is outside the picture, so the position cannot be mistaken for the corner pixel
    // whose fill was abandoned.
    EXPECT_EQ(processor.lastFillPixel, Vector2(0, -100));
}

TEST_F(ColourProcessing, ATimedStepPausesAfterThePixelThatUsesUpItsFrame) {
    AddRule(ColourRuleMode::Add);
    LoadPicture({4, 3}, [](int, int) { return Grey(0); });
    float now = 0;
    // Each read moves the clock on by 0.02 s, so the length of the step depends on the number of
    // reads and not on the speed of the machine.
    Global<Clock>().realTimeSource = [&] { return now += 0.02f; };
    processor.processStep(true);  // 0.02 s after its start the frame's 1/30 s are not used up; 0.04 s after, they are
    EXPECT_EQ(processor.resumeRow, 0);
    // The resume position names the next pixel to do: columns 0 and 1 are finished, and column 2
    // still has its loaded black.
    EXPECT_EQ(processor.resumeColumn, 2);
    EXPECT_TRUE(processor.running);
    EXPECT_THAT(Result(1, 0), IsNear(Color::white));
    EXPECT_THAT(Result(2, 0), IsNear(Color::black));
    EXPECT_FLOAT_EQ(processor.runDuration, 0) << "measured only in run mode 2";
}

TEST_F(ColourProcessing, PixelsBeyondTheBufferAreMirroredAndClampedOrReadFromTheFile) {
    // A 60 x 40 picture, of which the buffer of this tile holds columns 7 to 59.
    const auto paint = [](int x, int y) {
        // Red encodes the column and green the row, up to 236 and 234, so a colour tells exactly
        // which pixel of the picture was read.
        return Color32(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 6), 7, 255);
    };
    LoadPicture({60, 40}, paint, {8, 8}, Cell(4, 2));
    ASSERT_EQ(processor.source.bufferRect, Rect(7, 0, 53, 40));
    // The buffer begins at picture column 7, so x = 5 means column 12. In mode 1, -4 is mirrored
    // inside the buffer to 4, which is column 11. In mode 0, -4 is column 3 of the file, and -10
    // would be column -3, which is mirrored to 3. Anything past the far edge is clamped to column
    // 59 or row 39.
    const struct {
        int runMode, x, y, imageX, imageY;
    } cases[] = {
        {1, 5, 3, 12, 3}, {1, -4, 3, 11, 3}, {1, 60, 3, 59, 3},   {1, -70, 50, 59, 39}, {0, 5, 3, 12, 3},
        {0, -4, 3, 3, 3}, {0, -10, 3, 3, 3}, {0, 60, 45, 59, 39}, {0, 2, -50, 9, 39},
    };
    for (const auto& [runMode, x, y, imageX, imageY] : cases) {
        processor.runMode = runMode;
        EXPECT_THAT(processor.readPixel(processor.source, x, y), IsNear(Color(paint(imageX, imageY))))
            << runMode << ": " << x << ", " << y;
    }
    EXPECT_THAT(ImageColourProcessor::readFilePixel(processor.source, -10, 45), IsNear(Color(paint(3, 39))));

    processor.runMode = 0;  // writing always stays in the buffer
    // Writing follows the same rule as reading in mode 1: -70 is mirrored to 70 and clamped to the
    // last buffer column, 52, and row 50 becomes 39.
    ImageColourProcessor::writePixel(processor.output, -70, 50, Color::red);
    ImageColourProcessor::writePixel(processor.output, -3, 2, Color::green);
    processor.runMode = 1;
    EXPECT_THAT(Result(52, 39), IsNear(Color::red));
    EXPECT_THAT(Result(3, 2), IsNear(Color::green));
}

TEST_F(ColourProcessing, ACopiedRuleSharesItsCurvesAndKeepsItsHeldValues) {
    ColourRangeRule& first = AddRule(ColourRuleMode::Darken);
    first.strength = 0.25f;
    first.heldInt = 9;
    AddRule(ColourRuleMode::Add).showMask = true;
    // The target index comes first and the source second. The target's heldInt stays at its own 4
    // instead of taking the 9.
    processor.copyRule(1, 0);
    EXPECT_EQ(processor.rules[1].mode, ColourRuleMode::Darken);
    EXPECT_FLOAT_EQ(processor.rules[1].strength, 0.25f);
    EXPECT_FALSE(processor.rules[1].showMask);
    EXPECT_EQ(processor.rules[1].heldInt, 4);
    // Both rules point to the same curve object, so a change to the curve through one of them
    // shows in the other.
    EXPECT_EQ(processor.rules[1].positionCurve.get(), processor.rules[0].positionCurve.get());

    processor.rules[1].mode = ColourRuleMode::Lighten;
    processor.swapRules(0, 1);
    EXPECT_EQ(processor.rules[0].mode, ColourRuleMode::Lighten);
    // Unlike a copy, a swap moves the held values along with the rest of the rule, so the 9
    // arrives at index 1.
    EXPECT_EQ(processor.rules[1].heldInt, 9);
}

}  // namespace
}  // namespace orvenfold
