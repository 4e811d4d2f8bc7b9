/*
 * Checks how text is broken into lines, anchored and shrunk to a rectangle, and how UTF-8 is
 * decoded and encoded.
 */
#include "engine/ui/text/text_layout.h"

#include <gmock/gmock.h>

namespace orvenfold {
namespace {

using testing::ElementsAre;

std::vector<std::string> LinesOf(const TextLayout& layout) {
    // Glyphs of a line share one pen height, and the map sorts the lines from top to bottom, as y
    // grows downwards. A line without glyphs would not appear.
    std::map<float, std::u32string> byBaseline;
    for (const PlacedGlyph& glyph : layout.glyphs()) byBaseline[glyph.pen.y] += glyph.character;
    std::vector<std::string> lines;
    lines.reserve(byBaseline.size());
    for (const auto& [baseline, characters] : byBaseline) lines.push_back(EncodeUtf8(characters));
    return lines;
}

TEST(TextLayout, BreaksAtSpacesAndNewlinesAndCutsOnlyOverlongWords) {
    const TextFormat format{.font = Font::Mono, .size = 10, .wrap = true};
    const Rect eightLetters(0, 0, 50, 100);
    EXPECT_THAT(LinesOf({"over the  hill\r\nfar", format, eightLetters}), ElementsAre("over the", "hill", "far"));
    EXPECT_THAT(LinesOf({"a mountainside", format, eightLetters}), ElementsAre("a", "mountain", "side"));
    // Even with no width at all, each line takes one letter, so the text is still laid out.
    EXPECT_THAT(LinesOf({"ab", format, Rect()}), ElementsAre("a", "b"));
}

TEST(TextLayout, AnchorsTheBlockAndAlignsItsLines) {
    const TextLayout layout("long line\nx", TextFormat::Of({}, TextAnchor::LowerRight), {10, 20, 300, 200});
    EXPECT_NEAR(layout.bounds().xMax(), 310, 1e-3f);
    EXPECT_NEAR(layout.bounds().yMax(), 220, 1e-3f);
    // The short second line must reach the right edge as well, not just the block.
    EXPECT_GT(layout.glyphs().back().pen.x, 295);
}

TEST(TextLayout, ShrinksOnlyWhatDoesNotFit) {
    const TextFormat format{.size = 40, .shrinkToFit = true};
    const Rect box(0, 0, 120, 60);
    EXPECT_EQ(TextLayout("Go", format, box).format().size, 40);
    const float width = TextLayout("Continue the journey", format, box).bounds().width;
    EXPECT_LE(width, 120);
    // The lower bound catches text shrunk further than it needs.
    EXPECT_GT(width, 100);
}

TEST(Utf8, RoundTripsAndReplacesBrokenSequences) {
    EXPECT_EQ(DecodeUtf8("aé✔😀"), U"aé✔😀");
    EXPECT_EQ(EncodeUtf8(U"aé✔😀"), "aé✔😀");
    // A stray continuation byte, an invalid byte and a sequence cut short each become one
    // replacement character.
    EXPECT_EQ(DecodeUtf8("\x80z\xFF\xE2\x9C"), U"\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace orvenfold
