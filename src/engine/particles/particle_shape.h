#pragma once

#include "engine/core/reflect.h"
#include "engine/math/vector3.h"

namespace orvenfold {

class RandomGenerator;

/// Where particles are born and which way they leave, in their object's space. The object's scale stretches it.
struct ParticleShape {
    enum class Kind {
        Cone,    ///< From a disc, fanning out to `angle` at its rim.
        Ring,    ///< From the rim of that disc only.
        Sphere,  ///< From anywhere in a ball, away from its middle.
        Box,     ///< From anywhere in a box, within `angle` of `direction`.
    };

    struct Launch {
        Vector3 position;
        Vector3 direction;  // of unit length
    };

    Kind kind = Kind::Cone;
    Vector3 center;
    Vector3 direction = Vector3::forward;
    float angle = 25;     // degrees
    float radius = 0.1f;  // metres
    Vector3 size = Vector3::one;

    Launch Pick(RandomGenerator& random) const;

    RECORD(ParticleShape, kind, center, direction, angle, radius, size)
};

}  // namespace orvenfold
