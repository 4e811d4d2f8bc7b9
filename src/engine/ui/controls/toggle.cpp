/*
 * Keeps an on-off state, reports its changes, and draws it as a tick box or a lit button. Taps and
 * code share SetIsOn. Within a group, switching one on calls SetIsOn(false) on the others before
 * its own listeners hear of it.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/register.h"
#include "engine/ui/paint/widgets.h"

namespace orvenfold {

REGISTER(ToggleGroup, Toggle)

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the others go off, so their listeners already find this toggle on.
    isOn_ = on;
    if (on) SwitchOthersOff();
    onValueChanged.Invoke(on);
    (on ? onSwitchedOn : onSwitchedOff).Invoke();
}

Ref<ToggleGroup> Toggle::group() const { return GetComponentInParent<ToggleGroup>(); }

void Toggle::SwitchOthersOff() {
    const Ref<ToggleGroup> own = group();
    if (!own) return;
    for (const Ref<Toggle>& other : own->GetComponentsInChildren<Toggle>(true)) {
        // Listeners run inside this loop and may destroy a toggle still in the list, hence the
        // null test. Toggles that belong to a different, nested group are left alone.
        if (other && other != this && other->group() == own) other->SetIsOn(false);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    // In a group the argument is true even for a lit toggle, and SetIsOn then returns without a
    // change.
    if (IsInteractable()) SetIsOn(!isOn_ || group());
}

void Toggle::PaintControl(const Painter& painter, Rect area, Color fill) const {
    if (asButton) {
        PaintFace(painter, area, isOn_ ? accentColor : fill);
        PaintLabel(painter, area, label, isOn_ ? theme::textOnAccent : textColor);
        return;
    }
    const float side = Mathf::Min(area.height, fontSize * 1.25f);
    PaintTickBox(painter, {area.x, area.center().y - side / 2, side, side}, *this, fill, accentColor, isOn_);
    area.SetXMin(area.x + side * 1.15f);
    PaintLabel(painter, area, label, textColor, TextAnchor::MiddleLeft);
}

}  // namespace orvenfold
