/*
 * Shows, hides and dims the on-screen controls, runs the photo and fade routines, and handles the
 * unlocking buttons. Two layers share the screen: the main HUD, switched as a whole by
 * SetMainHudShown, and the set of parts that goes with a form. Both have a say over
 * `mainHudObject4`, so the order of the calls decides whether it shows.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/common/progress_keys.h"
#include "game/common/stopping_fade.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/photo/photo_album_saver.h"

namespace orvenfold {

namespace {

constexpr float photoSeconds = 1;
constexpr float dimmedAlpha = 0.2f;

// The class of the camera holder's component that looks the scene over while the main HUD is hidden.
constexpr std::string_view overviewScriptName = "SmoothLookAtTarget";

}  // namespace

Routine PlayerAvatarController::TakePhoto() {
    photoHudObjectA->SetActive(false);
    photoHudObjectB->SetActive(false);
    // Started once the two objects are hidden, and not awaited: they return after a fixed second,
    // whether or not the saver is done.
    StartCoroutine(PhotoAlbumSaver::SaveScreenshotToAlbum(photoName, photoName, false));
    co_await WaitForSeconds(photoSeconds);
    photoHudObjectA->SetActive(true);
    photoHudObjectB->SetActive(true);
}

Routine PlayerAvatarController::StartupFade() { co_await FadeOverlay(1, 0, static_cast<float>(startFadeSeconds)); }

// Writes the alpha alone, so the overlay keeps its colour. The lambda holds `this`, so the
// controller has to outlive the fade.
Routine PlayerAvatarController::FadeOverlay(float from, float to, float duration) {
    return FadeStoppingShort(from, to, duration, [this](float alpha) { fadeOverlay->color.a = alpha; });
}

void PlayerAvatarController::SetControlSize(float size) {
    for (const Ref<GameObject>& control : {controlObject1, controlObject2, controlObject3, controlObject4})
        control->transform()->SetLocalScale({size, size, 1});
    PlayerPrefs::SetFloat(controlSizeKey, size);
}

void PlayerAvatarController::HideControlObject2() { controlObject2->SetActive(false); }

// ---- Panels

void PlayerAvatarController::HidePanels() {
    for (const Ref<GameObject>& panel : {panel1, panel2, panel3}) panel->SetActive(false);
}

void PlayerAvatarController::ShowOnly(const Ref<GameObject>& panel) {
    HidePanels();
    panel->SetActive(true);
}

void PlayerAvatarController::ClickAndTogglePanel() {
    clickSoundObject->GetComponent<AudioSource>()->Play();
    // `activeSelf` is the panel's own switch, so the toggle works even under a hidden parent.
    togglePanel->SetActive(!togglePanel->activeSelf());
}

// ---- The main HUD and the forms'

void PlayerAvatarController::ShowMainHud() { SetMainHudShown(true); }

void PlayerAvatarController::HideMainHud() {
    ShowFormHudSet();  // on purpose: it has the way back
    SetMainHudShown(false);
}

void PlayerAvatarController::SetMainHudShown(bool shown) {
    mainHudHidden = !shown;
    mainHudObject4->SetActive(shown);
    // Showing the HUD also brings the camera boom back; hiding it leaves the boom as it is.
    if (shown) EnableCameraBoom();
    mainHudObject2->SetActive(shown);
    mainHudObject3->SetActive(shown);
    // Found by class name on each call, so the camera holder must carry a component of that very
    // name.
    cameraHolder->GetComponent(overviewScriptName).As<Behaviour>()->SetEnabled(!shown);
    mainHudObject1->SetActive(shown);
}

void PlayerAvatarController::DimButtonForHud() {
    static_cast<void>(*menuOptions);  // on purpose: the handler needs the options menu, though it reads nothing of it
    dimmedButton->color.a = mainHudHidden ? dimmedAlpha : 1;
}

void PlayerAvatarController::FormHudUp() {
    formHudShown = true;
    mainHudObject4->SetActive(false);
    ShowFormHudSet();
    hudToggle->SetIsOn(false);
    if (toggleHiddenObject) toggleHiddenObject->SetActive(false);
}

// The form's own parts stay on; HideFormHudSet takes those down.
void PlayerAvatarController::FormHudDown() {
    formHudShown = false;
    mainHudObject4->SetActive(true);
}

void PlayerAvatarController::ShowFormHudSet() {
    for (const Ref<GameObject>& part : formHudSet) part->SetActive(true);
}

void PlayerAvatarController::HideFormHudSet() {
    for (const Ref<GameObject>& part : formHudSet) part->SetActive(false);
}

// ---- Unlocking

void PlayerAvatarController::UnlockDiscoveries() {
    for (const std::string_view key : {discoveryKey1, discoveryKey10, discoveryKey11, discoveryKey12})
        PlayerPrefs::SetInt(key, 1);
    clickSoundObject->GetComponent<AudioSource>()->Play();
    unlockHiddenObject->SetActive(false);
    unlockShownObject->SetActive(true);
    // After the keys are written, so that the reload comes with the new discoveries in place.
    menuOptions->ReloadUnlockFlags();
}

void PlayerAvatarController::ShowUnlockedIcon() {
    // Asks the menu's flag rather than the saved key, hence the reload in UnlockDiscoveries.
    if (menuOptions->found1) iconHolder->GetComponent<GUITexture>()->texture = unlockedIcon;
    lockOverlayObject->SetActive(false);
}

}  // namespace orvenfold
