#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Names the latest gesture on its own `GUIText`, for trying the detectors out.
class GestureLabel : public MonoBehaviour {
    void Start();

    REFLECT(GestureLabel, MonoBehaviour)
};

}  // namespace orvenfold
