#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/physics/raycast_hit.h"
#include "game/creatures/toolkit/agent_interfaces.h"

// The hub and the senses of a toolkit creature. A creature is a root with the `Rigidbody`, the movement and the
// attack, and children with the agent, its behaviours, the sensor and the `Animator`. Behaviours act only while the
// animator's first layer is in the active state, which the controller enters when the alert bool is raised.
namespace orvenfold {

class Animator;
class Collider;
class Rigidbody;
class VisionSensor;

inline constexpr std::string_view alertParameter = "Alert";
inline constexpr std::string_view activeStateName = "Active";
inline constexpr std::string_view secondStateName = "Recover";

/// Switches the creature between its idle and its engage behaviour, and lends the behaviours its parts.
class AiAgent : public MonoBehaviour {
public:
    Ref<Behaviour> engageBehaviour;  // on while engaged
    Ref<Behaviour> idleBehaviour;    // on while idle
    Ref<Component> wakeObject;       // its object is activated by `wake`
    Ref<Transform> root;             // found: the parent; set by the scene, nothing else is found
    Vector3 homePosition;            // found: where the agent stood at start
    Ref<Animator> animator;          // found on its object or a parent
    Ref<VisionSensor> sensor;        // found on its object or a parent
    Ref<AgentMovement> movement;     // found on the root; unset when it has none
    Ref<AgentAttack> attack;         // found on the root; unset when it has none

    /// The sensor's target.
    Ref<Transform> target() const;
    void setTarget(const Ref<Transform>& target);

    void wake();
    void sleep();
    /// Engages when the collider is the sensor's target.
    void noticeCollider(const Ref<Collider>& other);
    void engage();
    void disengage();

    bool isAlert();
    void setAlert(bool value);
    bool canSeeTarget();
    bool inActiveState();
    bool inSecondState();
    bool engageBehaviourEnabled() const;
    bool idleBehaviourEnabled() const;

    REFLECT(AiAgent, MonoBehaviour, engageBehaviour, idleBehaviour, wakeObject, root, homePosition, animator, sensor,
            movement, attack, wake, sleep, noticeCollider, engage, disengage)

private:
    void Start();
    // Entering only: a stay message would undo every `disengage` at the next physics step.
    void OnTriggerEnter(const Ref<Collider>& other) { noticeCollider(other); }
    /// The behaviours' enable hooks reach the alert bool before any `Start`, so the animator is also found on demand.
    void FindAnimator();
};

/// What every behaviour of a toolkit creature stands on: the agent, found among its parent's children.
class AgentBehaviour : public MonoBehaviour {
public:
    Ref<AiAgent> agent;  // found on first use

    REFLECT(AgentBehaviour, MonoBehaviour, agent)

protected:
    AgentBehaviour() = default;

    /// The agent, looked up the first time and then kept.
    AiAgent& Agent();
    Ref<Transform> target() { return Agent().target(); }
    Ref<Transform> root() { return Agent().root; }
    Ref<AgentMovement> movement() { return Agent().movement; }
    Ref<AgentAttack> attack() { return Agent().attack; }
    VisionSensor& sensor() { return *Agent().sensor; }

    /// Raises the alert bool when it is down, and tells whether the animator is in the active state.
    bool AlertAndActive();
    /// Attacks the target when the attack allows it.
    void AttackWhenAllowed();
};

/// Locks onto the player and tells whether it stands in the view cone with nothing in between.
class VisionSensor : public MonoBehaviour {
public:
    Ref<Transform> eye;            // origin and orientation of sight; its own transform when unset
    float fieldOfView = 110;       // degrees, the full cone
    float maxDistance = 1000;      // metres
    float minDistance = 0;         // metres
    float nearRadius = 30;         // metres, of `isTargetNear`
    Ref<Collider> targetCollider;  // found: the target's, whose bounds are tested
    Ref<Rigidbody> targetBody;     // found: the target's
    RaycastHit lastSightHit;       // of the last line-of-sight ray
    Ref<Transform> target;         // found: the player's

    bool canSee();
    bool canSeeTarget() { return canSee(); }
    /// From the eye to the centre of the target collider's bounds.
    Vector3 targetDirection();
    Vector3 flatTargetDirection();
    Vector3 targetVelocity();
    bool isTargetNear();
    bool isTargetDead();
    /// Its view frustum in the eye's space: green while it sees the target, red otherwise.
    void OnDrawGizmos();

    REFLECT(VisionSensor, MonoBehaviour, eye, fieldOfView, maxDistance, minDistance, nearRadius, targetCollider,
            targetBody, lastSightHit, target)

private:
    void Start();
};

/// Whether a box stands inside an eye's view cone and distance band.
struct ViewConeTest {
    /// Tests the centre, then the top and bottom centres.
    static bool inCone(const Bounds& bounds, const Transform& eye, float fieldOfView, float minDistance,
                       float maxDistance);
    /// Tests the centre, then every corner.
    static bool inConeAnyCorner(const Bounds& bounds, const Transform& eye, float fieldOfView, float minDistance,
                                float maxDistance);
};

}  // namespace orvenfold
