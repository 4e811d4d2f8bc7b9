/*
 * Breaks a UTF-8 text into lines and gives each character a pen position in a box. The constructor
 * decodes and filters the text once, then calls Set, again at smaller sizes if the text must
 * shrink. Set has BreakIntoLines cut paragraphs into lines measured in ems, scales them by the
 * font size and anchors the block. The UTF-8 functions at the end also serve callers that edit
 * text by character.
 */
#include "engine/ui/text/text_layout.h"

#include <bit>

#include "engine/ui/text/typeface.h"

namespace orvenfold {
namespace {

constexpr char32_t replacementCharacter = U'\uFFFD';
constexpr float smallestShrunkSize = 8;
constexpr float shrinkStep = 0.94f;
/// Keeps a text from wrapping in a box that was measured to fit it exactly.
constexpr float fitTolerance = 0.01f;

/// A line's characters with their pens, and its width, in ems.
struct Line {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

/// Takes from the front of a paragraph the words that fit the width; a word wider than the line is cut.
Line TakeLine(std::u32string_view& paragraph, const Typeface& typeface, float width) {
    Line line;
    std::size_t wordsEnd = 0;
    float wordsWidth = 0;
    for (const char32_t character : paragraph) {
        const char32_t previous = line.glyphs.empty() ? U' ' : line.glyphs.back().character;
        // A space right after a word marks where the line can be cut back to; leading spaces do
        // not count.
        if (character == U' ' && previous != U' ') {
            wordsEnd = line.glyphs.size();
            wordsWidth = line.width;
        }
        const float pen = line.width + typeface.Kerning(previous, character);
        const float end = pen + typeface.Advance(character);
        if (end > width && character != U' ' && !line.glyphs.empty()) {
            if (wordsEnd > 0) {
                line.glyphs.resize(wordsEnd);
                line.width = wordsWidth;
            }
            break;
        }
        line.glyphs.push_back({character, {pen, 0}});
        line.width = end;
    }
    // Spaces at the break belong to neither line. When nothing but spaces is left, the search
    // finds no position and the minimum empties the paragraph.
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.glyphs.size()), paragraph.size()));
    return line;
}

std::vector<Line> BreakIntoLines(std::u32string_view text, const Typeface& typeface, float width) {
    std::vector<Line> lines;
    // Running up to and including the size gives an empty text one line and a text ending in a
    // line break a last empty one. Set relies on there being at least one line.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            lines.push_back(TakeLine(paragraph, typeface, width));
        } while (!paragraph.empty());
    }
    return lines;
}

std::u32string PrintableCharacters(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::replace(characters, U'\t', U' ');
    // Dropping carriage returns here makes a CR LF pair a single line break.
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

}  // namespace

Rect AnchoredIn(Rect box, Vector2 size, TextAnchor anchor) {
    // Depends on the anchors being declared row by row. MiddleRight is 5, so row 1 and column 2:
    // all the spare width and half the spare height go before the block. Negative spare room makes
    // it overhang by the same shares.
    const int index = static_cast<int>(anchor), row = index / 3, column = index % 3;
    return {box.position() + Vector2::Scale(box.size() - size, Vector2(column, row) / 2), size};
}

TextFormat TextFormat::Of(const Lettering& lettering, TextAnchor anchor) {
    return {.font = lettering.font,
            .style = lettering.fontStyle,
            .size = static_cast<float>(lettering.fontSize > 0 ? lettering.fontSize : Lettering::defaultFontSize),
            .anchor = anchor,
            .alignment = static_cast<TextAlignment>(static_cast<int>(anchor) % 3),
            .lineSpacing = lettering.lineSpacing};
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Rect box) : format_(format) {
    const std::u32string characters = PrintableCharacters(text);
    const auto overflows = [&] {
        return bounds_.width > box.width + fitTolerance || bounds_.height > box.height + fitTolerance;
    };
    Set(characters, box);
    // Rounding down makes the size fall on every pass, as in 14, 13, 12, down to 8, where the loop
    // ends even if the text still overflows.
    while (format.shrinkToFit && overflows() && format_.size > smallestShrunkSize) {
        format_.size = Mathf::Max(Mathf::Floor(format_.size * shrinkStep), smallestShrunkSize);
        Set(characters, box);
    }
}

void TextLayout::Set(std::u32string_view text, Rect box) {
    const Typeface& typeface = Typeface::Get(format_.font, format_.style);
    const float em = format_.size;
    const std::vector<Line> lines =
        BreakIntoLines(text, typeface, format_.wrap ? (box.width + fitTolerance) / em : Mathf::Infinity);

    const float lineStep = typeface.lineHeight() * format_.lineSpacing * em;
    const Vector2 size(std::ranges::max_element(lines, {}, &Line::width)->width * em,
                       typeface.lineHeight() * em + lineStep * (lines.size() - 1));
    bounds_ = AnchoredIn(box, size, format_.anchor);

    glyphs_.clear();
    float baseline = bounds_.y + typeface.ascent() * em;
    for (const Line& line : lines) {
        // Left, Center and Right count as 0, 1 and 2 halves of the slack: a line of 60 in a block
        // of 100 starts 20 in when centred.
        const float left = bounds_.x + (size.x - line.width * em) * static_cast<int>(format_.alignment) / 2;
        for (const PlacedGlyph& glyph : line.glyphs) {
            glyphs_.push_back({glyph.character, {left + glyph.pen.x * em, baseline}});
        }
        baseline += lineStep;
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = text[at++];
        const int length = std::countl_one(lead);
        // The leading ones give the sequence's length, and the mask keeps the payload. C3 A9 has
        // length 2, so 3 is shifted by 6 and joined with 29 hex to make E9.
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so the character after a broken
        // one is kept.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += whole ? character : replacementCharacter;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Each threshold passed adds a byte: E9 hex passes one, giving C3 and then A9.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(leads[following] | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

}  // namespace orvenfold
