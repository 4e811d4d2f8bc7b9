/*
 * Keeps the avatar's energy as an angle, `ringAngle`, and shows it on a health ring if there is
 * one. It drains in each update and returns after a pause, while blows and falls go through
 * `TakeDamage`. That can raise `defeated`, or just an animator flag when the avatar is
 * undefeatable. `BeginDefeat` starts `Revive`, which waits, refills the energy and clears the
 * flags.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "game/common/animator_names.h"
#include "game/common/flat_turn.h"
#include "game/common/tags.h"
#include "game/creatures/health_ring.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {

namespace {

constexpr std::string_view knockbackParameter = "KnockedBack";
constexpr std::string_view spareParameter = "Spared";  // raised in place of a defeat

constexpr float harmlessFallFrames = 20;

}  // namespace

/// Counts frames, not seconds. The drain alone never defeats.
void PlayerAvatarController::UpdateEnergy() {
    // Drains even without a ring; the regeneration and its pause below need one.
    ringAngle -= ringDrainPerFrame * ringDrainFactor;
    const Ref<GameObject> ring = FindRing(transform());
    if (!ring) return;

    if (regenerating && ++ringAngle >= fullRing) {
        regenerating = false;
        ring->SetActive(false);
    }
    // Tested after the regeneration step, so a pause of 3 runs out on the third frame and the
    // first degree returns on the fourth.
    if (regenDelay > 0 && --regenDelay <= 0) regenerating = true;
    UpdateHealthRing();
}

/// Needs the ring: the per-frame update only calls it when there is one.
void PlayerAvatarController::UpdateHealthRing() { ShowOnRing(FindRing(transform()), ringAngle); }

void PlayerAvatarController::OnTriggerEnter(const Ref<Collider>& other) {
    if (defeated || !other->CompareTag(enemyWeaponTag)) return;

    if (const Ref<AudioSource> blow = other->GetComponent<AudioSource>()) blow->Play();
    const Ref<AudioSource> cry = LoadOneOf(hurtClips);
    VaryPitch(voiceA);  // not the source that plays, on purpose
    cry->Play();
    Instantiate(hitEffectPrefab, ownTransform->position(), ownTransform->rotation());
    // Turning to the blow must come before the knockback, which pushes against the `forward` read
    // on the next line. Without the turn, a blow from behind would drive the avatar towards its
    // source.
    FaceFlat(*ownTransform, other->transform()->position());
    StartCoroutine(Knockback(ownTransform->forward() * knockbackStrength));
    regenDelay = regenPauseFrames;
    if (const Ref<GameObject> ring = FindRing(transform())) {
        ring->SetActive(true);
        TakeDamage(ring, FullHit(ring));
    }
}

Routine PlayerAvatarController::Knockback(Vector3 facing) {
    knockedBack = true;
    const float start = Time::time();
    while (Time::time() < start + knockbackDuration) {
        walker->animator->SetBool(knockbackParameter, true);
        // Falls evenly from 1 to 0. With a strength of 6 and a duration of 0.5, the speed is 4.8
        // after 0.1 seconds, and the whole push covers about 1.5 metres.
        const float shareLeft = (start + knockbackDuration - Time::time()) / knockbackDuration;
        characterController->Move(-facing * shareLeft * Time::deltaTime());
        co_await NextFrame();
    }
    knockedBack = false;
    walker->animator->SetBool(knockbackParameter, false);
}

/// A longer fall costs less, on purpose.
void PlayerAvatarController::CheckFallDamage() {
    const Ref<GameObject> ring = FindRing(transform());
    if (ring && fallCounter > harmlessFallFrames) {
        fallCounter = Mathf::Round(fallCounter);
        ring->SetActive(true);
        // The test above keeps the divisor at 20 or more. A count of 24.6 rounds to 25 and costs a
        // 25th of the ring; 50 costs a 50th.
        TakeDamage(ring, fullRing / fallCounter);
    }
    // Reset even when the fall was harmless or there is no ring, so falls do not add up.
    fallCounter = 0;
}

/// On a ring that is shown already.
void PlayerAvatarController::TakeDamage(const Ref<GameObject>& ring, float degrees) {
    RingArc(ring) -= degrees;
    // Copied back so that the next update goes on from the reduced arc.
    ringAngle = RingArc(ring);
    if (ColourAfterHit(ring)) DefeatOrSpare();
}

void PlayerAvatarController::DefeatOrSpare() {
    if (undefeatable) {
        walker->animator->SetBool(spareParameter, true);
    } else {
        // Further blows are ignored from here until `Revive` clears the flag.
        defeated = true;
    }
}

void PlayerAvatarController::BeginDefeat() {
    defeatHandled = true;
    EnterWalkForm();
    walker->SetDownedParameter();
    StartCoroutine(Revive());
    defeatNotice.Call(false);
}

Routine PlayerAvatarController::Revive() {
    walker->SetEnabled(false);
    // This coroutine has to keep running while its own component is disabled, since it is what
    // enables it again.
    SetEnabled(false);
    co_await WaitForSeconds(revivalDelayBase * revivalDelayFactor);

    revivalLevelNotice.Call(1.0f);
    // Without a ring the avatar still revives, where following the missing ring would leave it down for good.
    if (const Ref<GameObject> ring = FindRing(transform())) {
        SetRingColour(ring, Color::green);
        RingArc(ring) = fullRing;
    }
    // Full again before `defeated` is cleared and updates resume, so they do not start from the
    // old, low value.
    ringAngle = fullRing;
    StartCoroutine(StartupFade());
    defeated = false;
    walker->SetEnabled(true);
    SetEnabled(true);
    defeatHandled = false;
    walker->animator->SetBool(downedParameter, false);
    if (revivalNotice && revivalNotice->gameObject()->activeInHierarchy()) {
        revivalNotice.Call();
        characterController->SetEnabled(true);
    }
}

}  // namespace orvenfold
