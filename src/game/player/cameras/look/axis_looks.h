#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// One frame of a `DirectMouseLook`, for the looks whose settings go by other names.
void LookWithMouse(Transform& turned, int axes, Vector2 sensitivity, float lowest, float highest, float& verticalAngle);

/// The base of the looks that turn with the mouse's axes at once.
class DirectMouseLook : public MonoBehaviour {
public:
    static constexpr int bothAxes = 0, horizontalOnly = 1, verticalOnly = 2;

    int axes = bothAxes;
    float horizontalSensitivity = 15, verticalSensitivity = 15;  // degrees for each unit of the axis
    float verticalMinimum = -60, verticalMaximum = 60;           // degrees
    float verticalAngle = 0;                                     // degrees, upward

    // Each look lists `verticalAngle` itself, after its own settings.
    REFLECT(DirectMouseLook, MonoBehaviour, axes, horizontalSensitivity, verticalSensitivity, verticalMinimum,
            verticalMaximum)

protected:
    DirectMouseLook() = default;

    void Start();
    void Look();
};

class MouseLookRotator : public DirectMouseLook {
    REFLECT(MouseLookRotator, DirectMouseLook, verticalAngle)

private:
    void Update() { Look(); }
};

/// M switches it off and on, and it holds still while F is down.
class KeyMouseLook : public DirectMouseLook {
public:
    bool lookEnabled = true;

    REFLECT(KeyMouseLook, DirectMouseLook, lookEnabled, verticalAngle)

private:
    void Update();
};

/// A mouse look that eases in and out, and can leave the sideways turn to a body.
class SmoothMouseLook : public MonoBehaviour {
public:
    Vector2 absoluteLook;  // degrees to the right and upward from the start
    Vector2 smoothedDelta;
    Vector2 clampInDegrees{360, 180};  // the whole range; 360 is no limit
    bool lockCursor = false;
    Vector2 sensitivity{2, 2};
    Vector2 smoothing{3, 3};                       // frames; not 0
    Vector2 targetDirection, targetBodyDirection;  // pitch and yaw at start
    Ref<GameObject> body;                          // optional

    REFLECT(SmoothMouseLook, MonoBehaviour, absoluteLook, smoothedDelta, clampInDegrees, lockCursor, sensitivity,
            smoothing, targetDirection, targetBodyDirection, body)

private:
    void Start();
    void Update();

    void FollowMouse();
    void TurnUpOrDown();
    void TurnSideways();
};

/// A free camera: looks with the mouse and flies with the movement axes, by the frame and not by the second.
class AxisLookCamera : public MonoBehaviour {
public:
    float lookSpeed = 15;      // degrees for each unit of the axis
    float moveSpeed = 15;      // metres a frame
    float yaw = 0, pitch = 0;  // degrees; the pitch is upward

    REFLECT(AxisLookCamera, MonoBehaviour, lookSpeed, moveSpeed, yaw, pitch)

private:
    void Update();
};

}  // namespace orvenfold
