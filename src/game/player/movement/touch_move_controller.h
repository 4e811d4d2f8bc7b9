#pragma once

#include "game/player/movement/character_mover.h"

namespace orvenfold {

class FollowCameraRig;
class MainMenuOptions;
class TouchThumbstick;

/// The fly controller: moves the avatar through the air the way the camera looks, under a ceiling. The stick sets the
/// pace, or in touch steering fingers on the right half of the screen do.
class TouchMoveController : public CharacterMover {
public:
    // Steering and camera
    Ref<TouchThumbstick> moveStick;
    Ref<Transform> yawPivot;     // turned by the stick
    Ref<Transform> cameraFrame;  // the stick's up is this one's forward
    Ref<FollowCameraRig> cameraRig;
    float rigHeight = 0;            // the rig's base height in flight
    Vector2 rotationSpeed{50, 25};  // degrees a second; only the yaw, x, is used
    float directionScale = 1;
    Ref<GameObject> colliderRoot;

    // Speed
    float speed = 5;  // metres a second
    float stickSpeedFactor = 1;
    float touchSpeedMultiplier = 1;
    float inAirMultiplier = 0.25f;  // of the horizontal speed while off the ground

    // Ceiling
    float heightCeiling = 4000;
    Ref<MainMenuOptions> messageDisplay;

    // Steering mode
    bool touchSteering = false;
    bool savedTouchSteering = false;  // the mode at start
    bool enterTouchSteering = false;  // these two requests hold until they are cleared
    bool leaveTouchSteering = false;
    Ref<Behaviour> modeBehaviour;
    Ref<GameObject> stickModeObject;  // shown while the stick steers

    /// Switches to the other mode than the saved one; a second call does not switch back.
    void ToggleSteeringMode();
    void SetSavedTouchSteering(bool on) { savedTouchSteering = on; }
    void SetEnterTouchSteering(bool on) { enterTouchSteering = on; }
    void SetLeaveTouchSteering(bool on) { leaveTouchSteering = on; }
    void DisableColliders();
    /// Pitches with climbs and dives too.
    void FaceMovementDirection();
    /// Hides the stick and stops.
    void SwitchOff();

    REFLECT(TouchMoveController, CharacterMover, moveStick, yawPivot, cameraFrame, cameraRig, rigHeight, rotationSpeed,
            directionScale, colliderRoot, speed, stickSpeedFactor, touchSpeedMultiplier, inAirMultiplier, heightCeiling,
            messageDisplay, touchSteering, savedTouchSteering, enterTouchSteering, leaveTouchSteering, modeBehaviour,
            stickModeObject, ToggleSteeringMode, SetSavedTouchSteering, SetEnterTouchSteering, SetLeaveTouchSteering,
            DisableColliders, FaceMovementDirection, SwitchOff)

private:
    void Start();
    void Update();

    void ApplySteeringRequests();
    Vector3 HeadingUnderCeiling();
    Vector3 VelocityAlong(Vector3 heading) const;
};

}  // namespace orvenfold
