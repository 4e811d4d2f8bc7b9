/*
 * Runs a creature's attacks as timed routines behind one shared gate. `attack` checks the
 * cooldown, marks the attack as running and starts a routine, and the routine clears that mark
 * when it ends. Emitters and beams find their victims by raycast, while the spawner places pooled
 * objects. The trigger zone differs: its range check remembers a victim, which its frame update
 * then damages on a separate interval.
 */
#include "game/creatures/toolkit/attacks.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/gizmos.h"
#include "game/creatures/toolkit/ai_agent.h"
#include "game/creatures/toolkit/damageable.h"

namespace orvenfold {
namespace {

constexpr int impactCopies = 20;
constexpr int spawnCopies = 10;
constexpr float burstDelay = 0.02f;           // seconds from the trigger to the rays
constexpr Vector3 beamMissEnd = {0, 0, 100};  // metres, in the line's space

}  // namespace

REGISTER(AttackBase, EmitterAttack, BeamAttack, SpawnAttack, AttackTriggerZone)

// AttackBase

void AttackBase::Start() {
    if (!origin) origin = transform();
    // Backdated by one cooldown so that the first attack need not wait: with a cooldown of 2, the
    // value is -2 and the check at time 0 is 0 < 0, which is false.
    lastAttackTime = -cooldown;
    onStart();
}

// Judges only cone and distance; the cooldown is left to `attack`, so true here does not mean that
// an attack will start.
bool AttackBase::canAttack(const Ref<Transform>& target) {
    return ViewConeTest::inCone(target->GetComponent<Collider>()->bounds(), *origin, coneAngle_, minDistance_,
                                maxDistance_);
}

bool AttackBase::isCoolingDown() const { return Time::time() < lastAttackTime + cooldown; }

void AttackBase::attack() {
    if (isCoolingDown() || !canBegin()) return;
    attacking_ = true;
    // Stamped at the trigger, so the cooldown includes the time the routine takes.
    lastAttackTime = Time::time();
    if (animator) animator->SetTrigger(attackTrigger);
    StartCoroutine(attackRoutine());
}

Routine AttackBase::attackRoutine() {
    co_await NextFrame();
    attacking_ = false;
}

// EmitterAttack

void PooledBurstEmitter::emit(const EmitterAttack& attack, PrefabPool& pool) {
    for (const Ref<GameObject>& flash : {flashA, flashB}) {
        if (!flash->activeSelf()) flash->SetActive(true);
    }
    // The offset has length `spread` around a forward of length 1, so a spread of 0.1 turns the
    // ray by at most about 5.7 degrees.
    const Vector3 direction = muzzle->forward() + Random::onUnitSphere() * attack.spread;  // not normalised again
    // A miss still shows the flashes but takes no impact from the pool.
    if (!Physics::Raycast(muzzle->position(), direction, hit, attack.maxDistance())) return;

    // Looks only on the struck collider's own object; a surface without a `Damageable` still gets
    // an impact.
    if (const Ref<Damageable> victim = hit.collider->GetComponent<Damageable>())
        victim->takeDamage(attack.damage, attack.transform()->forward());
    const Ref<GameObject> impact = pool.get();
    impact->transform()->SetPosition(hit.point);
    impact->transform()->SetRotation(Quaternion::LookRotation(hit.normal));
    impact->SetActive(true);
}

void EmitterAttack::onStart() { impactPool = PrefabPool(impactPrefab, impactCopies); }

Routine EmitterAttack::attackRoutine() {
    co_await WaitForSeconds(burstDelay);
    for (PooledBurstEmitter& emitter : emitters) emitter.emit(*this, impactPool);
    attacking_ = false;
}

// BeamAttack

void DamageBeam::setOn(bool on) {
    line->gameObject()->SetActive(on);
    // When switching on, this places the beam's end in the same frame; when switching off, the
    // line is already inactive and `update` returns before casting a ray.
    update();
    lastVictim = nullptr;
    nextDamageTime = Time::time();
}

void DamageBeam::update() {
    if (!line->gameObject()->activeInHierarchy()) return;
    const Ref<Transform> beam = line->transform();
    Vector3 end = beamMissEnd;
    if (Physics::Raycast(beam->position(), beam->forward(), hit)) {
        // The world distance is used as local z, so the end meets the hit point only while the
        // line's transform is unscaled.
        end = {0, 0, hit.distance};
        if (const Ref<Rigidbody> body = hit.rigidbody()) damageBody(body);
    }
    line->SetPosition(1, end);
    endMarker->SetLocalPosition(end);
}

void DamageBeam::damageBody(const Ref<Rigidbody>& body) {
    lastVictim = body->GetComponent<Damageable>();
    // The interval belongs to the beam, not the victim: with an interval of 0.5, a hit at 2.0
    // blocks damage to any body until after 2.5.
    if (!lastVictim || Time::time() <= nextDamageTime) return;
    lastVictim->takeDamage(damage, line->transform()->forward());
    nextDamageTime = Time::time() + damageInterval;
}

void DamageBeam::releaseMaterial() { Destroy(line->material()); }

Routine BeamAttack::attackRoutine() {
    for (DamageBeam& beam : beams) beam.setOn(true);
    // Enabling the component lets `Update` re-aim the beams each frame while the routine waits.
    SetEnabled(true);
    co_await WaitForSeconds(beamDuration);
    for (DamageBeam& beam : beams) beam.setOn(false);
    SetEnabled(false);
    // Keeps the attack marked as running through the rest of the cooldown: with a cooldown of 5
    // and a beam of 2, it waits 3 more seconds.
    co_await WaitForSeconds(cooldown - beamDuration);
    attacking_ = false;
}

void BeamAttack::Update() {
    for (DamageBeam& beam : beams) beam.update();
}

void BeamAttack::OnDestroy() {
    for (DamageBeam& beam : beams) beam.releaseMaterial();
}

// SpawnAttack

void SpawnAttack::onStart() { pool = PrefabPool(prefab, spawnCopies); }

Routine SpawnAttack::attackRoutine() {
    if (spawnEffect) {
        spawnEffect->transform()->SetPosition(spawnPoints[spawnIndex]->position());
        spawnEffect->SetActive(true);
    }
    co_await WaitForSeconds(spawnDelay);
    const Ref<GameObject> spawned = pool.get();
    spawned->transform()->SetPosition(spawnPoints[spawnIndex]->position());
    spawned->transform()->SetRotation(origin->rotation());
    // Advanced only after the spawn, so the effect and the spawned object share a point. Three
    // points give 0, 1, 2, 0; the list must not be empty, as its size is the divisor.
    spawnIndex = (spawnIndex + 1) % spawnPoints.size();
    spawned->SetActive(true);
    attacking_ = false;
}

// AttackTriggerZone

bool AttackTriggerZone::canAttack(const Ref<Transform>& target) {
    Vector3 level = target->position();
    level.y = origin->position().y;
    if (Vector3::Distance(origin->position(), level) <= maxDistance_) {
        victim = target->GetComponent<Damageable>();
    } else {
        victim = nullptr;
        // Lets the next target to enter be hurt without waiting out an interval left from before.
        lastDamageTime = -damageInterval;
    }
    return static_cast<bool>(victim);
}

void AttackTriggerZone::Update() {
    if (!victim) return;
    // Called every frame, but the cooldown limits how often it starts; the damage below keeps its
    // own interval.
    attack();
    if (Time::time() <= lastDamageTime + damageInterval) return;
    // The zone's position stands where the hit's direction belongs; kept so on purpose.
    victim->takeDamage(damage, transform()->position());
    lastDamageTime = Time::time();
}

void AttackTriggerZone::OnDrawGizmos() const { Gizmos::DrawWireSphere(origin->position(), maxDistance_); }

}  // namespace orvenfold
