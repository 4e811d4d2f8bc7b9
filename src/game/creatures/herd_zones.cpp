/*
 * Trigger zones make a herd react to the player: on entry the animals change clip and watch, and
 * after a few seconds they stop watching and go over to another clip. Two kinds of zone share the
 * steps for entry, exit and animals. One of them can also silence a set of sounds, and the other
 * moves an object between two holders. A separate zone stops the animals' animation when the
 * player leaves it.
 */
#include "game/creatures/herd_zones.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {
namespace {

constexpr float watchSeconds = 6;

AudioSource& SoundOf(const Ref<GameObject>& object) { return *object->GetComponent<AudioSource>(); }

}  // namespace

REGISTER(HerdZone, HerdAnimationTrigger, HerdAnimationStop, HerdAnimationAndAttach)

void CrossFadeAtRandomTime(Animation& animation, std::string_view clip) {
    animation.CrossFade(clip);
    AnimationState& state = animation.State(clip);
    // A random start within the clip keeps animals that share it from moving in step.
    state.time = Random::Range(0.0f, state.length());
}

void HerdZone::LetPlayerIn() {
    player->inHerd = true;
    hideOnEnter->SetActive(false);
    SoundOf(gameObject()).Play();
}

void HerdZone::LetPlayerOut() {
    player->inHerd = false;
    // The object comes back only if the player's `walkModel` is active at that moment. Otherwise
    // it stays hidden after the exit.
    if (player->walkModel->activeSelf()) hideOnEnter->SetActive(true);
    SoundOf(exitSound).Play();
}

void HerdZone::SetAnimals(std::string_view clip, bool watching) {
    for (const Ref<GameObject>& animal : animals) {
        CrossFadeAtRandomTime(*animal->GetComponent<Animation>(), clip);
        // Every animal in the list needs this component as well as an `Animation`.
        animal->GetComponent<SmoothLookAtTarget3>()->SetEnabled(watching);
    }
}

void HerdZone::CallOut() {
    // A call that is still sounding is left to finish rather than started over.
    if (AudioSource& sound = SoundOf(afterSound); !sound.isPlaying()) sound.Play();
    SetAnimals(herdAfterClip, false);
}

void HerdAnimationTrigger::Start() {
    // The stop zone's list, when there is one, replaces the zone's own.
    if (stopZone) soundObjects = stopZone->soundObjects;
}

// The collider is taken by value, since a reference held by a coroutine could dangle once it has
// been suspended.
Routine HerdAnimationTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(playerTag)) co_return;
    LetPlayerIn();
    if (stopSounds) {
        for (const Ref<GameObject>& object : soundObjects) SoundOf(object).Stop();
    }
    SetAnimals(herdClip, true);
    // Leaving does not cut this wait short, so the herd changes clip six seconds after the entry
    // even if the player has gone.
    co_await WaitForSeconds(watchSeconds);
    stopSounds ? CallOut() : SetAnimals(herdSecondAfterClip, false);
}

void HerdAnimationTrigger::OnTriggerExit(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag)) return;
    LetPlayerOut();
    if (!stopZone || !stopZone->soundObject) return;
    Debug::Log("the herd's sound resumes", this);
    if (AudioSource& sound = SoundOf(stopZone->soundObject); !sound.isPlaying()) {
        // Whatever volume the source was left at, it resumes at full.
        sound.SetVolume(1);
        sound.Play();
    }
}

void HerdAnimationStop::OnTriggerExit(const Ref<Collider>& other) {
    if (!herd || !other->CompareTag(playerTag)) return;
    for (const Ref<GameObject>& animal : herd->animals) {
        animal->GetComponent<SmoothLookAtTarget3>()->SetEnabled(false);
        animal->GetComponent<Animation>()->Stop();
    }
}

Routine HerdAnimationAndAttach::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(playerTag)) co_return;
    LetPlayerIn();
    SoundOf(stopOnEnter).Stop();
    SetAnimals(herdClip, true);
    AttachTo(enterHolder);
    co_await WaitForSeconds(watchSeconds);
    CallOut();
}

void HerdAnimationAndAttach::OnTriggerExit(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag)) return;
    LetPlayerOut();
    AttachTo(exitHolder);
}

void HerdAnimationAndAttach::AttachTo(const Ref<GameObject>& holder) {
    if (!attachObject) return;
    const Ref<Transform> attached = attachObject->transform();
    attached->SetParent(holder->transform());
    // Set after the change of parent, so that both values are relative to the new holder and the
    // object lands exactly on it.
    attached->SetLocalPosition(Vector3::zero);
    attached->SetLocalRotation(Quaternion::identity);
}

}  // namespace orvenfold
