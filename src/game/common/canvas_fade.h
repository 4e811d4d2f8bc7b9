#pragma once

#include <functional>

#include "engine/engine.h"

namespace orvenfold {

class CanvasGroup;

/// Takes a group's alpha from one value to another. It steps before it writes, so it ends exactly on `to`; a fade of no
/// length writes nothing.
Routine FadeCanvasGroup(Ref<CanvasGroup> group, float from, float to, float seconds);
/// The same, giving way as soon as `wanted` is false.
Routine FadeCanvasGroupWhile(Ref<CanvasGroup> group, float from, float to, float seconds, std::function<bool()> wanted);
/// The same, after activating the group's object at the first value.
Routine ShowAndFadeCanvasGroup(Ref<CanvasGroup> group, float from, float to, float seconds);

}  // namespace orvenfold
