#include "game/common/tag_zone.h"

#include "engine/physics/collider.h"

namespace orvenfold {

REGISTER(TagZone)

bool TagZone::Admits(const Ref<Collider>& other) const { return other->CompareTag(visitorTag_); }

void TagZone::OnTriggerEnter(const Ref<Collider>& other) {
    if (Admits(other)) Entered();
}

void TagZone::OnTriggerExit(const Ref<Collider>& other) {
    if (Admits(other)) Left();
}

}  // namespace orvenfold
