#pragma once

#include "engine/core/list.h"

namespace orvenfold {

/// Takes the newest entry out of a list of idle things, passing over any that were destroyed while they waited. Gives
/// an unset handle when none is left.
template <class Handle>
Handle TakeSpare(List<Handle>& idle) {
    Handle spare;
    while (!spare && !idle.empty()) {
        spare = std::move(idle.Last());
        idle.RemoveAt(idle.size() - 1);
    }
    return spare;
}

}  // namespace orvenfold
