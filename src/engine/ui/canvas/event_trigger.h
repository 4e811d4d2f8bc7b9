/*
 * Passes each of the four pointer messages on to an event of its own, without the finger's id or
 * position. As it handles every kind, an enabled trigger makes its object the receiver of a touch
 * that climbs to it, and handlers on the parents hear nothing of that finger.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/canvas/pointer_handlers.h"

namespace orvenfold {

/// Lets a scene wire calls to what fingers do on an element.
class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IDragHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    Event<> onPointerDown, onDrag, onPointerUp, onPointerClick;

    REFLECT(EventTrigger, Behaviour, onPointerDown, onDrag, onPointerUp, onPointerClick)

private:
    void OnPointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
    void OnDrag(const PointerEventData&) override { onDrag.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { onPointerClick.Invoke(); }
};

}  // namespace orvenfold
