/*
 * Runs the emission clock of a particle system and decides how many particles are born in a step
 * and with what values. Play starts a cycle by way of `BeginCycle`; `EmitDue` then advances
 * `cycleTime_` and hands stretches of the cycle to `EmitBetween`, which triggers steady births and
 * bursts. `playing_` gates all of this, while live particles are kept and moved by the base class.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/random.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

// Must stay above 0: with a cycle of no length, the loop in `EmitDue` would never use up its
// seconds.
constexpr float shortestCycle = 0.01f;  // seconds

}  // namespace

REGISTER(ParticleSystem)

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->BeginCycle();
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->playing_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->RemoveParticles();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return std::ranges::any_of(Family(withChildren).items(), [](const Ref<ParticleSystem>& system) {
        return system->playing_ || system->particleCount() > 0;
    });
}

void ParticleSystem::OnEnable() {
    ParticleSource::OnEnable();
    if (playOnAwake) BeginCycle();
}

void ParticleSystem::OnDisable() {
    // Otherwise `BeginCycle` would take the old cycle for a running one at the next activation.
    playing_ = false;
    ParticleSource::OnDisable();
}

List<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) const {
    return withChildren ? GetComponentsInChildren<ParticleSystem>() : GetComponents<ParticleSystem>();
}

void ParticleSystem::BeginCycle() {
    if (playing_ || !gameObject()->activeInHierarchy()) return;
    playing_ = true;
    cycleTime_ = -startDelay;
    prewarmDue_ = prewarm && particleCount() == 0;  // later, for it may yet be placed and set up
}

void ParticleSystem::EmitDue(float seconds) {
    // The flag is cleared before `Simulate` runs, since that lets emission happen too and would
    // otherwise prewarm again from within.
    if (playing_ && std::exchange(prewarmDue_, false)) Simulate(startLifetime);

    const float cycle = Mathf::Max(duration, shortestCycle);
    while (playing_ && seconds > 0) {
        // The clamp matters when `duration` was shortened in mid-cycle. A step may span several
        // cycles: with a duration of 1, a time of 0.9 and a step of 0.3, it emits for 0.9 to 1,
        // then carries 0.2 into the next cycle if it loops.
        const float from = Mathf::Min(cycleTime_, cycle);
        cycleTime_ = from + seconds;
        if (enableEmission) EmitBetween(from, Mathf::Min(cycleTime_, cycle));
        if (cycleTime_ < cycle) return;
        seconds = cycleTime_ - cycle;
        cycleTime_ = 0;
        playing_ = loop;
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    EmitSteadily(emissionRate, to - Mathf::Max(from, 0));
    for (const ParticleBurst& burst : bursts) {
        // The stretch is half open, so a burst on the seam of two steps fires once, and one at the
        // cycle's very end does not fire.
        if (from <= burst.time && burst.time < to) Emit(burst.count);
    }
}

Particle ParticleSystem::NewParticle(Vector3 direction) const {
    // Falls short of the first value and does not exceed it: 2 with a variation of 0.3 gives 1.4
    // to 2.
    const auto vary = [](float most, float variation) { return most * (1 - variation * random().value()); };
    return {
        .velocity = direction * vary(startSpeed, speedVariation),
        .startLifetime = vary(startLifetime, lifetimeVariation),
        .size = vary(startSize, sizeVariation),
        .rotation = spin > 0 ? random().Range(0.0f, 360.0f) : 0,
        .angularVelocity = random().Range(-spin, spin),
    };
}

}  // namespace orvenfold
