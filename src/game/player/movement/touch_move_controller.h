#pragma once

#include "engine/input/touch.h"
#include "game/player/movement/thumbstick_mover.h"

namespace orvenfold {

class FollowCameraRig;
class MainMenuOptions;

/// The fly controller: moves the avatar through the air the way the camera looks, under a ceiling. The stick sets the
/// pace, or in touch steering fingers on the right half of the screen do.
class TouchMoveController : public ThumbstickMover {
public:
    Ref<MainMenuOptions> messageDisplay;  // shows the notice at the ceiling
    Ref<Behaviour> modeBehaviour;
    Ref<GameObject> stickModeObject;  // shown while the stick steers
    Ref<FollowCameraRig> cameraRig;
    Ref<GameObject> colliderRoot;

    // Steering mode
    bool touchSteering = false;
    bool savedTouchSteering = false;  // the mode at start
    float directionScale = 1;
    float touchSpeedMultiplier = 1;  // of the speed in touch steering
    float heightCeiling = 4000;
    bool enterTouchSteering = false;  // these two requests hold until they are cleared
    bool leaveTouchSteering = false;
    float rigHeight = 0;  // the rig's base height in flight
    Touch currentTouch;   // the one being counted in touch steering

    /// Switches to the other mode than the saved one; a second call does not switch back.
    void ToggleSteeringMode();
    void SetSavedTouchSteering(bool on) { savedTouchSteering = on; }
    void SetEnterTouchSteering(bool on) { enterTouchSteering = on; }
    void SetLeaveTouchSteering(bool on) { leaveTouchSteering = on; }
    void DisableColliders();
    /// Pitches with climbs and dives too.
    void FaceMovementDirection();

    REFLECT(TouchMoveController, ThumbstickMover, messageDisplay, moveStick, modeBehaviour, stickModeObject, yawPivot,
            cameraFrame, speed, inAirMultiplier, rotationSpeed, ownTransform, character, cameraRig, stickSpeedFactor,
            colliderRoot, touchSteering, savedTouchSteering, directionScale, touchSpeedMultiplier, heightCeiling,
            enterTouchSteering, leaveTouchSteering, rigHeight, currentTouch, ToggleSteeringMode, SetSavedTouchSteering,
            SetEnterTouchSteering, SetLeaveTouchSteering, DisableColliders, FaceMovementDirection)

private:
    void Start();
    void Update();

    void ApplySteeringRequests();
    Vector3 HeadingUnderCeiling();
    Vector3 VelocityAlong(Vector3 heading);
};

}  // namespace orvenfold
