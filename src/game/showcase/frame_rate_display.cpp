#include "game/showcase/frame_rate_display.h"

#include "engine/ui/text_mesh.h"

namespace orvenfold {

REGISTER(FrameRateDisplay)

void FrameRateDisplay::Start() {
    timeLeft = sampleInterval;
    label = GetComponent<TextMesh>();
}

void FrameRateDisplay::Update() {
    const float frameTime = Time::deltaTime();
    // A paused frame has no rate, and would make the mean NaN.
    if (frameTime == 0) return;

    timeLeft -= frameTime;
    rateSum += Time::timeScale() / frameTime;
    ++frameCount;
    if (timeLeft > 0) return;

    label->text = Format("{:.0f} frames a second", rateSum / static_cast<float>(frameCount));
    timeLeft = sampleInterval;
    rateSum = 0;
    frameCount = 0;
}

}  // namespace orvenfold
