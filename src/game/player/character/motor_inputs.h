#pragma once

#include "game/player/character/locomotion_motor.h"

namespace orvenfold {

/// The base of those that steer a `LocomotionMotor` with the input axes and the jump button.
class MotorInput : public MonoBehaviour {
public:
    using Required = Classes<LocomotionMotor>;

    Ref<LocomotionMotor> motor;  // found on waking

    REFLECT(MotorInput, MonoBehaviour, motor)

protected:
    MotorInput() = default;

    /// The stick's input in its own direction, its length squared and 1 at most, for fine control near the centre.
    static Vector3 Shaped(Vector3 input);
    void Steer(Vector3 direction) const;

private:
    void Awake() { motor = GetComponent<LocomotionMotor>(); }
};

/// Forward is the way that the character faces.
class FirstPersonMotorInput : public MotorInput {
    void Update();

    REFLECT(FirstPersonMotorInput, MotorInput)
};

/// Forward is up the main camera's picture.
class CameraRelativeMotorInput : public MotorInput {
public:
    bool faceMoveDirection = true;
    float maxTurnSpeed = 360;  // degrees a second

    static Vector3 FlattenOnto(Vector3 vector, Vector3 normal) { return Vector3::ProjectOnPlane(vector, normal); }
    static Vector3 TurnToward(Vector3 from, Vector3 to, float maxDegrees);

    REFLECT(CameraRelativeMotorInput, MotorInput, faceMoveDirection, maxTurnSpeed, motor)

private:
    void Update();
};

}  // namespace orvenfold
