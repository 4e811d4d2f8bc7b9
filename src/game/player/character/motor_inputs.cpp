#include "game/player/character/motor_inputs.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/common/input_names.h"

namespace orvenfold {

REGISTER(MotorInput, FirstPersonMotorInput, CameraRelativeMotorInput)

Vector3 MotorInput::Shaped(Vector3 input) {
    if (input == Vector3::zero) return input;
    const float length = input.magnitude(), capped = Mathf::Min(1, length);
    return input / length * (capped * capped);
}

void MotorInput::Steer(Vector3 direction) const {
    motor->moveInput = direction;
    motor->jumpInput = Input::GetButton(jumpButtonName);
}

void FirstPersonMotorInput::Update() {
    const Vector3 input = Shaped({Input::GetAxis(horizontalAxisName), 0, Input::GetAxis(verticalAxisName)});
    Steer(transform()->rotation() * input);
}

Vector3 CameraRelativeMotorInput::TurnToward(Vector3 from, Vector3 to, float maxDegrees) {
    const float angle = Vector3::Angle(from, to);
    // No angle is there at once: in a paused frame the fraction would be 0 / 0, and the facing NaN.
    return angle == 0 ? to : Vector3::Slerp(from, to, Mathf::Min(1, maxDegrees / angle));
}

void CameraRelativeMotorInput::Update() {
    const Vector3 input = Shaped({Input::GetAxis(horizontalAxisName), Input::GetAxis(verticalAxisName), 0});
    const Transform& camera = *Camera::main()->transform();
    const Vector3 up = transform()->up();
    // Turns the direction toward the camera onto the character's up, and so the picture's plane onto its ground.
    const Quaternion screenToGround = Quaternion::FromToRotation(-camera.forward(), up);
    const Vector3 direction = screenToGround * (camera.rotation() * input);
    Steer(direction);

    if (!faceMoveDirection || direction.sqrMagnitude() <= 0.01f) return;
    const Vector3 forward = TurnToward(transform()->forward(), direction, maxTurnSpeed * Time::deltaTime());
    transform()->SetRotation(Quaternion::LookRotation(FlattenOnto(forward, up), up));
}

}  // namespace orvenfold
