#pragma once

#include "engine/scene/component.h"

namespace orvenfold {

/// Sets its object down on the terrain as it wakes, so that a scene file need not know the ground's height.
/// List it before any component that reads the position in its own `Awake`.
class StandOnGround : public Component {
public:
    float offset = 0;  // metres above the ground
    float tilt = 0;    // 0 stays upright, 1 leans fully with the slope

    /// Does so again, as after the ground has been generated. Warns when no terrain lies above or below.
    void Stand();

    REFLECT(StandOnGround, Component, offset, tilt, Stand)

private:
    void Awake() { Stand(); }
};

}  // namespace orvenfold
