#pragma once

#include <functional>

#include "engine/core/global.h"

namespace orvenfold {

/// The runtime's clocks. Components read them through `Time`.
class Clock {
public:
    static constexpr float longestFrame = 1.0f / 3;  ///< Seconds; game time loses the rest of a stall.

    /// Seconds since the runtime started. Unless it is replaced, real time is simulated: it is the sum of the frames'
    /// durations and creeps on with every reading, so that work with a time budget ends and runs repeat exactly.
    std::function<double()> realTimeSource;

    void BeginFrame(float realSeconds);
    /// Starts the next fixed step that is due in this frame; false, with the frame's own time back, when none is.
    bool NextFixedStep();
    void SceneLoaded() { sceneStart_ = frameTime_; }

    double gameTime() const { return frameTime_; }
    double ReadRealTime();

private:
    friend struct Time;

    double frameTime_ = 0, fixedTime_ = 0, unscaledTime_ = 0, sceneStart_ = 0, simulatedRealTime_ = 0;
    float frameDelta_ = 0, unscaledDelta_ = 0;
    float fixedDelta_ = 0.02f;
    float timeScale_ = 1;
    float time_ = 0, delta_ = 0;  // the fixed step's values during one, else the frame's
    int frameCount_ = 0;
};

/// Game time, in seconds. During a fixed step `time` and `deltaTime` are the step's.
struct Time {
    static float time() { return clock().time_; }
    static float deltaTime() { return clock().delta_; }
    static float timeSinceLevelLoad() { return static_cast<float>(clock().frameTime_ - clock().sceneStart_); }
    static int frameCount() { return clock().frameCount_; }

    static float unscaledTime() { return static_cast<float>(clock().unscaledTime_); }
    static float unscaledDeltaTime() { return clock().unscaledDelta_; }
    /// Advances within a frame too.
    static float realtimeSinceStartup() { return static_cast<float>(clock().ReadRealTime()); }

    static float fixedTime() { return static_cast<float>(clock().fixedTime_); }
    static float fixedDeltaTime() { return clock().fixedDelta_; }
    static void SetFixedDeltaTime(float seconds);

    static float timeScale() { return clock().timeScale_; }
    /// Acts from the next frame on, and is kept within [0, 100]; a NaN is passed over, which would leave game time NaN
    /// for good.
    static void SetTimeScale(float scale);

private:
    static Clock& clock() { return Global<Clock>(); }
};

}  // namespace orvenfold
