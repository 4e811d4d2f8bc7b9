/*
 * Sets the render size for the device, then handles the buttons and the streaming display. Buttons
 * that start play write their flags to `PlayerPrefs` and end in `LoadNextScene`, so the flags are
 * in place before the next scene loads. Meanwhile `LoadProgressTick` polls the world scene in
 * every frame, and `ReadyTimer` sets `ready`, which turns the fade from down to up.
 */
#include "game/flow/front_end/title_screen.h"

#include "engine/platform/player_prefs.h"
#include "engine/platform/system_info.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/common/progress_keys.h"
#include "game/flow/front_end/leave_screen.h"

namespace orvenfold {

REGISTER(TitleScreen)

namespace {

constexpr std::string_view sizeSeparator = " x ";
constexpr std::string_view progressScene = worldSceneName;
constexpr float readyDelay = 2;  // seconds

}  // namespace

void TitleScreen::TitleStart() {
    Debug::Log(Format("{}{}{}", Screen::width(), sizeSeparator, Screen::height()), this);
    // Each group gets one fixed size: preset 1 is 640 x 360, as is preset 5, preset 6 is 852 x 480
    // and preset 9 is 768 x 576. An unknown device keeps the resolution it has.
    switch (Device::generation()) {
        using enum DeviceGeneration;
        case Phone6:
        case MediaPlayer5:
        case OtherMediaPlayer: return ResolutionPreset1();
        case Phone7:
        case Phone7Large: return ResolutionPreset5();
        case Phone8:
        case Phone8Large:
        case OtherPhone: return ResolutionPreset6();
        case Tablet4:
        case Tablet4Small:
        case Tablet4SmallLate:
        case Tablet5:
        case Tablet6:
        case Tablet6Large:
        case OtherTablet: return ResolutionPreset9();
        case Unknown: return;
    }
}

void TitleScreen::ShowMainPanel() {
    HidePanelA();
    HidePanelC();
    HidePanelB();
    ActivateMainPanel();
    PlayClick();
}

void TitleScreen::PlayClick() { GetComponent<AudioSource>()->Play(); }

Routine TitleScreen::StartFreshRoutine() {
    PlayerPrefs::SetInt(resumeFlagKey, 0);
    co_await WaitForSeconds(leavingPause);
    // This bypasses `StartGame`, which would set the resume flag back to 1.
    StartCoroutine(LoadNextScene());
}

void TitleScreen::ContinueGame() {
    PlayerPrefs::SetInt(resumeFlagKey, 1);
    StartCoroutine(ContinueRoutine());
}

Routine TitleScreen::ContinueRoutine() {
    co_await WaitForSeconds(leavingPause);
    StartGame();
}

void TitleScreen::NewGame() {
    // This erases every saved preference, HUD positions included. It has to come before
    // `StartGame`, whose two keys would otherwise be lost.
    PlayerPrefs::DeleteAll();
    StartGame();
}

void TitleScreen::StartGame() {
    PlayerPrefs::SetInt(gameStartKey, 3);
    PlayerPrefs::SetInt(resumeFlagKey, 1);
    PlayClick();
    StartCoroutine(LoadNextScene());
}

void TitleScreen::ResetAll() {
    // Unlike `NewGame`, nothing is written afterwards, so the reset scene starts with empty
    // preferences.
    PlayerPrefs::DeleteAll();
    Application::LoadLevel(resetSceneName);
}

Routine TitleScreen::LoadNextScene() { return LeaveScreen(menuMusic, titleRoot, nextScene); }

void TitleScreen::UnlockExtras() {
    for (const std::string_view key : {discoveryKey1, discoveryKey10, discoveryKey11, discoveryKey12}) {
        PlayerPrefs::SetInt(key, 1);
    }
    unlockSoundObject->GetComponent<AudioSource>()->Play();
    HidePanelB();
    unlockedObject->SetActive(true);
}

void TitleScreen::LoadProgressTick() {
    ready ? FadeLevelUp() : FadeLevelDown();
    const float progress = Application::GetStreamProgressForLevel(progressScene);
    if (progress == 1) {
        StartCoroutine(ReadyTimer());  // a new one in every frame, and the percentage never reads 100
    } else {
        loadPercent = progress * 100;
        percentText->text = Format("{}", loadPercent);
    }
}

Routine TitleScreen::ReadyTimer() {
    co_await WaitForSeconds(readyDelay);
    // Later timers merely set the same value again.
    ready = true;
}

// At 60 frames a second this closes 5/60, a twelfth, of the gap to 0 in each frame, while the way
// up closes a sixtieth. The steps shrink with the gap, so the level eases out.
void TitleScreen::FadeLevelDown() { fadeLevel = Mathf::Lerp(fadeLevel, 0, 5 * Time::deltaTime()); }

void TitleScreen::FadeLevelUp() { fadeLevel = Mathf::Lerp(fadeLevel, 1, Time::deltaTime()); }

}  // namespace orvenfold
