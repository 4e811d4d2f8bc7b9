/*
 * Pages through the stages of one world and saves the choice. The paging methods set the slider's
 * direction, move `shownStage` and redraw through `RefreshStage`, which compares it with the saved
 * progress to draw a locked or an open page. `CountSteps` has to run after the lists are filled
 * and before any paging, because the wrap goes by `stageCount`. Saved values are kept apart for
 * each world by `worldKeyPrefix`.
 */
#include "game/flow/front_end/stage_select_menu.h"

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas/text.h"
#include "game/common/progress_keys.h"
#include "game/common/scene_names.h"
#include "game/flow/front_end/carousel.h"
#include "game/flow/hud/screen_space_tween_mover.h"
#include "game/flow/scenario/scenario_step.h"

namespace orvenfold {

REGISTER(StageSelectMenu)

namespace {

int HighestOpenStage(std::string_view worldKeyPrefix) {
    // Meant to lie above every stage index, so that no page compares as locked.
    constexpr int everyStage = 9999;
    return PlayerPrefs::GetInt(unlockAllKey) == 1 ? everyStage : PlayerPrefs::GetInt(highestStageKey(worldKeyPrefix));
}

}  // namespace

void StageSelectMenu::ResetWorldProgress() {
    PlayerPrefs::SetInt(currentStageKey(worldKeyPrefix), 0);
    PlayerPrefs::SetInt(resumeStepKey(worldKeyPrefix), 0);
    StartMenuLoad();
}

Routine StageSelectMenu::MenuLoadRoutine() { co_await Application::LoadLevelAsync(menuSceneName)->Finished(); }

void StageSelectMenu::ConfirmStage() {
    PlayerPrefs::SetInt(currentStageKey(worldKeyPrefix), shownStage);
    // The step goes with the stage, so that both keys name the same place: the first step of the
    // chosen stage.
    PlayerPrefs::SetInt(resumeStepKey(worldKeyPrefix), stageSteps[shownStage]->stepIndex);
    // Loading wins when both flags are set; with neither, the choice is just saved.
    if (loadOnConfirm) {
        Application::LoadLevel(worldSceneName);
    } else if (activateOnConfirm) {
        ActivateShownStage();
    }
}

void StageSelectMenu::ActivateShownStage() { stageSteps[shownStage]->gameObject()->SetActive(true); }

void StageSelectMenu::CountSteps() {
    stepCount = steps.size();
    stageCount = stageSteps.size();
}

void StageSelectMenu::NextStage() {
    ClearSlideFlags();
    slider->fromRight = true;
    // With 5 stages, page 4 is followed by page 0.
    shownStage = PageAfter(shownStage, stageCount);
    RefreshStage();
}

void StageSelectMenu::PreviousStage() {
    slider->fromLeft = true;
    // Both directions are written, so a slide from the right left by `NextStage` does not linger.
    slider->fromRight = false;
    shownStage = PageBefore(shownStage, stageCount);
    RefreshStage();
}

void StageSelectMenu::ClearSlideFlags() { slider->ClearDirections(); }

void StageSelectMenu::RefreshStage() {
    // Indices count from 0: with a highest stage of 2, pages 0 to 2 are open, and page 3, labelled
    // 4, is locked.
    if (shownStage > HighestOpenStage(worldKeyPrefix)) {
        stageLabelText->text = NumberLabel(shownStage);
        stageTitleText->text = lockedStageTitle;
        subtitleText->text.clear();
        lockOverlay->SetActive(true);
    } else {
        lockOverlay->SetActive(false);
        ShowStageTitle();
        ShowStageSubtitle();
    }
}

void StageSelectMenu::OpenShownStage() {
    const std::string key = highestStageKey(worldKeyPrefix);
    // The saved value is only ever raised here: opening stage 3 when 5 is saved leaves 5.
    if (PlayerPrefs::GetInt(key) < shownStage) PlayerPrefs::SetInt(key, shownStage);
    ShowStageTitle();
    ShowStageSubtitle();
}

void StageSelectMenu::ShowStageTitle() {
    stageLabelText->text = NumberLabel(shownStage);
    stageTitleText->text = stageSteps[shownStage]->stageTitle;
}

void StageSelectMenu::ShowStageSubtitle() { subtitleText->text = stageSteps[shownStage]->stageSubtitle; }

}  // namespace orvenfold
