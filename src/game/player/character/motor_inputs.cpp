#include "game/player/character/motor_inputs.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/common/input_names.h"

namespace orvenfold {

REGISTER(MotorInput, FirstPersonMotorInput, CameraRelativeMotorInput)

Vector2 MotorInput::ShapedInput() {
    const Vector2 input{Input::GetAxis(horizontalAxisName), Input::GetAxis(verticalAxisName)};
    return input.normalized() * Mathf::Min(1, input.sqrMagnitude());
}

void MotorInput::Steer(Vector3 direction) const {
    motor->moveInput = direction;
    motor->jumpInput = Input::GetButton(jumpButtonName);
}

void FirstPersonMotorInput::Update() {
    const Vector2 input = ShapedInput();
    Steer(transform()->TransformDirection({input.x, 0, input.y}));
}

Vector3 CameraRelativeMotorInput::TurnToward(Vector3 from, Vector3 to, float maxDegrees) {
    const float angle = Vector3::Angle(from, to);
    return angle == 0 ? to : Vector3::Slerp(from, to, Mathf::Min(1, maxDegrees / angle));
}

void CameraRelativeMotorInput::Update() {
    const Transform& camera = *Camera::main()->transform();
    const Vector3 up = transform()->up();
    const Quaternion screenToGround = Quaternion::FromToRotation(-camera.forward(), up);
    const Vector3 direction = screenToGround * camera.TransformDirection(ShapedInput());
    Steer(direction);

    if (!faceMoveDirection || direction.sqrMagnitude() <= 0.01f) return;
    const Vector3 forward = TurnToward(transform()->forward(), direction, maxTurnSpeed * Time::deltaTime());
    transform()->SetRotation(Quaternion::LookRotation(FlattenOnto(forward, up), up));
}

}  // namespace orvenfold
