#pragma once

#include "engine/core/reflect.h"
#include "engine/math/vector2.h"

namespace orvenfold {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in one frame.
struct Touch {
    int fingerId = 0;       // the lowest id that was free when it landed
    Vector2 position;       // pixels from the bottom left
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0;    // real seconds since the last frame
    int tapCount = 0;       // 2 for the second tap of a double tap
    TouchPhase phase = TouchPhase::Began;

    /// True in the last frame in which the touch is listed.
    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    RECORD(Touch, fingerId, position, deltaPosition, deltaTime, tapCount, phase)
};

}  // namespace orvenfold
