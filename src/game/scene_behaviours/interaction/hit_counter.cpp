/*
 * Counts hits and, at the limit, switches its object off and unlocks a walker whose speed is
 * locked.
 */
#include "game/scene_behaviours/interaction/hit_counter.h"

#include "game/creatures/movers/walkers.h"

namespace orvenfold {

REGISTER(HitCounter)

void HitCounter::countHit() {
    // Equality makes this happen once: with a limit of 3, a fourth hit does nothing.
    if (++count != limit) return;
    gameObject()->SetActive(false);
    if (!flagHolder || !flagHolder->speedLocked) return;
    flagHolder->speedLocked = false;
    if (behaviour) behaviour->SetEnabled(true);
}

}  // namespace orvenfold
