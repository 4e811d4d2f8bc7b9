/*
 * Scales an element's world position by the screen's size to get pixels, and keeps it on the list
 * of `GuiElements` from `OnEnable` to `OnDisable`.
 */
#include "engine/ui/overlay/gui_element.h"

#include "engine/platform/screen.h"
#include "engine/scene/register.h"
#include "engine/ui/overlay/gui_elements.h"

namespace orvenfold {

REGISTER(GUIElement)

Vector2 GUIElement::screenPosition() const { return Vector2::Scale(transform()->position().xy(), Screen::size()); }

void GUIElement::OnEnable() { Global<GuiElements>().running.Add(*this); }

void GUIElement::OnDisable() { Global<GuiElements>().running.Remove(*this); }

}  // namespace orvenfold
