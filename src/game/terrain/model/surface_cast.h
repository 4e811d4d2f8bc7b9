#pragma once

#include "engine/engine.h"

namespace orvenfold {

enum class CastKind { Sphere, Ray };

/// How a filter or a placed entry probes the scene's colliders from above a pixel.
struct SurfaceCast {
    CastKind castKind = CastKind::Sphere;
    LayerMask castLayerMask;
    float castHeight = 20;    // metres: the world height of a ray's origin, a sphere's height above the ground
    float castDistance = 20;  // metres
    Vector3 castDirection{0, -1, 0};

    RECORD(SurfaceCast, castKind, castLayerMask, castHeight, castDistance, castDirection)
};

}  // namespace orvenfold
