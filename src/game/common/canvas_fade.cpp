/*
 * Drives a canvas group's alpha frame by frame. The plain fade is the conditional one with a
 * condition that always holds, and the showing fade prepares the object and then waits for the
 * plain one.
 */
#include "game/common/canvas_fade.h"

#include "engine/ui/canvas/canvas_group.h"

namespace orvenfold {

Routine FadeCanvasGroup(Ref<CanvasGroup> group, float from, float to, float seconds) {
    return FadeCanvasGroupWhile(group, from, to, seconds, [] { return true; });
}

Routine FadeCanvasGroupWhile(Ref<CanvasGroup> group, float from, float to, float seconds,
                             std::function<bool()> wanted) {
    for (float elapsed = 0; elapsed < seconds && wanted();) {
        elapsed += Time::deltaTime();
        // `Lerp` clamps its share to 1, so a last step that overshoots `seconds` still lands on
        // `to`.
        group->alpha = Mathf::Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
}

Routine ShowAndFadeCanvasGroup(Ref<CanvasGroup> group, float from, float to, float seconds) {
    group->alpha = from;
    group->gameObject()->SetActive(true);
    co_await FadeCanvasGroup(group, from, to, seconds);
}

}  // namespace orvenfold
