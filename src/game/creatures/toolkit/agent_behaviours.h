#pragma once

#include "engine/engine.h"
#include "game/creatures/toolkit/ai_agent.h"

// What a toolkit creature does while idle or engaged. The agent switches them on and off; each works only while the
// animator is in the active state, and the per-frame ones keep the alert bool raised that leads there.
namespace orvenfold {

/// Runs straight at the target, brakes beside it, and attacks when it can.
class ChaseAttackBehaviour : public AgentBehaviour {
public:
    float stopDistance = 0.3f;  // metres, flat, below which it brakes

    REFLECT(ChaseAttackBehaviour, AgentBehaviour, stopDistance)

private:
    void Update();
};

/// Walks back to where the agent started, then lowers the alert bool and switches itself off.
class ReturnHomeBehaviour : public AgentBehaviour {
    REFLECT(ReturnHomeBehaviour, AgentBehaviour)

private:
    void Update();
};

/// Turns a part, such as a head or turret, toward the target, and attacks when it can.
class FaceTargetBehaviour : public AgentBehaviour {
public:
    bool flatten = true;       // ignore the target's height
    float turnSpeed = 1;       // share of the way a second
    float maxTurnAngle = 360;  // degrees; the part turns only within half of it of this object's own rotation
    Ref<Transform> turnPart;

    REFLECT(FaceTargetBehaviour, AgentBehaviour, flatten, turnSpeed, maxTurnAngle, turnPart)

private:
    void OnEnable() { Agent().setAlert(true); }
    void Update();
};

/// Eases a turned part back to its resting pose, and lowers the alert bool while it does.
class LookLerpBehaviour : public AgentBehaviour {
public:
    float returnSpeed = 1;    // share of the way a second
    Ref<Transform> part;      // optional
    Quaternion restRotation;  // recorded: the part's local rotation at start

    REFLECT(LookLerpBehaviour, AgentBehaviour, returnSpeed, part, restRotation)

private:
    void Start();
    void OnEnable() { Agent().setAlert(false); }
    void Update();
};

/// What `EvadeBehaviour` and `KeepDistanceBehaviour` share: close in on the target while it is seen, keep clear of it
/// when it comes within `innerDistance`, and give up after three seconds out of sight. Each twin lists these settings
/// itself, because `KeepDistanceBehaviour` has two of its own ahead of them.
class DistanceKeepingBehaviour : public AgentBehaviour {
public:
    float innerDistance = 2;  // metres, flat; closer than this it starts evading
    float outerDistance = 3;  // metres, flat; farther than this it stops
    bool evading = false;
    float enableTime = -0.7f;  // seconds, of the game's clock
    float lostSince = -1;      // seconds; when the target went out of sight, or -1

    REFLECT(DistanceKeepingBehaviour, AgentBehaviour)

protected:
    struct Manner {
        bool sideSteps;        // sways from side to side while the target faces it
        bool leavesTheFallen;  // disengages once the target is dead
    };

    DistanceKeepingBehaviour() = default;

    void Step(Manner manner);
};

/// Keeps its distance and side-steps while the target faces it; leaves a dead target alone.
class EvadeBehaviour : public DistanceKeepingBehaviour {
    REFLECT(EvadeBehaviour, DistanceKeepingBehaviour, innerDistance, outerDistance, evading, enableTime, lostSince)

private:
    void OnEnable();
    void Update() { Step({.sideSteps = true, .leavesTheFallen = true}); }
};

/// Keeps its distance and stands its ground. With no enable hook, its opening pause ends 0.1 s into the scene.
class KeepDistanceBehaviour : public DistanceKeepingBehaviour {
public:
    // Held with the scene, and read by nothing.
    float furtherFloat1 = 2.5f;
    float furtherFloat2 = 1;

    REFLECT(KeepDistanceBehaviour, DistanceKeepingBehaviour, furtherFloat1, furtherFloat2, innerDistance, outerDistance,
            evading, enableTime, lostSince)

private:
    void Update() { Step({.sideSteps = false, .leavesTheFallen = false}); }
};

class SphereCollider;

/// Keeps a whole creature switched off, as a child of this object, until the player comes within the trigger.
class ProximityActivator : public MonoBehaviour {
public:
    Ref<GameObject> creature;     // the parent's object unless set; then `trigger` and `baseRadius` are set too
    Ref<SphereCollider> trigger;  // its own
    float baseRadius = 0;         // metres: the trigger's radius while asleep; awake it is 1.1 times this

    REFLECT(ProximityActivator, MonoBehaviour, creature, trigger, baseRadius)

private:
    void Start();
    void wake();
    void sleep();
    void OnTriggerEnter(const Ref<Collider>& other);
    void OnTriggerExit(const Ref<Collider>& other);
    bool Asleep() const;
};

}  // namespace orvenfold
