#pragma once

#include "engine/engine.h"
#include "game/lightning/demos/demo_behaviours.h"
#include "game/player/cameras/look/axis_looks.h"

namespace orvenfold {

class LightningStorm;
class ParticleSystem;

/// Flies the camera through a storm. Keys 1 and 2 call a strike, 3 hurries the clouds, F1 to F6 choose the quality.
class StormDemoCamera : public MonoBehaviour {
public:
    Ref<LightningStorm> storm;      // optional
    Ref<ParticleSystem> particles;  // optional
    float moveSpeed = 250;          // metres a second

    bool mouseLookEnabled = true;

    // State
    float smoothedFrameTime = 0;  // seconds
    float labelTimer = 0;         // seconds since the label was renewed
    std::string labelText;        // the frame time, renewed every second

    // Looking, in degrees
    int lookAxes = DirectMouseLook::bothAxes;
    float yawSensitivity = 15, pitchSensitivity = 15;
    float yawMin = -360, yawMax = 360;
    float pitchMin = -60, pitchMax = 60;

    // State
    float yawAngle = 0, pitchAngle = 0;
    Quaternion originalRotation;  // the local rotation at the start

    void loadFirstScene() { LoadFirstScene(); }

    REFLECT(StormDemoCamera, MonoBehaviour, storm, particles, moveSpeed, mouseLookEnabled, smoothedFrameTime,
            labelTimer, labelText, lookAxes, yawSensitivity, pitchSensitivity, yawMin, yawMax, pitchMin, pitchMax,
            yawAngle, pitchAngle, originalRotation, loadFirstScene)

private:
    void Start();
    void Update();
    void OnGUI();

    void StrikeByKeys() const;
    void Fly() const;
    void Look();
    void RenewLabel();
};

/// Turns its object with the mouse.
class MouseLookRotator2 : public MonoBehaviour {
public:
    int lookAxes = DirectMouseLook::bothAxes;
    float yawSensitivity = 15, pitchSensitivity = 15;  // degrees for a unit of the mouse's axes
    float pitchMin = -60, pitchMax = 60;               // degrees

    float pitchAngle = 0;

    REFLECT(MouseLookRotator2, MonoBehaviour, lookAxes, yawSensitivity, pitchSensitivity, pitchMin, pitchMax,
            pitchAngle)

private:
    void Start();
    void Update();
};

}  // namespace orvenfold
