#pragma once

#include "game/player/movement/character_mover.h"

namespace orvenfold {

class GuiTextureJoystick;

/// The base of the controls that walk a character with a joystick. Speeds are metres a second.
class JoystickControl : public WalkingMover {
public:
    Ref<GuiTextureJoystick> moveJoystick;
    bool canJump = true;  // cleared by a jump, until its finger lifts; listed by those that take a jump once

    /// Hides the joysticks and stops.
    void SwitchOff();

    REFLECT(JoystickControl, WalkingMover, moveJoystick, SwitchOff)

protected:
    JoystickControl() = default;

    Vector2 push() const;
    /// The level direction of `push` when its up is the frame's forward.
    Vector3 HeadingIn(const Transform& frame) const;
    /// Grants one jump for each touch of the joystick.
    bool JumpOnce(const GuiTextureJoystick& joystick, bool asked);

private:
    virtual void DisableSecondJoystick() = 0;
};

/// Walks along the world's x axis, and jumps at each touch of a pad.
class SideViewMoveControl : public JoystickControl {
public:
    SideViewMoveControl() { jumpSpeed = 16; }

    Ref<GuiTextureJoystick> jumpTouchPad;
    float forwardSpeed = 4, backwardSpeed = 4;  // to the right and to the left

    REFLECT(SideViewMoveControl, JoystickControl, moveJoystick, jumpTouchPad, forwardSpeed, backwardSpeed, jumpSpeed,
            inAirMultiplier, ownTransform, character, velocity, canJump)

private:
    void Update();
    bool TakesJump() override;
    void DisableSecondJoystick() override;
};

/// The base of the joystick controls that also turn the view.
class TurningJoystickControl : public JoystickControl {
public:
    Ref<Transform> cameraPivot;
    Vector2 rotationSpeed{50, 25};  // degrees a second of yaw and pitch

    REFLECT(TurningJoystickControl, JoystickControl, cameraPivot, rotationSpeed)

protected:
    TurningJoystickControl() = default;

    /// Yaws one transform by the input's x, and pitches the pivot down by its y.
    void TurnView(Transform& yawed, Vector2 input);
};

/// Walks relative to the camera, which a second joystick turns. A double tap on that one jumps.
class JoystickWalkControl : public TurningJoystickControl {
public:
    Ref<GuiTextureJoystick> rotateJoystick;
    Ref<Transform> cameraFrame;
    float speed = 5;

    void FaceMovementDirection() { FaceHorizontalMovement(); }

    REFLECT(JoystickWalkControl, TurningJoystickControl, moveJoystick, rotateJoystick, cameraPivot, cameraFrame, speed,
            jumpSpeed, inAirMultiplier, rotationSpeed, ownTransform, character, velocity, canJump,
            FaceMovementDirection)

private:
    void Update();
    bool TakesJump() override;
    void DisableSecondJoystick() override;
};

/// The base of the controls that walk relative to the character, and turn the character itself while it is grounded.
class BodyRelativeControl : public TurningJoystickControl {
public:
    float forwardSpeed = 4, backwardSpeed = 1, sidestepSpeed = 1;

    REFLECT(BodyRelativeControl, TurningJoystickControl, forwardSpeed, backwardSpeed, sidestepSpeed)

protected:
    BodyRelativeControl() = default;

    /// An exactly diagonal push is a sidestep.
    bool IsSidestep() const { return Mathf::Abs(push().y) <= Mathf::Abs(push().x); }
    Vector3 Stride() const;
};

/// The base of the controls that look around by tilting the device, or with a second joystick if they have one.
/// Two or more taps jump.
class TiltLookControl : public BodyRelativeControl {
public:
    Ref<GuiTextureJoystick> jumpJoystick;  // optional
    // Tilts, in g. Between the first two the view keeps its pitch.
    float tiltPositiveYAxis = 0.6f;
    float tiltNegativeYAxis = 0.4f;
    float tiltXAxisMinimum = 0.1f;

    REFLECT(TiltLookControl, BodyRelativeControl, moveJoystick, jumpJoystick, cameraPivot, forwardSpeed, backwardSpeed,
            sidestepSpeed, jumpSpeed, inAirMultiplier, rotationSpeed, tiltPositiveYAxis, tiltNegativeYAxis,
            tiltXAxisMinimum, ownTransform, character, velocity, canJump)

protected:
    TiltLookControl() = default;

    void Update();
    void LookAround();

private:
    bool TakesJump() override;
    void DisableSecondJoystick() override;
    float TiltYaw(Vector3 tilt) const;
    float TiltPitch(Vector3 tilt) const;
};

// Exact twins of the base, under the names that scenes use.

class TiltMoveControl : public TiltLookControl {
    REFLECT(TiltMoveControl, TiltLookControl)
};

class TiltMoveController2 : public TiltLookControl {
    REFLECT(TiltMoveController2, TiltLookControl)
};

/// Also steers with the move joystick, sidesteps at one metre a second, and never sinks below height 0.
class TiltMoveController : public TiltLookControl {
public:
    float lastMoveDistance = 0;  // metres asked of the controller in the last frame

    REFLECT(TiltMoveController, TiltLookControl, lastMoveDistance, moveJoystick, jumpJoystick, cameraPivot,
            forwardSpeed, backwardSpeed, sidestepSpeed, jumpSpeed, inAirMultiplier, rotationSpeed, tiltPositiveYAxis,
            tiltNegativeYAxis, tiltXAxisMinimum, ownTransform, character, velocity, canJump)

private:
    void Update();
};

/// The base of the controls whose camera slides out as the character sidesteps, backs up or flies. A second joystick
/// turns, and a double tap on it jumps, again and again while it counts.
class SlidingCameraControl : public BodyRelativeControl {
public:
    Ref<GuiTextureJoystick> rotateJoystick;
    Vector3 cameraVelocity;

    REFLECT(SlidingCameraControl, BodyRelativeControl, moveJoystick, rotateJoystick, cameraPivot, forwardSpeed,
            backwardSpeed, sidestepSpeed, jumpSpeed, inAirMultiplier, rotationSpeed, ownTransform, character,
            cameraVelocity, velocity)

protected:
    SlidingCameraControl() = default;

    void Update();

private:
    bool TakesJump() override;
    void DisableSecondJoystick() override;
    Vector3 PivotGoal() const;
    void SlidePivot(Vector3 goal);
};

// Exact twins of the base, under the names that scenes use.

class CameraFrameMoveControl : public SlidingCameraControl {
    REFLECT(CameraFrameMoveControl, SlidingCameraControl)
};

class TouchMoveController2 : public SlidingCameraControl {
    REFLECT(TouchMoveController2, SlidingCameraControl)
};

class TouchMoveController3 : public SlidingCameraControl {
    REFLECT(TouchMoveController3, SlidingCameraControl)
};

}  // namespace orvenfold
