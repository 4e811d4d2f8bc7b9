#pragma once

#include "engine/physics/physics.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {

/// Notes the layer of what `castHit` holds, and tells whether the mask has it.
inline bool IsHitInMask(GeneratorPixel& pixel, LayerMask mask) {
    pixel.castHitLayerBit = 1 << pixel.castHit.transform()->gameObject()->layer();
    return (pixel.castHitLayerBit & mask) != 0;
}

/// Casts from above a world position into `castHit`; true when it meets something on the cast's layers.
inline bool ProbeSurface(TerrainGenerator& generator, const SurfaceCast& cast, float x, float z, float sphereRadius) {
    // Shifted by half a step in x alone; stacks are tuned to that.
    Vector3 origin(x + 0.5f * generator.currentGroup->area->pixelStep.x, cast.castHeight, z);
    const bool isSphere = cast.castKind == CastKind::Sphere;
    if (isSphere) origin.y += generator.pixelHeight * generator.currentTile->size.y;
    RaycastHit& hit = generator.castHit;
    const bool met =
        isSphere
            ? Physics::SphereCast(origin, sphereRadius, cast.castDirection, hit, cast.castDistance, cast.castLayerMask)
            : Physics::Raycast(origin, cast.castDirection, hit, cast.castDistance, cast.castLayerMask);
    return met && IsHitInMask(generator, cast.castLayerMask);
}

}  // namespace orvenfold
