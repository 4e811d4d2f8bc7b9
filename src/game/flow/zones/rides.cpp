/*
 * Puts the player on and off rides, and brings a level's chosen creature into play. A ride stop
 * swaps which of two components is enabled, the walker or the follower, and matches the animation
 * and the sound to it. The other sequence waits briefly, picks an object from the level chooser,
 * and then readies it either as a companion or as a ride.
 */
#include "game/flow/zones/rides.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/creatures/nav_creature.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/player/cameras/followers.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {

REGISTER(TagAnimatorSound, AttachSequence)

void TagAnimatorSound::Entered() {
    // With both flags set, the player mounts and dismounts within one entry and ends on foot, but
    // the seat and look object have still been moved.
    if (mountOnEntry) Mount();
    if (dismountOnEntry) Dismount();
}

void TagAnimatorSound::Mount() {
    SetRiding(true);
    follower->lookTarget = lookObject;
    const Vector3 lift = Vector3::up * raise;
    // Placed absolutely, so unlike the look object the seat ends at the same height above the
    // mount however often this runs.
    seat->transform()->SetPosition(mountObject->transform()->position() + lift);
    lookObject->transform()->Translate(lift, Space::World);
    mountObject->GetComponent<AudioSource>()->Play();
}

void TagAnimatorSound::Dismount() {
    SetRiding(false);
    mountObject->GetComponent<AudioSource>()->Stop();
}

void TagAnimatorSound::SetRiding(bool riding) {
    walker->animator->SetBool(rideAnimatorBool, riding);
    walker->SetEnabled(!riding);
    follower->SetEnabled(riding);
}

Routine AttachSequence::Start() {
    co_await WaitForSeconds(0.1f);
    if (rideMode) {
        co_await SetUpRide();
    } else {
        SetUpCompanion();
    }
}

void AttachSequence::SetUpCompanion() {
    chosenObject = useFirstProp ? levelChooser->propA : levelChooser->currentProp;
    creature = chosenObject->GetComponent<NavCreatureAI2>();
    chosenObject->GetComponent<NavMeshAgent>()->SetEnabled(true);
    if (followTarget) creature->target = followTarget->transform();
    creature->walkSpeed = walkSpeed;
    PlaceChosenObject();
    // Both props go off before the chosen one comes on, because it can be one of them; in the
    // other order it would be hidden again.
    levelChooser->propA->SetActive(false);
    levelChooser->propB->SetActive(false);
    chosenObject->SetActive(true);
    creature->leashEnabled = stopShort;
    creature->leashDistance = stopDistance;
}

Routine AttachSequence::SetUpRide() {
    const bool first = useFirstProp || !levelChooser->modelToggleA;
    chosenObject = first ? levelChooser->firstRideObject : levelChooser->secondRideObject;
    PlaceChosenObject();
    chosenObject->SetActive(true);
    if (rider) {
        rider->transform()->SetParent(chosenObject->transform());
        // Set after the new parent, so that the height is measured from the ride.
        rider->transform()->SetLocalPosition({0, riderHeight, 0});
    }
    co_await WaitForSeconds(0.2f);
    chosenObject->GetComponent<Animator>()->SetBool(attachAnimatorBool, animatorValue);
}

void AttachSequence::PlaceChosenObject() {
    if (placementPoint) chosenObject->transform()->SetPosition(placementPoint->transform()->position());
}

}  // namespace orvenfold
