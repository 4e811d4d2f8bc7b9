/*
 * Damage gets through to a creature only while its agent is in the active state. When health runs
 * out, `onDeath` makes the broken copy, which takes over the pose and motion of the intact object
 * and then replaces it on the scene. The blast works apart from this, yet can set it off, since it
 * calls `takeDamage` on whatever `Damageable` it finds.
 */
#include "game/creatures/toolkit/breakables.h"

#include "engine/physics/physics.h"
#include "game/common/tags.h"
#include "game/creatures/toolkit/ai_agent.h"

namespace orvenfold {

REGISTER(Breakable, BreakApartSwap, ExplosionForce)

AiAgent& Breakable::Agent() {
    if (!agent) agent = GetComponentInChildren<AiAgent>();
    return *agent;
}

void Breakable::takeDamage(float amount, Vector3 direction) {
    if (!Agent().inActiveState()) return;
    Damageable::takeDamage(amount, direction);
    // The base call runs `onDeath` before it returns, so `dead` is read only afterwards: a killing
    // hit swaps the creature away and must not engage its agent.
    if (!dead) Agent().engage();
}

void Breakable::onDeath() {
    const Ref<GameObject> broken = Instantiate(brokenPrefab, transform()->position(), transform()->rotation());
    broken->GetComponent<BreakApartSwap>()->swapFrom(transform());
}

void BreakApartSwap::swapFrom(Ref<Transform> intact) {
    gameObject()->SetActive(false);
    copyPose(intact, transform());
    if (!body) body = GetComponent<Rigidbody>();
    const Ref<Rigidbody> intactBody = intact->GetComponent<Rigidbody>();
    const bool spins = body && intactBody;
    if (spins) {
        // Velocity is read before the intact object is switched off. Without a body on both sides,
        // neither motion nor random spin is applied.
        body->velocity = intactBody->velocity;
        if (!randomSpin) body->angularVelocity = intactBody->angularVelocity;
    }
    intact->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    // A switched-off body ignores torque, so the random spin waits until the copy is on.
    if (spins && randomSpin) body->AddRelativeTorque(Random::onUnitSphere() * spinStrength, spinMode);
}

void BreakApartSwap::copyPose(const Ref<Transform>& source, const Ref<Transform>& destination) {
    const List<Ref<Transform>> sources = source->GetComponentsInChildren<Transform>(true);
    for (const Ref<Transform>& part : destination->GetComponentsInChildren<Transform>(true)) {
        for (const Ref<Transform>& namesake : sources) {
            // Names pair the parts, so a part without a namesake in the intact object is not posed
            // here.
            if (namesake->name() != part->name()) continue;
            part->SetPosition(namesake->position());
            part->SetRotation(namesake->rotation());
            break;
        }
    }
}

Routine BreakApartSwap::Start() {
    startEffect->SetActive(true);
    co_await WaitForSeconds(cleanupDelay);
    for (const Ref<GameObject>& piece : pieces) piece->SetActive(false);
}

void BreakApartSwap::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->CompareTag(playerTag)) Destroy(gameObject());
}

void ExplosionForce::explode() {
    const Vector3 centre = transform()->position();
    found = Physics::OverlapSphere(centre, radius, layers);
    for (const Ref<Collider>& collider : found) {
        if (collider->isTrigger()) continue;
        const Vector3 away = collider->transform()->position() - centre;
        // The share falls with squared distance. With radius 5 and damage 5, an object 3 m away
        // gets (25 - 9) / 25 = 0.64, so 3.2 damage. An origin beyond the radius, on a collider
        // that still reaches in, gives 0.
        const float share = Mathf::InverseLerp(radius * radius, 0, away.sqrMagnitude());
        lastDamageable = collider->GetComponent<Damageable>();
        if (lastDamageable) lastDamageable->takeDamage(share * damage, -transform()->forward());
        lastBody = collider->GetComponent<Rigidbody>();
        // Not normalised, on purpose: the push grows with distance before the share shrinks it.
        if (lastBody) lastBody->AddForce((away * share * force).WithY(0), ForceMode::Impulse);
    }
}

}  // namespace orvenfold
