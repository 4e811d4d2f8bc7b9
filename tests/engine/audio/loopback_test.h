#pragma once

#include "engine/audio/audio_system.h"
#include "support/engine_test.h"

namespace orvenfold {

/// What a stretch of the mix was like.
struct Heard {
    float left = 0, right = 0;  // root mean square
    float frequency = 0;        // hertz, from the zero crossings

    float level() const { return Mathf::Sqrt(left * left + right * right); }
};

/// A runtime that plays into memory, with "tone" (a second of 440 Hz) among its content.
class LoopbackTest : public EngineTest {
protected:
    static constexpr float silent = 1e-4f;

    LoopbackTest() { WriteContent("tone.yaml", "{loop: true, length: 1, layers: [{frequency: 440, duration: 0.98}]}"); }

    /// Runs the game and the device side by side. The first frames, in which gains still glide, are not measured.
    Heard Listen(float seconds = 0.2f) {
        constexpr int settlingFrames = 3;
        Record(settlingFrames);
        const std::vector<float> mix = Record(Mathf::RoundToInt(seconds * 60));
        Heard heard;
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.left += mix[i] * mix[i];
            heard.right += mix[i + 1] * mix[i + 1];
            if (mix[i - 2] + mix[i - 1] < 0 && mix[i] + mix[i + 1] >= 0) heard.frequency += 1 / seconds;
        }
        const float frames = static_cast<float>(mix.size()) / 2;
        return {Mathf::Sqrt(heard.left / frames), Mathf::Sqrt(heard.right / frames), heard.frequency};
    }

    SoundDevice& device_ = Global<AudioSystem>().UseLoopback();

private:
    std::vector<float> Record(int frames) {
        std::vector<float> mix;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            std::ranges::copy(device_.Mix(SoundDevice::loopbackRate / 60), std::back_inserter(mix));
        }
        return mix;
    }
};

}  // namespace orvenfold
