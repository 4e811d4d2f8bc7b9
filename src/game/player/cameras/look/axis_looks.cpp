/*
 * Turns objects by the mouse's axes, either at once or smoothed over frames, and flies a free
 * camera. The looks keep their running angles in fields and rebuild the rotation from them,
 * because angles read back from a transform may have wrapped round. `SmoothMouseLook` depends on
 * its order of steps: gather the mouse, set the vertical turn, then add the sideways one.
 */
#include "game/player/cameras/look/axis_looks.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/common/input_names.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {
namespace {

// The range is centred on 0: 180 allows -90 to 90. From 360 up the angle passes unchanged and may
// grow past a full turn.
float WithinRange(float angle, float range) { return range < 360 ? Mathf::Clamp(angle, -range / 2, range / 2) : angle; }

}  // namespace

// The caller keeps `verticalAngle` between frames, since the clamp needs a signed angle: 10
// degrees down read back as 350 would be held at the wrong limit. A horizontal-only look leaves it
// untouched.
void LookWithMouse(Transform& turned, int axes, Vector2 sensitivity, float lowest, float highest,
                   float& verticalAngle) {
    if (axes == DirectMouseLook::horizontalOnly) {
        turned.Rotate(0, Input::GetAxis(mouseXAxisName) * sensitivity.x, 0);
        return;
    }
    // Only a look that turns both ways reads the sideways axis.
    float yaw = turned.localEulerAngles().y;
    if (axes == DirectMouseLook::bothAxes) yaw += Input::GetAxis(mouseXAxisName) * sensitivity.x;
    verticalAngle = Mathf::Clamp(verticalAngle + Input::GetAxis(mouseYAxisName) * sensitivity.y, lowest, highest);
    // Positive x tilts down, so an upward angle of 10 is written as -10. Roll is set to 0 each
    // time.
    turned.SetLocalEulerAngles({-verticalAngle, yaw, 0});
}

void DirectMouseLook::Start() { FreezeBodyRotation(*this); }

void DirectMouseLook::Look() {
    LookWithMouse(*transform(), axes, {horizontalSensitivity, verticalSensitivity}, verticalMinimum, verticalMaximum,
                  verticalAngle);
}

void KeyMouseLook::Update() {
    // Returning first means that a press of M while F is down is ignored too.
    if (Input::GetKey(KeyCode::F)) return;
    if (Input::GetKeyDown(KeyCode::M)) lookEnabled = !lookEnabled;
    if (lookEnabled) Look();
}

void SmoothMouseLook::Start() {
    targetDirection = transform()->localEulerAngles().xy();
    if (body) targetBodyDirection = body->transform()->localEulerAngles().xy();
}

void SmoothMouseLook::Update() {
    Screen::SetLockCursor(lockCursor);
    FollowMouse();
    TurnUpOrDown();
    TurnSideways();
}

void SmoothMouseLook::FollowMouse() {
    const Vector2 mouse{Input::GetAxisRaw(mouseXAxisName), Input::GetAxisRaw(mouseYAxisName)};
    // Scaling by `smoothing` makes up for the division below. One unit of mouse at sensitivity 2
    // and smoothing 3 gives 6; a third of it, 2 degrees, arrives in the first frame, and the rest
    // fades in to about 6 in total.
    const Vector2 delta = Vector2::Scale(mouse, Vector2::Scale(sensitivity, smoothing));
    smoothedDelta.x = Mathf::Lerp(smoothedDelta.x, delta.x, 1 / smoothing.x);
    smoothedDelta.y = Mathf::Lerp(smoothedDelta.y, delta.y, 1 / smoothing.y);
    absoluteLook += smoothedDelta;
}

void SmoothMouseLook::TurnUpOrDown() {
    const Quaternion atStart = Quaternion::Euler(targetDirection);
    // Replaces the whole rotation, last frame's sideways turn included. `TurnSideways` must
    // therefore run afterwards, or a look without a body would lose its yaw.
    transform()->SetLocalRotation(Quaternion::AngleAxis(-absoluteLook.y, atStart * Vector3::right) * atStart);
    // Only after the turn, so the view can pass the limit by one frame's movement.
    absoluteLook.y = WithinRange(absoluteLook.y, clampInDegrees.y);
}

void SmoothMouseLook::TurnSideways() {
    absoluteLook.x = WithinRange(absoluteLook.x, clampInDegrees.x);
    if (body) {
        Transform& turned = *body->transform();
        // Starts from the body's first rotation, because `absoluteLook.x` is the total turn and
        // would otherwise be added again in every frame.
        turned.SetLocalRotation(Quaternion::AngleAxis(absoluteLook.x, turned.up()) *
                                Quaternion::Euler(targetBodyDirection));
    } else {
        Transform& turned = *transform();
        // A factor on the right turns about local axes, so the world's up is first expressed in
        // them. The view then turns level even while it is pitched.
        turned.SetLocalRotation(turned.localRotation() *
                                Quaternion::AngleAxis(absoluteLook.x, turned.InverseTransformDirection(Vector3::up)));
    }
}

void AxisLookCamera::Update() {
    yaw += Input::GetAxis(mouseXAxisName) * lookSpeed;
    pitch = Mathf::Clamp(pitch + Input::GetAxis(mouseYAxisName) * lookSpeed, -90, 90);
    // Yaw stands on the left so that pitch tilts about the already turned sideways axis, which
    // keeps the horizon level. Turning about left makes a positive pitch look up.
    transform()->SetLocalRotation(Quaternion::AngleAxis(yaw, Vector3::up) *
                                  Quaternion::AngleAxis(pitch, Vector3::left));
    Transform& moved = *transform();
    // Moves after the turn, so the flight follows this frame's view.
    moved.SetPosition(moved.position() + moved.forward() * moveSpeed * Input::GetAxis(verticalAxisName));
    moved.SetPosition(moved.position() + moved.right() * moveSpeed * Input::GetAxis(horizontalAxisName));
}

REGISTER(DirectMouseLook, MouseLookRotator, KeyMouseLook, SmoothMouseLook, AxisLookCamera)

}  // namespace orvenfold
