#pragma once

#include "app/stick_finger.h"

namespace orvenfold {

/// Turns keys into fingers on the on-screen stick and buttons, as `Controls` says.
class KeyboardFingers {
public:
    explicit KeyboardFingers(const Controls& controls);

    /// Call it before each frame, once that frame's keys have been reported.
    void Update();

private:
    void UpdateStick();
    void UpdateButton(int index);

    Controls controls_;
    StickFinger stick_;
    List<bool> held_;  // for each button
};

}  // namespace orvenfold
