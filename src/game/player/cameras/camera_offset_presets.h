#pragma once

#include "engine/engine.h"

namespace orvenfold {

class CameraCollisionFollow;
class FollowCameraRig;
class PlayerAvatarController;

/// The camera menu: handlers that choose a height for the rig and a distance for the boom, in metres.
class CameraOffsetPresets : public MonoBehaviour {
public:
    Ref<CameraCollisionFollow> boomSource;  // its distance is what a step starts from
    Ref<FollowCameraRig> rig;               // gets the height
    float maxHeight = 64, minHeight = 2;
    float minDistance = -64, maxDistance = -2;
    Ref<CameraCollisionFollow> boom;  // gets the distance
    float height = 0, distance = -7;
    float resetHeight = 16, resetDistance = -8;
    Ref<PlayerAvatarController> avatar;

    void ApplyOffset();
    /// The distance first, then the height. Should the limits cross, the upper distance and the lower height win.
    void ClampOffset();

    // Presets are not clamped.
    void ZeroHeight() { Apply(0, distance); }
    void PresetLowClose() { Apply(3, -2); }
    void PresetLowFar() { Apply(6, -13); }
    void PresetHighMid() { Apply(16, -8); }
    void PresetHighFar() { Apply(22, -13); }
    void ResetOffset() { Apply(resetHeight, resetDistance); }
    void UseAvatarDefaults();

    void RaiseHeight() { ApplyClamped(height + 1, distance); }
    void LowerHeight() { ApplyClamped(height - 1, distance); }
    void MoveFarther();
    void MoveCloser();
    void SetDistance(float value);

    // These take a number or a text from a control, and ignore what is no finite number.
    /// The rig gets it only with the next change that is applied.
    void SetHeightValue(const Value& value);
    void SetDistanceValue(const Value& value);

    REFLECT(CameraOffsetPresets, MonoBehaviour, boomSource, rig, maxHeight, minHeight, minDistance, maxDistance, boom,
            height, distance, resetHeight, resetDistance, avatar, ApplyOffset, ZeroHeight, PresetLowFar,
            UseAvatarDefaults, PresetHighMid, PresetLowClose, PresetHighFar, RaiseHeight, SetHeightValue,
            SetDistanceValue, LowerHeight, MoveFarther, SetDistance, MoveCloser, ResetOffset, ClampOffset)

private:
    void Apply(float newHeight, float newDistance);
    void ApplyClamped(float newHeight, float newDistance);
};

}  // namespace orvenfold
