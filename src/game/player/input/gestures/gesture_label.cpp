/*
 * Subscribes the label to eight gesture events at start, and each one overwrites the text with its
 * own fixed name.
 */
#include "game/player/input/gestures/gesture_label.h"

#include "engine/ui/overlay/gui_text.h"
#include "game/player/input/gestures/gesture_event_hub.h"

namespace orvenfold {

REGISTER(GestureLabel)

void GestureLabel::Start() {
    // Generic because the events carry different payloads, which the handler ignores. The captured
    // view stays valid since every name passed below is a literal.
    const auto announce = [this](auto& event, std::string_view gesture) {
        event.AddListener(this, [gesture](GestureLabel* label, const auto&) {
            label->GetComponent<GUIText>()->text = Format("Gesture: {}", gesture);
        });
    };
    GestureEvents& events = GestureEventHub::events();
    announce(events.TapEvent, "tap");
    announce(events.LongPressEvent, "long press");
    announce(events.DragEvent, "drag");
    announce(events.SwipeEvent, "swipe");
    announce(events.TwoFingerTapEvent, "two-finger tap");
    announce(events.TwoFingerDragEvent, "two-finger drag");
    announce(events.PinchEvent, "pinch");
    announce(events.RotateEvent, "twist");
}

}  // namespace orvenfold
