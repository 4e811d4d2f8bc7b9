#pragma once

#include "engine/core/global.h"
#include "engine/core/list.h"
#include "engine/core/stage.h"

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

/// Idle things of the runtime, kept for reuse while a scene plays. A new scene starts without them, so that the most
/// that one scene made does not stay for good.
template <class Handle>
struct Spares {
    Spares() {
        Global<Stages>().Schedule(Stage::SceneChange, [this] { idle.Clear(); });
    }

    List<Handle> idle;
};

}  // namespace orvenfold
