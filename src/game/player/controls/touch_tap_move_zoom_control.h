#pragma once

#include <array>
#include <optional>

#include "engine/input/touch.h"
#include "game/player/movement/character_mover.h"

namespace orvenfold {

class Camera;
class CameraCollisionFollow;
class GUITexture;

/// What the fingers on the screen have been taken to mean. A decision holds until all of them have lifted.
enum class ControlState {
    WaitingForTouch = 0,
    WaitingForSecondTouch = 1,
    MovingCharacter = 2,
    WaitingForMovement = 3,
    ZoomingCamera = 4,
    RotatingCamera = 5,
    WaitingForNoFingers = 6,
};

/// One finger points at the ground to walk there, or presses a jump button; two pinch to zoom or twist to turn.
class TouchTapMoveZoomControl : public WalkingMover {
public:
    TouchTapMoveZoomControl() { jumpSpeed = 0; }

    Ref<GameObject> cameraObject;  // carries the camera and its boom
    Ref<Transform> cameraPivot;
    Ref<GUITexture> jumpButton;

    // Walking
    float speed = 0;                     // metres a second
    float minimumDistanceToMove = 1;     // metres; a nearer spot is no new target
    float minimumTimeUntilMove = 0.25f;  // seconds for which a held finger waits for a second

    // The camera
    bool zoomEnabled = false;
    float zoomEpsilon = 0;  // pixels before a pinch counts
    float zoomRate = 0;     // metres a second for each pixel pinched in a frame
    bool rotateEnabled = false;
    float rotateEpsilon = 1;  // degrees before a twist counts

    // Found at start
    Ref<CameraCollisionFollow> zoomCamera;
    Ref<Camera> touchCamera;

    // State
    Vector3 targetLocation;
    bool moving = false;
    float rotationTarget = 0;  // the pivot's yaw to be, in [0, 360)
    float rotationVelocity = 0;
    ControlState state = ControlState::WaitingForTouch;
    std::array<int, 2> fingerDown{};            // the ids of the first and the second finger
    std::array<Vector2, 2> fingerDownPosition;  // pixels
    std::array<int, 2> fingerDownFrame{};       // frame numbers
    float firstTouchTime = 0;

    void SwitchOff() { SetEnabled(false); }
    void FaceMovementDirection() { FaceHorizontalMovement(); }
    /// Applies this frame's part of a twist or a pinch.
    void CameraControl(const Touch& first, const Touch& second);
    /// Points, jumps and walks.
    void CharacterControl();
    void ResetControlState();
    void SmoothPivot();

    REFLECT(TouchTapMoveZoomControl, WalkingMover, cameraObject, cameraPivot, jumpButton, speed, jumpSpeed,
            inAirMultiplier, minimumDistanceToMove, minimumTimeUntilMove, zoomEnabled, zoomEpsilon, zoomRate,
            rotateEnabled, rotateEpsilon, zoomCamera, touchCamera, ownTransform, character, targetLocation, moving,
            rotationTarget, rotationVelocity, velocity, state, fingerDown, fingerDownPosition, fingerDownFrame,
            firstTouchTime, SwitchOff, FaceMovementDirection, CharacterControl, ResetControlState, SmoothPivot)

private:
    using FingerPair = std::array<std::optional<Touch>, 2>;

    void Start();
    void Update();
    void LateUpdate() { SmoothPivot(); }
    bool TakesJump() override;

    void ReadGesture();
    void AwaitFirstFinger();
    void AwaitSecondFinger();
    void NoteLanding(int finger, const Touch& touch);
    void AwaitMovement(FingerPair& found);
    void TellTwistFromPinch(const Touch& first, const Touch& second);
    void SteerCamera(FingerPair& found);
    void NoteIfTracked(const Touch& touch, FingerPair& found) const;

    std::optional<Touch> PointingTouch() const;
    void PointAt(Vector2 screenPoint);
    Vector3 VelocityToTarget();
};

}  // namespace orvenfold
