/*
 * Keeps the list of touches by ageing last frame's and then applying the queued reports in order.
 * A report that would hide a phase the game has not yet seen stays queued, together with the later
 * ones of its finger. `touches_` and `fingers_` run in parallel, so entries must be added and
 * removed in both at once.
 */
#include "engine/input/touch_screen.h"

#include "engine/core/time.h"

namespace orvenfold {
namespace {

// A finger that lands this soon after the last one lifted, and this near, adds to its tap count.
constexpr float doubleTapSeconds = 0.3f;
constexpr float doubleTapPixels = 40;

}  // namespace

void TouchScreen::Report(Finger finger, TouchPhase phase, Vector2 position) {
    reports_.push_back({finger, phase, position});
}

void TouchScreen::BeginFrame() {
    // Has to come first: `Apply` holds reports back while their touch is new or lifted, and this
    // ends both states.
    CarryOverTouches();
    List<Finger> waiting;
    for (const FingerReport& report : std::exchange(reports_, {})) {
        // A finger that lands, moves and lifts between two frames shows `Began` in the first. The
        // move and the lift wait and are both applied in the second, which shows `Ended` with the
        // movement.
        if (!waiting.Contains(report.finger) && Apply(report)) continue;
        waiting.Add(report.finger);
        reports_.push_back(report);
    }
}

void TouchScreen::CarryOverTouches() {
    // Goes backwards, so that a removal does not shift entries still to be visited.
    for (int i = touches_.size() - 1; i >= 0; --i) {
        Touch& touch = touches_[i];
        if (touch.lifted()) {
            touches_.RemoveAt(i);
            fingers_.RemoveAt(i);
            continue;
        }
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = Time::unscaledDeltaTime();
    }
}

bool TouchScreen::Apply(const FingerReport& report) {
    const int index = fingers_.IndexOf(report.finger);
    if (index < 0) {
        // Anything but a landing is dropped for a finger that is not listed.
        if (report.phase == TouchPhase::Began) Land(report.finger, report.position);
        return true;
    }

    Touch& touch = touches_[index];
    if (touch.phase == TouchPhase::Began || touch.lifted()) return false;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
        touch.phase = report.phase;
        // Keeps the place and tap count for `Land` to compare with, after the touch itself is
        // gone.
        lastTap_ = {touch, Time::unscaledTime()};
    } else if (!touch.position.Equals(report.position)) {
        touch.phase = TouchPhase::Moved;
        // Adds up over the frame: moves of 3 and 4 pixels to the right give 7.
        touch.deltaPosition += report.position - touch.position;
        touch.position = report.position;
    }
    return true;
}

void TouchScreen::Land(Finger finger, Vector2 position) {
    // Measured from where the last touch lifted. A landing 0.2 s later and 30 pixels away makes a
    // first tap's count 2, and another such landing makes it 3.
    const bool repeatsTap = lastTap_ && Time::unscaledTime() - lastTap_->time <= doubleTapSeconds &&
                            Vector2::Distance(lastTap_->touch.position, position) <= doubleTapPixels;
    touches_.Add({.fingerId = LowestFreeId(),
                  .position = position,
                  .deltaTime = Time::unscaledDeltaTime(),
                  .tapCount = repeatsTap ? lastTap_->touch.tapCount + 1 : 1});
    fingers_.Add(finger);
}

int TouchScreen::LowestFreeId() const {
    // With ids 0 and 2 listed the result is 1. A lifted touch keeps its id until it leaves the
    // list.
    int id = 0;
    while (std::ranges::count(touches_.items(), id, &Touch::fingerId) > 0) ++id;
    return id;
}

}  // namespace orvenfold
