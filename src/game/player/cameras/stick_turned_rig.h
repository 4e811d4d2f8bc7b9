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

    /// Keeps an Euler angle of [0, 360) within `limit` of 0, on the side where it is.
    static float ClampAngle(float angle, float limit);

    REFLECT(StickTurnedRig, TargetFollower, thumbstick, turnMultipliers, angleLimits)

protected:
    StickTurnedRig() = default;

    /// A stick pushed up pitches it down, and one pushed right turns it left, unless the factors are negative.
    void TurnByStick(float pitchFactor, float yawFactor);
    /// Also takes out any roll.
    void ClampTurn(float extraPitch);
    float pitch() const { return transform()->eulerAngles().x; }
    void SetPitch(float degrees) { transform()->SetEulerAngles(transform()->eulerAngles().WithX(degrees)); }
};

/// A stick-turned holder that stays as far from its target as it started from the world's origin.
class OffsetStickRig : public StickTurnedRig {
public:
    Vector3 startPosition;

    REFLECT(OffsetStickRig, StickTurnedRig, startPosition)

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
