#pragma once

#include "engine/physics/collider.h"

namespace orvenfold {

/// Sends `OnMouseDown` to the collider that is pressed, then `OnMouseDrag` while the button is held and `OnMouseUp`.
class MousePicker {
public:
    void Update();

private:
    Ref<Collider> pressed_;
};

}  // namespace orvenfold
