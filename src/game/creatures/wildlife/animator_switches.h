#pragma once

#include "engine/engine.h"
#include "game/common/tag_zone.h"

namespace orvenfold {

class Animator;
class AvatarMovementController;
class FollowCameraRig;
class PlayerAvatarController;

/// Values for an animator's parameters "Switch1" to "Switch5", and the weight of one of its layers.
struct AnimatorPreset {
    bool paramValue1 = false, paramValue2 = false, paramValue3 = false, paramValue4 = false, paramValue5 = false;
    float layerWeight = 0;
    int layerIndex = 1;

    void ApplyTo(Animator& animator) const;

    RECORD(AnimatorPreset, paramValue1, paramValue2, paramValue3, paramValue4, paramValue5, layerWeight, layerIndex)
};

/// Applies its preset as it starts.
class AnimatorBoolSwitch : public MonoBehaviour, public AnimatorPreset {
public:
    Ref<Animator> animator;  // optional

    REFLECT(AnimatorBoolSwitch, (MonoBehaviour, AnimatorPreset), animator, paramValue1, paramValue2, paramValue3,
            paramValue4, paramValue5, layerWeight, layerIndex)

private:
    void Start();
};

/// Sets the player's gait once the walker has set itself up, and then applies its preset to the avatar.
class AnimatorBoolTimed : public MonoBehaviour, public AnimatorPreset {
public:
    Ref<AvatarMovementController> walker;  // optional
    Ref<PlayerAvatarController> avatar;    // optional
    bool walkerFlag = false;               // makes it walk slowly
    float moveSpeed = -1, jumpSpeed = -1;  // metres a second; only those above 0 are applied

    REFLECT(AnimatorBoolTimed, (MonoBehaviour, AnimatorPreset), walker, avatar, walkerFlag, paramValue1, paramValue2,
            paramValue3, paramValue4, paramValue5, moveSpeed, jumpSpeed, layerWeight, layerIndex)

private:
    Routine Start();
};

/// A zone in which the player floats and cannot jump, or glides.
class AnimatorTagTrigger : public TagZoneWithExit {
public:
    Ref<AvatarMovementController> walker;
    Ref<FollowCameraRig> cameraRig;  // not needed for gliding
    float insideGravityScale = 0.5f;
    float glideSpeed = 6;  // metres a second
    float insideFollowRate = 16;
    bool glideMode = false;

    REFLECT(AnimatorTagTrigger, TagZoneWithExit, walker, cameraRig, insideGravityScale, glideSpeed, insideFollowRate,
            glideMode)

private:
    void Entered() override;
    void Left() override;
};

/// A zone that only tells the player's animator of itself.
class AnimatorTagTrigger2 : public TagZoneWithExit {
public:
    static constexpr std::string_view secondZoneParameter = "InSecondZone";

    Ref<Animator> animator;  // state: that of the model in which the player entered
    Ref<AvatarMovementController> walker;

    REFLECT(AnimatorTagTrigger2, TagZoneWithExit, animator, walker)

private:
    void Entered() override;
    void Left() override;
};

}  // namespace orvenfold
