#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/text_editor.h"

namespace orvenfold {

/// One line of text to type in. A tap gives it the keyboard; Return, Escape or a tap elsewhere takes that away.
class InputField final : public Selectable {
public:
    InputField();

    std::string placeholder;  // shown faintly while it is empty
    int characterLimit = 0;   // 0 for none
    Event<const std::string&> onValueChanged, onEndEdit;

    const std::string& text() const { return text_; }
    /// Tells the listeners inside the call, and only of a change.
    void SetText(std::string text);
    /// Whether it has the keyboard.
    bool isFocused() const { return focused_; }

    std::string_view caption() const override { return text_; }

    REFLECT(InputField, Selectable, text_, placeholder, characterLimit, onValueChanged, onEndEdit, SetText)

private:
    void Update();
    void OnDisable();
    bool IsEditingOver() const;
    void OnPointerDown(const PointerEventData& pointer) override;
    void PaintControl(const Painter& painter, Rect area, Color fill) const override;

    std::string text_;
    TextEditor editor_;
    bool focused_ = false;
};

}  // namespace orvenfold
