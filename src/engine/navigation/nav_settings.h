#pragma once

#include "engine/core/reflect.h"

namespace orvenfold {

/// The walker that a scene's navigation mesh is made for. Lengths are in metres.
struct NavSettings {
    float navAgentRadius = 0.5f;  // the mesh keeps this far from walls and drops
    float navAgentHeight = 2;
    float navStepHeight = 0.4f;
    float navMaxSlope = 45;     // degrees
    float navCellSize = 0.25f;  // smaller finds narrower gaps, and takes longer
    float navMaxDetour = 200;   // how much longer than the straight line a way is still looked for

    bool operator==(const NavSettings&) const = default;

    RECORD(NavSettings, navAgentRadius, navAgentHeight, navStepHeight, navMaxSlope, navCellSize, navMaxDetour)
};

}  // namespace orvenfold
