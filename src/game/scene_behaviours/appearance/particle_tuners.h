#pragma once

#include "engine/engine.h"

namespace orvenfold {

class ParticleSystem;

/// Scales the sizes and speeds of its own emitter's particles, once.
class ParticleEmitterScaler : public MonoBehaviour {
public:
    float scale = 1;

    REFLECT(ParticleEmitterScaler, MonoBehaviour, scale)

private:
    void Start();
};

/// Holds its own emitter back, lets it run, and fades it out.
class ParticleEmitterFader : public MonoBehaviour {
public:
    // Seconds; the first and the last count down. `fade` is the share of the emission too, so above 1 it starts higher.
    float delay = 0, emitDuration = 0, fade = 1;
    float baseMinEmission = 0, baseMaxEmission = 0;

    REFLECT(ParticleEmitterFader, MonoBehaviour, delay, emitDuration, fade, baseMinEmission, baseMaxEmission)

private:
    void Start();
    void Update();
};

/// One particle system that puffs wherever it is asked to, as behind each bird of a flock.
class ParticleBurstAtPoint : public MonoBehaviour {
public:
    Ref<ParticleSystem> particles;  // its own unless set
    float burstScale = 0.25f;       // particles for each unit of strength
    int minBurst = 0, maxBurst = 5;
    float interval = 0.01f;  // seconds between one bird's calls

    void burstAt(Vector3 point, float strength);

    REFLECT(ParticleBurstAtPoint, MonoBehaviour, particles, burstScale, minBurst, maxBurst, interval)

private:
    void Start();
};

}  // namespace orvenfold
