/*
 * Registers the small data and marker components, whose methods are all defined inline.
 */
#include "game/flow/zones/wiring/data_holders.h"

namespace orvenfold {

REGISTER(StringMatchFlag2, SmallFieldScript5, SmallFieldScript9, BlankComponent8, BlankComponent, BlankComponent2,
         BlankComponent7, BlankComponent10, BlankComponent13)

}  // namespace orvenfold
