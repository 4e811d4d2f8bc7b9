#pragma once

#include <string_view>

#include "engine/engine.h"
#include "game/creatures/toolkit/agent_interfaces.h"

// The body of a toolkit creature: a rigid body that is pushed toward the velocity the behaviours ask for and turned
// toward the way they want it to face.
namespace orvenfold {

class AiAgent;
class Animator;
class Rigidbody;
struct Collision;

inline constexpr std::string_view turnParameter = "Turn";
inline constexpr std::string_view forwardParameter = "Forward";
inline constexpr std::string_view sideParameter = "Side";

/// Holds the vectors that the behaviours write.
class RigidbodyCreatureBase : public MonoBehaviour, public AgentMovement {
public:
    Ref<Rigidbody> body;  // its own, found on first use

    Vector3 moveDirection() const override { return moveDirection_; }
    void setMoveDirection(Vector3 direction) override { moveDirection_ = direction; }
    Vector3 secondaryDirection() const override { return secondaryDirection_; }
    void setSecondaryDirection(Vector3 direction) override { secondaryDirection_ = direction; }
    Vector3 lookDirection() const override { return lookDirection_; }
    void setLookDirection(Vector3 direction) override { lookDirection_ = direction; }

    REFLECT(RigidbodyCreatureBase, MonoBehaviour, body, moveDirection_, secondaryDirection_, lookDirection_)

protected:
    RigidbodyCreatureBase() = default;

    Rigidbody& Body();
    /// Pushes the body toward `moveDirection` times `maxSpeed`, by `acceleration` per metre a second of difference.
    /// A body under gravity is left to fall unless `steersHeight`.
    void PushTowardVelocity(float maxSpeed, float acceleration, bool steersHeight);
    /// `lookDirection`, or `moveDirection` when that is zero.
    Vector3 LookWay() const;

private:
    Vector3 moveDirection_, secondaryDirection_, lookDirection_;
};

/// Steers always, whatever the creature's state: also a body that the player drives.
class RigidbodyTargetMover : public RigidbodyCreatureBase {
public:
    float maxSpeed = 5;       // metres a second, for a `moveDirection` of length 1
    float acceleration = 50;  // per second

    REFLECT(RigidbodyTargetMover, RigidbodyCreatureBase, maxSpeed, acceleration)

private:
    void FixedUpdate() { PushTowardVelocity(maxSpeed, acceleration, false); }
};

/// Drives and turns a creature on the ground while its agent is in the active state.
class GroundSteering : public RigidbodyCreatureBase {
public:
    float maxSpeed = 5;       // metres a second
    float acceleration = 50;  // per second
    float turnFactor = 0.3f;  // radians a second of yaw for each degree off the heading
    Ref<Animator> animator;   // its own, found on first use
    Ref<AiAgent> agent;       // the first among its children, found on first use

    void halt();
    Animator& GetAnimator();
    AiAgent& Agent();

    REFLECT(GroundSteering, RigidbodyCreatureBase, maxSpeed, acceleration, turnFactor, animator, agent, halt)

private:
    void FixedUpdate();
};

/// Flies a creature, with a turn toward its heading and a roll into the turn, while its agent is in the active state.
class FlyingSteering : public RigidbodyCreatureBase {
public:
    float maxSpeed = 5;      // metres a second
    float acceleration = 2;  // per second
    bool rotate = true;      // steer the heading
    float maxTurnAngle = 3;  // degrees of heading error that count at most
    float turnTorque = 3;    // gain on the turn error
    float bankTorque = 1;    // gain of the roll into turns
    Ref<AiAgent> agent;      // the first among its children, found on first use

    AiAgent& Agent();

    REFLECT(FlyingSteering, RigidbodyCreatureBase, maxSpeed, acceleration, rotate, maxTurnAngle, turnTorque, bankTorque,
            agent)

private:
    void FixedUpdate();
    // In the stay message, since the lift is scaled by the step's time.
    void OnCollisionStay(const Collision& collision);
};

/// Ground steering that also tells the animator how it turns and moves.
class SteeringAnimatorDriver : public GroundSteering {
public:
    AnimationCurve turnCurve;  // from the yaw rate, radians a second, to the turn parameter
    float sideScale = 0.15f;
    float forwardScale = 0.33f;

    REFLECT(SteeringAnimatorDriver, GroundSteering, turnCurve, sideScale, forwardScale)

private:
    void Update();
};

/// Ground steering for a vehicle: it spins two wheels by the way driven and turned, and feeds the animator.
class SteeringAnimatorDriver2 : public GroundSteering {
public:
    float turnScale = 0.15f;
    float speedScale = 0.33f;
    Ref<Transform> leftWheel, rightWheel;  // spun about their own x
    float wheelScale = 1;                  // degrees of spin a metre
    float turnWheelScale = 1;              // degrees of spin a degree of yaw
    Vector3 lastPosition;                  // recorded
    float lastYaw = 0;                     // degrees, recorded

    REFLECT(SteeringAnimatorDriver2, GroundSteering, turnScale, speedScale, leftWheel, rightWheel, wheelScale,
            turnWheelScale, lastPosition, lastYaw)

private:
    void Start();
    void Update();
};

}  // namespace orvenfold
