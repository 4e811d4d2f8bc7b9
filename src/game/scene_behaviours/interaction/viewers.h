#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Small cameras and pointers for props and test scenes. The player's own are in game/player/cameras.

enum class LookAxes { YawAndPitch, YawOnly, PitchOnly };

/// Turns with the mouse, averaged over the last frames.
class SmoothAxisMouseLook : public MonoBehaviour {
public:
    LookAxes lookAxes = LookAxes::YawAndPitch;
    float yawSpeed = 15, pitchSpeed = 15;  // degrees for each unit of the axis
    float yawMin = -360, yawMax = 360, pitchMin = -60, pitchMax = 60;

    float yawTotal = 0, pitchTotal = 0;  // not clamped, so the view sticks at a limit until the mouse has come back
    List<float> recentYaw, recentPitch;  // the latest totals
    float yawAverage = 0, pitchAverage = 0;
    float smoothingFrames = 20;  // one fewer than this is averaged
    Quaternion restRotation;     // the local rotation at the start

    REFLECT(SmoothAxisMouseLook, MonoBehaviour, lookAxes, yawSpeed, pitchSpeed, yawMin, yawMax, pitchMin, pitchMax,
            yawTotal, pitchTotal, recentYaw, recentPitch, yawAverage, pitchAverage, smoothingFrames, restRotation)

private:
    void Start();
    void Update();
    /// Takes the newest total in, and gives the mean within a turn either way.
    float Smooth(List<float>& recent, float total) const;
};

/// Orbits its target while the mouse button is held, unless the press was on the strip of buttons at the left.
class ButtonOrbitRotator : public MonoBehaviour {
public:
    Ref<Transform> target;  // optional
    float distance = 10;
    float yawSpeed = 250, pitchSpeed = 120;
    int pitchLowLimit = -20, pitchHighLimit = 80;

    float x = 0, y = 0;  // yaw and pitch, degrees
    bool orbiting = false;

    /// Takes off one whole turn at most before it clamps.
    static float clampAngle(float angle, float min, float max);

    REFLECT(ButtonOrbitRotator, MonoBehaviour, target, distance, yawSpeed, pitchSpeed, pitchLowLimit, pitchHighLimit, x,
            y, orbiting)

private:
    void Start();
    void Update();
    void LateUpdate();
};

/// Stays behind and above its target, with a lag in heading and height.
class SmoothFollowBehind : public MonoBehaviour {
public:
    Ref<Transform> target;                        // optional
    float distance = 10, height = 5;              // metres
    float heightSmoothing = 2, yawSmoothing = 3;  // a second

    REFLECT(SmoothFollowBehind, MonoBehaviour, target, distance, height, heightSmoothing, yawSmoothing)

private:
    void LateUpdate();
};

/// Stands at the mouse position with pixels taken as metres, which suits an element of the overlay canvas.
class MouseFollower : public MonoBehaviour {
    void Update();

    REFLECT(MouseFollower, MonoBehaviour)
};

}  // namespace orvenfold
