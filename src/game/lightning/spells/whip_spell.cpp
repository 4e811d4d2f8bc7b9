/*
 * Keeps the spell on its holder and plays each cast as one timed coroutine. `Crack` frees the
 * links, pulls the spring back, throws it forward, sounds the crack, deals the hit and lets the
 * links settle, about 0.55 seconds in all.
 */
#include "game/lightning/spells/whip_spell.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"

namespace orvenfold {
namespace {

constexpr float pullBackDistance = 25;  // metres
constexpr float restingDrag = 0.5f;

}  // namespace

REGISTER(WhipSpell)

void WhipSpell::Start() {
    SpellBase::Start();
    WhipSpring->SetActive(false);
    WhipHandle->SetActive(false);
}

void WhipSpell::Update() {
    SpellBase::Update();
    transform()->SetPosition(AttachTo->transform()->position());
    transform()->SetRotation(RotateWith->transform()->rotation());
}

Routine WhipSpell::Crack() {
    StillLinks(0);
    WhipSpring->SetActive(true);
    const Vector3 start = WhipStart->GetComponent<Rigidbody>()->position();
    const Vector3 direction = StrikeDirection(start);
    // The ray only gives the direction. The spring is thrown the whole `MaxDistance` even when
    // something nearer was hit.
    const Vector3 target = start + direction * MaxDistance;

    const Ref<Rigidbody> spring = WhipSpring->GetComponent<Rigidbody>();
    // With the start at the origin, a direction along z and a `MaxDistance` of 15, the spring goes
    // to z = -25 and, a quarter of a second later, to z = 15.
    spring->SetPosition(start - direction * pullBackDistance);
    co_await WaitForSeconds(0.25f);
    spring->SetPosition(target);
    co_await WaitForSeconds(0.1f);
    if (WhipCrackAudioSource) WhipCrackAudioSource->Play();
    co_await WaitForSeconds(0.1f);
    Strike();
    co_await WaitForSeconds(0.1f);
    StillLinks(restingDrag);
}

Vector3 WhipSpell::StrikeDirection(Vector3 start) const {
    RaycastHit hit;
    const bool hits = Physics::Raycast(start, Direction, hit, MaxDistance, CollisionMask);
    return hits ? (hit.point - start).normalized() : Direction;
}

void WhipSpell::Strike() const {
    if (CollisionParticleSystem) CollisionParticleSystem->Play();
    ApplyCollisionForce(SpellEnd->transform()->position());
    // The spring is off before the callback runs, so it no longer pulls the tip when other code
    // reacts to the hit.
    WhipSpring->SetActive(false);
    if (CollisionCallback) CollisionCallback(SpellEnd->transform()->position());
}

void WhipSpell::StillLinks(float drag) const {
    for (const Ref<Transform>& link : WhipStart->transform()->children()) {
        const Ref<Rigidbody> body = link->GetComponent<Rigidbody>();
        if (!body) continue;
        body->drag = drag;
        // Left-over motion is cleared both before and after a crack, so one swing does not carry
        // into the next.
        body->velocity = body->angularVelocity = Vector3::zero;
    }
}

}  // namespace orvenfold
