/*
 * Turns each frame's touches into handler calls, and answers which graphics lie under a pixel. A
 * finger's receiver is chosen once, when it lands, by climbing from the frontmost hit; the map by
 * finger id then carries that choice to the drag, up and click calls of later frames. Each cast
 * asks the canvases for their layout again, so it works with elements where they stand at that
 * moment.
 */
#include "engine/ui/canvas/event_system.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas/canvases.h"

namespace orvenfold {
namespace {

template <class Handler>
List<Ref<Behaviour>> HandlersOn(const GameObject& object) {
    List<Ref<Behaviour>> handlers = object.GetComponents<Behaviour>();
    // An object whose handlers are all disabled counts as having none, so the search for a
    // receiver passes on to its parent.
    handlers.RemoveAll([](const Ref<Behaviour>& one) { return !one->isActiveAndEnabled() || !one.As<Handler>(); });
    return handlers;
}

template <class... Handlers>
bool HasAnyOf(const GameObject& object) {
    return (!HandlersOn<Handlers>(object).empty() || ...);
}

/// The object that a finger at this pixel belongs to.
Ref<GameObject> ReceiverAt(Vector2 screenPoint) {
    const List<Ref<GameObject>> hits = EventSystem::RaycastAll(screenPoint);
    // Only the frontmost hit and its ancestors are tried. If none of them has a handler, the touch
    // has no receiver, even when a graphic further back has one.
    for (Ref<Transform> place = hits.empty() ? nullptr : hits[0]->transform(); place; place = place->parent()) {
        if (HasAnyOf<IPointerDownHandler, IDragHandler, IPointerUpHandler, IPointerClickHandler>(
                *place->gameObject())) {
            return place->gameObject();
        }
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<GameObject>& receiver, void (Handler::*message)(const PointerEventData&), const Touch& touch) {
    if (!receiver) return;
    for (const Ref<Behaviour>& handler : HandlersOn<Handler>(*receiver)) {
        // The list was made before the first call, and a handler may destroy a later one on it.
        if (!handler) continue;
        Guard(handler.get(), [&] { (*handler.As<Handler>().*message)({touch.fingerId, touch.position}); });
    }
}

/// Turns each frame's touches into calls of the pointer handlers.
class Pointers {
public:
    Pointers() {
        Global<Stages>().Schedule(Stage::Pointers, [this] {
            for (const Touch& touch : Input::touches()) Follow(touch);
        });
    }

private:
    void Follow(const Touch& touch) {
        // A reference into the map, so that the assignment below lasts beyond this frame. A finger
        // not seen before starts with an empty receiver, which `Send` ignores.
        Ref<GameObject>& receiver = receivers_[touch.fingerId];
        if (touch.phase == TouchPhase::Began) {
            receiver = ReceiverAt(touch.position);
            Send(receiver, &IPointerDownHandler::OnPointerDown, touch);
            return;
        }
        // Comes before the lift is handled, so the last movement still arrives ahead of
        // `OnPointerUp`.
        if (touch.deltaPosition != Vector2::zero) Send(receiver, &IDragHandler::OnDrag, touch);
        if (!touch.lifted() || !receiver) return;

        // Settled before `OnPointerUp` goes out, because that handler may move or hide what is
        // under the finger. A cancelled touch gets the up call but no click.
        const bool clicked = touch.phase == TouchPhase::Ended && ReceiverAt(touch.position) == receiver;
        Send(receiver, &IPointerUpHandler::OnPointerUp, touch);
        if (clicked) Send(receiver, &IPointerClickHandler::OnPointerClick, touch);
    }

    std::map<int, Ref<GameObject>> receivers_;  // by finger id
};

START_WITH_RUNTIME(Pointers)

}  // namespace

bool EventSystem::IsPointerOverGameObject() { return !RaycastAll(Input::mousePosition().xy()).empty(); }

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    return std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
        return touch.fingerId == pointerId && !RaycastAll(touch.position).empty();
    });
}

List<Ref<GameObject>> EventSystem::RaycastAll(Vector2 screenPoint) {
    List<Ref<GameObject>> hits;
    for (const ShownGraphic& shown : Global<Canvases>().LayOut()) {
        if (shown.takesPointers && shown.Contains(screenPoint)) hits.Add(shown.graphic->gameObject());
    }
    // `LayOut` gives the graphics from back to front, while `ReceiverAt` takes the first hit as
    // the frontmost.
    hits.Reverse();
    return hits;
}

}  // namespace orvenfold
