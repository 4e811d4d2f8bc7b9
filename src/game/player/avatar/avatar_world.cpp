/*
 * Acts on the scene for the avatar: creatures are told to follow or to stop, the avatar and its
 * companions are moved, an object is put down, and behaviours are switched. The methods do not
 * depend on one another, and the search for the nearest tagged object changes nothing.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "game/creatures/nav_creature.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {

namespace {

constexpr std::string_view searchTag = "Sought";

constexpr float warpMarkerClearance = 64;  // metres above the destination
constexpr float warpDropHeight = 90;       // world height

}  // namespace

void PlayerAvatarController::FollowMe() {
    for (const auto& creature : creatureGroup->GetComponentsInChildren<NavCreatureAI2>())
        creature->target = transform();
}

void PlayerAvatarController::StopFollowMe() {
    for (const auto& creature : creatureGroup->GetComponentsInChildren<NavCreatureAI2>())
        creature->target = creature->originalTarget;
}

void PlayerAvatarController::CompanionWarp() {
    walker->diving = false;
    const Vector3 destination = warpDestination->transform()->position();
    ownTransform->SetPosition(destination);
    PlaceMarker(destination.y + warpMarkerClearance);
    // Replaces the height just set, so the avatar ends at 90 above the destination's spot. The
    // marker is measured from the destination instead: for one at height 20 it stands at 84.
    ownTransform->SetPosition(destination.WithY(warpDropHeight));
    for (const Ref<GameObject>& companion : {companionA, companionB}) {
        // A companion that is unset or inactive stays where it is.
        if (companion && companion->activeInHierarchy())
            companion->GetComponent<NavMeshAgent>()->Warp(companionArrivalPoint->transform()->position());
    }
}

Ref<GameObject> PlayerAvatarController::FindNearestTagged() const {
    Ref<GameObject> nearest;
    float least = Mathf::Infinity;
    for (const Ref<GameObject>& candidate : GameObject::FindGameObjectsWithTag(searchTag)) {
        // Squared distances sort like plain ones and spare a root. On a tie the first one found
        // stays.
        const float distance = (candidate->transform()->position() - transform()->position()).sqrMagnitude();
        if (distance < least) {
            nearest = candidate;
            least = distance;
        }
    }
    return nearest;
}

void PlayerAvatarController::PlaceObject() {
    placedObject->transform()->SetPosition(transform()->position());
    placeOffBehaviourA->SetEnabled(false);
    placeOffBehaviourB->SetEnabled(false);
    placeOnBehaviourB->SetEnabled(true);
    placeOnBehaviourA->SetEnabled(true);
}

void PlayerAvatarController::ToggleFourBehaviours() {
    // The first behaviour decides for the four, so a mixed set becomes uniform.
    const bool on = !toggleBehaviour1->enabled();
    for (const Ref<Behaviour>& behaviour : {toggleBehaviour1, toggleBehaviour2, toggleBehaviour3, toggleBehaviour4})
        behaviour->SetEnabled(on);
}

}  // namespace orvenfold
