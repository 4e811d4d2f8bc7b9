/*
 * Moves the avatar between its forms: on foot, in flight, mounted, or aboard an object of the
 * scene. The fly and ride entries describe themselves in a `FlyForm` or `RideForm` and pass it to
 * one shared routine, which prepares HUD, camera and height, swaps the models, picks the walker or
 * the fly controller, and seats the rider. The order of those steps matters, because some
 * overwrite others. The swap enters the melee mode, which has a closest camera distance of its
 * own, so a form's view must come after it.
 */
#include <optional>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/player_prefs.h"
#include "game/common/progress_keys.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/movement/avatar_movement_controller.h"
#include "game/player/movement/touch_move_controller.h"

namespace orvenfold {

namespace {

constexpr std::string_view flyHintText1 = "Steer with the stick. Land whenever you like.";
constexpr std::string_view flyHintText2 = "These wings fly faster, and higher.";
constexpr std::string_view flyHintText3 = "The swiftest wings of all. Even the peaks are yours now.";
constexpr std::string_view seatChildName = "Seat";

constexpr float walkSpeed = 8;
constexpr float rideSpeed = 12;
constexpr float flyCameraHeight = 3;
// Where the offset presets return to in the second and third rides, whatever distance and height the rides are given
constexpr float ridePresetDistance = -13, ridePresetHeight = 5;

// World heights.
constexpr float submergedBelow = 8;
constexpr float surfaceHeight = 12;
constexpr float rideHeight = 13;
constexpr float markerHeightWhileRiding = 500;
constexpr float markerAboveRidden = 64;  // metres

constexpr float markerClearance = 8;  // metres above the avatar

}  // namespace

/// Where a form has the camera.
struct PlayerAvatarController::FormView {
    float distance;  // the boom's
    float height;
    std::optional<float> closest;       // unset, the melee mode's stays
    std::optional<float> formDistance;  // the offset presets' return; unset, `distance`
    std::optional<float> formHeight;    // likewise; unset, `height`
};

struct PlayerAvatarController::FlyForm {
    Ref<GameObject> model, extra;
    float speed;
    float ceiling;
    bool touchSteering;
    bool walkOnly = false;  // whether `walkOnlyBehaviour` stays on
    float leap = 0;         // metres gained on taking off
    // Qualified, because the plain name would mean this member itself.
    float markerClearance = orvenfold::markerClearance;
    FormView view;
    float lookTargetHeight;
    float animationSpeed = 1;
    bool presetsReturnToWalking = false;  // the offset presets return to the walking distance, on purpose
    std::string_view hintKey, hint;
    float hintDelay = 5, hintHold = 10;  // seconds
};

struct PlayerAvatarController::RideForm {
    Ref<GameObject> model;
    float speed = rideSpeed;
    FormView view;
    std::optional<float> animationSpeed;  // unset, the present one stays
    std::optional<float> clipSpeed;       // given to all of the model's clips
    float minHeightOffset = 0;
    bool liftsFirst = false;  // to the riding height, before anything else
};

// ---- Walking

void PlayerAvatarController::EnterWalkForm() {
    walker->currentSpeed = walkSpeed;
    ShowMainHud();
    AimCameraAtAvatar(true);
    LandAndWalk();
    ApplyView({walkCameraDistance, walkCameraHeight, walkClosest});
    PlaceMarker(bodyHeight() + markerClearance);
    LevelModels();
    ShowPanel1();
    SetLookHeight(lookTargetHeight);
    // Hides the walking model with the rest, hence the next line.
    HideFormObjects();
    walkModel->SetActive(true);
}

// The rider moves first, so that it does not stay on the hovering model, which BackToWalking
// hides.
void PlayerAvatarController::LandAndWalk() {
    AttachRider(walkModel);
    SetMeleeMode();
    BackToWalking();
}

// Clearing `legacyAnimationModel` stops MatchPace from driving the clips of a former mount.
void PlayerAvatarController::BackToWalking() {
    ShowMainHud();
    controlObject1->SetActive(true);
    controlObject2->SetActive(true);
    hoverModel->SetActive(false);
    walkModel->SetActive(true);
    TouchDown();
    walker->currentSpeed = walkSpeed;
    legacyAnimationModel = false;
    legacyMinHeightOffset = 0;
}

void PlayerAvatarController::ResetToDefaultForm() {
    HideFormObjects();
    LandAndWalk();
    ShowPanel1();
    SetMeleeMode();
    ShowFormHudSet();
}

// EnterWalkForm supplies the view, marker and look height, which ResetToDefaultForm does not set.
// The walking model, hidden in between, comes back through BackToWalking.
void PlayerAvatarController::ResetToDefaultWalk() {
    EnterWalkForm();
    HideFormObjects();
    ResetToDefaultForm();
    FormHudDown();
}

/// Takes the pitch out of the holder, and every turn out of the walking model, one component of the quaternion at a
/// time, each write normalised.
void PlayerAvatarController::LevelModels() {
    Transform& holder = *avatarHolder->transform();
    Quaternion rotation = holder.localRotation();
    rotation.x = 0;
    holder.SetLocalRotation(rotation);

    Transform& model = *walkModel->transform();
    for (float Quaternion::*component : {&Quaternion::x, &Quaternion::y, &Quaternion::z}) {
        // Read back each time, since the last write has rescaled the other components. From (0.5,
        // 0.5, 0.5, 0.5) the rotation goes to about (0, 0.58, 0.58, 0.58), then (0, 0, 0.71,
        // 0.71), and ends at (0, 0, 0, 1), no turn at all.
        rotation = model.localRotation();
        rotation.*component = 0;
        model.SetLocalRotation(rotation);
    }
}

// ---- Flying

void PlayerAvatarController::EnterHoverForm() {
    // Without BeginForm, a change to hovering plays no form sound, does not lift the avatar out of
    // the water and leaves the camera's targets alone.
    BurstInto(hoverModel);
    TakeOff(true);
    FormHudUp();
    legacyAnimationSpeed = 1.5f;
    legacyAnimationModel = false;
    legacyMinHeightOffset = 0;
    cameraBoom->closestDistance = hoverClosest;
    AttachRider(hoverModel);
}

void PlayerAvatarController::EnterFlyForm1() {
    EnterFlyForm({.model = flyModel1,
                  .speed = 8,
                  .ceiling = flyCeiling1,
                  .touchSteering = false,
                  .walkOnly = true,
                  .view = {flyForm1CameraDistance, flyCameraHeight, flyForm1Closest},
                  .lookTargetHeight = flyForm1LookTargetHeight,
                  .hintKey = hintShownKey1,
                  .hint = flyHintText1});
}

void PlayerAvatarController::EnterFlyForm2() {
    EnterFlyForm({.model = hoverModel,
                  .speed = 16,
                  .ceiling = flyCeiling2,
                  .touchSteering = true,
                  .view = {flyForm2CameraDistance, flyCameraHeight, flyForm2Closest},
                  .lookTargetHeight = lookTargetHeight,
                  .hintKey = hintShownKey2,
                  .hint = flyHintText2,
                  .hintDelay = 0,
                  .hintHold = 3});
}

// By default the boom stands at -13 while the offset presets return to -7. An avatar that starts
// at height 5 is brought to 12 by BeginForm, then leaps to 22, and its marker goes to 38.
void PlayerAvatarController::EnterFlyForm3() {
    EnterFlyForm({.model = flyModel3,
                  .extra = flyForm3Extra,
                  .speed = flyForm3Speed,
                  .ceiling = flyCeiling3,
                  .touchSteering = true,
                  .leap = 10,
                  .markerClearance = 16,
                  .view = {flyForm3CameraDistance, flyCameraHeight, flyForm3Closest},
                  .lookTargetHeight = lookTargetHeight,
                  .animationSpeed = 1.5f,
                  .presetsReturnToWalking = true,
                  .hintKey = hintShownKey3,
                  .hint = flyHintText3});
}

void PlayerAvatarController::EnterFlyForm(const FlyForm& form) {
    flyController->heightCeiling = form.ceiling;
    ShowHintOnce(form);
    BeginForm(form.walkOnly);
    RaiseTo(bodyHeight() + form.leap);
    PlaceMarker(bodyHeight() + form.markerClearance);
    BurstInto(form.model, form.extra);
    TakeOff(form.touchSteering);
    SetLookHeight(form.lookTargetHeight);
    FormView view = form.view;
    if (form.presetsReturnToWalking) view.formDistance = walkCameraDistance;  // as the melee mode has just set it
    ApplyView(view);
    flyController->speed = form.speed;
    // Has to follow BeginForm, which shows `mainHudObject4` through ShowMainHud; this hides it
    // again.
    FormHudUp();
    legacyAnimationSpeed = form.animationSpeed;
    legacyAnimationModel = false;
    AttachRider(form.model);
}

// The key's presence is the whole test; its value is not read here. It is set before the message
// starts, so a hint that is cut short does not come back.
void PlayerAvatarController::ShowHintOnce(const FlyForm& form) {
    if (PlayerPrefs::HasKey(form.hintKey)) return;
    PlayerPrefs::SetInt(form.hintKey, 1);
    StartCoroutine(menuOptions->ShowMessage(std::string(form.hint), form.hintDelay, form.hintHold));
}

// ---- Riding

void PlayerAvatarController::EnterRideFormA() {
    // The clips all start at 0.2, but AnimateRide sets the walk and run clips anew while the mount
    // moves, so the slow rate lasts only for others, such as the idle clip.
    EnterRideForm({.model = rideModelA,
                   .view = {rideCameraDistance, rideCameraHeight, rideFormAClosest},
                   .animationSpeed = 1,
                   .clipSpeed = 0.2f});
}

void PlayerAvatarController::EnterRideFormB() {
    EnterRideForm({.model = rideModelBC,
                   .speed = rideFormBSpeed,
                   .view = {.distance = rideCameraDistance,
                            .height = rideCameraHeight,
                            .closest = rideFormBClosest,
                            .formDistance = ridePresetDistance,
                            .formHeight = ridePresetHeight},
                   .animationSpeed = 1.5f});
}

// Form B's model and camera at the ordinary riding speed. The closest distance is the melee
// mode's, and the animation speed is the previous form's: 1.5 after hovering, 1 after ride A.
void PlayerAvatarController::EnterRideFormC() {
    EnterRideForm({.model = rideModelBC,
                   .view = {.distance = rideCameraDistance,
                            .height = rideCameraHeight,
                            .formDistance = ridePresetDistance,
                            .formHeight = ridePresetHeight}});
}

void PlayerAvatarController::EnterRideFormD() {
    EnterRideForm({.model = rideModelD,
                   .view = {.distance = -6, .height = 4, .closest = rideFormDClosest},
                   .animationSpeed = 1.5f,
                   .minHeightOffset = 1,
                   .liftsFirst = true});
}

// With either order of lifting, an avatar below 13 ends at 13 and a higher one stays put. From 5,
// the usual path passes through 12 in BeginForm; with `liftsFirst` it goes straight to 13, and
// BeginForm has no water to lift it from.
void PlayerAvatarController::EnterRideForm(const RideForm& form) {
    if (form.liftsFirst) RaiseTo(rideHeight);
    walker->currentSpeed = form.speed;
    BeginForm(true);
    if (!form.liftsFirst) RaiseTo(rideHeight);
    PlaceMarker(bodyHeight() + markerClearance);
    BurstInto(form.model);
    // Must be set before `legacyAnimationModel` goes on below, since AnimateRide uses it without a
    // test.
    rideAnimation = form.model->GetComponent<Animation>();
    if (form.clipSpeed) {
        for (AnimationState& state : rideAnimation->states()) state.speed = *form.clipSpeed;
    }
    ShowMainHud();
    TouchDown();
    ApplyView(form.view);
    FormHudUp();
    if (form.animationSpeed) legacyAnimationSpeed = *form.animationSpeed;
    legacyAnimationModel = true;
    legacyMinHeightOffset = form.minHeightOffset;
    AttachRider(form.model);
}

// The reset comes first, to end any flight or ride. It also shows the main HUD and
// `controlObject2`, so hiding them earlier would have no effect.
void PlayerAvatarController::RideObject(const Ref<GameObject>& ridden) {
    ResetToDefaultForm();
    PlayFormSound();

    // Without a child of that name the camera follows the object's own transform. The rider is
    // attached to the object itself in either case.
    const Ref<Transform> seat = ridden->transform()->Find(seatChildName);
    cameraRig->target = seat ? seat : ridden->transform();
    lookAt->target = cameraRig->target;
    cameraRig->baseHeight = rideObjectCameraHeight;
    walkOnlyBehaviour->SetEnabled(false);
    herdHiddenObject->SetActive(false);
    controlObject2->SetActive(false);
    cameraBoom->distance = rideObjectCameraDistance;
    cameraBoom->closestDistance = 0;
    PlaceMarker(ridden->transform()->position().y + markerAboveRidden);
    PlaceMarker(markerHeightWhileRiding);  // which wins
    placeOffBehaviourA->SetEnabled(false);
    placeOffBehaviourB->SetEnabled(false);
    HideMainHud();

    const Ref<Behaviour> driver = rideDriver.target.As<Behaviour>();
    // Off while its field changes, so that the driver comes on with the new object in place. It
    // ends enabled whatever it was before.
    driver->SetEnabled(false);
    rideDriver.Set(ridden);
    driver->SetEnabled(true);
    AttachRider(ridden);
}

// ---- What the forms share

void PlayerAvatarController::HideFormObjects() {
    // The walking model is in the list too, so a caller must switch a model on afterwards if one
    // is to be seen.
    for (const Ref<GameObject>& model :
         {walkModel, hoverModel, flyModel1, rideModelBC, rideModelD, flyModel3, rideModelA, flyForm3Extra})
        model->SetActive(false);
}

// The local values come after the change of parent, as they are measured from it. They put the
// rider at the mount's origin, unturned, and a local scale of 1 lets the mount's own scale carry
// over.
void PlayerAvatarController::AttachRider(const Ref<GameObject>& mount) {
    Transform& seated = *rider->transform();
    seated.SetParent(mount->transform());
    seated.SetLocalRotation(Quaternion::identity);
    seated.SetLocalPosition(Vector3::zero);
    seated.SetLocalScale(Vector3::one);
}

void PlayerAvatarController::PlayFormSound() { formSoundObject->GetComponent<AudioSource>()->Play(); }

/// Takes the HUD and the camera back from whatever had them, and the avatar out of deep water.
void PlayerAvatarController::BeginForm(bool walkOnly) {
    ShowMainHud();
    PlayFormSound();
    AimCameraAtAvatar(walkOnly);
    // From below 8 the body goes to 12; at exactly 8 it stays. Callers place the marker after
    // this, so that it is measured from the new height.
    if (bodyHeight() < submergedBelow) RaiseTo(surfaceHeight);
}

void PlayerAvatarController::AimCameraAtAvatar(bool walkOnly) {
    cameraRig->target = avatarBody->transform();
    lookAt->target = lookTarget->transform();
    walkOnlyBehaviour->SetEnabled(walkOnly);
    if (!inHerd) herdHiddenObject->SetActive(true);
}

// Lifts but never lowers, so a caller need not know whether the avatar is already higher.
void PlayerAvatarController::RaiseTo(float height) {
    Transform& body = *avatarBody->transform();
    if (bodyHeight() < height) body.SetPosition(body.position().WithY(height));
}

void PlayerAvatarController::PlaceMarker(float height) {
    overheadMarker->SetPosition(overheadMarker->position().WithY(height));
}

void PlayerAvatarController::SetLookHeight(float height) {
    Transform& target = *lookTarget->transform();
    target.SetLocalPosition(target.localPosition().WithY(height));
}

// Sets where the camera is now and, separately, where the offset presets bring it back to. With a
// distance of -13 and a `formDistance` of -7, the boom goes to -13 and -7 is remembered.
void PlayerAvatarController::ApplyView(const FormView& view) {
    formCameraDistance = view.formDistance.value_or(view.distance);
    formCameraHeight = view.formHeight.value_or(view.height);
    cameraBoom->distance = view.distance;
    if (view.closest) cameraBoom->closestDistance = *view.closest;
    cameraRig->baseHeight = view.height;
}

/// Swaps the models under cover of the burst.
void PlayerAvatarController::BurstInto(const Ref<GameObject>& model, const Ref<GameObject>& extra) {
    const Ref<ParticleSystem> burst = burstObject->GetComponent<ParticleSystem>();
    burst->enableEmission = true;
    burst->Play();
    SetMeleeMode();
    controlObject1->SetActive(false);
    controlObject2->SetActive(false);
    walkModel->SetActive(false);
    HideFormObjects();
    if (extra) extra->SetActive(true);
    model->SetActive(true);
}

// The walker and the fly controller take turns: one goes off here as the other comes on, and
// TouchDown does the reverse.
void PlayerAvatarController::TakeOff(bool touchSteering) {
    walker->SetEnabled(false);
    flyController->touchSteering = touchSteering;
    flyController->SetEnabled(true);
    // RaiseDust may still set a rate during flight, so emission itself is switched off.
    walkDustObject->GetComponent<ParticleSystem>()->enableEmission = false;
    RestartCameraRig();
    flying = true;
    groundObject->SetActive(false);
}

void PlayerAvatarController::TouchDown() {
    walker->SetEnabled(true);
    flyController->SetEnabled(false);
    walkDustObject->GetComponent<ParticleSystem>()->enableEmission = true;
    RestartCameraRig();
    flying = false;
    // KeepAboveFlightFloor shows and hides this object, but runs only in flight. Without this line
    // the object could stay on after a landing.
    lowFlightObject->SetActive(false);
    groundObject->SetActive(true);
}

void PlayerAvatarController::RestartCameraRig() {
    cameraRigBehaviour->SetEnabled(false);
    cameraRigBehaviour->SetEnabled(true);
}

}  // namespace orvenfold
