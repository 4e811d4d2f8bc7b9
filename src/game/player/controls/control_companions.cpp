/*
 * Three independent components: one fits a character's looping clips to its speed, one pushes a
 * ball by the device's tilt and turns it by the distance it covers, and one holds a local angle
 * between limits. Each prepares in `Start` what its later calls rely on. The ball is pushed on
 * physics steps but turned once a frame, from the position kept at the last turn.
 */
#include "game/player/controls/control_companions.h"

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"

namespace orvenfold {

void CharacterAnimationByVelocity::Start() {
    constexpr int oneShotLayer = 2;
    character = GetComponent<CharacterController>();
    ownTransform = transform();
    animationTarget->SetWrapMode(WrapMode::Loop);
    for (const std::string_view clip : {oneShotAnimationA, oneShotAnimationB}) {
        animationTarget->State(clip).wrapMode = WrapMode::Once;
        animationTarget->State(clip).layer = oneShotLayer;
    }
}

void CharacterAnimationByVelocity::Update() {
    const float speed = character->velocity().WithY(0).magnitude();
    if (speed > 0) {
        const float effort = Mathf::Clamp(Mathf::Abs(speed / runSpeed), 0, runSpeed);
        // At 3 of 6 metres a second the effort is 0.5 and the clip plays at 0.625. The floor of
        // 0.25 keeps a slow walk from freezing.
        animationTarget->State(moveAnimation).speed = Mathf::Lerp(0.25f, 1, effort);
        animationTarget->CrossFade(moveAnimation);
    } else if (oneShotAState != playing && oneShotBState != playing) {
        animationTarget->CrossFade(idleAnimation);
    }
}

void CharacterAnimationByVelocity::PlayOneShotA() {
    animationTarget->CrossFade(oneShotAnimationA);
    oneShotAState = playing;
}

void CharacterAnimationByVelocity::PlayOneShotB() {
    animationTarget->CrossFade(oneShotAnimationB);
    oneShotBState = playing;
}

void TiltRollingBall::Start() {
    circumference = GetComponent<Collider>()->bounds().extents.x * (2 * Mathf::PI);
    lastPosition = transform()->position();
}

void TiltRollingBall::ApplyTilt() {
    tiltForce.x = -Input::acceleration().y;
    tiltForce.z = Input::acceleration().x;
    GetComponent<Rigidbody>()->AddForce(tiltForce * forceMultiplier * Time::deltaTime());
}

void TiltRollingBall::RollVisual() {
    const Vector3 moved = transform()->position() - lastPosition;
    // The axis is level and square to the path: half a circumference along z turns 180 degrees
    // about x. World space is needed because the ball's own axes turn with it.
    transform()->Rotate(Vector3(moved.z, 0, -moved.x) / circumference * 360, Space::World);
    lastPosition = transform()->position();
}

void AxisRotationClamp::Start() {
    ownTransform = transform();
    axisVector = Vector3::zero;
    axisVector[axisIndex()] = 1;
    minRotation = RotationAboutAxis() * Quaternion::AngleAxis(minAngle, axisVector);
    maxRotation = RotationAboutAxis() * Quaternion::AngleAxis(maxAngle, axisVector);
    angleRange = maxAngle - minAngle;
}

void AxisRotationClamp::Update() {
    // Limits of -30 and 30 give a range of 60. At 40 the lower limit is 70 away and the upper 10,
    // so the angle snaps to the upper.
    const float toMin = Quaternion::Angle(RotationAboutAxis(), minRotation);
    const float toMax = Quaternion::Angle(RotationAboutAxis(), maxRotation);
    if (toMin > angleRange || toMax > angleRange) {  // outside the arc between the limits
        Vector3 angles = ownTransform->localEulerAngles();
        angles[axisIndex()] = (toMin <= toMax ? minRotation : maxRotation).eulerAngles()[axisIndex()];
        ownTransform->SetLocalEulerAngles(angles);
    }
}

// Leaves out the other two angles, so turning about them does not count as distance from a limit.
Quaternion AxisRotationClamp::RotationAboutAxis() const {
    return Quaternion::AngleAxis(ownTransform->localEulerAngles()[axisIndex()], axisVector);
}

REGISTER(CharacterAnimationByVelocity, TiltRollingBall, AxisRotationClamp)

}  // namespace orvenfold
