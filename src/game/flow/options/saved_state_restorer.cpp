/*
 * Reads the saved flags on waking, sets the scene for a story or for free roaming, where the
 * player may return to a saved position, and in both cases sets the camera distance a moment
 * later.
 */
#include "game/flow/options/saved_state_restorer.h"

#include "engine/platform/player_prefs.h"
#include "game/common/sound_switch.h"
#include "game/environment/environment_settings_panel.h"
#include "game/environment/weather_controller.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"

namespace orvenfold {

REGISTER(SavedStateRestorer)

void SavedStateRestorer::Awake() {
    if (PlayerPrefs::HasKey(resumeFlagKey)) skipSavedPosition = PlayerPrefs::GetInt(resumeFlagKey) != 0;
    // When both keys exist this one wins: a saved world of 2 gives false and so free roaming,
    // another value a story. With neither key, the value set in the scene stands.
    if (PlayerPrefs::HasKey(savedWorldKey)) skipSavedPosition = PlayerPrefs::GetInt(savedWorldKey) != freeRoamingWorld;
    skipSavedPosition ? PrepareStory() : PrepareFreeRoaming();
}

Routine SavedStateRestorer::Start() {
    co_await WaitForSeconds(0.2f);
    // Awake has run by now, so its check for a distance of -2 saw the value from before this
    // write.
    cameraBoom->distance = -3;
}

void SavedStateRestorer::PrepareStory() {
    weather->autoCycle = false;
    weather->clearWeather();
    environment->setDayCyclePeriod(0);
}

void SavedStateRestorer::PrepareFreeRoaming() {
    for (const auto& object : hideOnRestore) object->SetActive(false);
    for (const auto& object : showOnRestore) object->SetActive(true);
    restoreTarget->StopAllTracks();
    if (PlayerPrefs::GetInt(savedPositionXKey) != 0) {
        ReturnToSavedPosition();
    } else {
        startMover->transform()->SetPosition(startPoint->transform()->position());
    }
    if (cameraRig) cameraRig->followSpeed = 2;
}

void SavedStateRestorer::ReturnToSavedPosition() {
    menu->RestoreSavedPosition();
    savedPositionHidden->SetActive(false);
    if (cameraBoom->distance == -2) cameraPanel->sendLevelMessage(-5);
}

}  // namespace orvenfold
