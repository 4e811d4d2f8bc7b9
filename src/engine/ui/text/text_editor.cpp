/*
 * Edits and draws a single line of text around a caret counted in characters, not bytes. Type and
 * Press decode the owner's UTF-8 string, change it or the caret, and encode it again, while
 * PlaceCaret and Paint lay the line out afresh through ShownLine.
 */
#include "engine/ui/text/text_editor.h"

#include "engine/core/time.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_layout.h"

namespace orvenfold {
namespace {

constexpr float blinkPeriod = 1;  // seconds
constexpr float caretWidth = 1.5f;

/// A field's text as it is shown: moved to the left as far as keeps the caret in the box.
struct ShownLine {
    ShownLine(std::string_view text, const Lettering& lettering, Rect box, std::size_t caret)
        : layout(text, TextFormat::Of(lettering, TextAnchor::MiddleLeft), box) {
        // The first layout finds the caret, the second is set in the moved box. With a right edge
        // at 100 and the caret at 130, the text moves 31.5 to the left.
        box.x -= Mathf::Max(GapAt(caret) + caretWidth - box.xMax(), 0);
        layout = TextLayout(text, layout.format(), box);
    }

    // Takes a glyph's index for its character's index, which holds while the text has no line
    // breaks or dropped control characters. An index past the end gives the end of the text.
    float GapAt(std::size_t index) const {
        return index < layout.glyphs().size() ? layout.glyphs()[index].pen.x : layout.bounds().xMax();
    }

    TextLayout layout;
};

}  // namespace

void TextEditor::Type(std::string& text, char32_t character, int limit) {
    std::u32string characters = DecodeUtf8(text);
    // The owner may have shortened the text since the last call.
    caret_ = std::min(caret_, characters.size());
    if (character == U'\b' && caret_ > 0) {
        characters.erase(--caret_, 1);
    } else if (character >= U' ' && (limit <= 0 || std::ssize(characters) < limit)) {
        characters.insert(caret_++, 1, character);
    }
    text = EncodeUtf8(characters);
}

void TextEditor::Press(std::string& text, KeyCode key) {
    std::u32string characters = DecodeUtf8(text);
    caret_ = std::min(caret_, characters.size());
    switch (key) {
        case KeyCode::LeftArrow: caret_ -= caret_ > 0; break;
        case KeyCode::RightArrow: caret_ += caret_ < characters.size(); break;
        case KeyCode::Home: caret_ = 0; break;
        case KeyCode::End: caret_ = characters.size(); break;
        case KeyCode::Delete: text = EncodeUtf8(characters.erase(caret_, 1)); break;
        default: break;
    }
}

void TextEditor::PlaceCaret(std::string_view text, const Lettering& lettering, Rect box, float x) {
    // Uses the old caret, since that decides how far a focused field's text is moved and so which
    // letter lies under x.
    const ShownLine line(text, lettering, box, caret_);
    // With gaps at 0, 10 and 18, an x of 12 is past the midpoint 5 but not 14, so the caret lands
    // at 1.
    caret_ = 0;
    while (caret_ < line.layout.glyphs().size() && x > (line.GapAt(caret_) + line.GapAt(caret_ + 1)) / 2) ++caret_;
}

void TextEditor::Paint(const Painter& painter, std::string_view text, const Lettering& lettering, Rect box, Color color,
                       bool focused) const {
    // Without focus the text is shown from its start.
    const ShownLine line(text, lettering, box, focused ? caret_ : 0);
    const Rect bounds = line.layout.bounds();
    const Painter inside = painter.ClippedTo(Rect(box.x - 1, bounds.y, box.width + 1, bounds.height));
    inside.DrawText(line.layout, lettering, color);
    if (focused && Mathf::Repeat(Time::unscaledTime(), blinkPeriod) < 0.6f * blinkPeriod) {
        inside.DrawPanel({line.GapAt(caret_), bounds.y, caretWidth, bounds.height}, {}, color);
    }
}

}  // namespace orvenfold
