#pragma once

#include <optional>
#include <vector>

#include "engine/core/list.h"
#include "engine/input/input_feed.h"
#include "engine/input/touch.h"

namespace orvenfold {

/// Turns reports of fingers into each frame's list of touches.
class TouchScreen {
public:
    /// The position counts for `Began` and `Moved`.
    void Report(Finger finger, TouchPhase phase, Vector2 position = {});
    void BeginFrame();

    const List<Touch>& touches() const { return touches_; }

private:
    struct FingerReport {
        Finger finger;
        TouchPhase phase;
        Vector2 position;
    };
    struct Tap {
        Touch touch;
        float time;
    };

    void CarryOverTouches();
    /// False when the report has to wait for a later frame.
    bool Apply(const FingerReport& report);
    void Land(Finger finger, Vector2 position);
    int LowestFreeId() const;

    std::vector<FingerReport> reports_;
    List<Touch> touches_;
    List<Finger> fingers_;  // whose each touch is
    std::optional<Tap> lastTap_;
};

}  // namespace orvenfold
