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
    Ref<GameObject> titleRoot;  // hidden as the next scene starts loading
    float loadPercent = 0;      // how far the world's scene has been streamed in
    Ref<GUIText> percentText;   // shows `loadPercent`
    bool ready = false;         // 2 seconds after the world's scene was all there
    float fadeLevel = 0;        // eases towards 1 once ready
    Ref<GameObject> unlockSoundObject;
    Ref<GameObject> panelA, panelB, panelC;
    Ref<GameObject> unlockedObject;
    Ref<GameObject> menuMusic;  // silenced as the next scene starts loading
    Ref<GameObject> mainPanel;
    std::string nextScene{defaultNextScene};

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
    void HidePanelC() { HideObject(panelC); }
    void HidePanelB() { HideObject(panelB); }
    /// In place of the other three.
    void ShowMainPanel();
    void ActivateMainPanel() { mainPanel->SetActive(true); }
    void PlayClick();

    /// Leads, after a pause, to a start from the saved position.
    void StartFreshDelayed() { StartCoroutine(StartFreshRoutine()); }
    /// Leads, after a pause, to a start from the saved step of the story.
    void ContinueGame();
    /// Erases all progress first.
    void NewGame();
    void StartGame();
    void ResetAll();
    void UnlockExtrasButton() { UnlockExtras(); }

    void LoadProgressTick();
    void UnlockExtras();
    Routine ReadyTimer();
    void FadeLevelDown();
    void FadeLevelUp();
    Routine LoadNextScene();

    REFLECT(TitleScreen, MonoBehaviour, titleRoot, loadPercent, percentText, ready, fadeLevel, unlockSoundObject,
            panelA, panelB, panelC, unlockedObject, menuMusic, mainPanel, nextScene, TitleStart, ResolutionPreset1,
            ResolutionPreset2, ResolutionPreset3, ResolutionPreset4, ResolutionPreset5, ResolutionPreset6,
            ResolutionPreset7, ResolutionPreset8, ResolutionPreset9, ResolutionPreset10, ResolutionPreset11,
            ResolutionPreset12, HideObject, HidePanelA, HidePanelC, HidePanelB, ShowMainPanel, ActivateMainPanel,
            PlayClick, StartFreshDelayed, ContinueGame, NewGame, StartGame, ResetAll, UnlockExtrasButton,
            LoadProgressTick, UnlockExtras, ReadyTimer, FadeLevelDown, FadeLevelUp, LoadNextScene)

private:
    void Start() { TitleStart(); }
    void Update() { LoadProgressTick(); }

    Routine StartFreshRoutine();
    Routine ContinueRoutine();
};

}  // namespace orvenfold
