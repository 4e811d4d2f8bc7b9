/*
 * Drives an animal each frame by turning distances into flags, flags into a gait and a speed, and
 * the speed into a move along its heading. `Update` does nothing once the player is defeated, and
 * otherwise picks follow mode or free mode. In free mode `SensePlayer` refreshes the flags,
 * `SteerAlongRoute` turns the animal, `Decide` picks the response, and fleeing and `lost` have the
 * last word on clip and speed. Strikes arrive separately through `OnTriggerEnter` and change the
 * same flags, which the next `Update` reads. A follower is only marked dead there, and
 * `DieAsFollower` does the rest.
 */
#include "game/creatures/creature_brain.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "game/common/flat_turn.h"
#include "game/common/random_entry.h"
#include "game/common/tags.h"
#include "game/creatures/combat/weapons.h"
#include "game/creatures/health_ring.h"
#include "game/player/avatar/player_avatar_controller.h"

namespace orvenfold {
namespace {

constexpr float followStopDistance = 6;   // metres
constexpr float alarmedRunDistance = 30;  // metres

}  // namespace

REGISTER(CreatureBrain)

List<Ref<GameObject>> CreatureBrain::findObjectsWithTagByName(std::string_view tag) {
    const List<Ref<GameObject>> found = GameObject::FindGameObjectsWithTag(tag);
    List<std::string> names;
    for (const Ref<GameObject>& object : found) names.Add(object->name());
    names.Sort([](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); });

    List<Ref<GameObject>> sorted;
    // Each name pulls in every object that bears it, so two objects both named W give four
    // entries.
    for (const std::string& name : names) {
        for (const Ref<GameObject>& object : found) {
            if (object->name() == name) sorted.Add(object);
        }
    }
    return sorted;
}

void CreatureBrain::Start() {
    controller = GetComponent<CharacterController>();
    if (waypointsByTag) waypoints = findObjectsWithTagByName(waypointTag);
    if (!waypoints.empty() && startAtFirstWaypoint) {
        const Vector3 first = waypoints[0]->transform()->position();
        // Only x and z come from the waypoint; the animal keeps its own height.
        transform()->SetPosition({first.x, transform()->position().y, first.z});
    }
    // Rounded down, so 5 hits give 2. Without a ring `halfHits` keeps the value it was set to.
    if (const Ref<GameObject> ring = FindRing(transform()))
        halfHits = Mathf::Floor(ring->GetComponent<HitsToKill>()->hits * 0.5f);
    if (awake) wake();
    // A clip played once ends by itself, and `attack` waits for that before it starts another.
    if (attackClipsOnce) {
        for (const auto& clip : {attackClip1, attackClip2, attackClip3})
            animation().State(clip->name).wrapMode = WrapMode::Once;
    }
}

void CreatureBrain::Update() {
    if (playerController->defeated) return;
    if (!followMode) {
        Roam();
    } else if (dead) {
        DieAsFollower();
    } else {
        FollowLeader();
    }
}

// ---- Follow mode

void CreatureBrain::FollowLeader() {
    const float distance = DistanceTo(followTarget);
    if (distance <= followStopDistance) {
        speed = 0;
        animation().Play(idleClip->name);
        return;
    }
    if (distance > followRunDistance) {
        if (useAnimations) CrossFade(runClip, runAnimSpeed);
        speed = runSpeed;
    } else {
        // Between 10 and 40 metres the speed is left alone. A follower that was running at 10
        // metres a second keeps that speed under the walk clip until it is within 10 metres of the
        // leader.
        if (distance < followWalkDistance) {
            setAnimationSpeed(walkAnimSpeed);
            speed = walkSpeed;
        }
        if (useAnimations) animation().CrossFade(walkClip->name);
    }
    faceBesideTarget(followTarget);
    moveForward();
}

void CreatureBrain::DieAsFollower() {
    if (companion) companion->Alarm();
    animation().Play(deathClip->name);
    if (const auto leader = followTarget->GetComponent<CreatureBrain>()) leader->Alarm();
    if (const auto voice = GetComponent<AudioSource>()) voice->Stop();
    // Removes this component alone, so the body stays in the scene and this does not run again.
    Destroy(this);
}

void CreatureBrain::Alarm() {
    alarmed = true;
    wake();
}

// ---- Free mode

void CreatureBrain::Roam() {
    SensePlayer();
    if (chasing) turnTowards(faceTarget->position());
    if (!waypoints.empty()) {
        SteerAlongRoute();
        if (reacting) {
            // A fleeing animal skips the decision, which could otherwise turn it round to face the
            // player.
            if (!fleeing) Decide();
            moveForward();
        }
    }
    if (fleeing) {
        running = true;
        setAnimationSpeed(runAnimSpeed);
        animation().Play(runClip->name);
        speed = runSpeed;
    }
    if (lost) {
        chasing = true;
        animation().Play(attackClip3->name);
        speed = 0;
    }
}

void CreatureBrain::SensePlayer() {
    const float distance = DistanceTo(playerObject);
    alert = distance < alertDistance;
    near = distance < nearDistance;
    // Stays set when the player backs off: after an approach to 4 metres it still holds at 40.
    // Past `loseDistance` it is cleared, but only without `keepChasing`.
    if (distance < aggressiveDistance && awake) aggressive = true;
    if (distance > loseDistance) {
        lost = keepChasing;
        if (!keepChasing) aggressive = alert = fleeing = false;
    }
    if (speed > runSpeed) running = true;
    // Comes after the distance tests, so an alarmed animal does not calm down however far the
    // player gets, and a flight begun while it is alarmed ends here on the next frame.
    if (alarmed) {
        chasing = aggressive = alert = true;
        fleeing = false;
        if (distance > alarmedRunDistance) speed = runSpeed;
    }
}

void CreatureBrain::SteerAlongRoute() {
    // The index trails the target by one. With `lastWaypointIndex` at 1 the animal heads for
    // waypoints 1, 2, 1, 2 and so on, which takes a list of at least three.
    currentWaypoint = waypoints[waypointIndex + 1];
    waypointDistance = DistanceTo(currentWaypoint);
    turnTowards(currentWaypoint->transform()->position());
    if (waypointDistance < waypointReach) {
        running = Random::Range(0.0f, 10.0f) < 5;
        if (++waypointIndex > lastWaypointIndex) waypointIndex = 0;
    }
}

// With the default distances, an aggressive animal that is not shy attacks a player at 10 metres,
// approaches one at 20 and threatens one at 40. Shyness is tested before aggression once the
// animal is alert, so a shy one never attacks from here.
void CreatureBrain::Decide() {
    if (!alert) {
        near = false;
        if (aggressive) {
            facePlayer();
            threaten();
        } else {
            running ? Run() : Walk();
        }
    } else if (shy && near) {
        fleeing = true;
    } else if (shy) {
        facePlayer();
        Stand();
    } else if (near) {
        facePlayer();
        aggressive ? attack() : threaten();
    } else {
        aggressive || approachWhenAlert ? approachPlayer() : Stand();
    }
}

void CreatureBrain::Stand() {
    animation().CrossFade(idleClip->name);
    speed = 0;
}

void CreatureBrain::Walk() {
    CrossFade(walkClip, walkAnimSpeed);
    speed = walkSpeed;
}

void CreatureBrain::Run() {
    CrossFade(runClip, runAnimSpeed);
    speed = runSpeed;
}

void CreatureBrain::approachPlayer() {
    Walk();
    facePlayer();
}

void CreatureBrain::threaten() {
    animation().CrossFade(threatClip->name);
    speed = 0;
}

void CreatureBrain::attack() {
    const bool first = Random::Range(0, 2) == 0;
    // The third clip counts too, as `Roam` plays it when the player is lost. The speed below is
    // set either way, so the animal keeps edging forward while a clip runs.
    if (!IsPlaying(attackClip1) && !IsPlaying(attackClip2) && !IsPlaying(attackClip3))
        first ? CrossFade(attackClip1, attack1AnimSpeed) : CrossFade(attackClip2, attack2AnimSpeed);
    speed = attackMoveSpeed;
}

void CreatureBrain::fleeToRandomWaypoint() {
    if (waypoints.empty()) return;
    fleeing = true;
    // The upper bound is left out, so ten waypoints give an index of 0 to 6. From the next frame
    // `SteerAlongRoute` heads for the one after it, 1 to 7.
    const int index = Random::Range(0, waypoints.size() - 3);
    currentWaypoint = waypoints[index];
    waypointIndex = index;
    turnTowards(currentWaypoint->transform()->position());
}

// ---- Strikes

void CreatureBrain::OnTriggerEnter(const Ref<Collider>& other) {
    if (!IsPlayerWeapon(other) || !playerController->strikeInProgress) return;
    if (followMode) {
        MarkDead();
        Instantiate(hitEffect, other->transform()->position(), other->transform()->rotation());
    } else {
        TakeStrike(other);
    }
}

void CreatureBrain::TakeStrike(const Ref<Collider>& weapon) {
    aggressive = true;
    CountStrike(weapon, true);
    ShowStrike(weapon);
    if (!IsPlaying(hitClip)) animation().Play(hitClip->name);
    reacting = true;
    disableHitBehaviours();
    // Must follow `CountStrike`, which reads this tag; changed sooner, the strike would not count
    // as one of the second weapon.
    if (weapon->CompareTag(secondWeaponTag)) weapon->gameObject()->SetTag(firstTargetTag);

    const Ref<GameObject> ring = FindRing(transform());
    // Without a ring, a strike can put the animal to flight but does not kill it here.
    if (!ring) return;
    ring->SetActive(true);
    if (ringHit(ring, FullHit(ring))) {
        MarkDead();
        setAnimationSpeed(deathAnimSpeed);
        Collapse();
    }
}

// With `halfHits` at 5, a strike of the second weapon starts a flight from a count of 3 (above
// 2.5), and one of the other weapon from 6. Both weapons add to the same count.
void CreatureBrain::CountStrike(const Ref<Collider>& weapon, bool routCalms) {
    const auto flee = [this] {
        fleeToRandomWaypoint();
        // Also keeps the last test below from firing again for the same strike. Without waypoints
        // no flight starts, yet the count still begins anew.
        hitCount = 0;
    };
    wake();
    ++hitCount;
    if (weapon->CompareTag(secondWeaponTag) && hitCount > halfHits * 0.5f) {
        // Has to be cleared for the flight to last, because `SensePlayer` ends any flight of an
        // alarmed animal.
        if (routCalms) alarmed = false;
        flee();
    }
    if (hitCount > halfHits) flee();
}

void CreatureBrain::ShowStrike(const Ref<Collider>& weapon) {
    Instantiate(hitEffect, weapon->transform()->position(), weapon->transform()->rotation());
    weapon->GetComponent<AudioSource>()->Play();
}

void CreatureBrain::MarkDead() {
    dead = true;
    if (const auto voice = GetComponent<AudioSource>()) voice->Play();
    if (deathSoundObject) deathSoundObject->GetComponent<AudioSource>()->Play();
}

void CreatureBrain::Collapse() {
    animation().Play(deathClip->name);
    disableHitBehaviours();
    for (const Ref<Object>& object : destroyOnDeath) Destroy(object);
    Destroy(controller);
    SetEnabled(false);  // or this frame's `Update` would start a gait over the death clip
    Destroy(this);
}

// ---- The body

void CreatureBrain::wake() {
    setAwake(true);
    for (const Ref<GameObject>& object : companionObjects) object->SetActive(true);
}

void CreatureBrain::SetBehavioursEnabled(bool on) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) behaviour->SetEnabled(on);
    }
}

void CreatureBrain::disableHitBehaviours() {
    if (hitBehaviour1) hitBehaviour1->SetEnabled(false);
    if (hitBehaviour2) hitBehaviour2->SetEnabled(false);
}

void CreatureBrain::facePlayer() { FaceFlat(*transform(), playerObject->transform()->position()); }

void CreatureBrain::faceBesideTarget(const Ref<GameObject>& target) {
    // A negative offset aims to the left of the target instead.
    FaceFlat(*transform(), target->transform()->position() + target->transform()->right() * sideOffset);
}

void CreatureBrain::turnTowards(Vector3 point) {
    TurnFlatTowards(*transform(), point, Time::deltaTime() * static_cast<float>(turnSpeed));
}

// Goes wherever the animal now faces, so any turn meant for this frame has to come before the
// call.
void CreatureBrain::moveForward() { controller->SimpleMove(transform()->forward() * speed); }

float CreatureBrain::DistanceTo(const Ref<GameObject>& object) const {
    return Vector3::Distance(transform()->position(), object->transform()->position());
}

Animation& CreatureBrain::animation() const { return *GetComponent<Animation>(); }

bool CreatureBrain::IsPlaying(const Ref<AnimationClip>& clip) const { return animation().State(clip->name).enabled; }

void CreatureBrain::CrossFade(const Ref<AnimationClip>& clip, float clipSpeed) {
    // This reaches every clip, so the one being faded out changes pace as well.
    setAnimationSpeed(clipSpeed);
    animation().CrossFade(clip->name);
}

void CreatureBrain::setAnimationSpeed(float value) {
    for (AnimationState& state : animation().states()) state.speed = value;
}

void CreatureBrain::playRandomSound() {
    if (sounds.empty()) return;
    const Ref<AudioSource> voice = GetComponent<AudioSource>();
    voice->SetClip(RandomEntry(sounds));
    voice->Play();
}

}  // namespace orvenfold
