/*
 * Compares a level number with those on marker objects and switches the paired entries whose level
 * has been reached. Both `applyLevel` methods store the number, then test each index through
 * `HasReached`. Changes go one way, so a lower level given later undoes nothing.
 */
#include "game/flow/levels/level_gates.h"

#include "game/environment/scene_director.h"
#include "game/flow/zones/combination_puzzle.h"

namespace orvenfold {

REGISTER(DynamicToggleByComponent, LevelPuzzleSolver)

namespace {

// A marker numbered 3 fails for level 2 and passes for 3. One without a number never passes, so
// its entry is left alone.
bool HasReached(int level, const Ref<GameObject>& marker) {
    const std::optional<int> marked = MarkedLevel(marker);
    return marked && level >= *marked;
}

}  // namespace

std::optional<int> MarkedLevel(const Ref<GameObject>& marker) {
    const Ref<SceneDirector> director = marker ? marker->GetComponent<SceneDirector>() : nullptr;
    if (!director) return std::nullopt;
    return director->levelNumber;
}

void DynamicToggleByComponent::applyLevel(int newLevel) {
    level = newLevel;
    for (int i = 0; i < showObjects.size(); ++i) {
        if (HasReached(level, showMarkers[i])) showObjects[i]->SetActive(true);
    }
    for (int i = 0; i < hideObjects.size(); ++i) {
        if (HasReached(level, hideMarkers[i])) hideObjects[i]->SetActive(false);
    }
}

void LevelPuzzleSolver::applyLevel(int newLevel) {
    level = newLevel;
    for (int i = 0; i < puzzles.size(); ++i) {
        if (HasReached(level, levelMarkers[i])) puzzles[i]->presetSolved = true;
    }
}

}  // namespace orvenfold
