/*
 * Aims two particle systems from `SpellStart` along `Direction` while they play, and gives the
 * live particles lights that follow them. Collisions take another path: the forwarder collects the
 * events beside a particle system and hands them to an `ICollisionHandler`, which `ParticleSpell`
 * implements. There a timer, run down in `Update`, decides which reports lead to a sound, a push
 * and the callback.
 */
#include "game/lightning/spells/particle_spell.h"

#include "engine/particles/particle_system.h"
#include "engine/render/light.h"

namespace orvenfold {
namespace {

constexpr std::string_view lightObjectName = "Particle Light";

}  // namespace

REGISTER(ParticleCollisionForwarder, ParticleSpell)

void ParticleCollisionForwarder::Start() { forwardedParticleSystem = GetComponent<ParticleSystem>(); }

void ParticleCollisionForwarder::OnParticleCollision(const Ref<GameObject>& other) {
    const Ref<ICollisionHandler> handler = CollisionHandler.As<ICollisionHandler>();
    if (!handler) return;
    const int count = forwardedParticleSystem->GetCollisionEvents(other, collisionEvents);
    // The handler reads the first event without looking at `count`, so an empty report must not
    // reach it.
    if (count > 0) handler->HandleCollision(other, collisionEvents, count);
}

void ParticleSpell::OnCastSpell() {
    if (SpellParticleSystem) SpellParticleSystem->Play();
}

void ParticleSpell::OnStopSpell() {
    if (SpellParticleSystem) SpellParticleSystem->Stop();
}

void ParticleSpell::Update() {
    SpellBase::Update();
    AimIfPlaying(EmissionParticleSystem);
    AimIfPlaying(SpellParticleSystem);
    if (SpellParticleSystem && EnableParticleLights) UpdateParticleLights();
    collisionTimer -= Time::deltaTime();
}

void ParticleSpell::AimIfPlaying(const Ref<ParticleSystem>& particles) const {
    if (!particles || !particles->isPlaying()) return;
    particles->transform()->SetPosition(SpellStart->transform()->position());
    particles->transform()->SetForward(Direction);
}

void ParticleSpell::UpdateParticleLights() {
    const int count = SpellParticleSystem->GetParticles(particleBuffer);
    while (particleLights.size() < count) particleLights.Add(CreateParticleLight());
    // The loop above only adds and this only removes, so afterwards there is one light per
    // particle. With 5 lights and 3 particles, none are added and lights 4 and 3 are destroyed.
    KeepLights(count);
    for (int i = 0; i < count; ++i) particleLights[i]->transform()->SetPosition(particleBuffer[i].position);
}

Ref<GameObject> ParticleSpell::CreateParticleLight() const {
    const Ref<Light> light = GameObject::Create(lightObjectName)->AddComponent<Light>();
    light->bounceIntensity = 0;
    light->type = LightType::Point;
    light->shadows = LightShadows::None;
    light->color.a = 1;
    // Channels are drawn one by one, so the colour can lie off the straight line between A and B.
    // Alpha stays 1.
    for (const int channel : {0, 1, 2}) {
        light->color[channel] = Random::Range(ParticleLightColorA[channel], ParticleLightColorB[channel]);
    }
    light->cullingMask = ParticleLightCullingMask;
    light->intensity = ParticleLightIntensity.Draw();
    light->range = ParticleLightRange.Draw();
    return light->gameObject();
}

/// Destroys all but the first `count`.
void ParticleSpell::KeepLights(int count) {
    for (int i = particleLights.size() - 1; i >= count; --i) Destroy(particleLights[i]);
    particleLights.Resize(count);
}

void ParticleSpell::HandleCollision(const Ref<GameObject>& obj, const ParticleHits& events, int count) {
    // An interval of 0.5 drops reports for the next half second. At 0 the timer is never above
    // zero, so each report gets through.
    if (collisionTimer > 0) return;
    collisionTimer = CollisionInterval;
    const Vector3 point = events[0].intersection;
    PlayCollisionSound(point);
    ApplyCollisionForce(point);
    if (CollisionCallback) CollisionCallback(obj, events, count);
}

}  // namespace orvenfold
