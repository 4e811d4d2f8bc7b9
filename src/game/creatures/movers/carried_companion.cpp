/*
 * Lets the player carry a companion: touching its trigger picks it up, Update then holds the root
 * at the anchor, and touching a collider with the release tag sets it down. SetCarried switches
 * both ways and keeps the avatar's layer weight, the follow behaviour and the player's flag in
 * step. That flag lies on the player, so while it is set no other companion can be picked up.
 */
#include "game/creatures/movers/carried_companion.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/common/flat_turn.h"
#include "game/common/tags.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {
namespace {

constexpr int carryingLayer = 1;  // of the avatar's animator

}  // namespace

REGISTER(FollowerLookAndActivate)

void FollowerLookAndActivate::Start() {
    root = transform()->parent();
    sound = GetComponent<AudioSource>();
}

void FollowerLookAndActivate::Update() {
    if (!following) return;
    root->SetPosition(anchor->position());
    TurnFlatTowards(*root, anchor->position() + anchor->forward(), Time::deltaTime() * static_cast<float>(turnSpeed));
}

void FollowerLookAndActivate::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->CompareTag(playerTag) && !player->hasFollower && !(onlyOnce && released)) SetCarried(true);
    if (other->CompareTag(releaseTag)) ReleaseAt(other->transform());
}

void FollowerLookAndActivate::SetCarried(bool carried) {
    following = carried;
    setPlayerLayerWeight(carryingLayer, carried ? 1 : 0);
    if (followBehaviour) followBehaviour->SetEnabled(carried);
    player->hasFollower = carried;
}

void FollowerLookAndActivate::setPlayerLayerWeight(int layer, float weight) {
    player->walker->animator->SetLayerWeight(layer, weight);
}

void FollowerLookAndActivate::ReleaseAt(const Ref<Transform>& releaser) {
    // Must come before the root is placed, as Update would pull it back to the anchor while
    // `following` holds.
    SetCarried(false);
    released = true;
    if (sound && playSound) sound->Play();

    Vector3 place = releaser->position();
    // Drawn in whole tenths: a draw of -2 puts it 0.2 m off the spot along x.
    place.x += static_cast<float>(Random::Range(-scatter, scatter)) * 0.1f;
    place.z += static_cast<float>(Random::Range(-scatter, scatter)) * 0.1f;
    root->SetPosition(place);

    if (reparentOnRelease) root->SetParent(releaser->parent());
    if (hideReleaser) releaser->gameObject()->SetActive(false);
    if (scaleOnRelease) StartCoroutine(growAndHide());
}

Routine FollowerLookAndActivate::growAndHide() {
    while (root->localScale().x > 0) {
        // Starts from `currentScale`, whatever scale the root has. From 1 with a step of -0.1,
        // about ten rounds bring it to 0, which ends the loop.
        currentScale += scaleStep;
        root->SetLocalScale(Vector3::one * currentScale);
        co_await WaitForSeconds(0.01f);
    }
    root->gameObject()->SetActive(false);
}

}  // namespace orvenfold
