#pragma once

#include "engine/scene/roster.h"
#include "engine/ui/overlay/gui_element.h"

namespace orvenfold {

/// The running `GUITexture`s and `GUIText`s, which it draws each frame.
class GuiElements {
public:
    GuiElements();

    Roster<GUIElement> running;

private:
    void Draw();
};

}  // namespace orvenfold
