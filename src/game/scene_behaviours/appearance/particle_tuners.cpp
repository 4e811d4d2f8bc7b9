/*
 * Tunes particle effects: scaling an emitter once, running one through a delay, a steady phase and
 * a fade, or emitting bursts at given points.
 */
#include "game/scene_behaviours/appearance/particle_tuners.h"

#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"

namespace orvenfold {

REGISTER(ParticleEmitterScaler, ParticleEmitterFader, ParticleBurstAtPoint)

void ParticleEmitterScaler::Start() {
    ParticleEmitter& emitter = *GetComponent<ParticleEmitter>();
    emitter.minSize *= scale;
    emitter.maxSize *= scale;
    emitter.worldVelocity *= scale;
    emitter.localVelocity *= scale;
    emitter.rndVelocity *= scale;
    emitter.angularVelocity *= scale;
    emitter.rndAngularVelocity *= scale;
}

void ParticleEmitterFader::Start() {
    ParticleEmitter& emitter = *GetComponent<ParticleEmitter>();
    // The original rates are kept because the fade overwrites the emitter's own in each frame.
    baseMinEmission = emitter.minEmission;
    baseMaxEmission = emitter.maxEmission;
    emitter.emit = false;
}

void ParticleEmitterFader::Update() {
    const Ref<ParticleEmitter> emitter = GetComponent<ParticleEmitter>();
    // The delay counts on below zero to time the steady phase too. With a delay of 1 and a
    // duration of 2, emission starts at 0 and the fade at -2.
    if (delay + emitDuration > 0) delay -= Time::deltaTime();
    if (delay <= 0) emitter->emit = true;
    if (delay + emitDuration > 0) return;

    emitter->minEmission = fade * baseMinEmission;
    emitter->maxEmission = fade * baseMaxEmission;
    fade = Mathf::Max(fade - Time::deltaTime(), 0);
}

void ParticleBurstAtPoint::Start() {
    if (!particles) particles = GetComponent<ParticleSystem>();
}

void ParticleBurstAtPoint::burstAt(Vector3 point, float strength) {
    const float count = burstScale * strength;
    // At the default scale a strength of 3 gives 0.75 and emits nothing, whatever `minBurst` says;
    // 40 gives 10, cut to 5.
    if (count < 1) return;
    particles->transform()->SetPosition(point);
    particles->Emit(ToInt(Mathf::Clamp(count, minBurst, maxBurst)));
}

}  // namespace orvenfold
