#pragma once

#include "engine/engine.h"

namespace orvenfold {

// The components that watch the touches and tell `GestureEventHub`. Distances are in pixels and times in seconds.

/// What the one-finger and the two-finger detector share: taps, long presses and charging.
class PressDetector : public MonoBehaviour {
public:
    float maxTapDuration = 0.2f;
    float doubleTapInterval = 0.5f, doubleTapMaxDistance = 50;
    float chargeDelay;
    float fullChargeTime = 2;

    int tapState = 0;  // 1 while a tap waits for its second
    float lastTapTime = 0;
    bool moved = false, longPressRaised = false;

    REFLECT(PressDetector, MonoBehaviour, maxTapDuration, doubleTapInterval, doubleTapMaxDistance, chargeDelay,
            fullChargeTime, tapState, lastTapTime, moved, longPressRaised)

protected:
    explicit PressDetector(float delay) : chargeDelay(delay) {}

    float ChargeAfter(float held) const { return Mathf::Min(1, held / fullChargeTime); }
    /// Notes whether the pointer has strayed. True once in a press: when it has rested for a second.
    bool BecomesLongPress(Vector2 start, float tolerance, float held);
    /// Counts a tap that ended this far from the last. True when it makes a double tap.
    bool CountTap(float distance);
};

class TapChargeDetector : public PressDetector {
public:
    float moveTolerance = 10;

    bool noTouch = true;
    float touchStartTime = 0;
    Vector2 startPosition, lastPosition, lastTapPosition;
    int chargeState = 0;  // 1 while charging
    float chargePercent = 0;

    TapChargeDetector() : PressDetector(0.15f) {}

    REFLECT(TapChargeDetector, PressDetector, moveTolerance, noTouch, touchStartTime, startPosition, lastPosition,
            lastTapPosition, chargeState, chargePercent)

private:
    void Update();
    void Hold(Vector2 position);
    void Release();
};

/// Also pinches, rotations and drags. A contact lasts until both fingers have lifted.
class TwoFingerGestureDetector : public PressDetector {
public:
    bool newContact = true, charging = false, dragging = false;
    float contactStartTime = 0;
    Vector2 startPosition0, startPosition1, startMidpoint;
    Vector2 startAxis;  // from the second finger to the first
    Vector2 lastPosition0, lastPosition1, lastTapMidpoint;
    float previousAngle = 0;
    List<float> rotationSamples;  // they carry over from one contact to the next
    int sampleIndex = 0;

    TwoFingerGestureDetector() : PressDetector(0.2f) {}

    REFLECT(TwoFingerGestureDetector, PressDetector, newContact, charging, dragging, contactStartTime, startPosition0,
            startPosition1, startMidpoint, startAxis, lastPosition0, lastPosition1, lastTapMidpoint, previousAngle,
            rotationSamples, sampleIndex)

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
    enum class State { Idle = 0, Tracking = 2, Ended = 3 };

    float maxDuration = 0.25f;
    float minSpeed = 150;  // against one frame's movement over the time since the start
    float minDistance = 15;
    float maxTurnAngle = 35;  // degrees

    State state = State::Idle;
    bool noTouch = true;
    float startTime = 0;
    Vector2 startPosition, lastPosition, firstMove, swipeVector;

    void BeginSwipe(Vector2 position);

    REFLECT(SwipeDetector, MonoBehaviour, maxDuration, minSpeed, minDistance, maxTurnAngle, state, noTouch, startTime,
            startPosition, lastPosition, firstMove, swipeVector, BeginSwipe)

private:
    void Start() { swipeVector = lastPosition = {}; }
    void Update();
    bool IsSpent(Vector2 move) const;
    void EndSwipe(Vector2 position);
};

}  // namespace orvenfold
