/*
 * Wakes, lures, moves and drives creatures when something crosses a zone. WalkerStartZone fixes
 * the order of an entry and an exit, and leaves Board and Alight for a derived zone to fill in.
 * Walker zones work together through the creature's speedLocked: TagEnableTrigger2 sets it, and
 * WalkerStartZone then leaves the speed alone on entry. The others act directly on their objects,
 * tags or targets.
 */
#include "game/flow/zones/creature_zones.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/common/set_all_active.h"
#include "game/creatures/ground_placers.h"
#include "game/creatures/movers/walkers.h"
#include "game/creatures/nav_creature.h"

namespace orvenfold {

REGISTER(TagRetagger, CreatureAwarenessZone, TagTriggerHooks, WalkerStartZone, TagEnterExitFlags,
         SnapAndReparentTrigger, TagEnableTrigger2, TeleportOnTag)

namespace {

// The notifications of a walker zone's `notifiedScript`.
constexpr std::string_view startMovingOperation = "StartMoving";
constexpr std::string_view stopMovingOperation = "StopMoving";

}  // namespace

void TagRetagger::Entered() {
    Retag(retagEnterTag);
    spawner->scale = spawnCentre;
    // Comes last, once the tags and the scale are in place.
    spawner->relocateFar();
}

void TagRetagger::Retag(std::string_view newTag) {
    for (const Ref<GameObject>& object : objects) {
        if (object) object->SetTag(newTag);
    }
}

void CreatureAwarenessZone::FitRadius() {
    // The transform scales the collider, so a worldRadius of 32 at a scale of 2 needs a radius of
    // 16. Only the local x counts, which must not be 0.
    GetComponent<SphereCollider>()->SetRadius(worldRadius / transform()->localScale().x);
}

void CreatureAwarenessZone::Switch(bool on) {
    if (objects.empty()) return;
    // The agent and the creature's behaviour must sit on the same object as this zone.
    GetComponent<NavMeshAgent>()->SetEnabled(on);
    GetComponent<NavCreatureAI2>()->SetEnabled(on);
    SetAllActive(objects, on);
}

void TagTriggerHooks::ApplyLure() {
    savedChaseTarget = std::exchange(creature->target, lureTarget);
    creature->useAlternateIdle = lureIdleFlag;
}

void TagTriggerHooks::RestoreTarget() {
    creature->target = savedChaseTarget;
    // Only the target was saved; the idle flag becomes false whatever it was before the lure.
    creature->useAlternateIdle = false;
}

void TagTriggerHooks::Start() {
    // A lure applied here stays on, as Left restores nothing unless zoneDriven is set.
    if (!zoneDriven) ApplyLure();
}

void TagTriggerHooks::Entered() {
    if (zoneDriven) ApplyLure();
}

void TagTriggerHooks::Left() {
    if (zoneDriven) RestoreTarget();
}

void WalkerStartZone::Entered() {
    if (notifiedScript) MemberRef::CallOperation(*notifiedScript, startMovingOperation);
    Board();
    if (walkerCreature && !walkerCreature->speedLocked) walkerCreature->speed = zoneSpeed;
}

void WalkerStartZone::Left() {
    Alight();
    if (notifiedScript) MemberRef::CallOperation(*notifiedScript, stopMovingOperation);
    // Does not ask for speedLocked, so this stops a locked creature too.
    if (stopOnExit && walkerCreature) walkerCreature->speed = 0;
}

void SnapAndReparentTrigger::Board() {
    rider->transform()->SetPosition(seat->transform()->position());
    // The rider becomes the seat's sibling, not its child, and so moves with whatever carries the
    // seat.
    rider->transform()->SetParent(seat->transform()->parent());
}

void TagEnableTrigger2::Entered() {
    if (!active || !walkerCreature) return;
    walkerCreature->speed = lockedSpeed;
    walkerCreature->speedLocked = true;
    if (behaviour) behaviour->SetEnabled(false);
}

void TeleportOnTag::GatherObjects() {
    for (const Ref<GameObject>& object : objects) object->transform()->SetPosition(transform()->position());
}

void TeleportOnTag::Entered() { SetAllActive(objects, value); }

void TeleportOnTag::Left() {
    for (const Ref<GameObject>& object : objects) {
        object->SetActive(!value);
        const Ref<NavCreatureAI2> creature = object->GetComponent<NavCreatureAI2>();
        // A linked creature goes back to following its companion, which must be set. Objects
        // without the component are only switched.
        if (creature && creature->linkedToCompanion) creature->target = creature->companion->transform();
    }
}

}  // namespace orvenfold
