#pragma once

#include "engine/engine.h"
#include "game/common/scene_names.h"
#include "game/flow/device/resolutions.h"

namespace orvenfold {

class GUIText;

/// The title scene: it fits the resolution to the device, and its buttons continue, restart or erase the game.
/// Its object carries the `AudioSource` of the click.
class TitleScreen : public MonoBehaviour {
public:
    std::string nextScene{defaultNextScene};
    Ref<GameObject> titleRoot, menuMusic;  // hidden and silenced as the next scene starts loading
    Ref<GameObject> mainPanel, panelA, panelB, panelC;
    Ref<GameObject> unlockSoundObject, unlockedObject;

    // How far the world's scene has been streamed in
    Ref<GUIText> percentText;
    float loadPercent = 0;
    bool ready = false;
    float fadeLevel = 0;  // eases towards 1 once ready

    void TitleStart();
    void ResolutionPreset1() { smallResolutions[0].Apply(); }
    void ResolutionPreset2() { smallResolutions[1].Apply(); }
    void ResolutionPreset3() { smallResolutions[2].Apply(); }
    void ResolutionPreset4() { smallResolutions[3].Apply(); }
    void ResolutionPreset5() { phoneResolutions[0].Apply(); }
    void ResolutionPreset6() { phoneResolutions[1].Apply(); }
    void ResolutionPreset7() { phoneResolutions[2].Apply(); }
    void ResolutionPreset8() { phoneResolutions[3].Apply(); }
    void ResolutionPreset9() { tabletResolutions[0].Apply(); }
    void ResolutionPreset10() { tabletResolutions[1].Apply(); }
    void ResolutionPreset11() { tabletResolutions[2].Apply(); }
    void ResolutionPreset12() { tabletResolutions[3].Apply(); }

    void HideObject(const Ref<GameObject>& object) { object->SetActive(false); }
    void HidePanelA() { HideObject(panelA); }
    void HidePanelB() { HideObject(panelB); }
    void HidePanelC() { HideObject(panelC); }
    void ActivateMainPanel() { mainPanel->SetActive(true); }
    /// In place of the other three.
    void ShowMainPanel();
    void PlayClick();

    /// Leads, after a pause, to a start from the saved position.
    void StartFreshDelayed() { StartCoroutine(StartFreshRoutine()); }
    /// Leads, after a pause, to a start from the saved step of the story.
    void ContinueGame();
    /// Erases all progress first.
    void NewGame();
    void StartGame();
    void ResetAll();
    Routine LoadNextScene();

    void UnlockExtrasButton() { UnlockExtras(); }
    void UnlockExtras();

    void LoadProgressTick();
    Routine ReadyTimer();
    void FadeLevelDown();
    void FadeLevelUp();

    REFLECT(TitleScreen, MonoBehaviour, nextScene, titleRoot, menuMusic, mainPanel, panelA, panelB, panelC,
            unlockSoundObject, unlockedObject, percentText, loadPercent, ready, fadeLevel, TitleStart,
            ResolutionPreset1, ResolutionPreset2, ResolutionPreset3, ResolutionPreset4, ResolutionPreset5,
            ResolutionPreset6, ResolutionPreset7, ResolutionPreset8, ResolutionPreset9, ResolutionPreset10,
            ResolutionPreset11, ResolutionPreset12, HideObject, HidePanelA, HidePanelB, HidePanelC, ActivateMainPanel,
            ShowMainPanel, PlayClick, StartFreshDelayed, ContinueGame, NewGame, StartGame, ResetAll, LoadNextScene,
            UnlockExtrasButton, UnlockExtras, LoadProgressTick, ReadyTimer, FadeLevelDown, FadeLevelUp)

private:
    void Start() { TitleStart(); }
    void Update() { LoadProgressTick(); }

    Routine StartFreshRoutine();
    Routine ContinueRoutine();
};

}  // namespace orvenfold
