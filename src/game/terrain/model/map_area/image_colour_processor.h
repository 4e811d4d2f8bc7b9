#pragma once

#include "game/terrain/model/map_area/front_end_state.h"
#include "game/terrain/model/map_area/raw_image_file.h"

namespace orvenfold {

/// How a rule's colour joins the pixel. `Fill` takes a colour from beyond the blob that the pixel belongs to.
enum class ColourRuleMode { Add, Subtract, Blend, Multiply, Divide, Difference, Average, Lighten, Darken, Fill };

/// Recolours the pixels within a box of colours. The corners of a box may be in either order, channel by channel.
struct ColourRangeRule {
    // One after the other, the two curves take a position in the first box to one in the second.
    Color colourLow = Color::black, colourHigh{0.3f, 0.3f, 0.3f};
    Shared<AnimationCurve> positionCurve = MakeShared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1));
    Color outputLow = Color::white, outputHigh = Color::white;
    Shared<AnimationCurve> outputCurve = MakeShared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1));
    float strength = 1;
    ColourRuleMode mode = ColourRuleMode::Add;
    bool enabled = true;
    bool showMask = false;  // only marks the pixels that it matches, even when disabled

    // For a front end
    float heldFloat = 300;
    int heldInt = 4;

    RECORD(ColourRangeRule, colourLow, colourHigh, positionCurve, outputLow, outputHigh, outputCurve, strength, mode,
           enabled, showMask, heldFloat, heldInt)
};

/// The way that a spiral is going, clockwise on the screen.
enum class SpiralPhase { Right = 1, Down, Left, Up };

/// A walk round a pixel in ever larger square rings.
struct SpiralWalk {
    int ringSize = 3;  // pixels along a side
    Vector2 walker{-1, -1};
    Vector2 direction{1, 0};
    SpiralPhase phase = SpiralPhase::Right;
    int stepInSide = 0;

    void restartSpiral(int x, int y);
    /// Goes on round the next pixel of the row, without most of the rings that the last one has been through.
    void carrySpiralTo(int x, int y);
    void stepSpiral();

    RECORD(SpiralWalk, ringSize, walker, direction, phase, stepInSide)

private:
    void turn(SpiralPhase side, Vector2 way);
};

/// Passes a tile of one raw image through colour rules into another, a frame's worth at a time.
///
/// The caller loads and reads the same tile in both images, sets `running` and the place to resume at, and calls
/// `processStep` until `running` is false. Coordinates are the buffer's.
struct ImageColourProcessor : SpiralWalk {
    static constexpr int bufferOnlyRunMode = 1, measuredRunMode = 2;

    /// Kept for a front end, zero.
    struct HeldValues {
        int first = 0, second = 0;
        double third = 0;
        Vector3 fourth;

        RECORD(HeldValues, first, second, third, fourth)
    };

    // In the order of the saved form, with the spiral's own fields among them. The fields named `held...` are kept
    // for a front end; no operation reads them.
    List<ColourRangeRule> rules;  // applied in order
    int resumeRow = 0;            // in the buffer
    int resumeColumn = 0;         // from the tile's left edge
    int x = 0, y = 0;
    int heldNumber = 0;
    float stepStartTime = 0;  // real time
    float framesPerSecond = 30;
    float runStartTime = 0;  // real time
    float runDuration = 0;   // seconds until the last pause of a measured run
    bool running = false;
    HeldFlags<5> heldFlags{false, false, true, true, false};
    bool probeHit = false;  // a probe has landed in a blob again
    bool heldFlag = false;
    HeldValues heldValues;
    std::array<uint8_t, 3> heldBytes{};
    int heldNumber2 = 0;
    Vector2 probePoint;
    Vector2 lastFillPixel;
    int heldNumber3 = 0;
    RawImageFile source, output;
    int probeDistance = 300;  // pixels from which a fill takes its colour, in every pass but the last
    int heldInt = 300;
    int runMode = bufferOnlyRunMode;  // in any other, pixels beyond the buffer come from the file
    DetailSyncRecord heldCell;
    int passIndex = 0, passCount = 3;
    bool heldFlag2 = true;

    /// A timed step pauses after the pixel with which its frame is used up.
    void processStep(bool timed);
    /// Writes and gives a colour for a pixel of a blob of colours from `low` to `high`, taken from outside the blob.
    /// The first pass also blackens the blob's edge where it is no brighter than `dark`.
    Color spiralFill(Color low, Color high, Color dark, int column, int row, bool restart);

    void swapRules(int a, int b) { rules.Swap(a, b); }
    /// The two share their curves afterwards.
    void copyRule(int target, int from);

    // Coordinates are mirrored at the near edges and clamped at the far ones.
    Color readPixel(RawImageFile& image, int column, int row) const;
    static void writePixel(RawImageFile& image, int column, int row, Color colour);
    static Color readFilePixel(RawImageFile& image, int column, int row);

    /// From 0 at the box's darkest corner to 1 at its brightest; -1 outside it.
    static float colourRangePosition(Color colour, Color p, Color q);
    /// From the box's darkest corner to its brightest.
    static Color colourLerp(float share, Color p, Color q);
    /// These corners must be in order.
    static bool colourInBox(Color low, Color high, Color colour);
    /// 0 to 765.
    static int colourDistance(Color a, Color b);

    RECORD(ImageColourProcessor, rules, resumeRow, resumeColumn, x, y, heldNumber, stepStartTime, framesPerSecond,
           runStartTime, runDuration, running, heldFlags, probeHit, heldFlag, heldValues, heldBytes, heldNumber2,
           ringSize, walker, probePoint, direction, phase, lastFillPixel, heldNumber3, stepInSide, source, output,
           probeDistance, heldInt, runMode, heldCell, passIndex, passCount, heldFlag2)

private:
    void beginRow();
    bool pauseIfOutOfTime();
    Color applyRules(Color original);
    Color fillByRule(const ColourRangeRule& rule);
    Color colourForBlobPixel(Color low, Color high, Color dark, int column, int row);
    std::optional<Color> walkToEdge(Color low, Color high);
    void blackenAroundWalker(Color dark);
    Color blendWithNeighbours(Color colour, Color low, Color high, int column, int row);
};

}  // namespace orvenfold
