#pragma once

#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/rect.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

class Painter;

/// The caret of a one-line text field, and what typing does at it. The text stays its owner's, who may change it.
class TextEditor {
public:
    static bool EndsEditing(KeyCode key) {
        return key == KeyCode::Return || key == KeyCode::KeypadEnter || key == KeyCode::Escape;
    }

    /// Inserts the character unless that makes the text longer than a positive `limit`; '\b' erases.
    void Type(std::string& text, char32_t character, int limit);
    /// Knows the arrows, Home, End and Delete.
    void Press(std::string& text, KeyCode key);
    /// Puts the caret at the gap nearest to `x`, in a field that shows the text in `box`.
    void PlaceCaret(std::string_view text, const Lettering& lettering, Rect box, float x);

    /// Draws the part of the text round the caret that fits the box, and the caret itself in a focused field.
    void Paint(const Painter& painter, std::string_view text, const Lettering& lettering, Rect box, Color color,
               bool focused) const;

private:
    std::size_t caret_ = 0;  // in characters
};

}  // namespace orvenfold
