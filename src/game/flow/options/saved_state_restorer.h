#pragma once

#include "engine/engine.h"

namespace orvenfold {

class CameraCollisionFollow;
class EnvironmentSettingsPanel;
class FollowCameraRig;
class MainMenuOptions;
class SoundSwitch;
class WeatherController;

/// Decides, as the scene wakes, whether a story places the player or the saved position does, and sets the world up
/// for that. It sits on the options menu's object.
class SavedStateRestorer : public MonoBehaviour {
public:
    /// The carousel's world without a story.
    static constexpr int freeRoamingWorld = 2;

    bool skipSavedPosition = false;  // the decision: a story places the player
    Ref<CameraCollisionFollow> cameraBoom;

    // A story takes these over
    Ref<WeatherController> weather;
    Ref<EnvironmentSettingsPanel> environment;

    // For free roaming
    Ref<MainMenuOptions> menu;
    List<Ref<GameObject>> hideOnRestore, showOnRestore;
    Ref<SoundSwitch> restoreTarget;          // its tracks are stopped
    Ref<GameObject> startMover, startPoint;  // without a saved position the one is put at the other
    Ref<GameObject> savedPositionHidden;     // with one, this is hidden
    Ref<EnvironmentSettingsPanel> cameraPanel;
    Ref<FollowCameraRig> cameraRig;  // optional

    REFLECT(SavedStateRestorer, MonoBehaviour, skipSavedPosition, cameraBoom, weather, environment, menu, hideOnRestore,
            showOnRestore, restoreTarget, startMover, startPoint, savedPositionHidden, cameraPanel, cameraRig)

private:
    void Awake();
    Routine Start();

    void PrepareStory();
    void PrepareFreeRoaming();
    void ReturnToSavedPosition();
};

}  // namespace orvenfold
