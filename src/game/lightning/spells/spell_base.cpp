/*
 * Runs the life of a cast. `CastSpell` sets the state and both countdowns, calls the subclass,
 * then starts the emission effects; `StopSpell` undoes this, called directly or by the timer
 * coroutine. `Update` counts the remaining times down but ends nothing itself. Subclasses call the
 * two collision helpers when they find a hit.
 */
#include "game/lightning/spells/spell_base.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/common/random_entry.h"

namespace orvenfold {
namespace {

constexpr float liftPerForce = 0.02f;

}  // namespace

REGISTER(SpellBase)

void SpellBase::Start() {
    if (EmissionLight) EmissionLight->SetEnabled(false);
}

void SpellBase::Update() {
    CooldownRemaining = Mathf::Max(0, CooldownRemaining - Time::deltaTime());
    DurationRemaining = Mathf::Max(0, DurationRemaining - Time::deltaTime());
}

bool SpellBase::CastSpell() {
    if (!CanCastSpell()) return false;
    Casting = true;
    DurationRemaining = Duration;
    // The cooldown runs from the start of the cast. With a duration of 5 and a cooldown of 3, it
    // is over before the cast, and `Casting` alone then blocks a new one.
    CooldownRemaining = Cooldown;
    OnCastSpell();
    if (Duration > 0) StopAfter(Duration);

    if (EmissionParticleSystem) EmissionParticleSystem->Play();
    if (EmissionLight) {
        EmissionLight->transform()->SetPosition(SpellStart->transform()->position());
        EmissionLight->SetEnabled(true);
    }
    if (EmissionSound) EmissionSound->Play();
    return true;
}

void SpellBase::StopSpell() {
    if (!Casting) return;
    ++stopCount;
    if (EmissionParticleSystem) EmissionParticleSystem->Stop();
    if (EmissionLight) EmissionLight->SetEnabled(false);
    // A sound that does not loop is left to play to its end.
    if (EmissionSound && EmissionSound->loop) EmissionSound->Stop();
    DurationRemaining = 0;
    // Cleared before the subclass is told, so a `StopSpell` from within `OnStopSpell` returns at
    // once.
    Casting = false;
    OnStopSpell();
}

Routine SpellBase::StopCastAfter(int cast, float seconds) {
    co_await WaitForSeconds(seconds);
    // A cast begun at count 0 and stopped early leaves the count at 1. Its timer then wakes with
    // 0, sees the difference and leaves a newer cast alone.
    if (stopCount == cast) StopSpell();
}

void SpellBase::PlayCollisionSound(Vector3 position) const {
    if (!CollisionAudioSource || CollisionAudioClips.empty()) return;
    const Ref<AudioClip>& clip = RandomEntry(CollisionAudioClips);
    CollisionAudioSource->transform()->SetPosition(position);
    CollisionAudioSource->PlayOneShot(clip, CollisionVolumeRange.Draw());
}

void SpellBase::ApplyCollisionForce(Vector3 position) const {
    if (CollisionForce <= 0 || CollisionRadius <= 0) return;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position, CollisionRadius, CollisionMask)) {
        const Ref<Rigidbody> body = collider->GetComponent<Rigidbody>();
        if (!body) continue;
        if (CollisionIsExplosion) {
            // The upward part grows with the force: 50 gives a lift of 1.
            const float lift = CollisionForce * liftPerForce;
            body->AddExplosionForce(CollisionForce, position, CollisionRadius, lift, CollisionForceMode);
        } else {
            body->AddForce(Direction * CollisionForce, CollisionForceMode);
        }
    }
}

Ref<GameObject> SpellBase::FindChildByName(const Ref<Transform>& root, std::string_view name) {
    for (GameObject* const object : root->gameObject()->Subtree(true)) {
        if (object->name() == name) return object;
    }
    return nullptr;
}

}  // namespace orvenfold
