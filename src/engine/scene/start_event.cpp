/*
 * Registers StartEvent; its behaviour is written entirely in the header.
 */
#include "engine/scene/start_event.h"

#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(StartEvent)

}  // namespace orvenfold
