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

    Ref<WeatherController> weather;             // a story stops its cycle and clears it
    Ref<EnvironmentSettingsPanel> environment;  // a story stops its day cycle
    Ref<SoundSwitch> restoreTarget;             // free roaming stops its tracks
    Ref<FollowCameraRig> cameraRig;             // optional
    Ref<MainMenuOptions> menu;                  // puts the player back at the saved position
    bool skipSavedPosition = false;             // the decision: a story places the player
    List<Ref<GameObject>> hideOnRestore, showOnRestore;
    Ref<GameObject> startPoint, startMover;  // without a saved position the mover is put at the point
    Ref<GameObject> savedPositionHidden;     // with one, this is hidden
    Ref<EnvironmentSettingsPanel> cameraPanel;
    Ref<CameraCollisionFollow> cameraBoom;

    REFLECT(SavedStateRestorer, MonoBehaviour, weather, environment, restoreTarget, cameraRig, menu, skipSavedPosition,
            hideOnRestore, showOnRestore, startPoint, startMover, savedPositionHidden, cameraPanel, cameraBoom)

private:
    void Awake();
    Routine Start();

    void PrepareStory();
    void PrepareFreeRoaming();
    void ReturnToSavedPosition();
};

}  // namespace orvenfold
