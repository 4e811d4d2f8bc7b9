#pragma once

#include "game/flow/scenario/scenario_step.h"

namespace orvenfold {

class StageSelectMenu;

/// The root of a story world. It numbers the steps below it, groups them into stages and starts the director.
class ScenarioSetup : public MonoBehaviour {
public:
    Ref<ScenarioDirector> director;  // without one the world never starts
    std::string worldTitle;
    std::string worldKeyPrefix;  // of the world's saved values; no two worlds may share one
    Ref<GameObject> player;

    AvatarForm startAvatarForm = AvatarForm::avatarForm1;
    // These hold until the first step's own take over.
    StepAudio startAudio = StepAudio::track8;
    StepLighting startLighting = StepLighting::unchanged;
    StepToggleSet startToggleSet = StepToggleSet::none;

    List<Ref<ScenarioStep>> foundSteps;    // in hierarchy order, inactive ones too
    List<Ref<ScenarioStep>> orderedSteps;  // by `stepIndex`
    List<Ref<ScenarioStep>> stageSteps;    // those that start a stage
    List<Ref<ScenarioStep>> collected;     // never emptied, so collecting again numbers on from where it stopped

    void CollectSteps();
    void StartWorld();

    REFLECT(ScenarioSetup, MonoBehaviour, director, worldTitle, worldKeyPrefix, player, startAvatarForm, startAudio,
            startLighting, startToggleSet, foundSteps, orderedSteps, stageSteps, collected, CollectSteps, StartWorld)

private:
    void Start() { StartWorld(); }
    void GroupIntoStages();
};

/// Passes a world's step lists on from its director to the stage picker.
class TargetForwarder : public MonoBehaviour {
public:
    Ref<StageSelectMenu> stageMenu;  // optional
    List<Ref<ScenarioStep>> stepList, stageList;

    void ForwardLists() { Forward(); }
    void Forward();

    REFLECT(TargetForwarder, MonoBehaviour, stageMenu, stepList, stageList, ForwardLists, Forward)
};

}  // namespace orvenfold
