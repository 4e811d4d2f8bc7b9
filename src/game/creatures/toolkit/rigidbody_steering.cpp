/*
 * The wanted move and look directions become forces and spin in the `FixedUpdate` of the ground
 * and flying steering, while the animator drivers read the resulting motion in `Update` and pass
 * it to the animator. Each of these updates does nothing unless the agent is in the active state.
 * Body, animator and agent are looked up on first use and then kept.
 */
#include "game/creatures/toolkit/rigidbody_steering.h"

#include "engine/animation/animator.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/creatures/toolkit/ai_agent.h"

namespace orvenfold {

REGISTER(RigidbodyCreatureBase, RigidbodyTargetMover, GroundSteering, FlyingSteering, SteeringAnimatorDriver,
         SteeringAnimatorDriver2)

namespace {

constexpr float groundLift = 50;  // metres a second squared off static ground

/// The yaw in degrees from `from` to `to` about the vertical, negative to the left.
float SignedYaw(Vector3 from, Vector3 to) {
    // Both directions are flattened first, so that a difference in height does not count as yaw.
    from = Vector3::ProjectOnPlane(from, Vector3::up);
    to = Vector3::ProjectOnPlane(to, Vector3::up);
    const float angle = Vector3::Angle(from, to);
    // The angle itself has no sign; the cross product supplies it. From +z to +x its y is 1,
    // giving 90; from +z to -x it is -1, giving -90.
    return Vector3::Cross(from, to).y < 0 ? -angle : angle;
}

}  // namespace

Rigidbody& RigidbodyCreatureBase::Body() {
    if (!body) body = GetComponent<Rigidbody>();
    return *body;
}

void RigidbodyCreatureBase::PushTowardVelocity(float maxSpeed, float acceleration, bool steersHeight) {
    Rigidbody& rigidbody = Body();
    // The push is in proportion to the missing velocity and fades as it is reached: wanting 5,
    // moving at 3, with acceleration 2, it is 4. A zero move direction therefore brakes the body.
    Vector3 error = moveDirection_ * maxSpeed - rigidbody.velocity;
    // Leaves falling to gravity; otherwise the push would work against the fall.
    if (!steersHeight && rigidbody.useGravity) error.y = 0;
    rigidbody.AddForce(error * acceleration, ForceMode::Acceleration);
}

Vector3 RigidbodyCreatureBase::LookWay() const {
    return lookDirection_ == Vector3::zero ? moveDirection_ : lookDirection_;
}

void GroundSteering::halt() {
    Rigidbody& rigidbody = Body();
    rigidbody.velocity = Vector3::zero;
    rigidbody.angularVelocity = Vector3::zero;
}

Animator& GroundSteering::GetAnimator() {
    if (!animator) animator = GetComponent<Animator>();
    return *animator;
}

AiAgent& GroundSteering::Agent() {
    if (!agent) agent = GetComponentInChildren<AiAgent>();
    return *agent;
}

void GroundSteering::FixedUpdate() {
    if (!Agent().inActiveState()) return;
    PushTowardVelocity(maxSpeed, acceleration, false);
    // The yaw still to go sets the spin directly, so it slows as the creature comes round: with a
    // `turnFactor` of 0.1, an error of 90 degrees asks for 9 and one of 10 degrees for 1. With
    // nowhere to look, the spin is stopped instead.
    const Vector3 look = LookWay();
    if (look == Vector3::zero) {
        Body().angularVelocity = Vector3::zero;
        return;
    }
    // The engine's angular speed limit caps a large error.
    Body().angularVelocity = Vector3::up * (SignedYaw(transform()->forward(), look) * turnFactor);
}

AiAgent& FlyingSteering::Agent() {
    if (!agent) agent = GetComponentInChildren<AiAgent>();
    return *agent;
}

void FlyingSteering::FixedUpdate() {
    if (!Agent().inActiveState()) return;
    PushTowardVelocity(maxSpeed, acceleration, true);
    if (!rotate) return;
    const Vector3 look = LookWay();
    if (look == Vector3::zero) return;

    const Transform& place = *transform();
    // The rotation still missing, in world space: applied after the present one, it gives the
    // wanted one. `AddTorque` takes world axes too, so the axis needs no conversion.
    const Quaternion error = Quaternion::LookRotation(look, Vector3::up) * Quaternion::Inverse(place.rotation());
    float angle = 0;
    Vector3 axis;
    error.ToAngleAxis(angle, axis);
    if (angle > 180) angle -= 360;  // the short way round, whichever sign the rotations have
    angle = Mathf::Clamp(angle, -maxTurnAngle, maxTurnAngle);

    Rigidbody& rigidbody = Body();
    // Taking away the present spin damps the turn; without it the body would keep swinging past
    // its aim.
    const Vector3 turn = axis * angle - rigidbody.angularVelocity;
    // Positive when moving to the left, negative to the right and 0 straight ahead, so the roll
    // follows the sideways part of the move.
    const float bank = Vector3::Dot(moveDirection(), -place.right());
    rigidbody.AddTorque(turn * turnTorque + place.forward() * (bank * bankTorque));
}

void FlyingSteering::OnCollisionStay(const Collision& collision) {
    // A collision with a rigidbody is no static ground and gives no lift. Otherwise each physics
    // step of 0.02 s adds 1 metre a second upward.
    if (!Agent().inActiveState() || collision.rigidbody) return;
    Body().velocity += Vector3::up * (Time::deltaTime() * groundLift);
}

void SteeringAnimatorDriver::Update() {
    if (!Agent().inActiveState()) return;
    Rigidbody& rigidbody = Body();
    Animator& puppet = GetAnimator();
    puppet.SetFloat(turnParameter, turnCurve.Evaluate(rigidbody.angularVelocity.y));
    // In local space z is the speed ahead and x the speed sideways, whichever way the creature
    // faces.
    const Vector3 local = transform()->InverseTransformDirection(rigidbody.velocity);
    puppet.SetFloat(forwardParameter, local.z * forwardScale);
    puppet.SetFloat(sideParameter, local.x * sideScale);
}

void SteeringAnimatorDriver2::Start() {
    // Gives the first `Update` a pose to measure from; otherwise the wheels would roll by the
    // whole distance from the starting values.
    lastPosition = transform()->position();
    lastYaw = transform()->eulerAngles().y;
}

void SteeringAnimatorDriver2::Update() {
    if (!Agent().inActiveState()) return;
    const Transform& place = *transform();
    const Vector3 moved = place.position() - lastPosition;
    const Vector3 ahead = Vector3::Project(moved, place.forward());
    // `magnitude` loses the direction, so it is recovered here: moving backward rolls the wheels
    // backward.
    const float sign = Vector3::Angle(ahead, place.forward()) > 90 ? -1.0f : 1.0f;
    const float yaw = place.eulerAngles().y;
    const float turned = yaw - lastYaw;  // not wrapped, on purpose: crossing north spins the wheels a whole turn
    const float rolled = sign * ahead.magnitude() * wheelScale;
    const float yawSpin = turned * turnWheelScale;
    // The wheels turn against each other in a bend: rolled 10 with a yaw spin of 6 gives 4 on the
    // left and 16 on the right.
    leftWheel->Rotate(rolled - yawSpin, 0, 0);
    rightWheel->Rotate(rolled + yawSpin, 0, 0);
    lastYaw = yaw;
    lastPosition = place.position();

    Rigidbody& rigidbody = Body();
    Animator& puppet = GetAnimator();
    puppet.SetFloat(sideParameter, rigidbody.angularVelocity.y * turnScale);
    // Uses the whole speed, which is never negative, so reversing looks the same to the animator
    // as going ahead.
    puppet.SetFloat(forwardParameter, rigidbody.velocity.magnitude() * speedScale);
}

}  // namespace orvenfold
