#pragma once

#include "engine/engine.h"

namespace orvenfold {

class ScenarioStep;
class ScreenSpaceTweenMover;
class Text;

inline constexpr std::string_view lockedStageTitle = "Not yet reached";

/// A picker over the stages of the world that is being played. Those beyond the highest one reached are locked.
class StageSelectMenu : public MonoBehaviour {
public:
    List<Ref<ScenarioStep>> steps;       // given by the world as it starts
    List<Ref<ScenarioStep>> stageSteps;  // likewise; the first step of each stage
    Ref<GameObject> lockOverlay;         // all that keeps a locked stage from being confirmed

    // Written by the director as each step begins
    int currentStepIndex = 0, shownStage = 0, currentStage = 0;

    int stepCount = 0, stageCount = 0;  // the lengths of the two lists

    // The page
    Ref<Text> subtitleText, stageLabelText;
    Ref<ScreenSpaceTweenMover> slider;
    Ref<Text> stageTitleText;

    std::string worldKeyPrefix;      // given by the world as it starts
    bool loadOnConfirm = true;       // confirming reloads the world, which resumes at the chosen stage
    bool activateOnConfirm = false;  // otherwise it may activate that stage's first step

    /// Starts the world over and returns to the carousel. The stages that were reached stay open.
    void ResetWorldProgress();
    void StartMenuLoad() { StartCoroutine(MenuLoadRoutine()); }
    Routine MenuLoadRoutine();
    void ConfirmStage();
    void ActivateShownStage();
    void CountSteps();
    void NextStage();
    void PreviousStage();
    void ClearSlideFlags();
    void ShowCurrentStage() { shownStage = currentStage; }
    /// Draws the page of the shown stage, locked or open.
    void RefreshStage();
    /// Unlocks the shown stage for good.
    void OpenShownStage();
    void ShowStageTitle();
    void ShowStageSubtitle();

    REFLECT(StageSelectMenu, MonoBehaviour, steps, stageSteps, lockOverlay, currentStepIndex, shownStage, currentStage,
            stepCount, stageCount, subtitleText, stageLabelText, slider, stageTitleText, worldKeyPrefix, loadOnConfirm,
            activateOnConfirm, ResetWorldProgress, StartMenuLoad, MenuLoadRoutine, ConfirmStage, ActivateShownStage,
            CountSteps, NextStage, PreviousStage, ClearSlideFlags, ShowCurrentStage, RefreshStage, OpenShownStage,
            ShowStageTitle, ShowStageSubtitle)
};

}  // namespace orvenfold
