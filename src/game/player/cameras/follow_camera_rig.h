#pragma once

#include "game/player/cameras/stick_turned_rig.h"

namespace orvenfold {

class PlayerAvatarController;
class Slider;

/// Carries the player's camera: stays over the avatar at an eased height, turns with the stick, and settles at a pitch
/// that suits the avatar's action mode.
class FollowCameraRig : public StickTurnedRig {
public:
    Ref<PlayerAvatarController> avatar;
    bool idleHold = false;  // for the fly controller: in touch steering, no finger means no flight

    // Following
    float baseHeight = 3;       // metres above the target
    float heightOffset = 0;     // metres above that
    float followSpeed = 2;      // the share of the gap closed in a second
    bool smoothFollow = false;  // eases sideways too, unless blocked or in flight
    bool smoothBlock = false;

    // Turning
    float yawSign = -1;
    float pitchSign = -1;
    float turnFactor = 1;   // of the yaw
    float pitchOffset = 0;  // degrees, added anew in every frame
    Ref<Slider> speedSlider;
    MemberRef sliderLinkedComponent;  // a float field that also takes the slider's value

    // Pitch by action mode
    bool autoPitch = true;
    bool autoPitchBlockA = false, autoPitchBlockB = false;
    float autoPitchRate = 0.04f;  // the share of the gap to the resting pitch closed in a frame
    int levelPitchLimit = 45;     // degrees, in the melee and item modes
    int steepPitchLimit = 64;     // degrees, when aiming or low down

    void ApplySpeedSlider();
    void AdjustHeightOffset(float delta);
    void SetFollowSpeed(float speed) { followSpeed = speed; }
    void SetAutoPitch(bool on) { autoPitch = on; }
    void FollowStep();

    REFLECT(FollowCameraRig, StickTurnedRig, avatar, idleHold, baseHeight, heightOffset, followSpeed, smoothFollow,
            smoothBlock, yawSign, pitchSign, turnFactor, pitchOffset, speedSlider, sliderLinkedComponent, autoPitch,
            autoPitchBlockA, autoPitchBlockB, autoPitchRate, levelPitchLimit, steepPitchLimit, ApplySpeedSlider,
            AdjustHeightOffset, SetFollowSpeed, SetAutoPitch, FollowStep)

private:
    void LateUpdate() { FollowStep(); }

    void MoveAfterTarget();
    void SuitPitchToActionMode();
};

}  // namespace orvenfold
