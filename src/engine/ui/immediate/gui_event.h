#pragma once

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace orvenfold {

enum class EventType { None, Layout, MouseDown, MouseDrag, MouseUp, KeyDown, Used, Repaint };

/// What the present `OnGUI` pass is about. Each frame has a layout pass, one for each input event, and a repaint.
struct GUIEvent {
    EventType type = EventType::None;
    Vector2 mousePosition;  // y runs down; inside the open groups and through the GUI matrix
    int button = 0;         // a finger is button 0
    int clickCount = 0;
    KeyCode keyCode = KeyCode::None;
    char32_t character = 0;  // a typed character is an event of its own, without a key code

    /// Outside `OnGUI` its type is `None`.
    static GUIEvent current();
};

}  // namespace orvenfold
