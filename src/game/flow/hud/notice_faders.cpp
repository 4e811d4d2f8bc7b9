/*
 * Runs the timed fades of on-screen notices. The base class steps an alpha value from one end to
 * the other, and each subclass writes it to its own labels or picture through `WriteAlpha`.
 * Trigger entries start the sequences as coroutines, which await one another so that a fade, a
 * hold and the final disabling follow in order. Overlapping showings write to the same label or
 * picture, so the last write in a frame is the one that counts.
 */
#include "game/flow/hud/notice_faders.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/ui/overlay/gui_text.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/common/own_sound.h"
#include "game/common/stopping_fade.h"
#include "game/common/tags.h"
#include "game/environment/environment_settings_panel.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"

namespace orvenfold {

REGISTER(NoticeFader, MessageTextFader, MessageTextFader2, FadeOnTagTrigger)

namespace {

constexpr float holdSeconds = 3;
constexpr float closeCameraDistance = -2;
constexpr int usualCameraDistance = -5;
constexpr float usualFollowSpeed = 2;

// The alpha is changed on a copy of the colour, so the whole colour has to be set back; red, green
// and blue stay as they were.
void SetLabelAlpha(GUIText& label, float alpha) {
    const Ref<Material> material = label.material();
    material->SetColor(material->color().WithAlpha(alpha));
}

}  // namespace

Routine NoticeFader::Fade(float from, float to, float duration) {
    return FadeStoppingShort(from, to, duration, [this](float alpha) { WriteAlpha(alpha); });
}

// With 0.5 for both fades the whole takes about 4 seconds: 0.5 + 3 + 0.5. Both fades stop short of
// their end, so a trace of alpha remains afterwards and the callers disable the label or picture
// to remove it.
Routine NoticeFader::FadeInHoldAndOut(float inSeconds, float outSeconds) {
    co_await StartCoroutine(Fade(0, 1, inSeconds));
    co_await WaitForSeconds(holdSeconds);
    co_await StartCoroutine(Fade(1, 0, outSeconds));
}

Routine MessageTextFader::ShowMessageRoutine() {
    PlayOwnSound(*this);
    co_await ShowMessage(0.5f);
}

Routine MessageTextFader::OnPlayerEnterRoutine(Ref<Collider> other) {
    if (!other->CompareTag(playerTag)) co_return;
    // `ShowMessage` ends by disabling the label, so a second entry would fade an invisible text
    // without this line.
    messageLabel->SetEnabled(true);
    co_await ShowMessage(0.2f);
}

Routine MessageTextFader::ShowMessage(float fadeSeconds) {
    messageLabel->text = messageString;
    co_await FadeInHoldAndOut(fadeSeconds, fadeSeconds);
    messageLabel->SetEnabled(false);
}

void MessageTextFader::WriteAlpha(float alpha) { SetLabelAlpha(*messageLabel, alpha); }

Routine MessageTextFader2::ShowMessageRoutine() {
    PlayOwnSound(*this);
    co_await FadeInHoldAndOut(2, 1);
    co_await DisableLabelsLater();
}

void MessageTextFader2::OnTriggerEnter(const Ref<Collider>& other) {
    StartCoroutine(OnTaggedEnterRoutine(other));
    StartCoroutine(OnPlayerTriggerRoutine(other));
}

// The collider is taken by value because the routine goes on after the trigger call, and its
// reference, have ended.
Routine MessageTextFader2::OnTaggedEnterRoutine(Ref<Collider> other) {
    if (!other->CompareTag(arrivalTag)) co_return;
    co_await WaitForSeconds(arrivalDelay);
    co_await StartCoroutine(FadeLabels(0, 1, 1));
    // The objects change over after the fade-in, about `arrivalDelay` + 1 seconds after the entry.
    if (arrivalObject2) arrivalObject2->SetActive(true);
    if (arrivalObject1) arrivalObject1->SetActive(true);
    if (hiddenObject) hiddenObject->SetActive(false);
}

Routine MessageTextFader2::OnPlayerTriggerRoutine(Ref<Collider> other) {
    if (!other->CompareTag(playerTag)) co_return;
    if (checkedComponent->distance == closeCameraDistance) environmentPanel->sendLevelMessage(usualCameraDistance);
    if (adjustedComponent) adjustedComponent->followSpeed = usualFollowSpeed;
    if (hiddenObject) hiddenObject->SetActive(false);
    co_await StartCoroutine(FadeLabels(1, 0, 1));
    co_await DisableLabelsLater();
    // This has to stay last: the routine runs on the object it destroys, and an earlier call would
    // end it with the labels still enabled.
    Destroy(gameObject());
}

Routine MessageTextFader2::DisableLabelsLater() {
    co_await WaitForSeconds(2);
    messageLabel->SetEnabled(false);
    shadowLabel->SetEnabled(false);
}

void MessageTextFader2::WriteAlpha(float alpha) {
    SetLabelAlpha(*messageLabel, alpha);
    // The shadow reads its alpha back from the message label, which therefore has to be written
    // first.
    SetLabelAlpha(*shadowLabel, messageLabel->material()->color().a);
}

void FadeOnTagTrigger::OnPlayerEnter(const Ref<Collider>& other) {
    if (!other->CompareTag(playerTag)) return;
    overlayPicture->SetEnabled(true);
    StartCoroutine(PictureSequence());
}

// Takes about 16 seconds: 5 in, 3 held, 5 out and 3 more before the picture is disabled. It does
// not enable the picture; `OnPlayerEnter` does that beforehand.
Routine FadeOnTagTrigger::PictureSequence() {
    PlayOwnSound(*this);
    co_await FadeInHoldAndOut(5, 5);
    co_await WaitForSeconds(3);
    overlayPicture->SetEnabled(false);
}

void FadeOnTagTrigger::WriteAlpha(float alpha) { overlayPicture->color.a = alpha; }

}  // namespace orvenfold
