/*
 * Loads scenes at start, on request, by number key or after a panel has slid away.
 * `TransitionStart` puts the panel's own object aside and picks `movedObject`, which both slides
 * then use, so it has to run before either of them. Only the vertical slide out starts the
 * coroutine that loads a scene.
 */
#include "game/flow/old_front_end/scene_loaders.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "kits/tween/tween_component.h"

namespace orvenfold {

REGISTER(LevelLoader, NamedLevelLoader, DebugSceneHotkeys, SceneTransition)

namespace {

constexpr int hotkeyCount = 8;
constexpr float slideTime = 0.3f, slideDelay = 0.2f, loadDelay = 0.5f;  // seconds
constexpr EaseCurve slideInEase = EaseCurve::EaseOutExpo, slideOutEase = EaseCurve::EaseInExpo;

}  // namespace

void LevelLoader::Start() { Application::LoadLevelAdditive(additiveScene); }

void NamedLevelLoader::LoadNextScene() { Application::LoadLevel(nextScene); }

void DebugSceneHotkeys::Update() {
    for (int scene = 0; scene < hotkeyCount; ++scene) {
        // Relies on the digit key codes being consecutive: key 1 loads scene 0 and key 8 loads
        // scene 7.
        const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + scene);
        if (Input::GetKeyDown(key)) Application::LoadLevel(scene);
    }
}

void SceneTransition::TransitionStart() {
    Vector3 aside = transform()->position();
    if (horizontal) {
        aside.x = -20;
    } else {
        aside.y = -10;
    }
    transform()->SetPosition(aside);
    movedObject = element ? element : gameObject();
    TransitionIn();
}

void SceneTransition::TransitionOnEnable() {
    if (replayOnEnable) TransitionStart();
}

void SceneTransition::TransitionIn() {
    // Only the axis of the slide gets a target, and it is 0: a horizontal panel goes from x = -20
    // to x = 0.
    TweenOptions slide{.time = slideTime, .delay = slideDelay, .ease = slideInEase};
    (horizontal ? slide.x : slide.y) = 0;
    TweenComponent::TweenPositionTo(movedObject, slide);
}

void SceneTransition::TransitionOut() {
    if (horizontal) {
        TweenComponent::TweenPositionTo(movedObject,
                                        {.x = 1024, .time = slideTime, .delay = slideDelay, .ease = slideOutEase});
    } else {
        TweenComponent::TweenPositionTo(movedObject, {.y = 10, .time = slideTime, .ease = slideOutEase});
        // This slide has no delay and takes 0.3 seconds, so the load after 0.5 seconds comes when
        // it is over.
        StartCoroutine(LoadTransitionScene());
    }
}

Routine SceneTransition::LoadTransitionScene() {
    co_await WaitForSeconds(loadDelay);
    // With an empty name the panel just slides out and the scene stays.
    if (!sceneName.empty()) Application::LoadLevel(sceneName);
}

}  // namespace orvenfold
