/*
 * Turns the action button into a melee strike, a shot or the use of an item, according to
 * `actionMode`, and sets up the camera, models and walking style for each mode. The actions are
 * coroutines that share flags: `strikeInProgress` holds off further presses, while `strikeSpent`
 * and `shotGuard` pace the shots. The item works on the same `ringAngle` and regeneration fields
 * as the energy code. Entering ranged mode also starts the first strike window, so changing the
 * mode is more than a change of looks.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "game/common/random_entry.h"
#include "game/creatures/health_ring.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {

namespace {

constexpr int finishingStrike = 3;
constexpr float finisherReach = 4;  // metres ahead

// Seconds.
constexpr float shotLifetime = 6;
constexpr float shotToWindow = 0.5f;
constexpr float itemToSlowing = 0.5f;
constexpr float slowingTime = 4;

constexpr float meleeCameraDistance = -5;
constexpr float aimingCameraHeight = 2.5f;
constexpr float aimingCameraSide = 1;

void SetLocalX(Transform& transform, float x) { transform.SetLocalPosition(transform.localPosition().WithX(x)); }

}  // namespace

void PlayerAvatarController::ActionButton() {
    if (flying) return;
    // This stands before the `strikeInProgress` test, so a spent window lets a shot through
    // whatever that flag says.
    if (strikeSpent && actionMode == rangedMode) StartCoroutine(RangedShot());
    if (strikeInProgress) return;
    if (actionMode == meleeMode) {
        // From the button, melee goes through the walker's own coroutine; `ActionByMode` starts
        // `MeleeStrike` directly.
        StartCoroutine(walker->StrikeCoroutine());
    } else {
        ActionByMode();
    }
}

void PlayerAvatarController::ActionByMode() {
    if (actionMode == meleeMode) StartCoroutine(MeleeStrike());
    if (actionMode == rangedMode && !strikeSpent) StartCoroutine(RangedShot());
    // An empty ring blocks the item before any of its sounds or effects start.
    if (actionMode == itemMode && ringAngle > 0) StartCoroutine(ItemAction());
}

void PlayerAvatarController::Jump() { walker->Jump(); }

// ---- Melee

void PlayerAvatarController::SetMeleeMode() {
    actionMode = meleeMode;
    cameraHolder->GetComponent<SmoothLookAtCamera>()->SetEnabled(true);
    itemObjectA->SetActive(false);
    itemObjectB->SetActive(false);
    modeObject->SetActive(false);
    SetLocalX(*cameraHolder, 0);
    cameraBoom->distance = walkCameraDistance = meleeCameraDistance;  // whatever the scene gave, on purpose
    cameraBoom->closestDistance = walkClosest;
    avatarBody->GetComponent<SmoothLookAtCamera>()->SetEnabled(false);
    walker->strafe = false;
    NormalLookPreset();
    walkModel->SetActive(true);
}

Routine PlayerAvatarController::MeleeStrike() {
    // Leaves before `strikeInProgress` is raised, so a strike refused during a knockback does not
    // lock the button.
    if (knockedBack) co_return;
    if (faceStrikeTarget && strikeTarget) transform()->LookAt(strikeTarget);
    strikeInProgress = true;
    // Counts 1, 2, 3, 1 and so on; the third strike is the finisher.
    strikeCounter = strikeCounter >= finishingStrike ? 1 : strikeCounter + 1;
    walker->StrikeAnimation();
    ShowWeapons();

    LoadOneOf(strikeClips)->Play();
    VaryPitch(voiceA);
    VaryPitch(voiceB);
    voiceA->Play();
    voiceB->Play();
    if (strikeCounter == finishingStrike) {
        finisherSound->Play();
        Instantiate(finisherPrefab, ownTransform->position() + ownTransform->forward() * finisherReach,
                    ownTransform->rotation());
    }

    co_await WaitForSeconds(2 * meleeHalfDuration);
    strikeInProgress = false;
    co_await WaitForSeconds(2 * meleeHalfDuration);
    // With a half duration of 0.25, a new strike is possible after 0.5 seconds and the weapons go
    // after 1. If another strike is under way by then they stay out, and its own coroutine sees to
    // them.
    if (!strikeInProgress) HideWeapons();
}

void PlayerAvatarController::SetWeaponsVisible(bool visible) {
    for (const Ref<GameObject>& weapon : weaponVisuals) weapon->GetComponent<Renderer>()->SetEnabled(visible);
}

/// Gives the avatar's own source one of the clips, at random.
Ref<AudioSource> PlayerAvatarController::LoadOneOf(const List<Ref<AudioClip>>& clips) {
    Ref<AudioSource> source = GetComponent<AudioSource>();
    source->SetClip(RandomEntry(clips));
    return source;
}

void PlayerAvatarController::VaryPitch(const Ref<AudioSource>& voice) const {
    // A variation of 0.1 draws a pitch from 0.9 to 1.1.
    voice->pitch = Random::Range(1 - pitchVariation, 1 + pitchVariation);
}

// ---- Ranged

void PlayerAvatarController::EnterRangedMode() {
    HideFormHudSet();
    HideFormObjects();
    LandAndWalk();
    SetRangedModeAndShow();
    ShowPanel2();
}

void PlayerAvatarController::SetRangedModeAndShow() {
    SetRangedMode();
    // Must follow `SetRangedMode`, which hides this object.
    modeObject->SetActive(true);
}

void PlayerAvatarController::SetRangedMode() {
    cameraRig->baseHeight = aimingCameraHeight;
    ShowPanel1();
    WideLookPreset();
    walkModel->SetActive(false);
    actionMode = rangedMode;
    cameraHolder->GetComponent<SmoothLookAtCamera>()->SetEnabled(false);
    modeObject->SetActive(false);
    SetLocalX(*cameraHolder, aimingCameraSide);
    cameraBoom->distance = walkCameraDistance = 0;
    cameraBoom->closestDistance = 0;
    avatarBody->GetComponent<SmoothLookAtCamera>()->SetEnabled(true);
    walker->strafe = true;
    // Besides switching the boom off, this moves it to its local origin, so no earlier pull-back
    // remains.
    DisableCameraBoom();
    StartCoroutine(RangedStrikeWindow());
}

Routine PlayerAvatarController::RangedShot() {
    // One press can start this twice: `ActionButton` does so for a spent window, and
    // `ActionByMode` may again once `strikeSpent` is cleared below. The guard lets the first
    // through and stays raised until the next window ends, so presses in the half second after a
    // shot do nothing either.
    if (shotGuard++ > 0) co_return;
    strikeSpent = false;
    shotSound->Play();

    const Transform& origin = *shotOrigin->transform();
    const Ref<GameObject> shot = Instantiate(shotPrefab, origin.position(), origin.rotation());
    shot->SetActive(true);
    // Replaces the rotation given at creation, so the shot heads for `shotAim` rather than where
    // the origin points.
    shot->transform()->LookAt(shotAim);
    Destroy(shot, shotLifetime);

    co_await WaitForSeconds(shotToWindow);
    strikeInProgress = false;
    StartCoroutine(RangedStrikeWindow());
}

Routine PlayerAvatarController::RangedStrikeWindow() {
    // A spent window is not opened again; a shot has to clear `strikeSpent` first.
    if (strikeSpent) co_return;
    strikeInProgress = true;
    co_await WaitForSeconds(rangedWindUp);
    rangedStrikeSound->Play();
    co_await WaitForSeconds(rangedWindow);
    strikeInProgress = false;
    strikeSpent = true;
    // Lowered together with the raising of `strikeSpent`: from here the next press can shoot.
    shotGuard = 0;
}

// ---- The item

void PlayerAvatarController::SetItemMode() {
    HideFormObjects();
    LandAndWalk();
    ShowPanel3();
    itemObjectA->SetActive(true);
    itemObjectB->SetActive(true);
    actionMode = itemMode;
    ShowFormHudSet();
}

/// It can empty the ring, but never defeats.
Routine PlayerAvatarController::ItemAction() {
    const Ref<AudioSource> hum = itemEffectB->GetComponent<AudioSource>();
    // The hum doubles as the lock: while it sounds, another use is dropped.
    if (hum->isPlaying()) co_return;
    itemSoundObject->GetComponent<AudioSource>()->Play();
    hum->Play();
    itemEffectA->Play();
    itemEffectB->Play();
    if (const Ref<GameObject> ring = FindRing(transform())) {
        ring->SetActive(true);
        // The arc and `ringAngle` change together, because the per-frame update carries on from
        // `ringAngle` and would otherwise undo the cost. A divisor of 4 takes a quarter of a full
        // ring.
        ringAngle = RingArc(ring) -= fullRing / itemActionDivisor;
    }

    co_await WaitForSeconds(itemToSlowing);
    slowed = true;
    regenerating = false;
    // Regeneration is off and its pause starts afresh; `UpdateEnergy` counts the frames down and
    // turns it on again, independently of the slowing.
    regenDelay = regenPauseFrames;
    co_await WaitForSeconds(slowingTime);
    slowed = false;
}

void PlayerAvatarController::StopItemEffects() {
    for (const Ref<ParticleSystem>& effect : {itemEffectA, itemEffectB}) {
        effect->Stop();
        effect->Clear();
    }
}

}  // namespace orvenfold
