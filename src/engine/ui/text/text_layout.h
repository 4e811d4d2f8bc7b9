#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

/// A character and where its pen stands on the baseline.
struct PlacedGlyph {
    char32_t character;
    Vector2 pen;
};

/// What decides the shape of a block of text.
struct TextFormat {
    Font font = Font::Sans;
    FontStyle style = FontStyle::Normal;
    float size = 14;                                // of an em
    TextAnchor anchor = TextAnchor::UpperLeft;      // of the block in its box
    TextAlignment alignment = TextAlignment::Left;  // of the lines in the block
    float lineSpacing = 1;
    bool wrap = false;
    bool shrinkToFit = false;

    /// Lines keep to the anchor's side.
    static TextFormat Of(const Lettering& lettering, TextAnchor anchor);
};

/// A UTF-8 text broken into lines and set in a box whose y runs down. What does not fit hangs over the box's edges.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextFormat& format, Rect box);

    /// The format it was set in, which is smaller than the one asked for when it had to shrink.
    const TextFormat& format() const { return format_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    /// The block of lines. An empty text is one line high.
    Rect bounds() const { return bounds_; }

private:
    void Set(std::u32string_view text, Rect box);

    TextFormat format_;
    std::vector<PlacedGlyph> glyphs_;
    Rect bounds_;
};

/// Where something of this size lies when it is anchored in a box whose y runs down.
Rect AnchoredIn(Rect box, Vector2 size, TextAnchor anchor);

/// A broken sequence gives the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace orvenfold
