#pragma once

#include "engine/engine.h"

namespace orvenfold {

class TextMesh;

/// Writes the mean frame rate of each interval on its own object's text mesh.
class FrameRateDisplay : public MonoBehaviour {
public:
    float sampleInterval = 0.5f;  // seconds of game time

    // State
    Ref<TextMesh> label;
    float timeLeft = 0;  // seconds
    float rateSum = 0;   // frames a second, added over the interval's frames
    int frameCount = 0;

    REFLECT(FrameRateDisplay, MonoBehaviour, sampleInterval, label, timeLeft, rateSum, frameCount)

private:
    void Start();
    void Update();
};

}  // namespace orvenfold
