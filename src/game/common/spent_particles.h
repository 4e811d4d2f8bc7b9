#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// The base of the components that free their object once its particles, its children's included, have died out:
/// they switch the object off, which frees a pooled copy, or destroy it. Each keeps its own setting for the choice.
class SpentParticleRemover : public MonoBehaviour {
    REFLECT(SpentParticleRemover, MonoBehaviour)

protected:
    SpentParticleRemover() = default;

    /// Looks at the particles every half second; without a particle system it fails at the first look.
    Routine removeWhenSpent();

private:
    /// Read when the particles have died out.
    virtual bool onlyDeactivates() const = 0;
};

}  // namespace orvenfold
