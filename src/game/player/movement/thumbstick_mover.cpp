/*
 * Turns the stick into a camera-relative glide without gravity, then into a facing and a yaw. The
 * glide comes first because the facing is read from the controller's velocity.
 */
#include "game/player/movement/thumbstick_mover.h"

#include "engine/physics/character_controller.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

void ThumbstickMover::SwitchOff() {
    moveStick->Hide();
    SetEnabled(false);
}

void ThumbstickMover::Glide(Vector3 wanted) { character->Move(SlowedInAir(wanted) * Time::deltaTime()); }

void ThumbstickMover::TurnPivot() {
    yawPivot->Rotate(0, moveStick->direction().x * rotationSpeed.x * Time::deltaTime(), 0, Space::World);
}

void TouchCharacterControl::Update() {
    const Vector3 heading = cameraFrame->TransformDirection(moveStick->groundDirection()).normalized();
    // With a factor of 0.3 and a magnitude of 1, speed 5 gives 5 * 0.3 * 0.5 = 0.75 metres a
    // second, and speed 10 gives 3.
    Glide(heading * (speed * moveStick->magnitude * stickSpeedFactor) * (speed * 0.1f));
    FaceMovementDirection();
    TurnPivot();
}

REGISTER(ThumbstickMover, TouchCharacterControl)

}  // namespace orvenfold
