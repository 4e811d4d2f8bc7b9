/*
 * Registers the effects' asset type with the engine, and nothing more.
 */
#include "game/showcase/effects/effects_data_asset.h"

#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(EffectsDataAsset)

}  // namespace orvenfold
