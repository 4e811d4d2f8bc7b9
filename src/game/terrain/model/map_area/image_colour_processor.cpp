/*
 * Recolours a tile of a raw image pixel by pixel, reading `source`, passing each colour through
 * the rules and writing `output`. A run can stop when its time is used up and go on later from the
 * stored row and column. Most rule modes work channel by channel, but Fill searches outwards in a
 * square spiral for the nearest ring with a colour outside the rule's range, and blends that with
 * neighbours in the output. The spiral is kept from one pixel to the next, so the pixels must be
 * visited from left to right, row by row.
 */
#include "game/terrain/model/map_area/image_colour_processor.h"

#include "game/terrain/arithmetic/colour_arithmetic.h"

namespace orvenfold {
namespace {

constexpr float outsideBox = -1;
// Lies far above the picture, so that the first pixel of a row never passes for the right-hand
// neighbour of a filled one.
constexpr float noRow = -100;

Color Darkest(Color p, Color q) { return {Mathf::Min(p.r, q.r), Mathf::Min(p.g, q.g), Mathf::Min(p.b, q.b)}; }
Color Brightest(Color p, Color q) { return {Mathf::Max(p.r, q.r), Mathf::Max(p.g, q.g), Mathf::Max(p.b, q.b)}; }
bool NoBrighter(Color colour, Color limit) { return colour.r <= limit.r && colour.g <= limit.g && colour.b <= limit.b; }

Color FromBytes(std::span<const uint8_t> bytes) { return Color32(bytes[0], bytes[1], bytes[2], 255); }
Vector2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
// The two ends differ: below 0 the position is mirrored, and past the end it stays on the last
// pixel. With size 100, -3 becomes 3 and 105 becomes 99.
int Folded(double coordinate, float size) { return ToInt(Mathf::Min(Mathf::Abs(coordinate), size - 1.0)); }

std::span<uint8_t> FoldedPixel(RawImageFile& image, int x, int y) {
    return image.bufferPixels(Folded(x, image.bufferRect.width), Folded(y, image.bufferRect.height));
}

/// One channel: `result` is what the earlier rules have made of `original`.
float Combine(const ColourRangeRule& rule, float original, float result, float colour) {
    // Add, Subtract and Multiply build on `result`; Blend, Difference and Average start again from
    // `original` and so drop what earlier rules did. With original 0.4, colour 0.8 and strength
    // 0.5, the ink is 0.4 and Blend gives 0.6. Nothing is clamped here.
    const float ink = colour * rule.strength;
    switch (rule.mode) {
        case ColourRuleMode::Add: return result + ink;
        case ColourRuleMode::Subtract: return result - ink;
        case ColourRuleMode::Blend: return original * (1 - rule.strength) + ink;
        case ColourRuleMode::Multiply: return result * colour * rule.strength;
        case ColourRuleMode::Divide: return ink != 0 ? original / ink : result;
        case ColourRuleMode::Difference: return Mathf::Abs(ink - original);
        case ColourRuleMode::Average: return (original + ink) * 0.5f;
        case ColourRuleMode::Lighten: return original < ink ? ink : result;
        case ColourRuleMode::Darken: return ink < original ? ink : result;
        default: return result;
    }
}

}  // namespace

// Starts at the upper left neighbour of the pixel, and every other field of the walk returns to
// its default.
void SpiralWalk::restartSpiral(int x, int y) { *this = {.walker = Point(x, y) - Vector2::one}; }

void SpiralWalk::carrySpiralTo(int x, int y) {
    // The centre has moved one pixel to the right, so of a ring this far along only the new
    // right-hand column is unseen. The walk goes to its top: for ring 7, to (x + 3, y - 3).
    if (phase == SpiralPhase::Left || phase == SpiralPhase::Up) {
        const int half = (ringSize - 1) / 2;
        walker = Point(x, y) + Point(half, -half);
        phase = SpiralPhase::Down;
        stepInSide = 0;
        direction = Vector2::left;  // not down, though the phase says so; filled pictures rest on it
    } else if (phase == SpiralPhase::Down) {
        // The walker can stay where it is: the right column of ring 7 around x - 1 is also that of
        // ring 5 around x, at x + 2.
        ringSize -= 2;
    } else if (stepInSide > 0) {
        // The top side now begins one pixel further right, so the same walker is one step less
        // along it.
        --stepInSide;
    } else {
        walker.x += 1;
        ringSize -= 2;
    }
}

void SpiralWalk::stepSpiral() {
    ++stepInSide;
    // The sides take n, n - 1, n - 1 and n - 2 pixels, so that no corner is read twice: ring 3 has
    // 3 + 2 + 2 + 1 = 8. It ends at (-1, 0) from the centre, and the shift by (-1, -2) leads to
    // (-2, -2), the first corner of ring 5.
    if (phase == SpiralPhase::Right && stepInSide >= ringSize) {
        turn(SpiralPhase::Down, {0, 1});
    } else if (phase == SpiralPhase::Down && stepInSide >= ringSize - 1) {
        turn(SpiralPhase::Left, {-1, 0});
    } else if (phase == SpiralPhase::Left && stepInSide >= ringSize - 1) {
        turn(SpiralPhase::Up, {0, -1});
    } else if (phase == SpiralPhase::Up && stepInSide >= ringSize - 2) {
        *this = {.ringSize = ringSize + 2, .walker = walker + Vector2(-1, -2)};
    } else {
        walker += direction;
    }
}

void SpiralWalk::turn(SpiralPhase side, Vector2 way) {
    phase = side;
    direction = way;
    stepInSide = 0;
    walker += direction;
}

void ImageColourProcessor::processStep(bool timed) {
    stepStartTime = Time::realtimeSinceStartup();
    const Rect tile(source.tileOffset, source.tileRect.size());
    // x and y are members because fillByRule and pauseIfOutOfTime read the current position from
    // them.
    for (y = resumeRow; y < ToInt(tile.yMax()); ++y) {
        // A row that was paused keeps its spiral and its last filled pixel, so that a fill carries on as it would
        // have without the pause: the picture does not depend on where the frames fall.
        if (resumeColumn == 0) beginRow();
        for (x = ToInt(tile.x + resumeColumn); x < ToInt(tile.xMax()); ++x) {
            writePixel(output, x, y, applyRules(readPixel(source, x, y)));
            // Checked after the write, so even a step with no time left gets one pixel further.
            if (timed && pauseIfOutOfTime()) return;
        }
        resumeColumn = 0;
    }
    running = false;
}

void ImageColourProcessor::beginRow() {
    lastFillPixel.y = noRow;
    restartSpiral(0, y);
}

bool ImageColourProcessor::pauseIfOutOfTime() {
    const float now = Time::realtimeSinceStartup();
    if (now - stepStartTime <= 1 / framesPerSecond) return false;
    resumeRow = y;
    // Counted from the left edge of the tile, whereas resumeRow is the row itself. With the tile
    // at 512 and x at 520 this is 9, and the next step begins at 521. After the last column it
    // equals the width, so the row is passed over and the next one starts cleanly.
    resumeColumn = ToInt(x - source.tileOffset.x + 1);
    if (runMode == measuredRunMode) runDuration = now - runStartTime;
    return true;
}

Color ImageColourProcessor::applyRules(Color original) {
    Color result = original;
    for (const ColourRangeRule& rule : rules) {
        // A mask is shown even for a rule that is switched off.
        if (!rule.enabled && !rule.showMask) continue;
        // Tested against the original colour, so an earlier rule cannot move a pixel into or out
        // of a later rule's range.
        const float position = colourRangePosition(original, rule.colourLow, rule.colourHigh);
        if (position == outsideBox) continue;

        const float share = rule.outputCurve->Evaluate(rule.positionCurve->Evaluate(position));
        const Color colour = colourLerp(share, rule.outputLow, rule.outputHigh);
        if (rule.showMask) {
            result += Color(1 - position, position, 1);
        } else if (rule.mode == ColourRuleMode::Fill) {
            // Replaces what the earlier rules made of the pixel; later rules go on from the filled
            // colour.
            result = fillByRule(rule);
        } else {
            for (int i = 0; i < 3; ++i) result[i] = Combine(rule, original[i], result[i], colour[i]);
        }
    }
    return result;
}

Color ImageColourProcessor::fillByRule(const ColourRangeRule& rule) {
    // Only a fill of the pixel just to the left leaves a usable spiral. A second Fill rule on the
    // same pixel finds lastFillPixel at (x, y) and starts afresh.
    const bool carriesOver = Point(x - 1, y) == lastFillPixel && ringSize >= 4;
    if (carriesOver) carrySpiralTo(x, y);
    const Color filled = spiralFill(Darkest(rule.colourLow, rule.colourHigh),
                                    Brightest(rule.colourLow, rule.colourHigh), rule.outputLow, x, y, !carriesOver);
    lastFillPixel = Point(x, y);  // only once the pixel is filled
    return filled;
}

Color ImageColourProcessor::spiralFill(Color low, Color high, Color dark, int column, int row, bool restart) {
    if (restart) restartSpiral(column, row);
    const Color colour = colourForBlobPixel(low, high, dark, column, row);
    writePixel(output, column, row, colour);
    return colour;
}

Color ImageColourProcessor::colourForBlobPixel(Color low, Color high, Color dark, int column, int row) {
    constexpr float nearEdge = 4;  // pixels
    std::optional<Color> outside = walkToEdge(low, high);
    if (!outside) return readPixel(source, column, row);

    const Vector2 pixel = Point(column, row);
    const float distance = Vector2::Distance(pixel, walker);
    if (distance > nearEdge && passIndex <= 0) blackenAroundWalker(dark);
    // On every pass but the last, the colour comes from a point probeDistance away in the walker's
    // direction, not from the edge itself: from (10, 10) with the walker at (16, 10) and a
    // distance of 20, that is (30, 10). The sum is widened so that it cannot overflow.
    if (passIndex + int64_t{1} < passCount) {
        probePoint = pixel + (walker - pixel) / distance * static_cast<float>(probeDistance);
        outside = readPixel(source, ToInt(probePoint.x), ToInt(probePoint.y));
        if (colourInBox(low, high, *outside)) {
            probeHit = true;
            return *outside;
        }
    }
    return blendWithNeighbours(*outside, low, high, column, row);
}

std::optional<Color> ImageColourProcessor::walkToEdge(Color low, Color high) {
    const Vector2 reach = runMode == bufferOnlyRunMode ? source.bufferRect.size() : source.imageSize;
    // Large enough to cover the picture from any of its pixels: 100 by 60 gives ring 201, which
    // reaches 100 pixels each way. The loop goes on from the current walker and leaves it on the
    // pixel it found, which the caller needs.
    const int largestRing = ToInt(2 * Mathf::Max(reach.x, reach.y) + 1);
    for (; ringSize <= largestRing; stepSpiral()) {
        const Color colour = readPixel(source, ToInt(walker.x), ToInt(walker.y));
        if (!colourInBox(low, high, colour)) return colour;
    }
    return std::nullopt;
}

void ImageColourProcessor::blackenAroundWalker(Color dark) {
    for (int down = -1; down <= 1; ++down) {
        for (int across = -1; across <= 1; ++across) {
            const int column = ToInt(walker.x + across), row = ToInt(walker.y + down);
            // Judged by the source but written to the output, so the search still sees the old
            // colours. Pixels that processStep has yet to reach are written again when it gets
            // there.
            if (NoBrighter(readPixel(source, column, row), dark)) writePixel(output, column, row, Color::black);
        }
    }
}

Color ImageColourProcessor::blendWithNeighbours(Color colour, Color low, Color high, int column, int row) {
    constexpr int untouchedFactor = 10, leastContrast = 20;
    constexpr float contrastOfFullWeight = 360;
    Color sum;
    float totalWeight = 0;
    for (const Vector2 way : {Vector2(-1, 0), Vector2(0, -1), Vector2(1, 0), Vector2(0, 1)}) {
        const int across = ToInt(column + way.x), down = ToInt(row + way.y);
        const Color neighbour = readPixel(output, across, down);
        if (colourInBox(low, high, neighbour)) continue;

        int contrast = colourDistance(neighbour, colour);
        // A neighbour that still has its source colour counts ten times. A difference of 36 then
        // gives 360, a weight of 1, and an even mix with `colour`; a changed neighbour with the
        // same difference weighs only 0.1.
        if (readPixel(source, across, down) == neighbour) contrast *= untouchedFactor;
        if (contrast <= leastContrast) continue;
        sum += neighbour * (contrast / contrastOfFullWeight);
        totalWeight += contrast / contrastOfFullWeight;
    }
    // `colour` itself has weight 1, so the divisor is never 0.
    return (colour + sum) / (totalWeight + 1);
}

void ImageColourProcessor::copyRule(int target, int from) {
    // The target keeps its own heldFloat and heldInt. The copy is complete before the target is
    // overwritten, so both indices may be the same.
    ColourRangeRule copy = rules[from];
    copy.heldFloat = rules[target].heldFloat;
    copy.heldInt = rules[target].heldInt;
    rules[target] = copy;
}

Color ImageColourProcessor::readPixel(RawImageFile& image, int column, int row) const {
    const bool isBuffered = Rect(Vector2::zero, image.bufferRect.size()).Contains(Point(column, row));
    // Positions count from the corner of the buffer. Outside it the file is read, except in the
    // buffer-only mode, where they are folded back into the buffer.
    if (!isBuffered && runMode != bufferOnlyRunMode) return readFilePixel(image, column, row);
    return FromBytes(FoldedPixel(image, column, row));
}

void ImageColourProcessor::writePixel(RawImageFile& image, int column, int row, Color colour) {
    // The output holds whole bytes, so a colour read back may differ slightly from the one
    // written.
    const Color32 bytes = colour;
    std::ranges::copy(std::array{bytes.r, bytes.g, bytes.b}, FoldedPixel(image, column, row).begin());
}

Color ImageColourProcessor::readFilePixel(RawImageFile& image, int column, int row) {
    std::array<uint8_t, RawImageFile::bytesPerPixel> bytes{};
    image.readAt(Folded(double{image.bufferRect.x} + column, image.imageSize.x),
                 Folded(double{image.bufferRect.y} + row, image.imageSize.y), bytes);
    return FromBytes(bytes);
}

float ImageColourProcessor::colourRangePosition(Color colour, Color p, Color q) {
    return ColourInRange(colour, p, q) ? ColourRangeWeight(colour, p, q) : outsideBox;
}

Color ImageColourProcessor::colourLerp(float share, Color p, Color q) {
    // Sorted channel by channel, so share 0 need not be either colour: between (1, 0, 0) and (0,
    // 0, 1) it gives black, and share 1 gives (1, 0, 1).
    return Darkest(p, q) + (Brightest(p, q) - Darkest(p, q)) * share;
}

bool ImageColourProcessor::colourInBox(Color low, Color high, Color colour) {
    // Both limits belong to the box, and `low` must not exceed `high` in any channel, which
    // fillByRule ensures by sorting them.
    return NoBrighter(low, colour) && NoBrighter(colour, high);
}

int ImageColourProcessor::colourDistance(Color a, Color b) {
    // Runs from 0 for equal colours to 765 between black and white.
    return ToInt((Mathf::Abs(a.r - b.r) + Mathf::Abs(a.g - b.g) + Mathf::Abs(a.b - b.b)) * 255);
}

}  // namespace orvenfold
