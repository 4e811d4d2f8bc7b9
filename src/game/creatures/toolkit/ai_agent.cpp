/*
 * Holds the agent's state switching and the lookups that the behaviours share. At start the agent
 * collects the sensor and animator from its own object or above, and the movement and attack from
 * the root. Engaging and disengaging then swap which of two behaviours is enabled, and those
 * behaviours come back through their cached agent to read the target, raise the alert bool and
 * strike.
 */
#include "game/creatures/toolkit/ai_agent.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace orvenfold {

REGISTER(AiAgent, AgentBehaviour)

void AiAgent::Start() {
    if (root) return;
    root = transform()->parent();
    homePosition = transform()->position();
    FindAnimator();
    sensor = GetComponentInParent<VisionSensor>();
    movement = root->GetComponent<AgentMovement>();
    attack = root->GetComponent<AgentAttack>();
}

void AiAgent::FindAnimator() { animator = GetComponentInParent<Animator>(); }

Ref<Transform> AiAgent::target() const { return sensor->target; }
void AiAgent::setTarget(const Ref<Transform>& target) { sensor->target = target; }

// Leaves the alert bool as it is; only the enabled behaviours change.
void AiAgent::wake() {
    idleBehaviour->SetEnabled(true);
    engageBehaviour->SetEnabled(false);
    wakeObject->gameObject()->SetActive(true);
}

void AiAgent::sleep() {
    idleBehaviour->SetEnabled(false);
    engageBehaviour->SetEnabled(false);
}

void AiAgent::noticeCollider(const Ref<Collider>& other) {
    // Compares transforms, so a collider on a child of the target does not engage the creature.
    if (other->transform() == sensor->target) engage();
}

void AiAgent::engage() {
    if (!isAlert()) setAlert(true);
    if (!engageBehaviour->enabled()) {
        engageBehaviour->SetEnabled(true);
        idleBehaviour->SetEnabled(false);
    }
}

// Lowering the alert bool is left to the idle behaviour: `LookLerpBehaviour` does it on being
// enabled, `ReturnHomeBehaviour` once it is home.
void AiAgent::disengage() {
    if (!idleBehaviour->enabled()) {
        idleBehaviour->SetEnabled(true);
        engageBehaviour->SetEnabled(false);
    }
}

bool AiAgent::isAlert() {
    if (!animator) FindAnimator();
    return animator->GetBool(alertParameter);
}

void AiAgent::setAlert(bool value) {
    if (!animator) FindAnimator();
    animator->SetBool(alertParameter, value);
}

bool AiAgent::canSeeTarget() { return sensor->canSee(); }

// Does not look the animator up, so `Start` or an alert call must have found it first.
bool AiAgent::inActiveState() { return animator->GetCurrentAnimatorStateInfo(0).IsName(activeStateName); }
bool AiAgent::inSecondState() { return animator->GetCurrentAnimatorStateInfo(0).IsName(secondStateName); }

bool AiAgent::engageBehaviourEnabled() const { return engageBehaviour->enabled(); }
bool AiAgent::idleBehaviourEnabled() const { return idleBehaviour->enabled(); }

AiAgent& AgentBehaviour::Agent() {
    if (!agent) agent = transform()->parent()->GetComponentInChildren<AiAgent>();
    return *agent;
}

bool AgentBehaviour::AlertAndActive() {
    AiAgent& hub = Agent();
    if (!hub.isAlert()) hub.setAlert(true);
    return hub.inActiveState();
}

void AgentBehaviour::AttackWhenAllowed() {
    AgentAttack& strike = *attack();
    if (strike.canAttack(target())) strike.attack();
}

}  // namespace orvenfold
