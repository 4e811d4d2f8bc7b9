#include "game/player/cameras/stick_turned_rig.h"

#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

float StickTurnedRig::ClampAngle(float angle, float limit) {
    if (angle < 180) return Mathf::Min(angle, limit);
    return angle > 180 ? Mathf::Max(angle, 360 - limit) : angle;
}

void StickTurnedRig::TurnByStick(float pitchFactor, float yawFactor) {
    const Vector2 push = thumbstick->direction() * thumbstick->magnitude * Time::deltaTime();
    transform()->Rotate(push.y * turnMultipliers.x * pitchFactor, -(push.x * turnMultipliers.y * yawFactor), 0);
}

void StickTurnedRig::ClampTurn(float extraPitch) {
    SetPitch(ClampAngle(pitch(), angleLimits.x) + extraPitch);
    const Vector3 angles = transform()->eulerAngles();
    transform()->SetEulerAngles({angles.x, ClampAngle(angles.y, angleLimits.y), 0});
}

void OffsetStickRig::LateUpdate() {
    transform()->SetPosition(target->position() + startPosition);
    TurnByStick(1, 1);
    ClampTurn(0);
    AlignIfAsked();
}

void DampedFollowCamera2::LateUpdate() {
    OffsetStickRig::LateUpdate();
    // A pitch that steps past 0 reads as nearly 360, and so goes on falling.
    if (pitch() > 0) SetPitch(pitch() - 1);
}

REGISTER(StickTurnedRig, OffsetStickRig, DampedFollowCamera, DampedFollowCamera2)

}  // namespace orvenfold
