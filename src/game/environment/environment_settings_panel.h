#pragma once

#include <functional>

#include "engine/engine.h"

namespace orvenfold {

class AudioMixer;
class Camera;
class GlobalFog;
class Light;
class Material;
class Slider;
class Terrain;
class UnderwaterView;

/// Owns the look of a scene's sky and light: five lighting presets, the day cycle that steps through them, and the
/// graphics and sound switches that buttons and sliders call. An operation needs every reference that it touches.
class EnvironmentSettingsPanel : public MonoBehaviour {
public:
    // ---- Light
    Ref<Light> sun;
    Ref<Material> skybox1, skybox2, skybox3, skybox4;
    Ref<GameObject> presetObject1, presetObject2, presetObject3, presetObject4, presetObject5;  // one shows at a time
    Ref<GameObject> extraObject;  // shown by preset 4 alone
    float preset3Ambient = 2;
    float fadeTime = 2;         // seconds of every intensity and colour fade
    float sunTurnRate = 2;      // the sun arrives after 1 / this many seconds
    float dayCyclePeriod = 10;  // seconds; 0 holds the present preset
    int presetIndex = 3;        // the last preset that the day cycle applied

    // ---- Fog
    Ref<GlobalFog> globalFog;
    Ref<UnderwaterView> underwaterView;
    float fogDensity = 0.0015f;  // the last value given to `setFogDensity`

    // ---- What the switches act on
    Ref<Camera> viewCamera;
    Ref<Terrain> terrain;
    Ref<GameObject> scaledObject1, scaledObject2;
    Ref<AudioMixer> audioMixer;
    Ref<Slider> mixerSlider1, mixerSlider2;  // decibels
    Ref<GameObject> messageTarget;
    Ref<Slider> sliderA, sliderB;  // their values go to `messageTarget`

    // ---- Set while a fade runs; clearing one stops its fade where it is
    bool sunIntensityFading = false;
    bool ambientFading = false;
    bool sunColourFading = false;

    // ---- Presets. They leave `presetIndex` and the under-water view's stored fog colour alone.
    void applyLightingPreset1();  ///< Before sunrise.
    void applyLightingPreset2();  ///< Morning.
    void applyLightingPreset3();  ///< Noon.
    void applyLightingPreset4();  ///< Evening.
    void applyLightingPreset5();  ///< Night.

    /// Steps through the presets, and ends for good when it finds the panel disabled.
    Routine LightingDayCycle();
    void advanceLightingPreset();
    void setDayCyclePeriod(int seconds) { dayCyclePeriod = static_cast<float>(seconds); }

    // ---- Sun and ambient light. A fade takes over from an older one of its kind.
    void fadeSunIntensity(float target);
    void fadeAmbientIntensity(float target);
    void fadeSunColour1();
    void fadeSunColour2();
    void fadeSunColour3();
    Routine SunIntensityFade(Ref<Light> light, float start, float target);
    Routine AmbientFade(float start, float target);
    Routine SunColourFade(Color start, Color target);
    /// A running fade goes on, and overwrites it.
    void setSunIntensity(float value);
    void dimSun() { setSunIntensity(0.1f); }

    void rotateSunTo(float angleX) { StartCoroutine(SunRotation(angleX)); }
    /// Rotations that overlap all run.
    Routine SunRotation(float angleX);
    /// Lifts the sun to 80 degrees within a second. It counts as a fade of the sun's intensity.
    Routine SunElevationSweep();
    void raiseSun() { TiltSun(5); }
    void lowerSun() { TiltSun(-5); }

    // ---- Sky and decoration
    void setSkybox1();
    void setSkybox2();
    void setSkybox3();
    void setSkybox4();
    void applySkybox1() { setSkybox1(); }
    void applySkybox2() { setSkybox2(); }
    void applySkybox3() { setSkybox3(); }
    void applySkybox4() { setSkybox4(); }
    void hidePresetObjects();
    void showPresetObject(const Ref<GameObject>& object);
    void showExtraObject() { extraObject->SetActive(true); }
    void hideExtraObject() { extraObject->SetActive(false); }

    // ---- Fog. `set...Colour` waits for the view to surface; `apply...Colour` shows at once and is lost on surfacing.
    void setFogColour1();
    void setFogColour2();
    void setFogColour3();
    void setFogColour4();
    void applyFogColour1();
    void applyFogColour2();
    void applyFogColour3();
    void applyFogColour4();
    void setAboveWaterFogColour(Color colour);
    /// 0 switches the fog off and keeps its density.
    void setFogDensity(float value);
    /// Of the camera's mist; 0 switches it off.
    void setFogEffectStrength(float value);
    void toggleFogMode();

    static constexpr Color colourFromBytes(int r, int g, int b, int a) {
        return Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) / 255;
    }

    // ---- Graphics switches
    void useDeferredLighting();
    void useDeferredShading();
    void useForwardRendering();
    void setFarClip(float metres);
    void toggleAnisotropicFiltering();
    void setSunShadowStrength(float value);
    void disableSunShadows();
    void enableSoftSunShadows();
    void toggleSunShadows();
    /// Switches the sun's shadows on as well.
    void setShadowDistance(float metres);
    void setShadowCascades1();
    void setShadowCascades2();
    void setShadowCascades4();
    /// Keeps the shadow distance.
    void setQualityLevel(int level);
    void toggleQualityLevel();
    void setQualityHigh();
    void setQualityLow();
    void setTerrainPixelError(float pixels);
    void setTreeDistance(float metres);
    void setDetailDensity(float share);
    void setDetailDistance(int metres);

    // ---- Other switches
    void setTimeScale(float value) { Time::SetTimeScale(value); }
    void setScaledObjectsScale(float value);
    void applyMixerSlider1();
    void applyMixerSlider2();
    void sendLevelMessage(int value);
    void sendSliderAMessage();
    void sendSliderBMessage();

    // Scenes and dumps give the fields in this list's order, which is not that of the groups above.
    REFLECT(EnvironmentSettingsPanel, MonoBehaviour, sunIntensityFading, ambientFading, sunColourFading, fadeTime,
            sliderA, sliderB, messageTarget, extraObject, presetObject2, presetObject3, presetObject4, presetObject5,
            presetObject1, fogDensity, underwaterView, viewCamera, audioMixer, mixerSlider1, mixerSlider2,
            scaledObject1, scaledObject2, skybox1, skybox2, skybox3, skybox4, sun, dayCyclePeriod, presetIndex, terrain,
            globalFog, preset3Ambient, sunTurnRate, applyLightingPreset1, applyLightingPreset2, applyLightingPreset3,
            applyLightingPreset4, applyLightingPreset5, LightingDayCycle, advanceLightingPreset, setDayCyclePeriod,
            fadeSunIntensity, fadeAmbientIntensity, fadeSunColour1, fadeSunColour2, fadeSunColour3, setSunIntensity,
            dimSun, rotateSunTo, SunRotation, SunElevationSweep, raiseSun, lowerSun, setSkybox1, setSkybox2, setSkybox3,
            setSkybox4, applySkybox1, applySkybox2, applySkybox3, applySkybox4, hidePresetObjects, showPresetObject,
            showExtraObject, hideExtraObject, setFogColour1, setFogColour2, setFogColour3, setFogColour4,
            applyFogColour1, applyFogColour2, applyFogColour3, applyFogColour4, setAboveWaterFogColour, setFogDensity,
            setFogEffectStrength, toggleFogMode, useDeferredLighting, useDeferredShading, useForwardRendering,
            setFarClip, toggleAnisotropicFiltering, setSunShadowStrength, disableSunShadows, enableSoftSunShadows,
            toggleSunShadows, setShadowDistance, setShadowCascades1, setShadowCascades2, setShadowCascades4,
            setQualityLevel, toggleQualityLevel, setQualityHigh, setQualityLow, setTerrainPixelError, setTreeDistance,
            setDetailDensity, setDetailDistance, setTimeScale, setScaledObjectsScale, applyMixerSlider1,
            applyMixerSlider2, sendLevelMessage, sendSliderAMessage, sendSliderBMessage)

private:
    struct Preset;

    /// The fades of one value. Only the one that started last may run.
    struct FadeKind {
        bool& running;
        int started = 0;
    };

    void Start() { StartCoroutine(LightingDayCycle()); }

    void Apply(const Preset& preset);
    /// Calls `write` once a frame with the share of `seconds` that has passed.
    Routine Fade(FadeKind* kind, const float* seconds, std::function<void(float)> write);
    void FadeSunColour(Color target);
    void TiltSun(float degrees);
    void SetFogColour(Color colour);

    FadeKind sunIntensityFades_{sunIntensityFading};
    FadeKind ambientFades_{ambientFading};
    FadeKind sunColourFades_{sunColourFading};
};

}  // namespace orvenfold
