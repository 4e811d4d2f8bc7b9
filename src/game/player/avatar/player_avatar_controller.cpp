/*
 * Runs the avatar's frame: defeat first, then energy, dust, the flight floor, pitch, pace and the
 * count of falling frames. The height test sits between the flight floor, which can move the
 * avatar, and MatchPace, which depends on its result. MatchPace sets the walker's speed factor and
 * passes the ground speed to AnimateRide when a ride model is in use.
 */
#include "game/player/avatar/player_avatar_controller.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/common/animator_names.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/movement/avatar_movement_controller.h"
#include "game/player/movement/touch_move_controller.h"

namespace orvenfold {

REGISTER(PlayerAvatarController)

namespace {

// Beside `walkClip`, the clips of the ride models.
constexpr std::string_view idleClip = "Idle";
constexpr std::string_view runClip = "Run";

constexpr float dustPerMetre = 2;  // particles
constexpr float slowedFactor = 0.5f;

// Euler degrees. A pitch between them, by way of 0, is a nose-down one.
constexpr float restingPitch = 356;
constexpr float steepDive = 70;

constexpr float runningPace = 0.8f;  // of the reference speed
constexpr float slowestStride = 0.25f;

}  // namespace

void PlayerAvatarController::Start() {
    StartCoroutine(StartupFade());
    actionMode = meleeMode;
    ownTransform = transform();
    // Leaves the overlay opaque at the end of Start, whatever the fade has written by then.
    fadeOverlay->color.a = 1;
}

void PlayerAvatarController::Update() {
    // The frame that begins a defeat does nothing else. While `defeatHandled` is set, frames run
    // in full again.
    if (defeated && !defeatHandled && !undefeatable) return BeginDefeat();

    UpdateEnergy();
    if (inHerd) herdHiddenObject->SetActive(false);
    RaiseDust();
    if (flying) KeepAboveFlightFloor();
    ClampHolderPitch();
    belowLowHeight = ownTransform->position().y <= lowHeight;
    if (belowLowHeight) airborne = false;
    MatchPace();
    // Counts frames, not seconds. At the default threshold, falling at 21 metres a second adds one
    // and falling at 20 adds none.
    if (characterController->velocity().y < -fallSpeedThreshold) fallCounter += 1;
}

void PlayerAvatarController::RaiseDust() {
    const float rate = dustPerMetre * characterController->velocity().magnitude();
    if (!dustUnderModel) {
        // No dust with the hovering model out or in a jump; otherwise 8 metres a second give a
        // rate of 16.
        walkDustObject->GetComponent<ParticleSystem>()->emissionRate = hoverModel->activeSelf() || airborne ? 0 : rate;
        return;
    }
    const Ref<ParticleSystem> dust = dustObject->GetComponent<ParticleSystem>();
    const bool atModelHeight = dustFollowsModelHeight && characterController->isGrounded();
    const float height = (atModelHeight ? walkModel : groundReference)->transform()->position().y;
    dust->transform()->SetPosition(walkModel->transform()->position().WithY(height));
    dust->emissionRate = rate;
}

void PlayerAvatarController::KeepAboveFlightFloor() {
    const Vector3 position = ownTransform->position();
    const bool tooLow = position.y < minFlyHeight;
    lowFlightObject->SetActive(tooLow);
    if (tooLow) ownTransform->SetPosition(position.WithY(minFlyHeight));
}

/// A level holder counts as nose-down too, so the avatar always leans back a little.
void PlayerAvatarController::ClampHolderPitch() {
    Transform& holder = *avatarHolder->transform();
    const Vector3 angles = holder.eulerAngles();
    // A pitch of 10 or 358 becomes 356, while 340, which leans back further, stays.
    if (angles.x > restingPitch || angles.x < steepDive) holder.SetEulerAngles(angles.WithX(restingPitch));
}

/// Sets the walker's speed factor, and the ride model's gait.
void PlayerAvatarController::MatchPace() {
    const float groundSpeed = characterController->velocity().WithY(0).magnitude();
    const bool heldBack = slowed && groundSpeed > 0 && !belowLowHeight;
    walker->speedFactor = heldBack ? slowedFactor : 1;
    // While held back, a mount is left with the clip and speed it had.
    if (legacyAnimationModel && !heldBack) AnimateRide(groundSpeed);
}

void PlayerAvatarController::AnimateRide(float groundSpeed) {
    if (belowLowHeight) {
        if (ownTransform->position().y < lowHeight) rideAnimation->Play(walkClip);
    } else if (groundSpeed > 0) {
        const float pace = Mathf::Clamp(Mathf::Abs(groundSpeed / referenceWalkSpeed), 0.0f, referenceWalkSpeed);
        const bool running = pace > runningPace;
        const std::string_view gait = running ? runClip : walkClip;
        rideAnimation->CrossFade(gait);
        // With a reference speed of 6 and an animation speed of 1.5, moving at 3 is a pace of 0.5
        // and plays the walk clip at 1.625. At 6 the pace is 1, and the run clip plays at 1.5. The
        // run takes over above 4.8.
        rideAnimation->State(gait).speed = Mathf::Lerp(slowestStride, (running ? 1 : 2) * legacyAnimationSpeed, pace);
    } else if (!idleClipSuppressed && !knockedBack && !freeCameraActive) {
        // Where the idle clip is held back, a standing mount goes on with its last clip.
        rideAnimation->CrossFade(idleClip);
    }
}

}  // namespace orvenfold
