/*
 * Passes a click on to the listeners while the button is interactable, and paints the label over
 * the face.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Button)

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::PaintControl(const Painter& painter, Rect area, Color fill) const {
    PaintFace(painter, area, fill);
    PaintLabel(painter, area, label, textColor);
}

}  // namespace orvenfold
