/*
 * Runs the world scene's options menu and keeps its progress in PlayerPrefs. Start schedules the
 * repeated saving of the player's position and applies the start settings. ReloadUnlockFlags is
 * the way back from saved values to the running game: it raises the `found` flags, reapplies their
 * effects and may move the player. UnlockAll and GrantExtras write their keys first and then go
 * through it. ApplyLockOverlays reads the flags, so it has to run after they are loaded.
 */
#include "game/flow/options/main_menu_options.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/common/canvas_fade.h"
#include "game/flow/hud/panel_movers.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/flow/options/discoveries.h"
#include "game/flow/options/saved_state_restorer.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

REGISTER(MainMenuOptions)

namespace {

constexpr float firstSaveDelay = 2, saveInterval = 8;  // seconds
constexpr float messageFadeTime = 1;
constexpr float savedHeadroom = 50, highestSavedHeight = 500, landingHeight = 2;  // metres
constexpr int lockableBehaviourCount = 4, infoTextCount = 4;
constexpr float startTintAlpha = 0.08f;

/// Where the sticks' zones and the HUD items are, in fractions of the screen's width.
struct HudLayout {
    float stickA, stickB, itemsAB, itemC;
};
constexpr HudLayout normalLayout{0, 0.5f, 0.95f, 0};
constexpr HudLayout swappedLayout{0.5f, 0, 0.08f, 0.87f};

void MoveToX(const Component& item, float x) {
    const Vector3 position = item.transform()->position();
    item.transform()->SetPosition({x, position.y, position.z});
}

// Anything but -1 becomes -1, so the result is always 1 or -1.
float Inverted(float sign) { return sign == -1 ? 1 : -1; }

}  // namespace

void MainMenuOptions::Start() {
    // Must come first, as the next line already reads the restorer.
    if (!stateRestorer) stateRestorer = GetComponent<SavedStateRestorer>();
    // The method is called by name, so renaming it means changing this string too. The first save
    // comes after 2 seconds, then one every 8.
    if (!stateRestorer->skipSavedPosition) InvokeRepeating("SavePlayerPosition", firstSaveDelay, saveInterval);
    if (applyFarClip) mainCamera->farClipPlane = farClipDistance;
    SetTintAlpha(startTintAlpha);
    // A stored size of 0 counts as none and leaves the avatar's own size in place.
    if (const float controlSize = PlayerPrefs::GetFloat(controlSizeKey); controlSize != 0) {
        avatar->SetControlSize(controlSize);
    }
}

// ---- The scene around it

void MainMenuOptions::LoadScene(const std::string& name) { Application::LoadLevel(name); }

void MainMenuOptions::LoadMenuSceneAsync() {
    // The qualifier picks the namespace's constant; the plain name would be the member, which can
    // be changed.
    StartCoroutine(Application::LoadLevelAsync(orvenfold::menuSceneName)->Finished());
}

void MainMenuOptions::LoadWorldScene() { Application::LoadLevel(worldSceneName); }

void MainMenuOptions::BackToMenu() {
    // Written before the load, as in the other methods that leave the scene with a flag for the
    // next one.
    PlayerPrefs::SetInt(currentLevelKey, 0);
    LoadMenuSceneAsync();
}

void MainMenuOptions::RestartFresh() {
    PlayerPrefs::SetInt(resumeFlagKey, 0);
    LoadWorldScene();
}

void MainMenuOptions::StartGame() {
    PlayerPrefs::SetInt(gameStartKey, 3);
    PlayerPrefs::SetInt(resumeFlagKey, 1);
    LoadWorldScene();
}

void MainMenuOptions::ResetProgress() {
    PlayerPrefs::DeleteAll();
    Application::LoadLevel(resetSceneName);
}

void MainMenuOptions::ChooserResetSelection() { activeLevelChooser->ResetSelection(); }

void MainMenuOptions::ChooserSelectNext() { activeLevelChooser->SelectNext(); }

void MainMenuOptions::ChooserSelectPrevious() { activeLevelChooser->SelectPrevious(); }

void MainMenuOptions::DisableBehaviours() {
    // Expects at least four entries in the list, all of them set.
    for (int i = 0; i < lockableBehaviourCount; ++i) lockableBehaviours[i]->SetEnabled(false);
}

// ---- The message line

Routine MainMenuOptions::ShowMessage(std::string text, float delay, float hold) {
    // Returns before the guard below exists, so a dropped request cannot clear the message that is
    // showing.
    if (messageShowing) co_return;
    messageShowing = true;
    // The caller hosts the routine and may go first, which must not block the line for good.
    struct ClearAtEnd {
        MainMenuOptions& menu;
        ~ClearAtEnd() { menu.ClearMessage(); }
    } const clearAtEnd{*this};

    messagePanel->alpha = 0;
    co_await WaitForSeconds(delay);
    messageText->text = text;
    if (messageSoundObject) messageSoundObject->GetComponent<AudioSource>()->Play();
    co_await FadeCanvasGroup(messagePanel, 0, 1, messageFadeTime);
    co_await WaitForSeconds(hold);
    // The line is busy for the delay, the hold and two fades of a second: a delay of 2 and a hold
    // of 3 block it for about 7 seconds.
    co_await FadeCanvasGroup(messagePanel, 1, 0, messageFadeTime);
}

// Also runs when the routine is destroyed before its end, hence the tests of both references.
void MainMenuOptions::ClearMessage() {
    if (messagePanel) messagePanel->alpha = 0;
    if (messageText) messageText->text.clear();
    messageShowing = false;
}

// ---- Discoveries

void MainMenuOptions::ReloadUnlockFlags() {
    // Merges the saved value into the flag, so a flag raised in this session stays up, but returns
    // only the saved value. The effects below therefore depend on what is saved, not on the flag.
    const auto reload = [](bool& found, std::string_view key) {
        const bool saved = PlayerPrefs::GetInt(key) == 1;
        found |= saved;
        return saved;
    };
    reload(found1, discoveryKey1);
    reload(found2, discoveryKey2);
    reload(found3, discoveryKey3);
    reload(found4, discoveryKey4);
    reload(found5, discoveryKey5);
    reload(found6, discoveryKey6);
    reload(found7, discoveryKey7);
    reload(found8, discoveryKey8);
    reload(found9, discoveryKey9);
    if (reload(found10, discoveryKey10)) discoveryTenTrigger->ApplyDiscovery10();
    if (reload(found11, discoveryKey11)) QuickenRangedStrike(*avatar);
    if (reload(found12, discoveryKey12)) QuickenMeleeStrike(*avatar);
    if (PlayerPrefs::GetInt(discoveryKey13) == 1) discovery13Object->SetActive(false);

    // Without a saved level the chooser keeps its own, and is not needed here at all.
    if (PlayerPrefs::HasKey(highestLevelKey)) levelChooser->highestLevel = PlayerPrefs::GetInt(highestLevelKey);
    // UnlockAll and GrantExtras come through here too, so they also move the player unless this is
    // switched off.
    if (restorePositionAfterReload) RestoreSavedPosition();
}

// Only ever hides overlays; it never puts one back. Discoveries 10 to 12 have none.
void MainMenuOptions::ApplyLockOverlays() {
    const bool found[] = {found1, found2, found4, found3, found5, found6, found7, found8};  // 3 and 4 are crossed
    for (int i = 0; i < std::ssize(found); ++i) {
        if (found[i]) lockOverlays[i]->SetActive(false);
    }
    // The last overlay follows the saved unlock-all key when the restorer skips the saved
    // position, and discovery 9 otherwise.
    const bool lastIsOpen = stateRestorer->skipSavedPosition ? PlayerPrefs::GetInt(unlockAllKey) == 1 : found9;
    if (lastIsOpen) lockOverlays[8]->SetActive(false);
}

void MainMenuOptions::UnlockAll() {
    PlayerPrefs::SetInt(unlockAllKey, 1);
    for (const std::string_view key : discoveryKeys) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::SetInt(highestLevelKey, 100);
    // Runs after the keys are written, because it reads them back. The overlays stay until
    // ApplyLockOverlays is called.
    ReloadUnlockFlags();
}

void MainMenuOptions::GrantExtras() {
    if (extrasObject) extrasObject->SetActive(true);
    // Both keys are saved before the reload, which then quickens the two strikes at once.
    PlayerPrefs::SetInt(discoveryKey12, 1);
    PlayerPrefs::SetInt(discoveryKey11, 1);
    ReloadUnlockFlags();
    PlayerPrefs::SetInt(extrasGrantedKey, 1);
}

void MainMenuOptions::MarkDiscovered(bool& found, std::string_view key) {
    found = true;
    PlayerPrefs::SetInt(key, 1);
}

// ---- The player's position

void MainMenuOptions::SavePlayerPosition() {
    const Vector3 position = playerObject->transform()->position();
    if (suspendPositionSave) return;
    PlayerPrefs::SetInt(savedPositionXKey, ToInt(position.x));
    // The height is raised by 50 but capped at 500: 30 is saved as 80, and 470 as 500. The cap
    // matches the length of the ray that looks for the ground on restoring.
    PlayerPrefs::SetInt(savedPositionYKey, ToInt(Mathf::Min(position.y + savedHeadroom, highestSavedHeight)));
    PlayerPrefs::SetInt(savedPositionZKey, ToInt(position.z));
}

void MainMenuOptions::RestoreSavedPosition() {
    const int x = PlayerPrefs::GetInt(savedPositionXKey);
    // An x of 0 stands for no saved position, and the player stays put.
    if (x == 0) return;
    const int y = PlayerPrefs::GetInt(savedPositionYKey), z = PlayerPrefs::GetInt(savedPositionZKey);
    // Copied before the drop to the ground, so RewriteSavedPosition writes back the raised height.
    savedPositionCopy = {x, y, z};

    const Ref<Transform> player = playerObject->transform();
    // The player is moved first because the ray starts from its position. Saved at 80 over ground
    // at 30, it ends at 32; if the ray hits nothing, it stays at 80.
    player->SetPosition({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    if (RaycastHit ground; Physics::Raycast(player->position(), Vector3::down, ground, highestSavedHeight)) {
        player->SetPosition(ground.point + Vector3::up * landingHeight);
    }
}

// Before any restore the copy is all zeros, which RestoreSavedPosition then takes as nothing
// saved.
void MainMenuOptions::RewriteSavedPosition() {
    PlayerPrefs::SetInt(savedPositionXKey, savedPositionCopy[0]);
    PlayerPrefs::SetInt(savedPositionYKey, savedPositionCopy[1]);
    PlayerPrefs::SetInt(savedPositionZKey, savedPositionCopy[2]);
}

void MainMenuOptions::PlaceMarkerAbovePlayer() {
    const Vector3 player = playerObject->transform()->position();
    // The marker's height is absolute and does not follow the player's.
    markerObject->transform()->SetPosition({player.x + markerOffsetX, markerHeight, player.z});
}

// ---- Controls and HUD

void MainMenuOptions::InvertCameraYaw() { cameraRig->yawSign = Inverted(cameraRig->yawSign); }

void MainMenuOptions::InvertCameraPitch() { cameraRig->pitchSign = Inverted(cameraRig->pitchSign); }

void MainMenuOptions::SwapHudSides() {
    hudSwapped = !hudSwapped;
    const HudLayout& layout = hudSwapped ? swappedLayout : normalLayout;
    stickA->touchZone.x = layout.stickA;
    stickB->touchZone.x = layout.stickB;
    if (hudItemA) MoveToX(*hudItemA, layout.itemsAB);
    if (hudItemB) MoveToX(*hudItemB, layout.itemsAB);
    if (hudItemC) {
        MoveToX(*hudItemC, layout.itemC);
        // The mover's target changes with the item, so that both agree on the side.
        arrivalMover->targetX = layout.itemC;
    }
    // Comes after both touch zones have changed, so the sticks are laid out with the new ones.
    LayOutSticks();
}

void MainMenuOptions::LayOutSticks() {
    stickA->Layout();
    stickB->Layout();
}

void MainMenuOptions::ToggleOptionalObject() { optionalObject->SetActive(!optionalObject->activeSelf()); }

void MainMenuOptions::ClearInfoTexts() {
    // Expects four set texts, like the list's initial size.
    for (int i = 0; i < infoTextCount; ++i) infoTexts[i]->text.clear();
}

}  // namespace orvenfold
