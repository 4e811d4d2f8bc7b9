/*
 * Turns objects by a dragging finger, by the mouse's axes or by where the pointer stands on the
 * screen. The touch look adds to the current angles, while the two mouse looks ease an offset and
 * apply it to the rotation stored at start, so their offsets never pile up.
 */
#include "game/player/cameras/look/pointer_looks.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/common/input_names.h"
#include "game/player/input/virtual/virtual_input_manager.h"

namespace orvenfold {
namespace {

/// Of the first two fingers, the later one that is on the right half of the screen.
std::optional<Touch> FindLookTouch() {
    // With no touches the index starts at -1 and the loop is skipped. A third finger is not looked
    // at.
    for (int i = Mathf::Min(Input::touchCount(), 2) - 1; i >= 0; --i) {
        if (Input::GetTouch(i).position.x > Screen::size().x * 0.5f) return Input::GetTouch(i);
    }
    return std::nullopt;
}

/// Moves a goal beyond half a turn back by a whole one, and its follower with it.
void Unwind(float& goal, float& follower) {
    // Moving both by the same turn keeps the gap between them, so the easing does not swing the
    // long way round: a goal of 190 with a follower at 170 becomes -170 and -190, still 20 apart.
    const float turn = goal > 180 ? -360.0f : goal < -180 ? 360.0f : 0.0f;
    goal += turn;
    follower += turn;
}

}  // namespace

void TouchLookRotator::Update() {
    const std::optional<Touch> touch = FindLookTouch();
    if (!touch) return;
    const float turn = touch->deltaPosition.x * horizontalSensitivity * speedFactor * Time::deltaTime();
    const float tilt = touch->deltaPosition.y * verticalSensitivity * speedFactor * Time::deltaTime();
    const Vector3 change{invertVertical ? tilt : -tilt, invertHorizontal ? turn : -turn, 0};
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() + change);
}

void MouseRotator::Update() {
    transform()->SetLocalRotation(startRotation);
    if (useInputAxes) {
        AimByAxes();
    } else {
        AimByPointer();
    }
    // `followVelocity` carries the speed over to the next frame, which the damping needs for a
    // smooth motion.
    followAngles = Vector3::SmoothDamp(followAngles, targetAngles, followVelocity, dampingTime);
    transform()->SetLocalRotation(startRotation * Quaternion::Euler(-followAngles.x, followAngles.y, 0));
}

void MouseRotator::AimByAxes() {
    const float sideways = VirtualInputManager::GetAxis(mouseXAxisName);
    const float upward = VirtualInputManager::GetAxis(mouseYAxisName);
    const Vector2 limit = rotationRange / 2;
    // Unwinding must come before the clamps. At a range of 360 or less they already hold the goals
    // within half a turn, so it matters for wider ranges.
    Unwind(targetAngles.x, followAngles.x);
    Unwind(targetAngles.y, followAngles.y);
    // With a range of 70 the limit is 35, so a goal of 30 pushed by one unit at speed 10 stops at
    // 35.
    targetAngles.x = Mathf::Clamp(targetAngles.x + upward * rotationSpeed, -limit.x, limit.x);
    targetAngles.y = Mathf::Clamp(targetAngles.y + sideways * rotationSpeed, -limit.y, limit.y);
}

void MouseRotator::AimByPointer() {
    const Vector2 limit = rotationRange / 2;
    // The pointer's height gives the pitch and its sideways place the yaw. For a range of 70, the
    // bottom edge gives -35, the middle 0 and the top 35.
    targetAngles.x = Mathf::Lerp(-limit.x, limit.x, Input::mousePosition().y / Screen::size().y);
    targetAngles.y = Mathf::Lerp(-limit.y, limit.y, Input::mousePosition().x / Screen::size().x);
}

void MouseOrbitRotate::Update() {
    constexpr float leastSensitivity = 0.1f, easingRate = 5;
    // Keeps the divisions below away from 0, and writes the raised value back to the field.
    if (sensitivity < leastSensitivity) sensitivity = leastSensitivity;
    const Vector2 middle = Screen::size() / 2, fromMiddle = Input::mousePosition().xy() - middle;
    // At sensitivity 0.5, a pointer halfway to the edge gives 0.5 / 0.5 = 1, the full sway.
    const Vector2 offset{Mathf::Clamp(fromMiddle.x / middle.x / sensitivity, -1, 1),
                         Mathf::Clamp(fromMiddle.y / middle.y / sensitivity, -1, 1)};
    smoothedOffset = Vector2::Lerp(smoothedOffset, offset, Time::deltaTime() * easingRate);

    // Here the range's x is yaw and its y is pitch, the other way round from `MouseRotator`.
    const Vector2 sway = Vector2::Scale(smoothedOffset, rotationRange);
    transform()->SetLocalRotation(startRotation * Quaternion::Euler(-sway.y, sway.x, 0));
    // Joining the sway to a tilted start rotation can bring in roll, so it is taken out; any roll
    // the start rotation had goes too.
    transform()->SetLocalEulerAngles(transform()->localEulerAngles().WithZ(0));
}

REGISTER(TouchLookRotator, MouseRotator, MouseOrbitRotate)

}  // namespace orvenfold
