/*
 * Runs a creature in steps of a twentieth of a second instead of once a frame. Each step measures
 * the distance to the target, lets `CloseIn` or `GoHome` choose the heading, gait and `moveSpeed`,
 * and then lets an attack override that choice before the single move at the end. An attack drains
 * the creature's own ring, and the step that empties it starts `dieSequence`. From then on `dead`
 * keeps `step` idle until `revive` clears it.
 */
#include "game/creatures/creature_attack.h"

#include <array>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "game/common/flat_turn.h"
#include "game/creatures/greeting_zone.h"
#include "game/creatures/health_ring.h"
#include "game/player/avatar/player_avatar_controller.h"

namespace orvenfold {
namespace {

constexpr float stepSeconds = 0.05f;
constexpr float walkingSpeed = 2, runningSpeed = 4, recoilSpeed = 3, risingSpeed = 5;  // metres a second
constexpr int deathBursts = 4;

constexpr std::string_view captionTitle = "The shadow has lifted";
constexpr std::array<std::string_view, 3> captionLines = {
    "It blinks at the daylight, and remembers the way home.",
    "It was only ever afraid of the dark.",
    "It will not trouble travellers again.",
};

}  // namespace

REGISTER(CreatureAttack)

void CreatureAttack::Start() {
    animation = model->GetComponent<Animation>();
    ringRenderer = FindRing(transform())->GetComponent<Renderer>();
    controller = GetComponent<CharacterController>();
    animation->State(deathClip->name).wrapMode = WrapMode::Once;
    savedMaterial = materialTarget->GetComponent<Renderer>()->material();
    savedLine1 = caption->greetLine1;
    savedLine2 = caption->greetLine2;
    // Draws one to six halves, so the bonus is 0.5 to 3 and a run comes to 4.5 to 7 metres a
    // second.
    speedBonus = static_cast<float>(Random::Range(0, 6) + 1) * 0.5f;
    audio = GetComponent<AudioSource>();
    ready_ = true;
}

Routine CreatureAttack::stepLoop() {
    while (enabled()) {
        // `OnEnable` starts this loop before `Start` has filled in the components that `step`
        // uses, so early passes may have to wait.
        if (ready_) step();
        co_await WaitForSeconds(stepSeconds);
    }
}

void CreatureAttack::step() {
    if (dead) return;
    distance = Vector3::Distance(transform()->position(), target->transform()->position());
    distance < approachRange ? CloseIn() : GoHome();

    const bool inRange = distance < attackRange;
    if (!inRange || !playerController->slowed) {
        StopAttack();
    } else if (DrainRing()) {
        // The handle is kept so that `revive` can stop the sequence part way. Returning here
        // leaves out this step's move.
        deathSequence_ = StartCoroutine(dieSequence());
        return;
    } else {
        StartAttack();
    }
    if (inRange) audio->SetClip(attackSounds[0]);
    // `moveSpeed` counts backward, so the sign is flipped: -4.5 from `CloseIn` goes forward, while
    // the 3 from `StartAttack` backs away.
    controller->SimpleMove(transform()->forward() * -moveSpeed);
}

void CreatureAttack::CloseIn() {
    turnRate = 1;
    turnTowards(target->transform()->position());
    // With the default range of 64 it runs from 64 down to 32 metres and walks inside that.
    const bool close = distance < approachRange * 0.5f;
    moveSpeed = -(close ? walkingSpeed : runningSpeed) - speedBonus;
    animation->CrossFade((close ? walkClip : runClip)->name);
}

void CreatureAttack::GoHome() {
    if (!home) {
        moveSpeed = 0;
        return;
    }
    turnTowards(home->transform()->position());
    turnRate = homeTurnRate;
    moveSpeed = -walkingSpeed - speedBonus;
    animation->CrossFade(walkClip->name);
}

void CreatureAttack::turnTowards(Vector3 point) { TurnFlatTowards(*transform(), point, Time::deltaTime() * turnRate); }

bool CreatureAttack::DrainRing() {
    const Ref<GameObject> ring = FindRing(transform());
    if (!ring) return false;
    ring->SetActive(true);
    return ringHit(ring, drainPerStep);
}

void CreatureAttack::StartAttack() {
    moveSpeed = recoilSpeed;
    animation->CrossFade(attackClip->name);
    // This is called on every step of an attack, so without the test the sound would start over
    // twenty times a second.
    if (!audio->isPlaying()) audio->Play();
    attackParticles->Play();
}

void CreatureAttack::StopAttack() {
    attackParticles->Stop();
    audio->Stop();
}

Routine CreatureAttack::dieSequence() {
    dead = true;
    deathSoundObject->GetComponent<AudioSource>()->Play();
    co_await WaitForSeconds(0.5f);

    materialTarget->GetComponent<Renderer>()->SetMaterial(deathMaterial);
    SetCaption("", "");
    audio->Stop();
    animation->Play(deathClip->name);
    attackParticles->Stop();
    for (int i = 0; i < deathBursts; ++i) deathParticles[i]->Play();
    hideOnDeath->SetActive(false);
    co_await WaitForSeconds(5);

    animation->CrossFade(lieClip->name);
    co_await WaitForSeconds(8);

    animation->CrossFade(reviveClip->name);
    // This comes 13.5 seconds after the sequence began. `dead` is still true, so the creature does
    // not move or attack again unless that is cleared, as `revive` does.
    SetCaption(captionTitle, captionLines[Random::Range(0, captionLines.size())]);
}

void CreatureAttack::revive() {
    // This goes first, since a sequence still waiting would otherwise put the death material or a
    // new caption over what is restored below.
    deathSequence_.Stop();
    const Ref<GameObject> ring = ringRenderer->gameObject();
    RefillRing(ring);
    materialTarget->GetComponent<Renderer>()->SetMaterial(savedMaterial);
    dead = false;
    SetCaption(savedLine1, savedLine2);
    hideOnDeath->SetActive(true);
    animation->CrossFade(reviveClip->name);
    controller->SimpleMove(transform()->forward() * risingSpeed);
    ring->SetActive(false);
}

void CreatureAttack::SetCaption(std::string_view line1, std::string_view line2) {
    caption->greetLine1 = line1;
    caption->greetLine2 = line2;
}

}  // namespace orvenfold
