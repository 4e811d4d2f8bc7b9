#pragma once

#include "game/player/cameras/stick_turned_rig.h"

namespace orvenfold {

class PlayerAvatarController;
class Slider;

/// Carries the player's camera: stays over the avatar at an eased height, turns with the stick, and settles at a pitch
/// that suits the avatar's action mode.
class FollowCameraRig : public StickTurnedRig {
public:
    bool idleHold = false;        // for the fly controller: in touch steering, no finger means no flight
    Ref<Transform> ownTransform;  // taken at start

    // Turning
    float yawSign = -1;
    float pitchSign = -1;
    float pitchOffset = 0;  // degrees, added anew in every frame

    float heightOffset = 0;  // metres above the base height

    // Pitch by action mode
    float autoPitchRate = 0.04f;  // the share of the gap to the resting pitch closed in a frame
    Ref<PlayerAvatarController> avatar;
    int levelPitchLimit = 45;  // degrees, in the melee and item modes
    int steepPitchLimit = 64;  // degrees, when aiming or low down
    bool autoPitch = true;
    bool autoPitchBlockA = false, autoPitchBlockB = false;

    // Following
    float followSpeed = 2;      // the share of the gap closed in a second
    float baseHeight = 3;       // metres above the target
    bool smoothFollow = false;  // eases sideways too, unless blocked or in flight
    bool smoothBlock = false;

    float turnFactor = 1;  // of the yaw
    Ref<Slider> speedSlider;
    MemberRef sliderLinkedComponent;  // a float field that also takes the slider's value

    void ApplySpeedSlider();
    void AdjustHeightOffset(float delta);
    void SetFollowSpeed(float speed) { followSpeed = speed; }
    void SetAutoPitch(bool on) { autoPitch = on; }
    void FollowStep();

    REFLECT(FollowCameraRig, StickTurnedRig, idleHold, target, alignForward, ownTransform, thumbstick, turnMultipliers,
            angleLimits, yawSign, pitchSign, pitchOffset, heightOffset, autoPitchRate, avatar, levelPitchLimit,
            steepPitchLimit, autoPitch, autoPitchBlockA, autoPitchBlockB, followSpeed, baseHeight, smoothFollow,
            smoothBlock, turnFactor, speedSlider, sliderLinkedComponent, ApplySpeedSlider, AdjustHeightOffset,
            SetFollowSpeed, SetAutoPitch, FollowStep)

private:
    void Start() { ownTransform = transform(); }
    void LateUpdate() { FollowStep(); }

    void MoveAfterTarget(Transform& rig);
    void SuitPitchToActionMode(Transform& rig);
};

}  // namespace orvenfold
