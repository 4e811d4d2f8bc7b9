#pragma once

#include "engine/engine.h"
#include "game/common/spent_particles.h"

namespace orvenfold {

class ParticleSystem;

// Components that begin and end an effect. Times are seconds.

/// Stops its particles, and a `RandomTiltMover` beside it, after a while. A lifetime of 0 never does.
class ParticleStopTimer : public MonoBehaviour {
public:
    float lifetime = 2.5f;

    float timeLeft = 0;

    REFLECT(ParticleStopTimer, MonoBehaviour, lifetime, timeLeft)

private:
    void Start() { timeLeft = lifetime; }
    void Update();
};

/// Removes its object once the last particle is gone.
class ParticleAutoDestruct : public SpentParticleRemover {
public:
    bool deactivateOnly = false;

private:
    void OnEnable();
    bool onlyDeactivates() const override { return deactivateOnly; }

    REFLECT(ParticleAutoDestruct, SpentParticleRemover, deactivateOnly, removeWhenSpent)
};

/// Removes the holder of several effects after the last of them.
class DestroyWhenChildless : public MonoBehaviour {
    void Update();

    REFLECT(DestroyWhenChildless, MonoBehaviour)
};

/// Fades its light, anew each time it is enabled. The fade ends one frame's step short of the target.
class LightIntensityFader : public MonoBehaviour {
public:
    float fadeDuration = 1;
    float startDelay = 0;  // the light is off meanwhile
    float targetIntensity = 0;
    bool destroyWhenDone = false;

    float startIntensity = 0, elapsed = 0, delayLeft = 0;

    REFLECT(LightIntensityFader, MonoBehaviour, fadeDuration, startDelay, targetIntensity, destroyWhenDone,
            startIntensity, elapsed, delayLeft)

private:
    void OnEnable();
    void Start();
    void Update();
};

/// Holds back the particles of its object and children for a frame, in which a new effect can be put in place.
class ParticleEmissionRestart : public MonoBehaviour {
public:
    List<Ref<ParticleSystem>> systems;

private:
    void Start();
    Routine restartEmission();

    REFLECT(ParticleEmissionRestart, MonoBehaviour, systems, restartEmission)
};

}  // namespace orvenfold
