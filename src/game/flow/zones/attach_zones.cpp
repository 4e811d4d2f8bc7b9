/*
 * Moves objects and changes their parents, at start or when something crosses a zone. The zones
 * that act on the player alone do so in Entered and Left, while TagParentTrigger and
 * NamedPositionSwap handle OnTriggerEnter themselves because they need the collider that came in.
 */
#include "game/flow/zones/attach_zones.h"

#include "engine/physics/collider.h"

namespace orvenfold {

REGISTER(TagParentTrigger, AttachToHolder, AttachToHolderOnTag, AttachOnTag, TagPositionTrigger2, NamedPositionSwap)

void TagParentTrigger::OnTriggerEnter(const Ref<Collider>& other) {
    if (!Admits(other)) return;
    other->transform()->SetParent(newParent);
    inside = true;
}

void TagParentTrigger::Left() {
    carriedComponent->transform()->SetParent(nullptr);
    inside = false;
}

void Attachment::Attach() {
    Transform& moved = *object->transform();
    moved.SetPosition(holder->transform()->position());
    moved.SetParent(detach ? nullptr : holder->transform()->parent());
    // The resets follow SetParent because local values count from the new parent.
    if (resetRotation) moved.SetLocalRotation(Quaternion::identity);
    if (resetPosition) moved.SetLocalPosition(Vector3::zero);
}

void AttachOnTag::Entered() {
    if (!useHolderB) PutInto(holderA);
}

void AttachOnTag::Left() {
    if (useHolderB) PutInto(holderB);
}

void AttachOnTag::PutInto(const Ref<GameObject>& holder) {
    if (!object) return;
    Transform& moved = *object->transform();
    moved.SetParent(holder->transform());
    moved.SetLocalPosition(Vector3::zero);
    moved.SetLocalRotation(Quaternion::identity);
}

void TagPositionTrigger2::Lift() {
    constexpr float outOfTheWay = 300;
    // Sets the height instead of adding to it, so the exit after an entry lifts the object no
    // further.
    object->SetPosition(object->position().WithY(outOfTheWay));
}

void NamedPositionSwap::OnTriggerEnter(const Ref<Collider>& other) {
    // Records every collider that enters, whether its name matches or not.
    lastEnteringName = other->name();
    if (lastEnteringName == source->name()) PlaceTarget();
}

}  // namespace orvenfold
