/*
 * Turns raw touches into gesture events on the hub, through four detectors that poll the touches
 * each frame and share no state with one another. The one-finger and two-finger press detectors
 * work alike: the first frame of a press records where and when it began, later frames raise
 * charging and long presses, and the first frame without touches decides on taps and ends what was
 * going on. No touch is left to ask by then, so they keep the last positions seen. One-finger
 * drags and swipes are followed separately, without regard to taps.
 */
#include "game/player/input/gestures/gesture_detectors.h"

#include <numeric>

#include "engine/input/input.h"
#include "game/player/input/gestures/gesture_event_hub.h"

namespace orvenfold {

REGISTER(PressDetector, TapChargeDetector, TwoFingerGestureDetector, MultiTouchDetector, SwipeDetector)

namespace {

using Hub = GestureEventHub;

constexpr float longPressTime = 1;
constexpr float twoFingerTolerance = 5;
constexpr float alongTheAxis = 0.7f;  // a cosine; fingers that both move less along their line are turning
constexpr int mostRotationSamples = 10;

}  // namespace

void PressDetector::NoteStray(Vector2 start, float tolerance) {
    if (Vector2::Distance(Input::mousePosition().xy(), start) > tolerance) moved = true;
}

bool PressDetector::BecomesLongPress(float held) {
    if (longPressRaised || moved || held <= longPressTime) return false;
    longPressRaised = true;
    return true;
}

// Taps at 10.0, 10.3, 10.6 and 10.9 seconds on one spot give false, true, false, true: a double
// tap uses up both its taps. One that is in time but too far off leaves the state at 1 and can be
// the first of the next pair. Callers must write `lastTapTime` after this call, or the interval
// would be zero.
bool PressDetector::IsDoubleTap(float distance) {
    if (Time::time() - lastTapTime < doubleTapInterval) {
        if (tapState == 1 && distance < doubleTapMaxDistance) {
            tapState = 0;
            return true;
        }
        if (tapState == 0) tapState = 1;
    } else {
        tapState = 1;
    }
    return false;
}

// ---- One finger

void TapChargeDetector::Update() {
    if (Input::touchCount() == 0) return Release();
    // More fingers only pause the press: its time runs on, and going back to one finger does not
    // start it afresh.
    if (Input::touchCount() != 1) return;

    const Vector2 position = Input::GetTouch(0).position;
    if (std::exchange(noTouch, false)) {
        touchStartTime = Time::time();
        startPosition = position;
        longPressRaised = moved = false;
    } else {
        Hold(position);
    }
    lastPosition = position;
}

void TapChargeDetector::Hold(Vector2 position) {
    NoteStray(startPosition, moveTolerance);
    const float held = Time::time() - touchStartTime;
    if (held > chargeDelay) {
        chargeState = 1;
        // Counted from the landing, not from the end of the delay, so charging starts above zero:
        // 0.5 seconds held gives 0.25.
        chargePercent = ChargeAfter(held);
        Hub::RaiseChargingEvent({position, chargePercent});
    }
    if (BecomesLongPress(held)) Hub::RaiseLongPressEvent(startPosition);
}

void TapChargeDetector::Release() {
    // With the default times a touch of 0.18 seconds can be both a tap and a short charge, as
    // charging starts after 0.15 and taps reach up to 0.2.
    if (!std::exchange(noTouch, true) && Time::time() - touchStartTime < maxTapDuration) {
        if (IsDoubleTap(Vector2::Distance(lastPosition, lastTapPosition))) {
            Hub::RaiseDoubleTapEvent((startPosition + lastTapPosition) / 2);
        }
        lastTapTime = Time::time();
        lastTapPosition = lastPosition;
        Hub::RaiseTapEvent(startPosition);
    }
    if (chargeState == 1) {
        Hub::RaiseChargeEndEvent({lastPosition, chargePercent});
        chargeState = 0;
        chargePercent = 0;
    }
}

// ---- Two fingers

void TwoFingerGestureDetector::Update() {
    if (Input::touchCount() == 0 && !std::exchange(newContact, true)) return Release();
    if (Input::touchCount() != 2) return;

    const Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    if (std::exchange(newContact, false)) {
        Begin(first.position, second.position);
    } else {
        Hold((first.position + second.position) / 2);
    }
    if (first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved) Move(first.position, second.position);
    lastPosition0 = first.position;
    lastPosition1 = second.position;
}

void TwoFingerGestureDetector::Begin(Vector2 p0, Vector2 p1) {
    startPosition0 = p0;
    startPosition1 = p1;
    startMidpoint = (p0 + p1) / 2;
    startAxis = (p0 - p1).normalized();
    previousAngle = Hub::VectorAngle(p0.x - p1.x, p0.y - p1.y);
    contactStartTime = Time::time();
    longPressRaised = moved = false;
}

void TwoFingerGestureDetector::Hold(Vector2 midpoint) {
    NoteStray(startMidpoint, twoFingerTolerance);
    const float held = Time::time() - contactStartTime;
    if (held > chargeDelay) {
        charging = true;
        Hub::RaiseTwoFingerChargingEvent({midpoint, ChargeAfter(held)});
    }
    if (BecomesLongPress(held)) Hub::RaiseTwoFingerLongPressEvent(midpoint);
}

void TwoFingerGestureDetector::Move(Vector2 p0, Vector2 p1) {
    const Vector2 d0 = p0 - lastPosition0, d1 = p1 - lastPosition1;
    // The cosine is signed, so a straight pinch is known by the one finger at +1. Fingers landing
    // at (100, 0) and (0, 0) give the axis (1, 0); spreading gives 1 and -1, and 1 is not below
    // 0.7, so it is no rotation.
    const auto isAcross = [&](Vector2 way) { return Vector2::Dot(way.normalized(), startAxis) < alongTheAxis; };
    const float agreement = Vector2::Dot(d0, d1);
    // In square pixels: a step of (2, 0) by both fingers gives 4, a drag. From 0 to 2 nothing is
    // raised, which leaves out very small common movements.
    if (agreement > 2) {
        dragging = true;
        Hub::RaiseTwoFingerDragEvent({-1, (p0 + p1) / 2, (d0 + d1) / 2});
    } else if (agreement < 0 && isAcross(p0 - startPosition0) && isAcross(p1 - startPosition1)) {
        Rotate(p0 - p1);
    } else if (agreement < 0) {
        // Positive when the fingers close: going from 100 to 80 pixels apart gives 20.
        Hub::RaisePinchEvent(Vector2::Distance(p0 - d0, p1 - d1) - Vector2::Distance(p0, p1));
    }
}

void TwoFingerGestureDetector::Rotate(Vector2 axis) {
    const float angle = Hub::VectorAngle(axis.x, axis.y);
    const float change = Mathf::DeltaAngle(angle, previousAngle);
    if (change != 0 && rotationSamples.size() < mostRotationSamples) {
        rotationSamples.Add(change);
    } else if (change != 0) {
        rotationSamples[sampleIndex] = change;
        sampleIndex = (sampleIndex + 1) % rotationSamples.size();
    }
    const float sum = std::accumulate(rotationSamples.begin(), rotationSamples.end(), 0.0f);
    // The event carries the mean of the samples, not this frame's change: -10 and -20 give -15.
    Hub::RaiseRotateEvent(rotationSamples.empty() ? 0 : sum / rotationSamples.size());
    previousAngle = angle;
}

void TwoFingerGestureDetector::Release() {
    const float held = Time::time() - contactStartTime;
    const Vector2 midpoint = (lastPosition0 + lastPosition1) / 2;
    if (held < maxTapDuration) {
        // Measured from the fingers' midpoint: from one finger, wide fingers would never double-tap on one spot.
        if (IsDoubleTap(Vector2::Distance(midpoint, lastTapMidpoint))) {
            Hub::RaiseTwoFingerDoubleTapEvent((startMidpoint + lastTapMidpoint) / 2);
        }
        lastTapTime = Time::time();
        lastTapMidpoint = midpoint;
        Hub::RaiseTwoFingerTapEvent(startMidpoint);
    }
    if (std::exchange(dragging, false)) Hub::RaiseTwoFingerDragEndEvent(midpoint);
    if (std::exchange(charging, false)) Hub::RaiseTwoFingerChargeEndEvent({midpoint, ChargeAfter(held)});
}

// ---- Any fingers

void MultiTouchDetector::Update() {
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: Hub::RaiseTouchDownEvent(touch.position); break;
            case TouchPhase::Ended: Hub::RaiseTouchUpEvent(touch.position); break;
            default: Hub::RaiseTouchHeldEvent(touch.position);
        }
    }
    if (Input::touchCount() != 1) {
        // A second finger landing ends the drag just as lifting does, and a lone finger moving
        // afterwards starts a new one.
        if (std::exchange(dragging, false)) Hub::RaiseDragEndEvent(lastDragPosition);
    } else if (const Touch touch = Input::GetTouch(0); touch.phase == TouchPhase::Moved) {
        dragging = true;
        lastDragPosition = touch.position;
        Hub::RaiseDragEvent({0, touch.position, touch.deltaPosition});
    }
}

// ---- Swipes

void SwipeDetector::Update() {
    if (Input::touchCount() != 1) {
        noTouch = true;
        if (state == tracking) return EndSwipe(lastPosition);
        if (state == ended) state = idle;
        return;
    }

    const Vector2 position = Input::GetTouch(0).position;
    // Without this the first step would be measured from where the last finger left, as a jump
    // across the screen.
    if (std::exchange(noTouch, false)) lastPosition = position;
    const Vector2 move = position - lastPosition;
    if (move.magnitude() == 0) return;

    if (state == tracking && IsSpent(move)) {
        EndSwipe(position);
    } else if (state == idle) {
        // The swipe starts where the first movement ended, so that movement sets the direction but
        // adds no length.
        BeginSwipe(position);
        firstMove = move;
    }
    lastPosition = position;
}

bool SwipeDetector::IsSpent(Vector2 move) const {
    const float elapsed = Time::time() - startTime;
    // One frame's movement is divided by the whole time since the start, so the demand grows: at
    // the default 150, a frame needs 15 pixels after 0.1 seconds and 30 after 0.2.
    return elapsed > maxDuration || Vector2::Angle(firstMove, move) > maxTurnAngle ||
           Mathf::Abs(move.magnitude() / elapsed) < minSpeed;
}

void SwipeDetector::BeginSwipe(Vector2 position) {
    startTime = Time::time();
    startPosition = position;
    state = tracking;
}

void SwipeDetector::EndSwipe(Vector2 position) {
    state = ended;
    swipeVector = position - startPosition;
    // A stroke cut short by a turn or by slowing still counts if it is long enough: (12, 9) has a
    // length of 15 and just passes the default.
    if (swipeVector.magnitude() >= minDistance) Hub::RaiseSwipeEvent({startPosition, position, swipeVector, startTime});
}

}  // namespace orvenfold
