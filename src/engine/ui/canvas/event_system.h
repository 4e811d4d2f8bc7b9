#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas/pointer_handlers.h"

namespace orvenfold {

class GameObject;

/// Says what lies under a pointer on the canvases. It is always there: a scene needs no object for it.
class EventSystem {
public:
    /// Whether the mouse position is over a graphic that takes pointers.
    static bool IsPointerOverGameObject();
    /// The same for the touch with this finger id; false when there is none.
    static bool IsPointerOverGameObject(int pointerId);
    /// The objects of all such graphics at a pixel, the frontmost first.
    static List<Ref<GameObject>> RaycastAll(Vector2 screenPoint);
};

}  // namespace orvenfold
