/*
 * Registers the rigid and the skinned decal component types with the engine.
 */
#include "kits/decals.h"

#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(DecalProjector, DecalPart, DecalGroup, DecalRenderer, SkinnedDecalProjector, SkinnedDecalPart,
         SkinnedDecalGroup, SkinnedDecalRenderer)

}  // namespace orvenfold
