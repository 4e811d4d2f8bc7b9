/*
 * Turns trigger contacts into strikes, kills and effects. The two ringed zones first show the
 * reaction, then pass a hit to the health ring, and `ringHit` returning true is what makes the
 * creature die. The weak spots skip the ring and kill on one touch. Some handlers are coroutines
 * that go on after the contact, so they destroy their own object only after their last wait.
 */
#include "game/creatures/combat/hit_zones.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/common/tags.h"
#include "game/creatures/combat/weapons.h"
#include "game/creatures/creature_brain.h"
#include "game/creatures/health_ring.h"
#include "game/creatures/nav_creature.h"
#include "game/player/avatar/player_avatar_controller.h"

namespace orvenfold {
namespace {

constexpr float felledSeconds = 16;
constexpr float killedSeconds = 3;
constexpr float followerSetback = 40;  // metres

/// A tenth of a real second at a tenth of the speed. It ends at full speed, whatever the speed was before.
Routine SlowMotionBeat() {
    Time::SetTimeScale(0.1f);
    // The wait counts scaled time: 0.01 seconds at a scale of 0.1 last 0.1 real seconds.
    co_await WaitForSeconds(0.01f);
    // The scale is global, so a caller has to live until this line, or the whole game stays slow.
    Time::SetTimeScale(1);
}

/// It works on the quaternion itself, so the jolt depends on which way the camera looks.
void JoltCamera() {
    const Ref<Transform> camera = Camera::main()->transform();
    Quaternion rotation = camera->rotation();
    rotation.x -= 0.05f;
    camera->SetRotation(rotation);
}

}  // namespace

REGISTER(AttackHit, AttackHitDelayed, StrikeWithSlowMotion, WeakSpot, KillZone, KillZone2, HitEffectSpawner)

void AttackHit::OnTriggerEnter(const Ref<Collider>& other) {
    // A weapon that merely brushes the zone between strikes does nothing.
    if (!IsPlayerWeapon(other) || !creature || !player->strikeInProgress) return;
    creature->CountStrike(other, false);
    creature->ShowStrike(other);
    creature->GetComponent<Animation>()->Play(creature->hitClip->name);
    creature->reacting = true;
    creature->disableHitBehaviours();

    // Tested only now, so a creature without a ring still reacts to each strike.
    if (!ringObject) return;
    ringObject->SetActive(true);
    if (ringHit(ringObject, FullHit(ringObject))) {
        creature->dead = true;
        creature->Collapse();
    }
}

void AttackHitDelayed::OnTriggerEnter(const Ref<Collider>& other) {
    // The player's weapon counts only during a strike, an enemy's at any touch.
    const bool struck = IsPlayerWeapon(other) ? player->strikeInProgress : other->CompareTag(enemyWeaponTag);
    if (!struck) return;
    soundObject->GetComponent<AudioSource>()->Play();
    Instantiate(hitEffect, transform()->position(), transform()->rotation());
    GetComponent<Animation>()->Play(hitClip->name);
    Destroy(gameObject(), felledSeconds);
    // Only the component goes here, so the felled object can lie there for its 16 seconds without
    // answering further strikes.
    Destroy(this);
}

Routine StrikeWithSlowMotion::OnTriggerEnter(Ref<Collider> other) {
    // Narrower than `IsPlayerWeapon`: the second weapon's tag does not count here. Followers
    // cannot be struck.
    if (!other->CompareTag(weaponTag) || victim->isFollower) co_return;
    const Ref<GameObject> weapon = other->gameObject();
    weapon->SetActive(false);
    // Started but not awaited, so the reaction plays while time is slowed.
    StartCoroutine(victim->hitReaction(weapon));
    Instantiate(strikeEffect, transform()->position(), transform()->rotation());
    if (hideOnStrike) {
        hideOnStrike->SetActive(false);
        fadeOnStrike->alpha = 0;
    }
    JoltCamera();
    co_await SlowMotionBeat();

    // The ring comes after the beat, so a death follows once full speed is back.
    if (!ringObject) co_return;
    ringObject->SetActive(true);
    if (ringHit(ringObject, CountedHit(hits))) {
        victim->die();
        removeVictim();
    }
}

void StrikeWithSlowMotion::removeVictim() {
    Destroy(gameObject());
    Destroy(ringObject);
    Destroy(victim->GetComponent<NavMeshAgent>());
    Destroy(victim->GetComponent<CharacterController>());
    // Last, because the agent and the controller are looked up through it.
    Destroy(victim);
}

bool WeakSpot::KillBy(const Ref<Collider>& other) {
    if (!other->CompareTag(weaponTag)) return false;
    Destroy(destroyOnKill);
    transform()->parent()->GetComponent<Collider>()->SetEnabled(false);
    // Without this, another touch could repeat the kill while the body is still there.
    GetComponent<Collider>()->SetEnabled(false);
    GetComponent<AudioSource>()->Play();
    for (const Ref<GameObject>& effect : effects) effect->SetActive(true);
    return true;
}

Routine KillZone::OnTriggerEnter(Ref<Collider> other) {
    if (!KillBy(other)) co_return;
    co_await SlowMotionBeat();
    // The beat has restored full speed by now, so these are three seconds at normal pace.
    co_await WaitForSeconds(killedSeconds);
    // This zone is part of what is destroyed, so nothing may follow.
    Destroy(transform()->parent()->parent()->gameObject());
}

void HitEffectSpawner::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag)) return;
    if (const auto sound = GetComponent<AudioSource>()) sound->Play();
    if (anchor) {
        // Each touch refreshes the stored place while the anchor exists, so the last one remains
        // usable after the anchor is gone.
        const Vector3 place = anchor->position();
        storedX = ToInt(place.x);
        storedY = ToInt(place.y);
        storedZ = ToInt(place.z);
    }
    // Placed from the whole numbers even when there is an anchor, so the effect can stand a
    // fraction of a metre off it on each axis.
    effect->SetPosition({static_cast<float>(storedX), static_cast<float>(storedY), static_cast<float>(storedZ)});
    // Needs the effect already moved. An effect at (10, 0, 50) that faces along +z puts the
    // follower at (10, 0, 10).
    followObject->transform()->SetPosition(effect->position() - effect->forward() * followerSetback);
    burstObject->SetActive(true);
    burstObject->GetComponent<ParticleSystem>()->Play();
}

}  // namespace orvenfold
