#pragma once

#include <optional>

#include "engine/engine.h"

// These put a world into the state in which the earlier levels left it. A marker is a level's object.

namespace orvenfold {

class CombinationCheck;

/// The number of the level that a marker stands for; nothing when it is gone or carries no `SceneDirector`.
std::optional<int> MarkedLevel(const Ref<GameObject>& marker);

/// Shows and hides objects from their markers' levels on.
class DynamicToggleByComponent : public MonoBehaviour {
public:
    List<Ref<GameObject>> hideObjects, hideMarkers;  // parallel
    List<Ref<GameObject>> showObjects, showMarkers;  // parallel
    int level = 0;

    void applyLevel(int newLevel);

    REFLECT(DynamicToggleByComponent, MonoBehaviour, hideObjects, hideMarkers, showObjects, showMarkers, level,
            applyLevel)
};

/// Has puzzles count as solved from their markers' levels on.
class LevelPuzzleSolver : public MonoBehaviour {
public:
    List<Ref<CombinationCheck>> puzzles;
    List<Ref<GameObject>> levelMarkers;  // parallel
    int level = 0;

    void applyLevel(int newLevel);

    REFLECT(LevelPuzzleSolver, MonoBehaviour, puzzles, levelMarkers, level, applyLevel)
};

}  // namespace orvenfold
