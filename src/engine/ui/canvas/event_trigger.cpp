/*
 * Registers `EventTrigger`, whose handlers are all in its header.
 */
#include "engine/ui/canvas/event_trigger.h"

#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(EventTrigger)

}  // namespace orvenfold
