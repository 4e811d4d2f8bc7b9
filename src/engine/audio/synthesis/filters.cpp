#include "engine/audio/synthesis/filters.h"

#include <vector>

#include "engine/math/mathf.h"

namespace orvenfold {
namespace {

/// Gives back what was put in a fixed number of samples earlier.
class DelayLine {
public:
    explicit DelayLine(std::size_t samples) : ring_(samples) {}

    float output() const { return ring_[next_]; }
    void Push(float value) {
        ring_[next_] = value;
        if (++next_ == ring_.size()) next_ = 0;
    }

private:
    std::vector<float> ring_;
    std::size_t next_ = 0;
};

/// An echo that repeats, duller each time.
struct Echo {
    DelayLine delay;
    float dulled = 0;

    float Next(float input) {
        constexpr float feedback = 0.84f, brightness = 0.6f;
        const float output = delay.output();
        dulled += (output - dulled) * brightness;
        delay.Push(input + dulled * feedback);
        return output;
    }
};

/// Smears echoes in time without colouring them.
float Diffuse(DelayLine& delay, float input) {
    constexpr float feedback = 0.5f;
    const float delayed = delay.output();
    const float stored = input + delayed * feedback;
    delay.Push(stored);
    return delayed - stored * feedback;
}

}  // namespace

// A state-variable filter with trapezoidal integrators.
void SweptFilter::Apply(std::span<float> block, float frequency, float resonance) {
    const float gain = Mathf::Tan(Mathf::PI * Mathf::Clamp(frequency / synthesisRate, 0.0005f, 0.49f));
    const float damping = 1 / resonance;
    const float scale = 1 / (1 + gain * (gain + damping));
    for (float& sample : block) {
        const float band = scale * (bandState_ + gain * (sample - lowState_));
        const float low = lowState_ + gain * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        switch (pass_) {
            case Pass::Low: sample = low; break;
            case Pass::Band: sample = damping * band; break;
            case Pass::High: sample -= damping * band + low; break;
        }
    }
}

void AddReverb(std::span<float> signal, float amount) {
    // Prime lengths, so that the echoes never fall together.
    Echo echoes[] = {{DelayLine(953)}, {DelayLine(1093)}, {DelayLine(1249)}, {DelayLine(1399)}};
    DelayLine diffusers[] = {DelayLine(373), DelayLine(163)};
    // Keeps the dying echoes out of the denormal numbers, which are very slow.
    constexpr float floor = 1e-12f;
    for (float& sample : signal) {
        float wet = 0;
        for (Echo& echo : echoes) wet += echo.Next(sample + floor);
        for (DelayLine& diffuser : diffusers) wet = Diffuse(diffuser, wet);
        sample += wet * amount / std::size(echoes);
    }
}

}  // namespace orvenfold
