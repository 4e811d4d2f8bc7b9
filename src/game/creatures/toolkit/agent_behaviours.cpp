#include "game/creatures/toolkit/agent_behaviours.h"

#include "engine/physics/collider.h"
#include "game/common/tags.h"

namespace orvenfold {

REGISTER(ChaseAttackBehaviour, ReturnHomeBehaviour, FaceTargetBehaviour, LookLerpBehaviour, DistanceKeepingBehaviour,
         EvadeBehaviour, KeepDistanceBehaviour, ProximityActivator)

namespace {

constexpr float brakingShare = 0.1f;  // of the move vector kept each frame beside the target
constexpr float homeReach = 0.01f;    // squared metres: home within 0.1 m

// Distance keeping
constexpr float openingPause = 0.8f;     // seconds after enabling
constexpr float rushAngle = 160;         // degrees between the way to the target and its velocity or forward
constexpr float fleeingShare = 0.6f;     // of full speed, away along the target's velocity
constexpr float sideStepPingPong = 2;    // a side-step from -1 to 1 and back every 4 s
constexpr float patienceOutOfSight = 3;  // seconds

constexpr float awakeRadiusFactor = 1.1f;  // keeps an awake creature from flickering at the border

}  // namespace

void ChaseAttackBehaviour::Update() {
    if (!AlertAndActive()) return;
    const Vector3 way = sensor().targetDirection().WithY(0);
    AgentMovement& body = *movement();
    body.setMoveDirection(way.magnitude() < stopDistance ? body.moveDirection() * brakingShare : way.normalized());
    AttackWhenAllowed();
}

void ReturnHomeBehaviour::Update() {
    if (!AlertAndActive()) return;
    const Vector3 way = Agent().homePosition - root()->position();
    AgentMovement& body = *movement();
    body.setMoveDirection({way.x, 0, way.z});
    if (body.moveDirection().sqrMagnitude() > 1) body.setMoveDirection(body.moveDirection().normalized());
    if (body.moveDirection().sqrMagnitude() < homeReach) {
        body.setSecondaryDirection(Vector3::zero);
        body.setMoveDirection(Vector3::zero);
        Agent().setAlert(false);
        SetEnabled(false);
    }
}

void FaceTargetBehaviour::Update() {
    if (!Agent().inActiveState()) return;
    Vector3 way = sensor().targetDirection();
    if (flatten) way.y = 0;
    const Vector3 look = Vector3::Lerp(turnPart->forward(), way, Time::deltaTime() * turnSpeed);
    const Quaternion turned = Quaternion::LookRotation(look, Vector3::up);
    if (Quaternion::Angle(transform()->rotation(), turned) < maxTurnAngle * 0.5f) turnPart->SetRotation(turned);
    AttackWhenAllowed();
}

void LookLerpBehaviour::Start() {
    if (part) restRotation = part->localRotation();
}

void LookLerpBehaviour::Update() {
    if (part)
        part->SetLocalRotation(Quaternion::Lerp(part->localRotation(), restRotation, Time::deltaTime() * returnSpeed));
}

void EvadeBehaviour::OnEnable() {
    evading = false;
    enableTime = Time::time();
}

void DistanceKeepingBehaviour::Step(Manner manner) {
    if (!AlertAndActive()) return;
    // Followed only where it is written: a creature without one still keeps `evading` and `lostSince` up to date.
    const auto body = [this]() -> AgentMovement& { return *movement(); };
    const float now = Time::time();
    if (now < enableTime + openingPause) {
        body().setMoveDirection(Vector3::zero);
        return;
    }

    VisionSensor& eyes = sensor();
    const Vector3 way = eyes.targetDirection().WithY(0);
    const float distance = way.magnitude();
    // Zero, not NaN, for a target straight above or below.
    const Vector3 direction = distance > 0 ? way / distance : Vector3::zero;
    const Vector3 targetVelocity = eyes.targetVelocity();

    if (evading && distance > outerDistance) evading = false;
    if (evading || distance < innerDistance) {
        evading = true;
        Vector3 away = Vector3::zero;
        if (Vector3::Angle(direction, targetVelocity) > rushAngle) {
            away = targetVelocity.normalized() * fleeingShare;
        } else if (manner.sideSteps && Vector3::Angle(target()->forward(), direction) > rushAngle) {
            away = root()->right() * (Mathf::PingPong(now, sideStepPingPong) - 1);
        }
        body().setMoveDirection(away);
        AttackWhenAllowed();
    } else if (eyes.canSee()) {
        body().setMoveDirection(direction);
        lostSince = -1;
    } else {
        if (lostSince < 0) lostSince = now;
        if (now > lostSince + patienceOutOfSight) {
            lostSince = -1;
            Agent().disengage();
        }
    }
    body().setLookDirection(direction);
    if (manner.leavesTheFallen && eyes.isTargetDead()) Agent().disengage();
}

void ProximityActivator::Start() {
    if (!creature) {
        creature = transform()->parent()->gameObject();
        trigger = GetComponent<SphereCollider>();
        baseRadius = trigger->radius();
    }
    sleep();
}

bool ProximityActivator::Asleep() const { return creature->transform()->parent() == transform(); }

void ProximityActivator::sleep() {
    const Ref<Transform> creatureBody = creature->transform();
    transform()->SetParent(creatureBody->parent());
    creatureBody->SetParent(transform());
    creature->SetActive(false);
    trigger->SetRadius(baseRadius);
}

void ProximityActivator::wake() {
    const Ref<Transform> creatureBody = creature->transform();
    creatureBody->SetParent(transform()->parent());
    creature->SetActive(true);
    transform()->SetParent(creatureBody);
    trigger->SetRadius(baseRadius * awakeRadiusFactor);
}

void ProximityActivator::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->CompareTag(playerTag) && Asleep()) wake();
}

void ProximityActivator::OnTriggerExit(const Ref<Collider>& other) {
    // Only while awake: a player with two colliders leaves twice, and a second sleep would make the activator its own
    // parent.
    if (other->CompareTag(playerTag) && !Asleep()) sleep();
}

}  // namespace orvenfold
