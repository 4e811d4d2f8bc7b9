/*
 * Advances game time once a frame, then in fixed steps that catch up with it. While NextFixedStep
 * returns true, the current time and delta are the step's; the call that returns false puts the
 * frame's back.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace orvenfold {
namespace {

constexpr double secondsPerReading = 2e-5;  // of simulated real time

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    unscaledDelta_ = realSeconds;
    unscaledTime_ += realSeconds;
    // Simulated readings may have run ahead of the frames, and real time must not go back.
    simulatedRealTime_ = std::max(simulatedRealTime_, unscaledTime_);

    frameDelta_ = std::min(realSeconds, longestFrame) * timeScale_;
    frameTime_ += frameDelta_;
    ++frameCount_;

    time_ = static_cast<float>(frameTime_);
    delta_ = frameDelta_;
}

bool Clock::NextFixedStep() {
    // With steps of 0.02 and frame time at 0.05, steps run at 0.02 and 0.04, and the remaining
    // 0.01 waits for a later frame.
    const bool isDue = fixedTime_ + fixedDelta_ <= frameTime_;
    if (isDue) fixedTime_ += fixedDelta_;
    time_ = static_cast<float>(isDue ? fixedTime_ : frameTime_);
    delta_ = isDue ? fixedDelta_ : frameDelta_;
    return isDue;
}

double Clock::ReadRealTime() { return realTimeSource ? realTimeSource() : simulatedRealTime_ += secondsPerReading; }

void Time::SetFixedDeltaTime(float seconds) {
    // clamp would let NaN through. The lower bound keeps each step moving forward, so that
    // catching up ends.
    if (!std::isnan(seconds)) clock().fixedDelta_ = std::clamp(seconds, 1e-4f, 10.0f);
}

void Time::SetTimeScale(float scale) {
    if (!std::isnan(scale)) clock().timeScale_ = std::clamp(scale, 0.0f, 100.0f);
}

}  // namespace orvenfold
