#pragma once

#include <span>

namespace orvenfold {

/// Synthesised sounds have this many samples a second.
constexpr int synthesisRate = 32000;

/// A resonant two-pole filter that stays stable while its frequency is swept.
class SweptFilter {
public:
    enum class Pass { Low, Band, High };

    explicit SweptFilter(Pass pass) : pass_(pass) {}

    /// Filters the next block of a signal in place. A resonance of 0.7 is flat; higher ones ring.
    void Apply(std::span<float> block, float frequency, float resonance);

private:
    Pass pass_;
    float bandState_ = 0;
    float lowState_ = 0;
};

/// Seconds that the echoes of `AddReverb` take to die away.
constexpr float reverbTail = 1.6f;

/// Adds the echoes of a soft hall; `amount` is from 0 to 1.
void AddReverb(std::span<float> signal, float amount);

}  // namespace orvenfold
