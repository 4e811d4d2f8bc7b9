/*
 * Carries a story world from step to step. ScenarioStart restores the saved indices, puts the
 * player at the step and leaves the text loop running; AdvanceStep moves the index on, saves and
 * calls StartStep. StartStep copies the step's wishes into the director's fields, and BeginStep
 * applies them from there, which lets the first pass use values that came from the setup. The
 * methods share the current step, its index and its target, so these are set before the code that
 * reads them.
 */
#include "game/flow/scenario/scenario_director.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/toggle.h"
#include "game/common/progress_keys.h"
#include "game/common/sound_switch.h"
#include "game/environment/environment_settings_panel.h"
#include "game/environment/weather_controller.h"
#include "game/flow/front_end/stage_select_menu.h"
#include "game/flow/hud/panel_fades.h"
#include "game/flow/scenario/scenario_setup.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {

REGISTER(StepAudioBank, ScenarioDirector)

namespace {

// Given as the distance until a first target has been taken, when there is no transform to measure
// to.
constexpr float distanceWithoutTarget = 4096;

/// A saved 0, or a value outside its list, counts as absent.
int SavedIndexOr(std::string_view key, int count, int fallback) {
    const int saved = PlayerPrefs::GetInt(key);
    // With 8 entries, a saved 3 is used, while 8 or -1 gives the fallback. Index 0 needs no entry
    // of its own as long as the fallback is 0.
    return saved > 0 && saved < count ? saved : fallback;
}

}  // namespace

Routine ScenarioDirector::ScenarioStart() {
    RestoreProgress();
    if (marker) markerTransform = marker->transform();
    playerTransform = player->transform();
    SetAvatarForm();

    // The step begins twice: first with the setup's lighting and toggles and a clear sky, then with its own.
    BeginStep();
    HandOverStepLists();
    PlacePlayerAtStep();
    StartStep();
    co_await StartCoroutine("StepTextLoop");
}

void ScenarioDirector::RestoreProgress() {
    currentStage = SavedIndexOr(currentStageKey(worldKeyPrefix), stageSteps.size(), currentStage);
    currentStepIndex = SavedIndexOr(resumeStepKey(worldKeyPrefix), steps.size(), currentStepIndex);
    // Only the step is replaced; the stage keeps the value restored above.
    if (startStepOverride >= 0) currentStepIndex = startStepOverride;
}

void ScenarioDirector::HandOverStepLists() {
    if (!stepListReceiver) return;
    stepListReceiver->stepList = steps;
    stepListReceiver->stageList = stageSteps;
    stepListReceiver->ForwardLists();
}

void ScenarioDirector::StartStep() {
    lineIndex = 0;
    if (currentStepIndex >= steps.size()) return;

    stageMenu->currentStepIndex = currentStepIndex;
    stageMenu->shownStage = stageMenu->currentStage = currentStage;

    targetObject = currentStep->target;
    arrivalRadius = currentStep->arrivalRadius;
    lightingName = EnumName(currentStep->lighting);
    weatherName = EnumName(currentStep->weather);
    audioName = EnumName(currentStep->audio);
    toggleSetName = EnumName(currentStep->toggleSet);
    // The names must be in place by now, as lighting, weather and toggles are read from them and
    // not from the step.
    BeginStep();
    SelectStepAudio();
}

void ScenarioDirector::BeginStep() {
    // In the other mode the step that registered itself on waking stays current, whatever the
    // index says.
    if (!useActiveStep) {
        currentStep = steps[currentStepIndex];
        ShowObject(currentStep->gameObject());
    }
    if (currentStep->showTitleCard) StartCoroutine(StageTitleCard());
    StartCoroutine(ApplyStepLighting());
    SetStepWeather();
    StartCoroutine(ApplyStepToggles());

    TakeTarget();
    PlaceMarkerAtTarget();
    SpaceLines();

    stepObject1->SetActive(!currentStep->hideStepObject1);
    stepObject2->SetActive(!currentStep->hideStepObject2);
    stepObject3->SetActive(!currentStep->hideStepObject3);
    for (const Ref<StepRangeActivator>& activator : rangeActivators) activator->RefreshRange();
}

void ScenarioDirector::AdvanceStep() {
    if (IsFinished()) return;
    hasAdvanced = true;
    // With 3 steps, advancing from index 2 gives 3, and the second check then returns before
    // anything is hidden or saved.
    ++currentStepIndex;
    if (IsFinished()) return;  // the last step stays current, and the saved one

    // Set before SaveProgress, which reads the stage from the current step.
    currentStep = steps[currentStepIndex];
    if (currentStepIndex > 0) HideObject(steps[currentStepIndex - 1]->gameObject());
    SaveProgress();
    StartStep();
}

void ScenarioDirector::SaveProgress() {
    PlayerPrefs::SetInt(resumeStepKey(worldKeyPrefix), currentStepIndex);
    if (!currentStep->startsStage) return;

    currentStage = currentStep->stageNumber;
    // The highest stage only rises: replaying stage 2 after reaching stage 4 keeps 4 here, while
    // the current stage below becomes 2.
    if (PlayerPrefs::GetInt(highestStageKey(worldKeyPrefix)) < currentStage) {
        stageToSave = currentStage;
        PlayerPrefs::SetInt(highestStageKey(worldKeyPrefix), stageToSave);
    }
    PlayerPrefs::SetInt(currentStageKey(worldKeyPrefix), currentStage);
}

void ScenarioDirector::PlacePlayerAtStep() {
    playerTransform->SetPosition(currentStep->spawnPoint->transform()->position());
}

// A step without a target goes on measuring to the previous one.
void ScenarioDirector::TakeTarget() {
    targetObject = currentStep->target;
    if (targetObject) targetTransform = targetObject->transform();
}

void ScenarioDirector::PlaceMarkerAtTarget() {
    const Ref<Transform> place = markerAnchor ? markerAnchor->transform() : targetTransform;
    if (marker && markerTransform && place) markerTransform->SetPosition(place->position());
}

float ScenarioDirector::DistanceToTarget() const {
    if (!targetTransform) return distanceWithoutTarget;
    return Vector3::Distance(playerTransform->position(), targetTransform->position());
}

}  // namespace orvenfold
