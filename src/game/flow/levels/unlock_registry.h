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

    // ---- The levels

    List<Ref<SceneDirector>> allDirectors, levels;  // collected as it wakes
    int selectedLevel = 0;                          // on the page
    int startLevel = 0;                             // to which the page is reset
    int highestLevel = 0;                           // those below it are open
    bool fixedSelection = false;                    // the scene, not the saved level, says which level shows

    void ShowCurrentLevel();
    /// Reloads the world at the selected level.
    void StartSelectedLevel();
    void MarkSelectedCompleted();

    // ---- The page

    Ref<Text> numberLabel, titleText, descriptionText;
    Ref<ScreenSpaceTweenMover> pageMover;
    Ref<GameObject> nextArrow, previousArrow, unlockedPanel, lockedPanel;

    void SelectNext();
    void SelectPrevious();
    void ClearBackFlag();
    void ResetSelection();
    void Refresh();
    void ShowLevelTitle();
    void ShowLevelDescription();

    // ---- What comes with a level. Its director calls these two as it begins.

    Ref<DynamicToggleByComponent> levelToggleHelper;
    Ref<LevelPuzzleSolver> levelCallHelper;
    List<float> unlockThresholds = List<float>(6, 1000);                      // levels that bring a discovery
    List<Ref<GameObject>> unlockThresholdMarkers = List<Ref<GameObject>>(6);  // optional: levels that replace them

    void ApplyLevelUnlocks(int level);
    void NotifyLevel(int level);

    // ---- The walker's model

    Ref<AvatarMovementController> walker;
    Ref<GameObject> propA, propB;
    Ref<GameObject> firstRideObject, secondRideObject;  // only held, for the zones
    Ref<GameObject> currentProp;
    bool modelFamily = false;                        // models 1 and 2 instead of 3 and 4
    bool modelToggleA = true, modelToggleB = false;  // saved
    bool modelState = false;                         // the first of the pair shows while it equals `modelToggleA`
    bool modelStateOption = false;                   // saved; what `modelState` is from `modelStateLevel` on
    float modelStateLevel = 32;
    Ref<GameObject> modelStateMarker;  // optional: the level that replaces that number

    void SetModelToggles(bool on);
    void ApplyModelVariant();
    void ModelVariant1() { ShowModelWithoutProps(1); }
    void ModelVariant2() { ShowModelWithoutProps(2); }
    void ModelVariant3() { ShowModelWithProp(3, propA, propB); }
    void ModelVariant4() { ShowModelWithProp(4, propB, propA); }

    REFLECT(UnlockRegistry, MonoBehaviour, menu, allDirectors, levels, selectedLevel, startLevel, highestLevel,
            fixedSelection, ShowCurrentLevel, StartSelectedLevel, MarkSelectedCompleted, numberLabel, titleText,
            descriptionText, pageMover, nextArrow, previousArrow, unlockedPanel, lockedPanel, SelectNext,
            SelectPrevious, ClearBackFlag, ResetSelection, Refresh, ShowLevelTitle, ShowLevelDescription,
            levelToggleHelper, levelCallHelper, unlockThresholds, unlockThresholdMarkers, ApplyLevelUnlocks,
            NotifyLevel, walker, propA, propB, firstRideObject, secondRideObject, currentProp, modelFamily,
            modelToggleA, modelToggleB, modelState, modelStateOption, modelStateLevel, modelStateMarker,
            SetModelToggles, ApplyModelVariant, ModelVariant1, ModelVariant2, ModelVariant3, ModelVariant4)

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
