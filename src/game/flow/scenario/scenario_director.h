#pragma once

#include "game/flow/scenario/scenario_step.h"

namespace orvenfold {

class AudioSource;
class AvatarMovementController;
class CanvasGroup;
class EnvironmentSettingsPanel;
class PanelSequence4;
class PlayerAvatarController;
class SoundSwitch;
class StageSelectMenu;
class TargetForwarder;
class Text;
class Toggle;
class WeatherController;

/// The sixteen objects, each with an `AudioSource`, that steps choose their music from.
class StepAudioBank : public MonoBehaviour {
public:
    Ref<GameObject> audioObject1, audioObject2, audioObject3, audioObject4, audioObject5, audioObject6, audioObject7,
        audioObject8, audioObject9, audioObject10, audioObject11, audioObject12, audioObject13, audioObject14,
        audioObject15, audioObject16;

    /// `track1` to `track16`.
    Ref<GameObject> ObjectOf(StepAudio track) const;

    REFLECT(StepAudioBank, MonoBehaviour, audioObject1, audioObject2, audioObject3, audioObject4, audioObject5,
            audioObject6, audioObject7, audioObject8, audioObject9, audioObject10, audioObject11, audioObject12,
            audioObject13, audioObject14, audioObject15, audioObject16)
};

/// Leads the player through a story world. Ten times a second it measures the way to the current step's target, tells
/// the step's lines at even distances, and on arrival saves the progress and begins the next step.
class ScenarioDirector : public MonoBehaviour {
public:
    // The world that it directs
    Ref<AvatarMovementController> walker;
    Ref<PlayerAvatarController> avatar;
    Ref<StageSelectMenu> stageMenu;
    Ref<TargetForwarder> stepListReceiver;  // optional
    Ref<PanelSequence4> sequenceTextPanel;  // kept here for the camera sequences
    Ref<WeatherController> weather;
    Ref<EnvironmentSettingsPanel> environmentPanel;
    List<Ref<StepRangeActivator>> rangeActivators;
    Ref<GameObject> stepObject1, stepObject2, stepObject3;
    Ref<Toggle> toggle1, toggle2, toggle3, toggle4, toggle5, toggle6;
    Ref<GameObject> marker;        // optional; shows the target
    Ref<GameObject> markerAnchor;  // optional; the marker stands here instead

    // The lines
    Ref<GameObject> textPanel;
    Ref<Text> lineText;
    Ref<CanvasGroup> textGroup;
    int textFadeSeconds = 1;
    float hideFraction = 0.5f;  // a line fades this share of the spacing before the next one is due
    float farMargin = 64;       // metres; it also fades when the player strays this far back

    // The title card
    Ref<GameObject> titleCard;
    Ref<Text> titleText;
    Ref<CanvasGroup> titleGroup;
    float titleDelay = 2, titleHold = 5, titleFade = 1;  // seconds

    // The music
    Ref<StepAudioBank> audioBank;
    Ref<SoundSwitch> musicListSource;  // optional; knows every track that can be playing
    float audioFadeRate = 0.2f;        // volume a second

    // For trying a world out
    bool useActiveStep = false;  // the step that is active in the scene is the current one
    int startStepOverride = -1;  // when 0 or more, replaces the saved step

    // From the world's `ScenarioSetup`
    Ref<GameObject> player;
    std::string worldTitle, worldKeyPrefix;
    List<Ref<ScenarioStep>> steps, stageSteps;
    std::string avatarFormName;  // a name of `AvatarForm`

    // The step in progress
    Ref<ScenarioStep> currentStep;
    int currentStepIndex = 0, currentStage = 0, stageToSave = 0;
    bool hasAdvanced = false;
    // Names of the values of `StepAudio`, `StepLighting`, `StepWeather` and `StepToggleSet`. Any other name asks for
    // nothing.
    std::string audioName = "track9", lightingName = "lighting4", weatherName = "none", toggleSetName = "none";
    Ref<GameObject> targetObject;
    Ref<Transform> targetTransform;  // of the last target that existed
    Ref<Transform> markerTransform, playerTransform;
    float distance = 10000, arrivalRadius = 4;  // metres

    // Its lines
    List<float> lineThresholds;  // the distance below which each is shown
    int lineCount = 0;
    int lineIndex = 0;  // the next one
    float lineSpacing = 0;
    float hideDistance = 0;  // nearer than this, nothing is shown
    bool lineShowing = false;
    Ref<GameObject> currentLineObject;

    // Its music
    List<Ref<GameObject>> musicObjects;
    Ref<GameObject> currentAudioObject;

    // Progress (scenario_director.cpp)
    /// Resumes the saved step and starts the text loop.
    Routine ScenarioStart();
    void HandOverStepLists();
    /// Takes the current step's wishes, begins it and chooses its music.
    void StartStep();
    /// Sets the scene for the current step and spaces its lines along the way that is left.
    void BeginStep();
    /// Saves and starts the next step. After the last one the world is finished, and further calls change nothing.
    void AdvanceStep();
    void RespawnAtStep() { PlacePlayerAtStep(); }
    void PlacePlayerAtStep();
    void TakeTarget();
    void PlaceMarkerAtTarget();
    float DistanceToTarget() const;
    void ShowObject(const Ref<GameObject>& object) { object->SetActive(true); }
    void HideObject(const Ref<GameObject>& object) { object->SetActive(false); }

    // Words (scenario_text.cpp)
    /// One look at the distance; a tenth of a second later it starts the next.
    Routine StepTextLoop();
    void RestartTextLoop() { StartCoroutine("StepTextLoop"); }
    void ShowStepLine();
    void HideStepText();
    void ShowLineObject(const Ref<GameObject>& object);
    void HideLineObject();
    void SetTitleText();
    Routine StageTitleCard();
    Routine FadeInGroup(Ref<CanvasGroup> group, float seconds);
    Routine FadeOutGroup(Ref<CanvasGroup> group, float seconds);

    // Avatar, light, weather and music (scenario_mood.cpp)
    void SetAvatarForm();
    Routine ApplyStepLighting();
    Routine ApplyStepToggles();
    void SetStepWeather();
    void CollectMusicObjects();
    void SelectStepAudio();
    void FadeOutOtherTracks();
    Routine FadeInTrack(Ref<AudioSource> source);
    Routine FadeInTrackRestarted(Ref<AudioSource> source) { return FadeInTrack(source); }
    /// Ends a fade-in of the same source.
    Routine FadeOutTrack(Ref<AudioSource> source);

    REFLECT(ScenarioDirector, MonoBehaviour, walker, avatar, stepListReceiver, stageMenu, sequenceTextPanel,
            rangeActivators, weather, environmentPanel, audioBank, currentStep, worldTitle, worldKeyPrefix, player,
            avatarFormName, steps, stageSteps, audioName, lightingName, weatherName, toggleSetName, marker,
            targetObject, markerAnchor, targetTransform, markerTransform, playerTransform, distance, arrivalRadius,
            lineCount, lineSpacing, hideFraction, lineShowing, hideDistance, farMargin, currentStepIndex, currentStage,
            stageToSave, titleCard, titleText, titleDelay, titleHold, titleFade, musicListSource, musicObjects,
            currentAudioObject, lineThresholds, lineIndex, audioFadeRate, textFadeSeconds, textPanel, lineText,
            textGroup, titleGroup, currentLineObject, stepObject1, stepObject2, stepObject3, toggle1, toggle2, toggle3,
            toggle4, toggle5, toggle6, hasAdvanced, useActiveStep, startStepOverride, CollectMusicObjects,
            RespawnAtStep, TakeTarget, ScenarioStart, HandOverStepLists, SetTitleText, StageTitleCard, BeginStep,
            ShowObject, HideObject, ShowLineObject, HideLineObject, ShowStepLine, HideStepText, AdvanceStep, StartStep,
            RestartTextLoop, FadeOutOtherTracks, FadeInTrackRestarted, FadeOutTrack, FadeInTrack, SelectStepAudio,
            PlacePlayerAtStep, SetAvatarForm, PlaceMarkerAtTarget, ApplyStepToggles, SetStepWeather, ApplyStepLighting,
            StepTextLoop)

private:
    void Awake() { CollectMusicObjects(); }

    bool IsFinished() const { return hasAdvanced && currentStepIndex >= steps.size(); }
    void RestoreProgress();
    void SaveProgress();
    void SpaceLines();
    void UpdateLines();

    std::map<int64_t, int> fadeOutsBegun_;  // by source; a fade-in ends when its source's count moves
};

}  // namespace orvenfold
