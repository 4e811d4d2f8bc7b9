#pragma once

#include "engine/engine.h"
#include "game/common/scene_names.h"

namespace orvenfold {

class ScreenSpaceTweenMover;
class Text;

inline constexpr std::string_view startLabel = "Start";
inline constexpr std::string_view continueLabel = "Continue";

/// The carousel of worlds. Its scene has the first page drawn, by `RefreshWorld`, once the carousel has started.
class WorldSelectMenu : public MonoBehaviour {
public:
    int shownWorld = 0, savedWorld = 0;

    // Hidden and silenced as the next scene starts loading
    Ref<GameObject> menuRoot, menuMusic;
    std::string nextScene{defaultNextScene};

    // The page
    Ref<Text> descriptionText, counterText, confirmLabel;
    Ref<ScreenSpaceTweenMover> slider;
    Ref<GameObject> nextPanel;                        // activated by `NextWorld`
    List<std::string> worldNames, worldDescriptions;  // one of each for every world
    Ref<Text> nameText;

    bool firstRun = false;  // a saved world 0 reads as a first run too

    void WorldMenuStart();
    /// Saves the shown world and loads it a little later. The buttons stay live meanwhile.
    void ConfirmWorld();
    Routine DelayedWorldLoad();
    void LoadChosenWorld();
    void PlayClick();
    Routine WorldLoadRoutine();
    void NextWorld();
    void PreviousWorld();
    void ClearSlideFlags();
    void RefreshWorld() { ShowWorld(); }
    void ShowWorld();
    void ShowWorldDescription();

    REFLECT(WorldSelectMenu, MonoBehaviour, shownWorld, savedWorld, menuRoot, menuMusic, nextScene, descriptionText,
            counterText, confirmLabel, slider, nextPanel, worldNames, worldDescriptions, nameText, firstRun,
            WorldMenuStart, ConfirmWorld, DelayedWorldLoad, LoadChosenWorld, PlayClick, WorldLoadRoutine, NextWorld,
            PreviousWorld, ClearSlideFlags, RefreshWorld, ShowWorld, ShowWorldDescription)

private:
    void Start() { WorldMenuStart(); }
};

/// Activates the content of the world that was chosen on the carousel, so that one scene can host them all.
class WorldContentActivator : public MonoBehaviour {
public:
    bool skipActivation = false;
    int worldIndex = 0;                    // holds unless another world than 0 is saved
    List<Ref<GameObject>> contentObjects;  // one for each world, inactive in the scene

    void ActivateSavedWorldContent();

    REFLECT(WorldContentActivator, MonoBehaviour, skipActivation, worldIndex, contentObjects, ActivateSavedWorldContent)

private:
    void Start() { ActivateSavedWorldContent(); }
};

}  // namespace orvenfold
