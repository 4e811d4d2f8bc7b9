/*
 * Carries out the larger actions of zones that switch, call or finish something. Entry and exit
 * mostly lead to one helper that takes the wanted state, so both directions treat the same targets
 * alike. The timed zone differs: it handles the trigger itself, to add a condition and a delay.
 */
#include "game/flow/zones/switching_zones.h"

#include "engine/physics/collider.h"
#include "game/common/set_all_active.h"
#include "game/environment/scene_director.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {

REGISTER(TriggerToggle, TagActivateTrigger, TagActivateTrigger2, TagActivateTrigger3, TagTimedActivate,
         TagEnableTrigger4, TagColliderSwitch, TagDestroyTrigger, TagSendMessage, TagTriggerCoroutine)

void TriggerToggle::Switch(bool on) {
    if (colliderToSwitch) colliderToSwitch->SetEnabled(on);
    if (lookAtToSwitch) lookAtToSwitch->SetEnabled(on);
}

void TagActivateTrigger3::ActIf(bool wanted) {
    // With hideFlag off, this switches the zone's own object on instead.
    if (wanted) gameObject()->SetActive(!hideFlag);
}

void TagTimedActivate::OnTriggerEnter(const Ref<Collider>& other) {
    if (!Admits(other)) return;
    // The controller is looked up on the entering collider's own object, so with this flag set
    // each admitted collider must carry one.
    if (requireFirstFlyForm && !other->GetComponent<PlayerAvatarController>()->flyModel1->activeSelf()) return;
    for (const Ref<GameObject>& object : objects) StartCoroutine(SwitchSoon(object));
}

void TagTimedActivate::Left() {
    // Acts at once and does not ask for the fly form, so leaving can switch the objects even after
    // an entry was turned down.
    if (actOnExit) SetAllActive(objects, !value);
}

Routine TagTimedActivate::SwitchSoon(Ref<GameObject> object) {
    co_await WaitForSeconds(0.1f);
    object->SetActive(value);
}

void TagEnableTrigger4::SwitchAll(bool on) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) behaviour->SetEnabled(on);
    }
}

void TagColliderSwitch::SetParentSolid(bool solid) {
    // The zone must be the child of an object with a collider, as neither is checked.
    transform()->parent()->GetComponent<Collider>()->SetEnabled(solid);
}

void TagSendMessage::Entered() {
    if (receiver) receiver->SendMessage(messageName);
}

void TagTriggerCoroutine::Entered() { StartCoroutine(director->FinishLevel()); }

}  // namespace orvenfold
