#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that tie scene objects to a story's steps or a level's state.

class CombinationCheck;
class SceneDirector;
class ScenarioDirector;
class ScenarioStep;
class UnlockRegistry;

/// Moves the story on once: after a delay, or without one when the watched objects have been switched off.
class DelayedActiveCheck : public MonoBehaviour {
public:
    Ref<ScenarioDirector> director;
    bool anyInactive = false;       // one that is off is enough
    List<Ref<GameObject>> watched;  // those that are gone do not count
    float delay = 0;                // seconds; a positive one moves on after it, whatever the watched do
    bool done = false;

    REFLECT(DelayedActiveCheck, MonoBehaviour, director, anyInactive, watched, delay, done)

private:
    Routine Start();
    void Update();
};

/// Puts an object on an anchor, at the start or when told.
class PositionSetters : public MonoBehaviour {
public:
    Ref<ScenarioDirector> director;
    Ref<GameObject> mover, anchor;
    bool onlyBeforeAdvance = false;  // that is, only in the step at which the world started or resumed
    bool manual = false;

    void place();

    REFLECT(PositionSetters, MonoBehaviour, director, mover, anchor, onlyBeforeAdvance, manual, place)

private:
    void Start();
};

/// Gives its lines to the step on its parent, or else to the one that is set.
class ParentComponentLookup : public MonoBehaviour {
public:
    Ref<ScenarioStep> step;
    List<std::string> lines;
    List<Ref<GameObject>> lineObjects;

    REFLECT(ParentComponentLookup, MonoBehaviour, step, lines, lineObjects)

private:
    void Start();
};

/// Has puzzles start out solved.
class PuzzleSolvedMarker : public MonoBehaviour {
public:
    List<Ref<CombinationCheck>> puzzles;

    REFLECT(PuzzleSolvedMarker, MonoBehaviour, puzzles)

private:
    void Start();
};

/// Shows one of two objects, by the level chooser's second model toggle.
class DelayedEnable : public MonoBehaviour {
public:
    Ref<UnlockRegistry> registry;
    Ref<GameObject> objectIfSet, objectIfClear;
    float delay = 0.1f;  // seconds

    REFLECT(DelayedEnable, MonoBehaviour, registry, objectIfSet, objectIfClear, delay)

private:
    Routine Start();
};

/// Puts a message on a level's text panel when one particular collider arrives.
class DelayedActivate : public MonoBehaviour {
public:
    Ref<SceneDirector> hud;
    Ref<Collider> expectedCollider;
    std::string message;

    REFLECT(DelayedActivate, MonoBehaviour, hud, expectedCollider, message)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
};

}  // namespace orvenfold
