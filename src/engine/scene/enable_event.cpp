/*
 * Registers EnableEvent, which turns OnEnable and OnDisable into event calls.
 */
#include "engine/scene/enable_event.h"

#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(EnableEvent)

}  // namespace orvenfold
