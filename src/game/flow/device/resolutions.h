#pragma once

#include <array>

#include "engine/platform/screen.h"

namespace orvenfold {

/// A size at which the game is rendered, in pixels.
struct Resolution {
    int width, height;

    void Apply(bool fullScreen = false) const { Screen::SetResolution(width, height, fullScreen); }
};

/// What a class of device is offered, from coarse to fine.
using ResolutionSet = std::array<Resolution, 4>;

inline constexpr ResolutionSet phoneResolutions{{{640, 360}, {852, 480}, {1024, 576}, {1136, 640}}};
inline constexpr ResolutionSet smallResolutions = phoneResolutions;
inline constexpr ResolutionSet tabletResolutions{{{768, 576}, {1024, 768}, {1536, 1152}, {2048, 1536}}};

}  // namespace orvenfold
