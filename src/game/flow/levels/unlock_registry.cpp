/*
 * Keeps the chosen level and the highest one reached, shows one level of the world, and fills the
 * page on which another is picked. `Awake` numbers the levels, and the rest relies on that:
 * `selectedLevel` indexes `levels`, and markers are read for the numbers given there. `Start` then
 * takes in the saved progress and shows the level. The methods that move the selection on the page
 * end in `Refresh`, while player prefs carry the choice, the progress and the discoveries over a
 * reload.
 */
#include "game/flow/levels/unlock_registry.h"

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas/text.h"
#include "game/common/tags.h"
#include "game/environment/scene_director.h"
#include "game/flow/hud/screen_space_tween_mover.h"
#include "game/flow/levels/level_gates.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {

REGISTER(UnlockRegistry, PrefsFlagSetter)

namespace {

constexpr std::string_view levelLabelPrefix = "~ Level ";
constexpr std::string_view levelLabelSuffix = " ~";
constexpr std::string_view modelToggleLogPrefix = "model toggles: ";

// `threshold` is an index into `unlockThresholds`, not a level.
struct ThresholdUnlock {
    int threshold;
    std::string_view key;
};

// Scenes rely on this shuffled pairing. The six markers give the six thresholds that the rows read, and no more.
constexpr ThresholdUnlock thresholdUnlocks[] = {{0, discoveryKey2}, {1, discoveryKey3}, {5, discoveryKey4},
                                                {4, discoveryKey7}, {3, discoveryKey6}, {2, discoveryKey1}};

// Without a saved value the flag keeps what it had; a saved number other than 1 reads as false.
void ReadIfSaved(bool& flag, std::string_view key) {
    if (PlayerPrefs::HasKey(key)) flag = PlayerPrefs::GetInt(key) == 1;
}

void TakeFromMarker(float& level, const Ref<GameObject>& marker) {
    if (const std::optional<int> marked = MarkedLevel(marker)) level = static_cast<float>(*marked);
}

}  // namespace

void UnlockRegistry::Awake() {
    ReadIfSaved(modelToggleB, modelToggleKeyB);
    ReadIfSaved(modelToggleA, modelToggleKeyA);
    ReadIfSaved(modelStateOption, modelStateKey);
    CollectLevels();
    // Taken before `Start` puts in the saved level, so a page reset goes back to the value held
    // before that.
    startLevel = selectedLevel;
}

void UnlockRegistry::CollectLevels() {
    allDirectors = GetComponentsInChildren<SceneDirector>(true);
    levels.Clear();
    for (const auto& director : allDirectors) {
        // Directors without the tag get no number but stay in `allDirectors`, so
        // `ShowCurrentLevel` hides them too. The number is the index in `levels`: the third tagged
        // director gets 2.
        if (!director->CompareTag(levelTag)) continue;
        director->levelNumber = levels.size();
        levels.Add(director);
    }
}

void UnlockRegistry::Start() {
    const int savedLevel = PlayerPrefs::GetInt(currentLevelKey);
    // A nonzero level that is already set wins over the saved one, and a saved one outside the
    // list is ignored: with 10 levels, 9 is taken and 10 is not.
    if (selectedLevel == 0 && !fixedSelection && savedLevel > 0 && savedLevel < levels.size()) {
        selectedLevel = savedLevel;
    }
    if (PlayerPrefs::HasKey(highestLevelKey)) highestLevel = PlayerPrefs::GetInt(highestLevelKey);
    menu->activeLevelChooser = this;
    ShowCurrentLevel();
}

void UnlockRegistry::ShowCurrentLevel() {
    if (fixedSelection) return;
    for (const auto& director : allDirectors) director->gameObject()->SetActive(false);
    levels[selectedLevel]->gameObject()->SetActive(true);
    highestLevel = std::max(highestLevel, selectedLevel);
}

void UnlockRegistry::StartSelectedLevel() {
    // Saved before the load, because the chooser's `Start` reads the level back from here.
    PlayerPrefs::SetInt(currentLevelKey, selectedLevel);
    PlayerPrefs::SetInt(resumeFlagKey, 1);
    Application::LoadLevel(worldSceneName);
}

void UnlockRegistry::MarkSelectedCompleted() {
    // Completing index 4 gives at least 5, so `Refresh` counts index 4 as open. The maximum keeps
    // later progress when an earlier level is repeated.
    highestLevel = std::max(highestLevel, selectedLevel + 1);
    PlayerPrefs::SetInt(highestLevelKey, highestLevel);
    --selectedLevel;  // so that the page slides in anew
    SelectNext();
}

// ---- The page

void UnlockRegistry::SelectNext() {
    ClearBackFlag();
    pageMover->fromRight = true;  // never cleared: from now on every page comes from the right
    if (selectedLevel < levels.size() - 1) ++selectedLevel;
    previousArrow->SetActive(true);
    Refresh();
}

void UnlockRegistry::SelectPrevious() {
    ClearBackFlag();
    pageMover->fromLeft = true;
    if (selectedLevel > 0) --selectedLevel;
    ShowArrows();
    Refresh();
}

void UnlockRegistry::ClearBackFlag() { pageMover->fromLeft = false; }

void UnlockRegistry::ResetSelection() {
    selectedLevel = startLevel;
    ShowArrows();
    Refresh();
}

void UnlockRegistry::ShowArrows() {
    previousArrow->SetActive(selectedLevel != 0);
    nextArrow->SetActive(true);
}

void UnlockRegistry::Refresh() {
    // With `highestLevel` at 3, indexes 0 to 2 are open, which the page labels 1 to 3.
    if (selectedLevel < highestLevel) {
        if (selectedLevel == 0) previousArrow->SetActive(false);
        unlockedPanel->SetActive(true);
        lockedPanel->SetActive(false);
        ShowLevelTitle();
        ShowLevelDescription();
    } else {
        ShowLevelNumber();
        titleText->text = lockedLevelTitle;
        descriptionText->text.clear();
        unlockedPanel->SetActive(false);
        lockedPanel->SetActive(true);
    }
    // `ShowArrows` turns the next arrow on whatever the level, so the last page has to switch it
    // off afterwards.
    if (selectedLevel == levels.size() - 1) nextArrow->SetActive(false);
}

void UnlockRegistry::ShowLevelNumber() {
    numberLabel->text = Format("{}{}{}", levelLabelPrefix, selectedLevel + 1, levelLabelSuffix);
}

void UnlockRegistry::ShowLevelTitle() {
    ShowLevelNumber();
    const Ref<SceneDirector> level = levels[selectedLevel];
    titleText->text = level->levelTitle.empty() ? level->name() : level->levelTitle;
}

void UnlockRegistry::ShowLevelDescription() { descriptionText->text = levels[selectedLevel]->levelDescription; }

// ---- What comes with a level

void UnlockRegistry::ApplyLevelUnlocks(int level) {
    // A marker with a number overwrites its slot; the other slots keep theirs. If slot 4 then
    // holds 3, level 3 sets `discoveryKey7`, whose row reads that slot.
    for (int i = 0; i < std::ssize(thresholdUnlocks); ++i) {
        TakeFromMarker(unlockThresholds[i], unlockThresholdMarkers[i]);
    }
    for (const auto& [threshold, key] : thresholdUnlocks) {
        if (static_cast<float>(level) >= unlockThresholds[threshold]) PlayerPrefs::SetInt(key, 1);
    }
    menu->ReloadUnlockFlags();
}

void UnlockRegistry::NotifyLevel(int level) {
    levelToggleHelper->applyLevel(level);
    levelCallHelper->applyLevel(level);
}

// ---- The walker's model

void UnlockRegistry::SetModelToggles(bool on) {
    modelToggleA = modelToggleB = on;
    PlayerPrefs::SetInt(modelToggleKeyB, on);
    Debug::Log(Format("{}{}", modelToggleLogPrefix, on), this);
    PlayerPrefs::SetInt(modelToggleKeyA, on);
    // Has to follow the assignments above, since it compares with `modelToggleA`.
    ApplyModelVariant();
}

void UnlockRegistry::ApplyModelVariant() {
    TakeFromMarker(modelStateLevel, modelStateMarker);
    // Below `modelStateLevel` the state stays as it was: with 32, level index 31 keeps it and 32
    // takes the option.
    if (!(modelStateLevel > static_cast<float>(selectedLevel))) modelState = modelStateOption;  // NaN takes the option
    // With the default fields, false is compared with true and `modelFamily` is false, so model 4
    // shows and `propB` becomes the current prop.
    const bool firstOfPair = modelState == modelToggleA;
    if (modelFamily) {
        firstOfPair ? ModelVariant1() : ModelVariant2();
    } else {
        firstOfPair ? ModelVariant3() : ModelVariant4();
    }
}

void UnlockRegistry::ShowModelWithoutProps(int model) {
    walker->SelectAvatarModel(model);
    propB->SetActive(false);
    propA->SetActive(false);
}

void UnlockRegistry::ShowModelWithProp(int model, const Ref<GameObject>& kept, const Ref<GameObject>& hidden) {
    walker->SelectAvatarModel(model);
    currentProp = kept;
    hidden->SetActive(false);
}

void PrefsFlagSetter::Start() {
    // The field is set as well as the pref, since the chooser reads the pref only in `Awake`.
    chooser->modelStateOption = optionValue;
    PlayerPrefs::SetInt(modelStateKey, optionValue);
}

}  // namespace orvenfold
