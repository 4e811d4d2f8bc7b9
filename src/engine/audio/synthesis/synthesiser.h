#pragma once

#include "engine/audio/samples.h"
#include "engine/audio/synthesis/recipe.h"

namespace orvenfold {

/// Renders a recipe in mono. The result is the same every time, and takes nothing from the game's random numbers.
Samples Synthesise(const Recipe& recipe);

}  // namespace orvenfold
