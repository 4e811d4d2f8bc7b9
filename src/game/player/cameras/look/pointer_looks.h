#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Turns as a finger drags on the right half of the screen.
class TouchLookRotator : public MonoBehaviour {
public:
    float horizontalSensitivity = 5, verticalSensitivity = 5;  // degrees a second for each pixel moved in a frame
    float speedFactor = 1;
    bool invertHorizontal = false, invertVertical = false;

    void SetLookSpeedFactor(float factor) { speedFactor = factor; }

    REFLECT(TouchLookRotator, MonoBehaviour, horizontalSensitivity, verticalSensitivity, speedFactor, invertHorizontal,
            invertVertical, SetLookSpeedFactor)

private:
    void Update();
};

/// Eases toward angles around its start rotation, which the mouse's axes push or the pointer's place gives.
class MouseRotator : public MonoBehaviour {
public:
    Vector2 rotationRange{70, 70};  // degrees of pitch and yaw from end to end
    float rotationSpeed = 10;       // degrees for each unit of the axis
    float dampingTime = 0.2f;       // seconds
    bool useInputAxes = true;

    Vector3 targetAngles, followAngles, followVelocity;  // x is upward
    Quaternion startRotation;

    REFLECT(MouseRotator, MonoBehaviour, rotationRange, rotationSpeed, dampingTime, useInputAxes, targetAngles,
            followAngles, followVelocity, startRotation)

private:
    void Start() { startRotation = transform()->localRotation(); }
    void Update();

    void AimByAxes();
    void AimByPointer();
};

/// Sways a little toward the pointer, for a sense of depth.
class MouseOrbitRotate : public MonoBehaviour {
public:
    Vector2 rotationRange{5, 3};  // degrees of yaw and pitch to each side
    float sensitivity = 1;        // the share of the way to the screen's edge that gives the full sway; at least 0.1

    Quaternion startRotation;
    Vector2 smoothedOffset;

    REFLECT(MouseOrbitRotate, MonoBehaviour, rotationRange, sensitivity, startRotation, smoothedOffset)

private:
    void Start() { startRotation = transform()->localRotation(); }
    void Update();
};

}  // namespace orvenfold
