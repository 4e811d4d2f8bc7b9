#pragma once

#include "game/player/movement/character_mover.h"

namespace orvenfold {

class TouchThumbstick;

/// The base of the weightless movers that go where the thumbstick points as the camera sees it, up and down included.
class ThumbstickMover : public CharacterMover {
public:
    Ref<TouchThumbstick> moveStick;
    Ref<Transform> yawPivot;        // turned by the stick
    Ref<Transform> cameraFrame;     // the stick's up is this one's forward
    Vector2 rotationSpeed{50, 25};  // degrees a second; only the yaw, x, is used
    float speed = 5;                // metres a second
    float stickSpeedFactor = 1;

    /// Hides the stick and stops.
    void SwitchOff();

    REFLECT(ThumbstickMover, CharacterMover, moveStick, yawPivot, cameraFrame, speed, inAirMultiplier, rotationSpeed,
            ownTransform, character, stickSpeedFactor, SwitchOff)

protected:
    ThumbstickMover() = default;

    void Glide(Vector3 wanted);
    /// However slightly the stick is pushed, its direction alone sets the rate.
    void TurnPivot();
};

/// The plainest of them. Its pace goes with the square of `speed`.
class TouchCharacterControl : public ThumbstickMover {
public:
    TouchCharacterControl() { stickSpeedFactor = 0.3f; }

    void FaceMovementDirection() { FaceHorizontalMovement(); }

    REFLECT(TouchCharacterControl, ThumbstickMover, FaceMovementDirection)

private:
    void Update();
};

}  // namespace orvenfold
