#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioSource;
class Camera;
class EnvironmentSettingsPanel;
class FollowCameraRig;
class Light;
class MainMenuOptions;
class PlayerAvatarController;

/// Changes the light, the fog, the sound and the camera's limits as the camera on its object dips under water and comes
/// up again. Every reference is required, and so is the under-water effect beside it, found by its class name.
class UnderwaterView : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> avatarController;  // while its main HUD is hidden, the controls stay hidden
    Ref<MainMenuOptions> optionsMenu;              // its low-detail option leaves the fog alone
    float underwaterFogDensity = 0.03f;
    float surfaceHeight = 12.07f;       // metres
    Ref<GameObject> underwaterObject1;  // shown under water, like the other two
    Color underwaterColour;             // of the background, the fog and the sun
    Ref<Light> sun;
    Ref<GameObject> underwaterObject2;
    int underwaterFarClip = 512;  // metres
    bool underwater = false;
    Ref<GameObject> underwaterObject3;
    Ref<GameObject> surfaceObject1;  // shown above water, like the second
    Color aboveWaterFogColour;       // brought back on surfacing
    float aboveWaterFogDensity = 0;
    Ref<GameObject> controlObject1, controlObject2;  // shown above water, unless the HUD is hidden
    Ref<EnvironmentSettingsPanel> environmentPanel;
    float savedFogEffectStrength = 0;  // of the panel's mist, before the dive
    Ref<GameObject> activationObject;  // the view changes only while this is active
    Ref<GameObject> surfaceObject2;
    Ref<AudioSource> underwaterSound;
    Ref<FollowCameraRig> cameraRig;

    void captureSurfaceFog();
    void goUnderWater();
    /// Leaves a white sun, a far plane of 1600 metres and the stored fog colour, whatever the lighting preset.
    void surface();

    REFLECT(UnderwaterView, MonoBehaviour, avatarController, optionsMenu, underwaterFogDensity, surfaceHeight,
            underwaterObject1, underwaterColour, sun, underwaterObject2, underwaterFarClip, underwater,
            underwaterObject3, surfaceObject1, aboveWaterFogColour, aboveWaterFogDensity, controlObject1,
            controlObject2, environmentPanel, savedFogEffectStrength, activationObject, surfaceObject2, underwaterSound,
            cameraRig, captureSurfaceFog, goUnderWater, surface)

private:
    void Start();
    void Update();

    void ShowControls(bool shown);
    void ShowEffect(bool shown);
    void LimitCameraRig(bool diving);

    Ref<Camera> camera_;
};

}  // namespace orvenfold
