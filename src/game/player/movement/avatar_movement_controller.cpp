/*
 * Moves the avatar each frame from the thumbstick, the camera's frame and a stored fall velocity,
 * then updates the animator, the facing and the camera pivot. Walk does the one controller move of
 * the frame; landing is handled after it, and LateUpdate caps the dive height last. Jumps, strikes
 * and model changes are public calls that alter the flags, velocity and animator which the next
 * Update reads. Start must have run first, as it finds the components used throughout.
 */
#include "game/player/movement/avatar_movement_controller.h"

#include <array>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/common/animator_names.h"
#include "game/common/input_names.h"
#include "game/common/random_entry.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/input/touch_thumbstick.h"
#include "game/player/movement/character_mover.h"

namespace orvenfold {
namespace {

using Walker = AvatarMovementController;

// Camera distances are negative and grow towards 0 as the camera comes nearer, so the limits below
// compare in that sense.
constexpr float nearestZoom = -2;
constexpr float nearCameraDistance = -10;
constexpr float lowestDive = -1000;
constexpr float lowestRideHeight = 11;
constexpr int jumpClipCount = 5;
constexpr float calmPace = 1.1f, briskPace = 1.3f;  // animator speeds

constexpr std::array jumpStates{jumpButtonName, jumpStateB, jumpStateC};
constexpr std::array strikeStates{strikeStateA, strikeStateB, strikeStateC};

// Holds pointers to members rather than objects, so one constant table serves every walker.
struct ModelChoice {
    Ref<GameObject> Walker::*model;
    Ref<GameObject> Walker::*hiddenExtra;
    float pace;
    bool toggleB, family;
    bool retakesAnimator;  // when it is chosen while shown
};

// Row order is the model number less one. Extras do not pair by number: model 1 hides modelExtra3,
// and model 3 hides modelExtra1.
constexpr std::array<ModelChoice, 5> modelChoices{{
    {&Walker::model1, &Walker::modelExtra3, calmPace, false, true, false},
    {&Walker::model2, &Walker::modelExtra4, calmPace, true, true, false},
    {&Walker::model3, &Walker::modelExtra1, briskPace, false, false, true},
    {&Walker::model4, &Walker::modelExtra2, briskPace, true, false, true},
    {&Walker::model5, &Walker::modelExtra5, briskPace, false, true, false},
}};

Ref<Animator> AnimatorAtPace(const Ref<GameObject>& model, float pace) {
    Ref<Animator> animator = model->GetComponent<Animator>();
    animator->speed = pace;
    return animator;
}

}  // namespace

void AvatarMovementController::Start() {
    currentSpeed = baseSpeed;
    ownTransform = transform();
    controller = GetComponent<CharacterController>();
    avatarController = GetComponent<PlayerAvatarController>();
    avatarController->referenceWalkSpeed = baseSpeed;
    // Needs ownTransform, which was set above.
    MoveToSpawnPoint(*ownTransform);

    audioSource = GetComponent<AudioSource>();
    // If the assigned animator is model2's own, the next line puts it back to the calm pace.
    animator->speed = briskPace;
    AnimatorAtPace(model2, calmPace);
    ShowThumbstick();
}

void AvatarMovementController::Update() {
    // Comes before Walk and DiveTilt, so an avatar scaled above 1 is already treated as not diving
    // in this frame.
    if (ownTransform->localScale().x > 1) diving = false;
    ShowThumbstick();
    Zoom();
    Walk();
    KeepRideAfloat();
    // Asked after Walk's move, so a landing is handled in the frame in which it happens.
    if (controller->isGrounded()) TouchGround();
    animator->SetFloat(heightParameter, height());
    FaceMovement();
    TurnPivot();
    if (diving) DiveTilt();
}

// ---- Moving

void AvatarMovementController::ShowThumbstick() {
    thumbstick->SetEnabled(true);
    thumbstickObject->SetActive(true);
}

void AvatarMovementController::Zoom() {
    // Min keeps the camera at -2 or farther; no far limit is set here. From -10, an input of 0.5
    // gives -9.5 and a base height of 4.75 + 1.5 = 6.25.
    cameraBoom->distance = Mathf::Min(cameraBoom->distance + Input::GetAxis(zoomAxisName), nearestZoom);
    cameraRig->baseHeight = Mathf::Abs(cameraBoom->distance) * 0.5f + 1.5f;
}

Vector3 AvatarMovementController::StickHeading() const {
    Vector3 heading = cameraFrame->TransformDirection(thumbstick->groundDirection());
    if (!thumbstick->gameObject()->activeSelf()) return Vector3::zero;
    // On foot the camera's pitch must not push the avatar up or down. A dive keeps the vertical
    // part, except for a rise above the ceiling.
    if (!diving || (height() > upwardCeiling && heading.y > 0)) heading.y = 0;
    // Normalized after flattening, so a steep camera does not slow the walk. How far the stick is
    // pushed comes in later, through its magnitude.
    return heading.normalized();
}

void AvatarMovementController::Walk() {
    const Vector3 heading = StickHeading();
    // The condition is slowA or slowB together; either one selects slowSpeed.
    const float speed = slowA || slowB ? slowSpeed : currentSpeed;
    // Uses the controller's velocity from before this frame's move. With the default factors, a
    // speed of 5 and a velocity of 5 give 5 * 5 * 2.5 * 0.1 = 6.25.
    animator->SetFloat(speedParameter,
                       speedFactor * speed * controller->velocity().magnitude() * animationFactor * 0.1f);
    animator->SetBool(diveParameter, diving);
    // Drops any fall or jump speed, which would otherwise be added to the dive below.
    if (diving) velocity = Vector3::zero;

    Vector3 move = heading * speed * sizeSpeedFactor * thumbstick->magnitude * speedFactor;
    if (!controller->isGrounded()) move = MoveThroughAir(move);
    move += velocity;
    // Gravity counts a second time, as a steady speed, which also keeps the feet on a downhill slope.
    if (!diving && !fixedFall) move += Physics::gravity();
    // Everything so far is in metres a second; Move takes the distance for this frame.
    controller->Move(move * Time::deltaTime());
}

// Updates the stored fall velocity and returns the stick's move with its horizontal part reduced.
// By default 5 metres a second becomes 1.25, or 2.5 during a jump, where the factor is 0.25 * 2.
// The reduction applies to a dive off the ground too.
Vector3 AvatarMovementController::MoveThroughAir(Vector3 move) {
    if (diving) {
        move.y *= 2;
    } else if (fixedFall) {
        velocity.y = fixedFallSpeed;
    } else {
        // Adds up from frame to frame until TouchGround or a dive clears it.
        velocity.y += Physics::gravity().y * Time::deltaTime() * gravityFactor;
    }
    return ScaleHorizontal(move, jumping ? airFactor * jumpAirFactor : airFactor);
}

void AvatarMovementController::KeepRideAfloat() {
    const float lowest = avatarController->legacyMinHeightOffset + lowestRideHeight;
    if (avatarController->legacyAnimationModel && height() < lowest) {
        SetHeight(lowest);
        avatarController->rideAnimation->Play(walkClip);
    }
}

void AvatarMovementController::TouchGround() {
    velocity = Vector3::zero;
    // Runs in every grounded frame, so the flag is tested before it is cleared below; otherwise
    // the landing sound would never play.
    if (jumping) {
        PlayWithDust(RandomEntry(landingClips), 1);
        // Undoes the damping that Jump gave a near camera; a far one is set to 1 as well.
        lookDamping->damping = 1;
    }
    jumping = false;
    animator->SetBool(jumpParameter, false);
    avatarController->airborne = false;
}

// The vertical part is removed so that a fall or climb does not pitch the avatar.
void AvatarMovementController::FaceMovement() { FaceVelocity(*ownTransform, controller->velocity().WithY(0)); }

// However slightly the stick is pushed, its direction alone sets the rate. The strafe takes the side share too, on
// purpose: the forward share would slide the pivot even while the stick rests, whose angle is then 0.
void AvatarMovementController::TurnPivot() {
    // Both shares are computed and one is used. A direction x of 0.6 gives a yaw of 30 degrees a
    // second, or a strafe of 15 metres a second.
    turn = thumbstick->direction().x * turnSpeeds * Time::deltaTime();
    if (strafe) {
        cameraPivot->Translate(turn.y, 0, 0, Space::World);
    } else {
        cameraPivot->Rotate(0, turn.x, 0, Space::World);
    }
}

void AvatarMovementController::EnableColliders() {
    for (const Ref<Collider>& collider : colliderRoot->GetComponentsInChildren<Collider>()) collider->SetEnabled(true);
}

// ---- Diving

void AvatarMovementController::ClampDiveHeight() {
    // LateUpdate calls this after Update has moved the avatar, so the cap holds at the end of the
    // frame's own movement.
    if (diving) SetHeight(Mathf::Clamp(height(), lowestDive, diveHeightCap));
}

void AvatarMovementController::DiveTilt() {
    stickMagnitude = thumbstick->magnitude;
    tiltX = tiltSource->offsetX;
    // The limit applies before the pitch factor: an offset of 60 is cut to 45 and pitches the
    // model by -67.5 degrees. The roll is halved first, so an offset of 60 rolls it by -30.
    tiltY = Mathf::Clamp(tiltSource->offsetY, -tiltPitchLimit, tiltPitchLimit);
    tiltRoll = Mathf::Clamp(-0.5f * tiltX, -tiltRollLimit, tiltRollLimit);

    Transform& model = *currentModel->transform();
    model.SetEulerAngles(model.eulerAngles().WithX(-(tiltY * tiltPitchFactor)));
    model.SetEulerAngles(model.eulerAngles().WithZ(tiltRoll));
    // At rest the offsets are cleared along with the angles, so the tilt just applied from old
    // offsets does not remain. Yaw is left alone.
    if (stickMagnitude == 0) {
        tiltSource->offsetX = tiltSource->offsetY = 0;
        model.SetEulerAngles(model.eulerAngles().WithZ(0));
        model.SetEulerAngles(model.eulerAngles().WithX(0));
    }
}

// ---- Jumping

void AvatarMovementController::Jump() {
    // The flag stays set until TouchGround, which prevents a second jump in the air.
    if (jumping || jumpEnabled == 0) return;

    jumping = true;
    animator->SetBool(jumpParameter, true);
    animator->Play(jumpStates[Random::Range(0, jumpStates.size())]);
    // A distance of -6 counts as near and gets the jump damping; -12 keeps what it has.
    if (cameraBoom->distance > nearCameraDistance) lookDamping->damping = jumpLookDamping;
    avatarController->airborne = true;
    SetHeight(height() + jumpLift);
    velocity.y = jumpSpeed;

    // Draws from the first five clips, so the list must hold at least that many and later ones are
    // not played.
    const Ref<AudioClip> clip = jumpClips[Random::Range(0, jumpClipCount)];
    PlayWithDust(clip, JumpPitch());
}

// Follows the flags that SelectAvatarModel stores: models 3 and 4 give 1.5, model 2 gives 1.2, and
// models 1 and 5 give 1.0.
float AvatarMovementController::JumpPitch() const {
    if (!levelChooser->modelFamily) return 1.5f;
    return levelChooser->modelToggleB ? 1.2f : 1.0f;
}

void AvatarMovementController::PlayWithDust(const Ref<AudioClip>& clip, float pitch) {
    audioSource->SetClip(clip);
    audioSource->pitch = pitch;
    audioSource->Play();
    dustParticles->Play();
}

// ---- Striking

Routine AvatarMovementController::StrikeCoroutine() {
    ShowStrikeObjects();
    avatarController->ActionByMode();
    // The objects stay visible for both halves: a half duration of 0.4 shows them for 0.8 seconds.
    co_await WaitForSeconds(2 * avatarController->meleeHalfDuration);
    HideStrikeObjects();
}

void AvatarMovementController::StrikeAnimation() {
    dustParticles->Play();
    // The counter names the state that plays now, so a first strike plays the first; another number plays none.
    if (strikeAnimationCounter >= 0 && strikeAnimationCounter < std::ssize(strikeStates)) {
        animator->Play(strikeStates[strikeAnimationCounter]);
    }
    // Cycles 0, 1, 2, 0. A number outside that range also returns to 0, so the next strike plays
    // the first state.
    strikeAnimationCounter = strikeAnimationCounter == 0 ? 1 : strikeAnimationCounter == 1 ? 2 : 0;
}

void AvatarMovementController::ShowStrikeObjects() {
    for (const Ref<GameObject>& object : strikeObjects) object->SetActive(true);
}

void AvatarMovementController::HideStrikeObjects() {
    for (const Ref<GameObject>& object : strikeObjects) object->SetActive(false);
}

// ---- Models

void AvatarMovementController::SelectAvatarModel(int model) {
    // Raising negatives to 0 first makes each of them index -1 and avoids overflow at the lowest
    // int. Model 5 gives 4, the last row.
    CheckIndex(std::max(model, 0) - 1, modelChoices.size());
    const ModelChoice& choice = modelChoices[model - 1];
    const Ref<GameObject> chosen = this->*choice.model;
    // A model already shown leaves the extras, currentModel and the stored flags alone; models 3
    // and 4 still take the animator back and reset its pace.
    if (chosen->activeSelf()) {
        if (choice.retakesAnimator) animator = AnimatorAtPace(chosen, choice.pace);
        return;
    }

    // All are shown first, so the extra hidden for the previous model returns before this model's
    // own is hidden.
    ShowAllModelExtras();
    (this->*choice.hiddenExtra)->SetActive(false);
    for (const ModelChoice& other : modelChoices) {
        // Compares addresses within the table, so the chosen row alone is skipped.
        if (&other != &choice) (this->*other.model)->SetActive(false);
    }
    chosen->SetActive(true);
    sharedModelObject->SetActive(true);
    animator = AnimatorAtPace(chosen, choice.pace);
    currentModel = chosen;
    // JumpPitch reads these two flags, so they must change together with the model.
    levelChooser->modelToggleB = choice.toggleB;
    levelChooser->modelFamily = choice.family;
}

void AvatarMovementController::ShowAllModelExtras() {
    for (const Ref<GameObject>& extra : {modelExtra1, modelExtra2, modelExtra5, modelExtra3, modelExtra4}) {
        extra->SetActive(true);
    }
}

void AvatarMovementController::SetFlagParameter() { animator->SetBool(flagParameter, true); }
void AvatarMovementController::ClearFlagParameter() { animator->SetBool(flagParameter, false); }
void AvatarMovementController::SetDownedParameter() { animator->SetBool(downedParameter, true); }
// The first strike's state name serves here as the name of a bool parameter.
void AvatarMovementController::ClearStrikeParameter() { animator->SetBool(strikeStateA, false); }

REGISTER(AvatarMovementController)

}  // namespace orvenfold
