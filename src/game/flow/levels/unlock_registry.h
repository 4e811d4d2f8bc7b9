#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AvatarMovementController;
class DynamicToggleByComponent;
class LevelPuzzleSolver;
class MainMenuOptions;
class SceneDirector;
class ScreenSpaceTweenMover;
class Text;

inline constexpr std::string_view lockedLevelTitle = "Locked";

/// The level chooser. The tagged `SceneDirector`s below it are the levels: it numbers them, shows the current one,
/// keeps the page on which another is chosen, and unlocks what comes with reaching a level.
class UnlockRegistry : public MonoBehaviour {
public:
    Ref<MainMenuOptions> menu;
    Ref<DynamicToggleByComponent> levelToggleHelper;  // the two level gates
    Ref<LevelPuzzleSolver> levelCallHelper;
    int highestLevel = 0;  // those below it are open

    // ---- The walker's model
    Ref<GameObject> propA, propB;
    Ref<GameObject> firstRideObject, secondRideObject;  // only held, for the zones
    Ref<GameObject> currentProp;                        // the prop that the last variant of models 3 and 4 kept
    bool modelToggleA = true, modelToggleB = false;     // saved
    bool modelFamily = false;                           // models 1 and 2 instead of 3 and 4

    // ---- The levels
    List<Ref<SceneDirector>> allDirectors, levels;  // collected as it wakes
    Ref<AvatarMovementController> walker;
    int selectedLevel = 0;  // on the page
    int startLevel = 0;     // to which the page is reset

    // ---- The page
    Ref<Text> titleText, descriptionText, numberLabel;
    Ref<ScreenSpaceTweenMover> pageMover;
    Ref<GameObject> nextArrow, previousArrow, unlockedPanel, lockedPanel;

    // ---- What comes with a level
    List<float> unlockThresholds = List<float>(6, 1000);  // levels that bring a discovery
    float modelStateLevel = 32;                           // from this level on `modelState` is `modelStateOption`
    List<Ref<GameObject>> unlockThresholdMarkers = List<Ref<GameObject>>(6);  // optional: levels that replace them
    Ref<GameObject> modelStateMarker;  // optional: the level that replaces `modelStateLevel`
    bool modelState = false;           // the first of a pair of models shows while it equals `modelToggleA`
    bool fixedSelection = false;       // the scene, not the saved level, says which level shows
    bool modelStateOption = false;     // saved

    /// Its director calls this and `ApplyLevelUnlocks` as the level begins.
    void NotifyLevel(int level);
    void ApplyLevelUnlocks(int level);
    /// Reloads the world at the selected level.
    void StartSelectedLevel();
    void SelectNext();
    void MarkSelectedCompleted();
    void SelectPrevious();
    void ClearBackFlag();
    void ResetSelection();
    void Refresh();
    void ShowLevelTitle();
    void ShowLevelDescription();
    void ShowCurrentLevel();
    void SetModelToggles(bool on);
    void ApplyModelVariant();
    void ModelVariant4() { ShowModelWithProp(4, propB, propA); }
    void ModelVariant3() { ShowModelWithProp(3, propA, propB); }
    void ModelVariant2() { ShowModelWithoutProps(2); }
    void ModelVariant1() { ShowModelWithoutProps(1); }

    REFLECT(UnlockRegistry, MonoBehaviour, menu, levelToggleHelper, levelCallHelper, highestLevel, propA, propB,
            firstRideObject, secondRideObject, currentProp, modelToggleA, modelToggleB, modelFamily, allDirectors,
            levels, walker, selectedLevel, startLevel, titleText, descriptionText, numberLabel, pageMover, nextArrow,
            previousArrow, unlockedPanel, lockedPanel, unlockThresholds, modelStateLevel, unlockThresholdMarkers,
            modelStateMarker, modelState, fixedSelection, modelStateOption, NotifyLevel, ApplyLevelUnlocks,
            StartSelectedLevel, SelectNext, MarkSelectedCompleted, SelectPrevious, ClearBackFlag, ResetSelection,
            Refresh, ShowLevelTitle, ShowLevelDescription, ShowCurrentLevel, SetModelToggles, ApplyModelVariant,
            ModelVariant4, ModelVariant3, ModelVariant2, ModelVariant1)

private:
    void Awake();
    void Start();

    void CollectLevels();
    void ShowLevelNumber();
    void ShowArrows();
    void ShowModelWithoutProps(int model);
    void ShowModelWithProp(int model, const Ref<GameObject>& kept, const Ref<GameObject>& hidden);
};

/// Saves the chooser's `modelStateOption` as it starts.
class PrefsFlagSetter : public MonoBehaviour {
public:
    Ref<UnlockRegistry> chooser;
    bool optionValue = false;

    REFLECT(PrefsFlagSetter, MonoBehaviour, chooser, optionValue)

private:
    void Start();
};

}  // namespace orvenfold
