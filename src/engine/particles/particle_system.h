#pragma once

#include "engine/particles/particle_source.h"

namespace orvenfold {

/// Particles that are born together, once in each cycle.
struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 30;

    RECORD(ParticleBurst, time, count)
};

/// Emits particles in cycles, steadily and in bursts. Operations take in the systems on active children unless told
/// otherwise.
class ParticleSystem : public ParticleSource {
public:
    float duration = 1;       // seconds of one cycle
    float startDelay = 0;     // seconds
    bool loop = true;         // cleared, the running cycle is the last
    bool playOnAwake = true;  // at every activation
    bool prewarm = false;     // starts as if it had been playing for a while

    bool enableEmission = true;  // off, the cycle goes on and live particles stay
    float emissionRate = 10;     // particles a second
    List<ParticleBurst> bursts;

    // A variation is the share by which a particle may fall short of the value before it.
    float startLifetime = 2, lifetimeVariation = 0.3f;  // seconds
    float startSpeed = 2, speedVariation = 0.3f;        // metres a second
    float startSize = 0.3f, sizeVariation = 0.3f;       // metres
    float spin = 0;  // degrees a second at most, either way; above 0 they also start at any angle

    /// Begins a cycle unless one is running. Live particles stay.
    void Play(bool withChildren = true);
    /// Ends the cycle. Live particles live on.
    void Stop(bool withChildren = true);
    /// Removes the live particles.
    void Clear(bool withChildren = true);

    /// Whether a cycle is running.
    bool isPlaying() const { return playing_; }
    /// Whether it plays or holds particles.
    bool IsAlive(bool withChildren = true) const;

    REFLECT(ParticleSystem, ParticleSource, duration, startDelay, loop, playOnAwake, prewarm, enableEmission,
            emissionRate, bursts, startLifetime, lifetimeVariation, startSpeed, speedVariation, startSize,
            sizeVariation, spin)

private:
    void OnEnable();
    void OnDisable();

    Particle NewParticle(Vector3 direction) const override;
    void EmitDue(float seconds) override;

    List<Ref<ParticleSystem>> Family(bool withChildren) const;
    void BeginCycle();
    void EmitBetween(float from, float to);

    float cycleTime_ = 0;  // seconds; negative during the start delay
    bool playing_ = false;
    bool prewarmDue_ = false;
};

}  // namespace orvenfold
