#pragma once

#include "game/player/cameras/followers.h"

namespace orvenfold {

class TouchThumbstick;

/// The base of the camera holders that follow a target and are turned by the thumbstick.
class StickTurnedRig : public TargetFollower {
public:
    Ref<TouchThumbstick> thumbstick;
    Vector3 turnMultipliers = Vector3::one;  // degrees a second of pitch (x) and yaw (y)
    Vector3 angleLimits{360, 60, 0};         // degrees of pitch (x) and yaw (y) either side of 0; 360 is no limit

    /// Keeps an Euler angle of [0, 360) within `limit` of 0, on the side where it is; a limit of 360 leaves it free.
    static float ClampAngle(float angle, float limit);

    REFLECT(StickTurnedRig, TargetFollower, thumbstick, turnMultipliers, angleLimits)

protected:
    StickTurnedRig() = default;

    /// A stick pushed up pitches the rig down, and one pushed right turns it left, unless the factors are negative.
    void TurnByStick(Transform& rig, float pitchFactor, float yawFactor) const;
    /// Also takes out any roll.
    void ClampTurn(Transform& rig, float extraPitch) const;
    static float Pitch(const Transform& rig) { return rig.eulerAngles().x; }
    static void SetPitch(Transform& rig, float degrees) { rig.SetEulerAngles(rig.eulerAngles().WithX(degrees)); }
};

/// A stick-turned holder that stays as far from its target as it started from the world's origin.
class OffsetStickRig : public StickTurnedRig {
public:
    Vector3 startPosition;

    REFLECT(OffsetStickRig, StickTurnedRig, startPosition, thumbstick, turnMultipliers, angleLimits)

protected:
    OffsetStickRig() = default;

    void Start() { startPosition = transform()->position(); }
    void LateUpdate();
};

class DampedFollowCamera : public OffsetStickRig {
    REFLECT(DampedFollowCamera, OffsetStickRig)
};

/// Also lowers its pitch by a degree each frame.
class DampedFollowCamera2 : public OffsetStickRig {
    REFLECT(DampedFollowCamera2, OffsetStickRig)

private:
    void LateUpdate();
};

}  // namespace orvenfold
