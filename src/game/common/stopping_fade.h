#pragma once

#include <functional>

#include "engine/engine.h"

namespace orvenfold {

/// Takes a value from `from` towards `to` over `seconds` of game time, handing it to `write` once a frame. It writes
/// before it steps, so the last value written falls just short of `to`; a fade of no length writes `from` once.
Routine FadeStoppingShort(float from, float to, float seconds, std::function<void(float)> write);

}  // namespace orvenfold
