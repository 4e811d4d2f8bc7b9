/*
 * Carries gestures from the code that recognises them to the code that reacts to them. A raiser
 * fills a position, a number or one of the small records and calls a static `Raise` function,
 * which invokes the matching event. Listeners add themselves to that same event through
 * `events()`, so both sides share one `GestureEvents` object and neither needs an instance of the
 * hub. `SwipeInfo` works out its derived values as it is built, which ties its construction to the
 * moment the swipe ends.
 */
#pragma once

#include "engine/engine.h"

// Positions are pixels from the screen's bottom left.

namespace orvenfold {

// What a charge event hands to its listeners. The constructor takes the position first although
// `percent` is declared first, so the arguments do not follow the order of the fields. The two
// extra positions stay at their defaults when a caller leaves them out.
struct ChargedInfo {
    ChargedInfo(Vector2 at, float share, Vector2 extraA = {}, Vector2 extraB = {})
        : percent(share), position(at), extraPositionA(extraA), extraPositionB(extraB) {}

    float percent;  // 0 to 1
    Vector2 position, extraPositionA, extraPositionB;

    RECORD(ChargedInfo, percent, position, extraPositionA, extraPositionB)
};

struct DragInfo {
    int fingerIndex = -1;  // 0 for one finger, -1 for two
    Vector2 position, delta;

    RECORD(DragInfo, fingerIndex, position, delta)
};

struct SwipeInfo {
    // `startTime` must be an earlier reading of `Time::time()`: the duration runs from it to the
    // moment of this call, and the speed is divided by that duration.
    SwipeInfo(Vector2 start, Vector2 end, Vector2 way, float startTime);

    // `direction` is kept at the length it was given, since the speed comes from it: (300, 400) in
    // 0.5 seconds is 500 pixels, or 1000 a second.
    Vector2 startPosition, endPosition, direction;
    float angle;     // see `GestureEventHub::VectorAngle`
    // Must stay declared before `speed`, which is computed from it: members are initialised in the
    // order of their declaration.
    float duration;  // seconds
    float speed;     // pixels a second

    RECORD(SwipeInfo, startPosition, endPosition, direction, angle, duration, speed)
};

struct GestureEvents {
    // From `TapChargeDetector`
    Event<Vector2> TapEvent, LongPressEvent, DoubleTapEvent;
    Event<ChargedInfo> ChargingEvent, ChargeEndEvent;

    // From `TwoFingerGestureDetector`
    Event<Vector2> TwoFingerTapEvent, TwoFingerLongPressEvent, TwoFingerDoubleTapEvent, TwoFingerDragEndEvent;
    Event<ChargedInfo> TwoFingerChargingEvent, TwoFingerChargeEndEvent;
    Event<DragInfo> TwoFingerDragEvent;
    Event<float> PinchEvent;   // pixels by which the fingers closed
    Event<float> RotateEvent;  // degrees clockwise, smoothed

    // From `MultiTouchDetector` and `SwipeDetector`
    Event<Vector2> TouchDownEvent, TouchUpEvent, TouchHeldEvent, DragEndEvent;
    Event<DragInfo> DragEvent;
    Event<SwipeInfo> SwipeEvent;

    // From no detector
    Event<Vector2> AltDownEvent, AltUpEvent, AltHeldEvent;
};

/// Where the detectors announce gestures, so that a listener needs no reference to one:
/// `GestureEventHub::events().TapEvent.AddListener(this, &Door::Knock)`, and `RemoveListener(this, &Door::Knock)`.
class GestureEventHub : public MonoBehaviour {
public:
    // Raisers and listeners have to come through here, or they would not meet at the same events.
    static GestureEvents& events() { return Global<GestureEvents>(); }

    /// Degrees anticlockwise from x, but 360 along x itself and -90 straight down.
    static float VectorAngle(float x, float y);

    // Each of these hands its argument unchanged to the event of the same name. They hold no state
    // and check nothing, so ranges and order are up to the caller.
    static void RaiseTapEvent(Vector2 at) { events().TapEvent.Invoke(at); }
    static void RaiseLongPressEvent(Vector2 at) { events().LongPressEvent.Invoke(at); }
    static void RaiseDoubleTapEvent(Vector2 at) { events().DoubleTapEvent.Invoke(at); }
    static void RaiseChargingEvent(ChargedInfo info) { events().ChargingEvent.Invoke(info); }
    static void RaiseChargeEndEvent(ChargedInfo info) { events().ChargeEndEvent.Invoke(info); }
    static void RaiseTwoFingerTapEvent(Vector2 at) { events().TwoFingerTapEvent.Invoke(at); }
    static void RaiseTwoFingerLongPressEvent(Vector2 at) { events().TwoFingerLongPressEvent.Invoke(at); }
    static void RaiseTwoFingerDoubleTapEvent(Vector2 at) { events().TwoFingerDoubleTapEvent.Invoke(at); }
    static void RaiseTwoFingerChargingEvent(ChargedInfo info) { events().TwoFingerChargingEvent.Invoke(info); }
    static void RaiseTwoFingerChargeEndEvent(ChargedInfo info) { events().TwoFingerChargeEndEvent.Invoke(info); }
    static void RaiseDragEvent(DragInfo info) { events().DragEvent.Invoke(info); }
    static void RaiseTwoFingerDragEvent(DragInfo info) { events().TwoFingerDragEvent.Invoke(info); }
    static void RaiseDragEndEvent(Vector2 at) { events().DragEndEvent.Invoke(at); }
    static void RaiseTwoFingerDragEndEvent(Vector2 at) { events().TwoFingerDragEndEvent.Invoke(at); }
    static void RaiseSwipeEvent(SwipeInfo info) { events().SwipeEvent.Invoke(info); }
    static void RaisePinchEvent(float change) { events().PinchEvent.Invoke(change); }
    static void RaiseRotateEvent(float change) { events().RotateEvent.Invoke(change); }
    static void RaiseTouchDownEvent(Vector2 at) { events().TouchDownEvent.Invoke(at); }
    static void RaiseAltDownEvent(Vector2 at) { events().AltDownEvent.Invoke(at); }
    static void RaiseTouchUpEvent(Vector2 at) { events().TouchUpEvent.Invoke(at); }
    static void RaiseAltUpEvent(Vector2 at) { events().AltUpEvent.Invoke(at); }
    static void RaiseTouchHeldEvent(Vector2 at) { events().TouchHeldEvent.Invoke(at); }
    static void RaiseAltHeldEvent(Vector2 at) { events().AltHeldEvent.Invoke(at); }

    REFLECT(GestureEventHub, MonoBehaviour)
};

}  // namespace orvenfold
