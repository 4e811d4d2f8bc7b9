#pragma once

#include "engine/core/enum_names.h"
#include "engine/engine.h"

namespace orvenfold {

class ScenarioDirector;

// What a step can ask for. A value without a name here asks for nothing, like `unchanged`.
enum class StepLighting { lighting1, lighting2, lighting3, lighting4, lighting5, unchanged };
enum class StepWeather { weatherWind, weatherWindEmitter, weatherRain, weatherParticles, none, unchanged };
enum class StepToggleSet { toggleSet1, toggleSet2, toggleSet3, toggleSet4, toggleSet5, toggleSet6, none };
// clang-format off
enum class StepAudio {
    track1, track2,  track3,  track4,  track5,  track6,  track7,  track8,
    track9, track10, track11, track12, track13, track14, track15, track16, unchanged
};
// clang-format on
enum class AvatarForm { avatarForm1, avatarForm2, avatarForm3, avatarForm4, avatarForm5, avatarForm6 };

/// One leg of a story world: a target to reach, the lines that are told on the way, and the mood in which they are.
class ScenarioStep : public MonoBehaviour {
public:
    Ref<ScenarioDirector> director;  // only for its `useActiveStep` mode
    Ref<GameObject> spawnPoint;      // where the player is put when the world starts or resumes at this step
    Ref<GameObject> target;          // the way to it tells the lines, and reaching it ends the step

    List<std::string> lines;                // told one by one on the way; an empty one shows nothing
    List<Ref<GameObject>> lineObjects;      // optional, each shown with the line of its index
    std::string stageTitle, stageSubtitle;  // of the stage that this step opens, for the stage picker
    bool showTitleCard = false;
    bool startsStage = false;
    bool noAutoAdvance = false;  // reaching the target does not end the step
    // Which of the director's step objects are hidden while this step runs
    bool hideStepObject1 = false, hideStepObject3 = false, hideStepObject2 = false;

    // The mood
    StepLighting lighting = StepLighting::lighting4;
    StepWeather weather = StepWeather::unchanged;
    StepAudio audio = StepAudio::track8;
    StepToggleSet toggleSet = StepToggleSet::none;

    float arrivalRadius = 2;   // metres
    float audioStartTime = 0;  // seconds into the track; above 0 the track also fades in

    // Given by the world's `ScenarioSetup`
    int stageNumber = 0;  // -1 before the first stage
    int stepIndex = 0;

    bool restartAudio = false;  // the track's object is activated anew and fades in

    void RegisterActiveStep();

    REFLECT(ScenarioStep, MonoBehaviour, director, spawnPoint, target, lines, lineObjects, stageTitle, stageSubtitle,
            showTitleCard, startsStage, noAutoAdvance, hideStepObject1, hideStepObject3, hideStepObject2, lighting,
            weather, audio, toggleSet, arrivalRadius, audioStartTime, stageNumber, stepIndex, restartAudio,
            RegisterActiveStep)

private:
    void Awake() { RegisterActiveStep(); }
};

/// Ties objects to the steps strictly between two others. The director refreshes it as each step begins.
class StepRangeActivator : public MonoBehaviour {
public:
    Ref<ScenarioDirector> director;  // gives the current step
    bool hideInside = false;
    bool applyOutside = false;  // outside the range the objects get the opposite state, instead of being left alone
    List<Ref<GameObject>> objects;
    int currentStep = 0;  // as last read

    Ref<ScenarioStep> fromStep, toStep;  // optional; each replaces its index
    int fromIndex = 0, toIndex = 99999;

    void RefreshRange();

    REFLECT(StepRangeActivator, MonoBehaviour, director, hideInside, applyOutside, objects, currentStep, fromStep,
            toStep, fromIndex, toIndex, RefreshRange)
};

}  // namespace orvenfold
