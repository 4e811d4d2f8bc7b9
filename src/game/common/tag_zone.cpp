/*
 * Filters trigger messages by the visitor's tag and passes the admitted ones to virtual hooks,
 * which do nothing until a subclass overrides them.
 */
#include "game/common/tag_zone.h"

#include "engine/physics/collider.h"

namespace orvenfold {

REGISTER(TagZone, TagZoneWithExit)

bool TagZone::Admits(const Ref<Collider>& other) const { return other->CompareTag(visitorTag_); }

void TagZone::OnTriggerEnter(const Ref<Collider>& other) {
    if (Admits(other)) Entered();
}

void TagZoneWithExit::OnTriggerExit(const Ref<Collider>& other) {
    if (Admits(other)) Left();
}

}  // namespace orvenfold
