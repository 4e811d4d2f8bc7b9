#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"

namespace orvenfold {

/// Makes the toggles below it one choice: switching one on switches the others off, and a tap never switches one off.
class ToggleGroup final : public Component {
public:
    REFLECT(ToggleGroup, Component)
};

/// A tick box with a label, or a button that stays lit.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    std::string label;
    bool asButton = false;
    Event<bool> onValueChanged;
    Event<> onSwitchedOn, onSwitchedOff;

    bool isOn() const { return isOn_; }
    /// Tells the listeners inside the call, and only of a change.
    void SetIsOn(bool on);

    std::string_view caption() const override { return label; }

    REFLECT(Toggle, Selectable, isOn_, label, asButton, onValueChanged, onSwitchedOn, onSwitchedOff, SetIsOn)

private:
    Ref<ToggleGroup> group() const;
    void SwitchOthersOff();
    void OnPointerClick(const PointerEventData& pointer) override;
    void PaintControl(const Painter& painter, Rect area, Color fill) const override;

    bool isOn_ = false;
};

}  // namespace orvenfold
