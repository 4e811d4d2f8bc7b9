/*
 * Removes objects after a delay, on a name test, by distance or once their particles have faded.
 * The timer classes all end in destroyNow, which their Start invokes by name. The particle class
 * is a coroutine that finds the longest lifetime, waits, stops emission and then waits that
 * lifetime out.
 */
#include "game/scene_behaviours/timing/self_destruction.h"

#include "engine/particles/particle_system.h"

namespace orvenfold {

REGISTER(DestroySelf, DestroyUnlessNamed, SelfDestructTimer, TimedSelfDestruct, TimedDetachDestroyer, DestroyWhenFar,
         ParticleLifetimeDestroyer)

void DestroyUnlessNamed::Start() {
    if (name() != keptName) Destroy(gameObject(), delay);
}

void SelfDestructTimer::destroyNow() {
    // Comes before Destroy, which would otherwise take the children along.
    if (releaseChildren) transform()->DetachChildren();
    Destroy(gameObject());
}

void DestroyWhenFar::Start() {
    startX = transform()->position().x;
    startZ = transform()->position().z;
}

void DestroyWhenFar::Update() {
    const Vector3 position = transform()->position();
    // The axes are tested apart, so the bounds form a rectangle: with both ranges at 5, a drift of
    // 4 on each axis stays. Height doesn't count.
    if (Mathf::Abs(startX - position.x) > rangeX || Mathf::Abs(startZ - position.z) > rangeZ) Destroy(gameObject());
}

Routine ParticleLifetimeDestroyer::Start() {
    const List<Ref<ParticleSystem>> systems = GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : systems) {
        // The field's own value takes part, so a longer time set in the scene wins.
        longestParticleLifetime = Mathf::Max(system->startLifetime, longestParticleLifetime);
    }

    const float stopTime = Time::time() + Random::Range(minEmitTime, maxEmitTime);
    while (Time::time() < stopTime || hold) co_await NextFrame();

    Debug::Log("stopping " + name());
    for (const Ref<ParticleSystem>& system : systems) system->enableEmission = false;
    BroadcastMessage(stoppedMessage, {}, SendMessageOptions::DontRequireReceiver);
    co_await WaitForSeconds(longestParticleLifetime);
    Destroy(gameObject());
}

}  // namespace orvenfold
