/*
 * Runs a progress from 0 up to 1 and hands the blended value to a callback.
 */
#include "game/common/stopping_fade.h"

namespace orvenfold {

Routine FadeStoppingShort(float from, float to, float seconds, std::function<void(float)> write) {
    // With `seconds` at 0 this is infinite, which ends the loop after its first write.
    const float rate = 1 / seconds;
    for (float progress = 0; progress < 1; progress += Time::deltaTime() * rate) {
        write(Mathf::Lerp(from, to, progress));
        co_await NextFrame();
    }
}

}  // namespace orvenfold
