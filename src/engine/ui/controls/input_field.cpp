/*
 * Edits one line of text while the field has focus. A pointer going down gives it focus and places
 * the caret; `Update` then applies the frame's keys and characters to a copy of the text, hands
 * that to `SetText`, and ends the focus when editing is over.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/ui/paint/widgets.h"
#include "engine/ui/text/text_layout.h"

namespace orvenfold {
namespace {

constexpr RectOffset textPadding{10, 10, 0, 0};
constexpr float placeholderAlpha = 0.45f;

}  // namespace

REGISTER(InputField)

InputField::InputField() {
    color = theme::well;
    cornerRadius = 6;
}

void InputField::SetText(std::string text) {
    if (text == text_) return;
    // Stored before the event, so listeners read the new text, and one that sets the same text
    // again stops at the test above.
    text_ = text;
    onValueChanged.Invoke(text);
}

void InputField::Update() {
    if (!focused_) return;
    std::string edited = text_;
    for (const KeyCode key : Input::keysDown()) editor_.Press(edited, key);
    for (const char32_t character : DecodeUtf8(Input::inputString())) editor_.Type(edited, character, characterLimit);
    SetText(edited);
    // Tested after the input is applied, so what was typed in the same frame as the ending key is
    // kept.
    if (!IsEditingOver()) return;
    focused_ = false;
    onEndEdit.Invoke(edited);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Focus lost this way does not invoke `onEndEdit`.
    focused_ = false;
}

bool InputField::IsEditingOver() const {
    const auto landedOutside = [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !area().Contains(ToAreaSpace(touch.position));
    };
    return !IsInteractable() || std::ranges::any_of(Input::keysDown(), TextEditor::EndsEditing) ||
           std::ranges::any_of(Input::touches(), landedOutside);
}

void InputField::OnPointerDown(const PointerEventData& pointer) {
    // The editor starts afresh only when focus is gained; a tap on a focused field just moves the
    // caret.
    if (!std::exchange(focused_, IsInteractable())) editor_ = {};
    editor_.PlaceCaret(text_, *this, textPadding.Remove(area()), ToAreaSpace(pointer.position).x);
}

void InputField::PaintControl(const Painter& painter, Rect area, Color fill) const {
    PaintFace(painter, area, fill);
    if (focused_) painter.DrawPanel(area, {cornerRadius, 1.5f, accentColor}, Color::clear);
    const bool hinting = text_.empty() && !focused_;
    editor_.Paint(painter, hinting ? placeholder : text_, *this, textPadding.Remove(area),
                  hinting ? textColor.WithAlpha(placeholderAlpha) : textColor, focused_);
}

}  // namespace orvenfold
