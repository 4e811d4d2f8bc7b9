/*
 * Moves a camera holder with its target, turns it by the thumbstick and holds its pitch and yaw
 * within limits. The late update places, turns and clamps in that order, so the limits cover the
 * turn just made.
 */
#include "game/player/cameras/stick_turned_rig.h"

#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

// With a limit of 60, 100 becomes 60, 250 becomes 300 (60 to the other side), and 330 stays.
float StickTurnedRig::ClampAngle(float angle, float limit) {
    if (angle < 180 && angle > limit) return limit;
    if (angle > 180) return Mathf::Max(angle, 360 - limit);
    return angle;
}

void StickTurnedRig::TurnByStick(Transform& rig, float pitchFactor, float yawFactor) const {
    const Vector2 push = thumbstick->direction() * thumbstick->magnitude * Time::deltaTime();
    rig.Rotate(push.y * turnMultipliers.x * pitchFactor, -(push.x * turnMultipliers.y * yawFactor), 0);
}

void StickTurnedRig::ClampTurn(Transform& rig, float extraPitch) const {
    // The extra is added after the clamp, so it can carry the pitch past the limit.
    SetPitch(rig, ClampAngle(Pitch(rig), angleLimits.x) + extraPitch);
    const Vector3 angles = rig.eulerAngles();
    rig.SetEulerAngles({angles.x, ClampAngle(angles.y, angleLimits.y), 0});
}

void OffsetStickRig::LateUpdate() {
    Transform& rig = *transform();
    rig.SetPosition(target->position() + startPosition);
    TurnByStick(rig, 1, 1);
    ClampTurn(rig, 0);
    AlignIfAsked(rig);
}

void DampedFollowCamera2::LateUpdate() {
    OffsetStickRig::LateUpdate();
    // A pitch that steps past 0 reads as nearly 360, and so goes on falling.
    Transform& rig = *transform();
    if (Pitch(rig) > 0) SetPitch(rig, Pitch(rig) - 1);
}

REGISTER(StickTurnedRig, OffsetStickRig, DampedFollowCamera, DampedFollowCamera2)

}  // namespace orvenfold
