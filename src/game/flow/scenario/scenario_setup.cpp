/*
 * Numbers the steps found below the root, groups them into stages, fills in the director and
 * starts it; the forwarder then copies the director's lists to the stage menu.
 */
#include "game/flow/scenario/scenario_setup.h"

#include "game/flow/front_end/stage_select_menu.h"
#include "game/flow/scenario/scenario_director.h"

namespace orvenfold {

REGISTER(ScenarioSetup, TargetForwarder)

void ScenarioSetup::CollectSteps() {
    foundSteps = GetComponentsInChildren<ScenarioStep>(true);
    for (const Ref<ScenarioStep>& step : foundSteps) {
        step->stepIndex = collected.size();
        collected.Add(step);
    }
}

void ScenarioSetup::StartWorld() {
    CollectSteps();
    if (!director) return;

    // The fields are filled before ScenarioStart runs, because it reads the player, the steps and
    // the key prefix.
    director->player = player;
    director->avatarFormName = EnumName(startAvatarForm);
    director->audioName = EnumName(startAudio);
    director->lightingName = EnumName(startLighting);
    director->toggleSetName = EnumName(startToggleSet);

    GroupIntoStages();
    director->steps = orderedSteps;
    director->stageSteps = stageSteps;
    director->worldTitle = worldTitle;
    director->worldKeyPrefix = worldKeyPrefix;
    director->stageMenu->worldKeyPrefix = worldKeyPrefix;

    StartCoroutine(director->ScenarioStart());
}

void ScenarioSetup::GroupIntoStages() {
    orderedSteps = List<Ref<ScenarioStep>>(foundSteps.size());
    // Each index must be a distinct number below the count of steps found, as it serves as the
    // position here.
    for (const Ref<ScenarioStep>& step : foundSteps) orderedSteps[step->stepIndex] = step;

    stageSteps.Clear();
    for (const Ref<ScenarioStep>& step : orderedSteps) {
        if (step->startsStage) stageSteps.Add(step);
        // With stages opening at the second and fourth of five steps, the numbers are -1, 0, 0, 1,
        // 1; those from 0 up are positions in stageSteps.
        step->stageNumber = stageSteps.size() - 1;
    }
}

void TargetForwarder::Forward() {
    if (!stageMenu) return;
    stageMenu->steps = stepList;
    stageMenu->stageSteps = stageList;
    stageMenu->CountSteps();
}

}  // namespace orvenfold
