#pragma once

#include "app/controls.h"
#include "engine/core/ref.h"
#include "engine/input/input_feed.h"

namespace orvenfold {

class GameObject;

/// A finger that works the on-screen stick, and is lifted when that stick goes away.
class StickFinger {
public:
    StickFinger(StickControl control, Finger finger) : control_(std::move(control)), finger_(finger) {}

    /// Call it before every frame of a push. `direction` is at most 1 long, and y is up the screen.
    /// False while the screen has no stick.
    bool Push(Vector2 direction);
    void Release();

private:
    void Land();

    StickControl control_;
    Finger finger_;
    Ref<GameObject> stick_;
    std::optional<Vector2> landing_;  // set while the finger is down
};

}  // namespace orvenfold
