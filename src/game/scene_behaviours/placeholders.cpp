/*
 * Registers the classes that add no behaviour to their bases.
 */
#include "game/scene_behaviours/placeholders.h"

namespace orvenfold {

REGISTER(EmptyScript, EmptyScripts, EmptyScripts2, EmptyScripts3, EmptyScripts4, PlainDataAsset)

}  // namespace orvenfold
