/*
 * Polls the object's particles in a coroutine for derived components, then frees the object in the
 * way they choose.
 */
#include "game/common/spent_particles.h"

#include "engine/particles/particle_system.h"

namespace orvenfold {
namespace {

constexpr float checkInterval = 0.5f;  // seconds between looks at the particles

}  // namespace

REGISTER(SpentParticleRemover)

Routine SpentParticleRemover::removeWhenSpent() {
    do {
        // The wait comes first, so an effect has half a second to get going before it is judged.
        co_await WaitForSeconds(checkInterval);
    } while (GetComponent<ParticleSystem>()->IsAlive());

    if (onlyDeactivates()) {
        gameObject()->SetActive(false);
    } else {
        Destroy(gameObject());
    }
}

}  // namespace orvenfold
