#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Takes one full turn off an angle beyond 360 degrees either way, then clamps it.
float ClampAngleRange(float angle, float min, float max);

/// Turns a camera to these angles (degrees) and puts it `distance` back from `centre` along its view, so that it looks
/// at the centre.
void PlaceOnOrbit(Transform& camera, Vector3 centre, float pitch, float yaw, float distance);

/// The base of the cameras that circle a target and look at it.
class OrbitCamera : public MonoBehaviour {
public:
    Ref<Transform> target;
    float distance = 10;  // metres
    float yawSpeed = 250;
    float pitchSpeed = 120;
    float yaw = 0, pitch = 0;  // degrees; taken from the object at start

    REFLECT(OrbitCamera, MonoBehaviour, target, distance, yawSpeed, pitchSpeed, yaw, pitch)

protected:
    OrbitCamera() = default;

    void Start();
    void Swing(Vector2 drag);
    void Place();
};

/// Orbits as fingers drag, over the poles too.
class TouchOrbitCamera : public OrbitCamera {
public:
    int orientationSign = 1;  // -1 while upside down

    REFLECT(TouchOrbitCamera, OrbitCamera, orientationSign)

private:
    void Start();
    void LateUpdate();
};

/// Orbits with the mouse and zooms with its wheel, while it has a target.
class AxisOrbitCamera : public OrbitCamera {
public:
    int pitchMinimum = -20, pitchMaximum = 80;  // degrees
    int zoomRate = 25;

    REFLECT(AxisOrbitCamera, OrbitCamera, pitchMinimum, pitchMaximum, zoomRate, yaw, pitch)

protected:
    AxisOrbitCamera() = default;

    void LateUpdate();
};

class OrbitCameraByAxes : public AxisOrbitCamera {
    REFLECT(OrbitCameraByAxes, AxisOrbitCamera)
};

class OrbitCameraByAxes2 : public AxisOrbitCamera {
    REFLECT(OrbitCameraByAxes2, AxisOrbitCamera)
};

}  // namespace orvenfold
