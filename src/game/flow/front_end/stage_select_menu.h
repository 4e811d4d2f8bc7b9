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
    // The page
    Ref<Text> stageLabelText, stageTitleText, subtitleText;
    Ref<GameObject> lockOverlay;  // all that keeps a locked stage from being confirmed
    Ref<ScreenSpaceTweenMover> slider;

    bool loadOnConfirm = true;       // confirming reloads the world, which resumes at the chosen stage
    bool activateOnConfirm = false;  // otherwise it may activate that stage's first step

    // Given by the world as it starts
    std::string worldKeyPrefix;
    List<Ref<ScenarioStep>> steps;
    List<Ref<ScenarioStep>> stageSteps;  // the first step of each stage
    int stepCount = 0, stageCount = 0;

    // Written by the director as each step begins
    int currentStepIndex = 0, currentStage = 0, shownStage = 0;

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

    REFLECT(StageSelectMenu, MonoBehaviour, stageLabelText, stageTitleText, subtitleText, lockOverlay, slider,
            loadOnConfirm, activateOnConfirm, worldKeyPrefix, steps, stageSteps, stepCount, stageCount,
            currentStepIndex, currentStage, shownStage, ResetWorldProgress, StartMenuLoad, MenuLoadRoutine,
            ConfirmStage, ActivateShownStage, CountSteps, NextStage, PreviousStage, ClearSlideFlags, ShowCurrentStage,
            RefreshStage, OpenShownStage, ShowStageTitle, ShowStageSubtitle)
};

}  // namespace orvenfold
