#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that take their own object away. Delays are in seconds.

/// Goes a while after it starts.
class DestroySelf : public MonoBehaviour {
public:
    float delay = 5;

    REFLECT(DestroySelf, MonoBehaviour, delay)

private:
    void Start() { Destroy(gameObject(), delay); }
};

/// Spares the template that stands in the scene, and removes its clones, whose names differ.
class DestroyUnlessNamed : public MonoBehaviour {
public:
    static constexpr std::string_view keptName = "Template";

    float delay = 5;

    REFLECT(DestroyUnlessNamed, MonoBehaviour, delay)

private:
    void Start();
};

/// The base of those that go a while after they start, or when `destroyNow` is called.
class SelfDestructTimer : public MonoBehaviour {
public:
    float delay = 1;
    bool releaseChildren = false;  // they stay in the scene

    void destroyNow();

    REFLECT(SelfDestructTimer, MonoBehaviour, delay, releaseChildren, destroyNow)

protected:
    SelfDestructTimer() = default;

private:
    void Start() { Invoke("destroyNow", delay); }
};

// clang-format off
class TimedSelfDestruct    : public SelfDestructTimer { REFLECT(TimedSelfDestruct,    SelfDestructTimer) };
class TimedDetachDestroyer : public SelfDestructTimer { REFLECT(TimedDetachDestroyer, SelfDestructTimer) };
// clang-format on

/// Goes once it has strayed too far from its start, on the level.
class DestroyWhenFar : public MonoBehaviour {
public:
    float rangeX = 5, rangeZ = 5;  // metres
    float startX = 0, startZ = 0;

    REFLECT(DestroyWhenFar, MonoBehaviour, rangeX, rangeZ, startX, startZ)

private:
    void Start();
    void Update();
};

/// Lets the particle systems below it emit for a random time, and goes when their last particle has.
class ParticleLifetimeDestroyer : public MonoBehaviour {
public:
    static constexpr std::string_view stoppedMessage = "Extinguish";

    float minEmitTime = 8, maxEmitTime = 10;
    float longestParticleLifetime = 0;
    bool hold = false;

    /// For good: nothing lets go again.
    void holdEmission() { hold = true; }

    REFLECT(ParticleLifetimeDestroyer, MonoBehaviour, minEmitTime, maxEmitTime, longestParticleLifetime, hold,
            holdEmission)

private:
    Routine Start();
};

}  // namespace orvenfold
