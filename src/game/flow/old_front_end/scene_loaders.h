#pragma once

#include "engine/engine.h"
#include "game/common/scene_names.h"

namespace orvenfold {

/// Where the older front end's screens lead back to.
inline constexpr std::string_view levelListScene = "demos/level_list";
inline constexpr std::string_view transitionScene = levelListScene;

/// What `LevelLoader` adds to the older front end's screens.
inline constexpr std::string_view additiveScene = "demos/backdrop";

/// Adds `additiveScene` to its own scene as it starts.
class LevelLoader : public MonoBehaviour {
    void Start();
    REFLECT(LevelLoader, MonoBehaviour)
};

/// Loads a scene when it is told to.
class NamedLevelLoader : public MonoBehaviour {
public:
    std::string nextScene{defaultNextScene};

    void LoadNextScene();

    REFLECT(NamedLevelLoader, MonoBehaviour, nextScene, LoadNextScene)
};

/// The keys 1 to 8 load the first eight scenes of the project's list.
class DebugSceneHotkeys : public MonoBehaviour {
    void Update();
    REFLECT(DebugSceneHotkeys, MonoBehaviour)
};

/// Slides a panel in as the scene starts and out on request. Only the vertical one then loads a scene.
class SceneTransition : public MonoBehaviour {
public:
    Ref<GameObject> element;      // optional; slides in place of its own object, which is still the one put aside
    Ref<GameObject> movedObject;  // whichever of the two it is
    bool horizontal = false;
    bool replayOnEnable = false;
    std::string sceneName{transitionScene};  // may be empty

    void TransitionStart();
    void TransitionOnEnable();
    void TransitionIn();
    void TransitionOut();
    Routine LoadTransitionScene();

    REFLECT(SceneTransition, MonoBehaviour, element, movedObject, horizontal, replayOnEnable, sceneName,
            TransitionStart, TransitionOnEnable, TransitionIn, TransitionOut, LoadTransitionScene)

private:
    void Start() { TransitionStart(); }
    void OnEnable() { TransitionOnEnable(); }
};

}  // namespace orvenfold
