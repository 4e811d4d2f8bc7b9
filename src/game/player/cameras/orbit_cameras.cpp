/*
 * Swings a camera round a target at a set distance, driven by fingers or by the mouse's axes.
 * Input changes only the yaw, pitch and distance fields; placing then derives both rotation and
 * position from them, so it has to follow each change.
 */
#include "game/player/cameras/orbit_cameras.h"

#include "engine/input/input.h"
#include "game/common/input_names.h"

namespace orvenfold {

float ClampAngleRange(float angle, float min, float max) {
    // Takes off one turn at most: 370 becomes 10 before the clamp, while 730 becomes 370.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Mathf::Clamp(angle, min, max);
}

void PlaceOnOrbit(Transform& camera, Vector3 centre, float pitch, float yaw, float distance) {
    const Quaternion rotation = Quaternion::Euler(pitch, yaw, 0);
    // Stepping straight back along the view makes the camera face the centre without a look-at.
    // Yaw 90, pitch 0 and distance 10 put it at x -10 from the centre.
    const Vector3 position = rotation * Vector3(0, 0, -distance) + centre;
    camera.SetRotation(rotation);
    camera.SetPosition(position);
}

void OrbitCamera::Start() {
    yaw = transform()->eulerAngles().y;
    pitch = transform()->eulerAngles().x;
}

void OrbitCamera::Swing(Vector2 drag) {
    constexpr float dragScale = 0.02f;
    yaw += drag.x * yawSpeed * dragScale;
    // Subtracted, so an upward drag lowers the camera and makes it look further up.
    pitch -= drag.y * pitchSpeed * dragScale;
}

void OrbitCamera::Place() { PlaceOnOrbit(*transform(), target->position(), pitch, yaw, distance); }

void TouchOrbitCamera::Start() {
    OrbitCamera::Start();
    // Needed here because LateUpdate places the camera only when a finger has moved.
    Place();
}

void TouchOrbitCamera::LateUpdate() {
    // The pitch has no limit in this class, so the camera can go over the top; the sign then flips
    // sideways drags to match the upside-down view.
    orientationSign = Vector3::Dot(transform()->up(), target->up()) >= 0 ? 1 : -1;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase != TouchPhase::Moved) continue;
        Swing({static_cast<float>(orientationSign) * touch.deltaPosition.x, touch.deltaPosition.y});
        Place();
    }
}

void AxisOrbitCamera::LateUpdate() {
    if (!target) return;
    Swing({Input::GetAxis(mouseXAxisName), Input::GetAxis(mouseYAxisName)});
    // The step grows with the distance, so zooming slows close to the target: at 10, one unit with
    // rate 20 and a 0.02 s frame takes off 4.
    distance -= Input::GetAxis(zoomAxisName) * Time::deltaTime() * static_cast<float>(zoomRate) * Mathf::Abs(distance);
    pitch = ClampAngleRange(pitch, static_cast<float>(pitchMinimum), static_cast<float>(pitchMaximum));
    Place();
}

REGISTER(OrbitCamera, TouchOrbitCamera, AxisOrbitCamera, OrbitCameraByAxes, OrbitCameraByAxes2)

}  // namespace orvenfold
