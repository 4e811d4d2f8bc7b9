#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Rides a sine wave along its own up axis. It adds only each frame's change, so others may move the object too.
class Bobber : public MonoBehaviour {
public:
    float amplitude = 0;  // metres
    float frequency = 1;  // cycles a second

    REFLECT(Bobber, MonoBehaviour, amplitude, frequency)

protected:
    Bobber() = default;

    void Update();
};

class Bobbing : public Bobber {
    REFLECT(Bobbing, Bobber)
};

class Bobbing2 : public Bobber {
    REFLECT(Bobbing2, Bobber)
};

}  // namespace orvenfold
