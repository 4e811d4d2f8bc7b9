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
/// up again. Every reference is required, and so is an `UnderwaterRipple` beside it.
class UnderwaterView : public MonoBehaviour {
public:
    float surfaceHeight = 12.07f;  // metres
    Color underwaterColour;        // of the background, the fog and the sun
    float underwaterFogDensity = 0.03f;
    int underwaterFarClip = 512;       // metres
    Ref<GameObject> activationObject;  // the view changes only while this is active

    Ref<PlayerAvatarController> avatarController;
    Ref<FollowCameraRig> cameraRig;
    Ref<MainMenuOptions> optionsMenu;
    Ref<EnvironmentSettingsPanel> environmentPanel;
    Ref<Light> sun;
    Ref<AudioSource> underwaterSound;

    Ref<GameObject> underwaterObject1, underwaterObject2, underwaterObject3;  // shown under water
    Ref<GameObject> surfaceObject1, surfaceObject2;                           // shown above it
    Ref<GameObject> controlObject1, controlObject2;  // shown above it, unless the HUD is hidden

    // ---- State, and what surfacing brings back
    bool underwater = false;
    Color aboveWaterFogColour;
    float aboveWaterFogDensity = 0;
    float savedFogEffectStrength = 0;

    void captureSurfaceFog();
    void goUnderWater();
    /// Leaves a white sun, a far plane of 1600 metres and the stored fog colour, whatever the lighting preset.
    void surface();

    REFLECT(UnderwaterView, MonoBehaviour, surfaceHeight, underwaterColour, underwaterFogDensity, underwaterFarClip,
            activationObject, avatarController, cameraRig, optionsMenu, environmentPanel, sun, underwaterSound,
            underwaterObject1, underwaterObject2, underwaterObject3, surfaceObject1, surfaceObject2, controlObject1,
            controlObject2, underwater, aboveWaterFogColour, aboveWaterFogDensity, savedFogEffectStrength,
            captureSurfaceFog, goUnderWater, surface)

private:
    void Start();
    void Update();

    void ShowControls(bool shown);
    void ShowRipple(bool shown);
    void LimitCameraRig(bool diving);

    Ref<Camera> camera_;
};

}  // namespace orvenfold
