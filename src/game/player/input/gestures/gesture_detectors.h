#pragma once

#include "engine/engine.h"

namespace orvenfold {

// The components that watch the touches and tell `GestureEventHub`. Distances are in pixels and times in seconds.

/// What the one-finger and the two-finger detector share: taps, long presses and charging.
class PressDetector : public MonoBehaviour {
public:
    int tapState = 0;  // 1 while a tap waits for its second
    bool longPressRaised = false, moved = false;
    float lastTapTime = 0;

    float maxTapDuration = 0.2f;
    float doubleTapInterval = 0.5f, doubleTapMaxDistance = 50;
    float chargeDelay;
    float fullChargeTime = 2;

    // Each detector lists these itself, among its own fields.
    REFLECT(PressDetector, MonoBehaviour)

protected:
    explicit PressDetector(float delay) : chargeDelay(delay) {}

    float ChargeAfter(float held) const { return Mathf::Min(1, held / fullChargeTime); }
    /// Notes whether the pointer has strayed this far from where the press began. It stays strayed.
    void NoteStray(Vector2 start, float tolerance);
    /// True once in a press that has not strayed: when it has lasted a second.
    bool BecomesLongPress(float held);
    /// Moves the tap state on for a tap that ended this far from the last. True when it makes a double tap.
    bool IsDoubleTap(float distance);
};

class TapChargeDetector : public PressDetector {
public:
    float touchStartTime = 0;
    Vector2 lastPosition;
    int chargeState = 0;  // 1 while charging
    float chargePercent = 0;
    Vector2 startPosition, lastTapPosition;
    float moveTolerance = 10;
    bool noTouch = true;

    TapChargeDetector() : PressDetector(0.15f) {}

    REFLECT(TapChargeDetector, PressDetector, touchStartTime, tapState, lastPosition, chargeState, chargePercent,
            longPressRaised, startPosition, moved, lastTapTime, lastTapPosition, maxTapDuration, moveTolerance,
            doubleTapInterval, doubleTapMaxDistance, chargeDelay, fullChargeTime, noTouch)

private:
    void Update();
    void Hold(Vector2 position);
    void Release();
};

/// Also pinches, rotations and drags. A contact lasts until both fingers have lifted.
class TwoFingerGestureDetector : public PressDetector {
public:
    Vector2 startPosition0, startPosition1;
    Vector2 startAxis;  // from the second finger to the first
    bool newContact = true;
    int sampleIndex = 0;
    List<float> rotationSamples;  // they carry over from one contact to the next
    float previousAngle = 0;
    Vector2 lastPosition0, lastPosition1;
    float contactStartTime = 0;
    Vector2 startMidpoint, lastTapMidpoint;
    bool charging = false, dragging = false;

    TwoFingerGestureDetector() : PressDetector(0.2f) {}

    REFLECT(TwoFingerGestureDetector, PressDetector, startPosition0, startPosition1, startAxis, newContact, sampleIndex,
            rotationSamples, previousAngle, lastPosition0, lastPosition1, contactStartTime, tapState, longPressRaised,
            startMidpoint, moved, lastTapTime, lastTapMidpoint, maxTapDuration, doubleTapInterval, doubleTapMaxDistance,
            chargeDelay, fullChargeTime, charging, dragging)

private:
    void Update();
    void Begin(Vector2 p0, Vector2 p1);
    void Hold(Vector2 midpoint);
    void Move(Vector2 p0, Vector2 p1);
    void Rotate(Vector2 axis);
    void Release();
};

/// Every touch's landing, rest and lifting, and one-finger drags.
class MultiTouchDetector : public MonoBehaviour {
public:
    Vector2 lastDragPosition;
    bool dragging = false;

    REFLECT(MultiTouchDetector, MonoBehaviour, lastDragPosition, dragging)

private:
    void Update();
};

/// A quick, straight stroke of one finger. It ends when the finger lifts, slows, turns or takes too long.
class SwipeDetector : public MonoBehaviour {
public:
    // Values of `state`
    static constexpr int idle = 0, tracking = 2, ended = 3;  // ended: waiting for the finger to lift

    Vector2 swipeVector, firstMove, lastPosition;
    int state = idle;
    float startTime = 0;
    Vector2 startPosition;
    float maxDuration = 0.25f;
    float minSpeed = 150;  // against one frame's movement over the time since the start
    float minDistance = 15;
    float maxTurnAngle = 35;  // degrees
    bool noTouch = true;

    void BeginSwipe(Vector2 position);

    REFLECT(SwipeDetector, MonoBehaviour, swipeVector, firstMove, lastPosition, state, startTime, startPosition,
            maxDuration, minSpeed, minDistance, maxTurnAngle, noTouch, BeginSwipe)

private:
    void Start() { swipeVector = lastPosition = {}; }
    void Update();
    bool IsSpent(Vector2 move) const;
    void EndSwipe(Vector2 position);
};

}  // namespace orvenfold
