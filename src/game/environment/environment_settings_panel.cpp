/*
 * Applies whole lighting presets or single settings to the scene's sun, sky, fog, camera, terrain
 * and mixer. The day cycle advances an index, applies that preset and waits for a time that
 * depends on it. A preset sets sky and colours at once, but hands the sun's angle and both
 * intensities to coroutines that run over the following frames. Intensity and colour fades share
 * one loop, in which a run counter makes an older fade give way to a newer one of its kind.
 */
#include "game/environment/environment_settings_panel.h"

#include "engine/audio/audio_mixer.h"
#include "engine/render/light.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/controls/slider.h"
#include "game/common/mixer_parameters.h"
#include "game/environment/underwater_view.h"
#include "kits/global_fog.h"

namespace orvenfold {
namespace {

constexpr Color Opaque(int r, int g, int b) { return EnvironmentSettingsPanel::colourFromBytes(r, g, b, 255); }

constexpr Color morningFog = Opaque(117, 108, 94);
constexpr Color noonFog = Opaque(93, 120, 143);
constexpr Color eveningFog = Opaque(45, 61, 68);
constexpr Color nightFog = Opaque(10, 10, 10);

constexpr Color morningLight = Opaque(250, 206, 152);
constexpr Color dayLight = Opaque(255, 253, 215);
constexpr Color moonLight = Opaque(93, 120, 143);

// A further preset needs this count raised and a case in `advanceLightingPreset`; without a case
// in `PeriodsOf` it lasts one period.
constexpr int presetCount = 5;
constexpr float sunHeading = 174;     // degrees
constexpr float sweptElevation = 80;  // degrees
constexpr float sunTurnSeconds = 1;

constexpr int lowQuality = 0;
constexpr int highQuality = 4;

// The receiver is found by method name at run time, so these strings must match the names on the
// target's components.
constexpr std::string_view panelValueMessage = "SetDistanceValue";
constexpr std::string_view secondPanelValueMessage = "SetHeightValue";

/// How many periods of the day cycle a preset lasts.
float PeriodsOf(int preset) {
    // With a period of 10 seconds the presets last 5, 20, 10, 20 and 3 seconds, a full day of 58.
    switch (preset) {
        case 1: return 0.5f;
        case 2:
        case 4: return 2;
        case 5: return 0.3f;
        default: return 1;
    }
}

}  // namespace

REGISTER(EnvironmentSettingsPanel)

// ---- Presets

struct EnvironmentSettingsPanel::Preset {
    // The presets below fill these fields by position, so reordering them changes what each value
    // means.
    Ref<Material> skybox;
    float sunAngle;
    Color fogColour, sunColour;
    Ref<GameObject> decoration;
    float sunIntensity, ambientIntensity, fogEffectStrength;
    bool showsExtraObject = false;
};

void EnvironmentSettingsPanel::applyLightingPreset1() {
    Apply({skybox1, 150, morningFog, morningLight, presetObject1, 0.1f, 0.75f, 0.01f});
}

// Sky, angle and colours equal those of preset 1. Stepping from 1 to 2 therefore brightens the sun
// from 0.1 to 2 and the ambient light from 0.75 to 1, and swaps the decoration.
void EnvironmentSettingsPanel::applyLightingPreset2() {
    Apply({skybox1, 150, morningFog, morningLight, presetObject2, 2, 1, 0.01f});
}

void EnvironmentSettingsPanel::applyLightingPreset3() {
    Apply({skybox2, 75, noonFog, dayLight, presetObject3, 1, preset3Ambient, 0.01f});
}

void EnvironmentSettingsPanel::applyLightingPreset4() {
    Apply({skybox3, 18, eveningFog, dayLight, presetObject4, 2, 1, 0.02f, true});
}

void EnvironmentSettingsPanel::applyLightingPreset5() {
    Apply({skybox4, 18, nightFog, moonLight, presetObject5, 2, 1, 0.02f});
}

void EnvironmentSettingsPanel::Apply(const Preset& preset) {
    RenderSettings::SetSkybox(preset.skybox);
    // The turn starts here and goes on after this method returns, as do the two intensity fades
    // below.
    rotateSunTo(preset.sunAngle);
    extraObject->SetActive(preset.showsExtraObject);
    RenderSettings::SetFogColor(preset.fogColour);
    // A sun colour fade that is still running writes over this on its next frame.
    sun->color = preset.sunColour;
    showPresetObject(preset.decoration);
    fadeSunIntensity(preset.sunIntensity);
    fadeAmbientIntensity(preset.ambientIntensity);
    setFogEffectStrength(preset.fogEffectStrength);
}

Routine EnvironmentSettingsPanel::LightingDayCycle() {
    while (enabled()) {
        advanceLightingPreset();
        // The index has already moved on, so this is the length of the preset just applied. A
        // period changed during the wait counts from the next wait. At 0 the loop keeps coming
        // round without changing anything, and a later non-zero period sets the cycle going again.
        co_await WaitForSeconds(dayCyclePeriod * PeriodsOf(presetIndex));
    }
}

void EnvironmentSettingsPanel::advanceLightingPreset() {
    if (dayCyclePeriod == 0) return;
    // From the initial 3 the first step applies preset 4, then 5, and then wraps to 1.
    presetIndex = presetIndex >= presetCount ? 1 : presetIndex + 1;
    switch (presetIndex) {
        case 1: return applyLightingPreset1();
        case 2: return applyLightingPreset2();
        case 3: return applyLightingPreset3();
        case 4: return applyLightingPreset4();
        case 5: return applyLightingPreset5();
        default: return;
    }
}

// ---- Sun and ambient light

Routine EnvironmentSettingsPanel::Fade(FadeKind* kind, const float* seconds, std::function<void(float)> write) {
    // Each run remembers its own number. A newer fade of the same kind raises the count, which
    // tells the older one to leave.
    const int turn = ++kind->started;
    kind->running = true;
    // `seconds` is a pointer read on each pass, so a changed `fadeTime` affects a fade under way;
    // what it points to must outlive the coroutine. At zero seconds `write` is not called at all.
    for (float elapsed = 0; elapsed < *seconds && kind->running;) {
        elapsed += Time::deltaTime();
        // The last share can pass 1: 1.99 of 2 seconds plus a frame of 0.02 gives 1.005.
        write(elapsed / *seconds);
        co_await NextFrame();
        // An overtaken fade returns without clearing `running`, since the flag now belongs to the
        // newer fade and clearing it would stop that one.
        if (turn != kind->started) co_return;
    }
    kind->running = false;
}

Routine EnvironmentSettingsPanel::SunIntensityFade(Ref<Light> light, float start, float target) {
    // The light is captured by value, so the fade stays with it even if `sun` is pointed
    // elsewhere. The colour fade below looks up `sun` on every write instead.
    return Fade(&sunIntensityFades_, &fadeTime, [=](float t) { light->intensity = Mathf::Lerp(start, target, t); });
}

Routine EnvironmentSettingsPanel::AmbientFade(float start, float target) {
    return Fade(&ambientFades_, &fadeTime,
                [=](float t) { RenderSettings::SetAmbientIntensity(Mathf::Lerp(start, target, t)); });
}

Routine EnvironmentSettingsPanel::SunColourFade(Color start, Color target) {
    return Fade(&sunColourFades_, &fadeTime, [=, this](float t) { sun->color = Color::Lerp(start, target, t); });
}

void EnvironmentSettingsPanel::fadeSunIntensity(float target) {
    sunIntensityFading = false;
    // The start is the intensity at this moment, so there is no jump when one fade replaces
    // another: a fade from 0.1 to 2 that is overtaken halfway hands over at 1.05.
    StartCoroutine(SunIntensityFade(sun, sun->intensity, target));
}

void EnvironmentSettingsPanel::fadeAmbientIntensity(float target) {
    ambientFading = false;
    StartCoroutine(AmbientFade(RenderSettings::ambientIntensity(), target));
}

void EnvironmentSettingsPanel::FadeSunColour(Color target) {
    sunColourFading = false;
    StartCoroutine(SunColourFade(sun->color, target));
}

void EnvironmentSettingsPanel::fadeSunColour1() { FadeSunColour(morningLight); }
void EnvironmentSettingsPanel::fadeSunColour2() { FadeSunColour(dayLight); }
void EnvironmentSettingsPanel::fadeSunColour3() { FadeSunColour(moonLight); }
void EnvironmentSettingsPanel::setSunIntensity(float value) { sun->intensity = value; }

Routine EnvironmentSettingsPanel::SunRotation(float angleX) {
    const Quaternion target = Quaternion::Euler(angleX, sunHeading, 0);
    for (float elapsed = 0; elapsed < sunTurnSeconds;) {
        elapsed += Time::deltaTime();
        const Ref<Transform> pose = sun->transform();
        // Slerps from the present pose, not from the starting one, so each frame covers a share of
        // the way that is left. At a rate of 2 that share is a half after 0.25 seconds and the
        // whole after 0.5. The loop still writes until the second is up, so a tilt made meanwhile
        // is pulled back.
        pose->SetLocalRotation(
            Quaternion::Slerp(pose->localRotation(), target, sunTurnRate * elapsed / sunTurnSeconds));
        co_await NextFrame();
    }
}

Routine EnvironmentSettingsPanel::SunElevationSweep() {
    // The angles are read once, so the lift is even: from 18 degrees the sun stands at 49 halfway
    // through. Heading and roll keep their starting values.
    const Vector3 start = sun->transform()->eulerAngles();
    const auto lift = [start, this](float t) {
        sun->transform()->SetEulerAngles({Mathf::Lerp(start.x, sweptElevation, t), start.y, start.z});
    };
    // Sharing the counter of the intensity fades means that starting either one cuts the other
    // short.
    co_await Fade(&sunIntensityFades_, &sunTurnSeconds, lift);
}

void EnvironmentSettingsPanel::TiltSun(float degrees) {
    const Ref<Transform> pose = sun->transform();
    pose->SetEulerAngles(pose->eulerAngles() + Vector3(degrees, 0, 0));
}

// ---- Sky and decoration

void EnvironmentSettingsPanel::setSkybox1() { RenderSettings::SetSkybox(skybox1); }
void EnvironmentSettingsPanel::setSkybox2() { RenderSettings::SetSkybox(skybox2); }
void EnvironmentSettingsPanel::setSkybox3() { RenderSettings::SetSkybox(skybox3); }
void EnvironmentSettingsPanel::setSkybox4() { RenderSettings::SetSkybox(skybox4); }

void EnvironmentSettingsPanel::hidePresetObjects() {
    for (const auto& object : {presetObject3, presetObject1, presetObject2, presetObject4, presetObject5})
        object->SetActive(false);
}

void EnvironmentSettingsPanel::showPresetObject(const Ref<GameObject>& object) {
    // Hiding comes first, so an object that fills several preset slots still ends up shown. An
    // object outside the five slots is shown too, but the next call does not hide it.
    hidePresetObjects();
    object->SetActive(true);
}

// ---- Fog

void EnvironmentSettingsPanel::setFogColour1() { SetFogColour(morningFog); }
void EnvironmentSettingsPanel::setFogColour2() { SetFogColour(noonFog); }
void EnvironmentSettingsPanel::setFogColour3() { SetFogColour(eveningFog); }
void EnvironmentSettingsPanel::setFogColour4() { SetFogColour(nightFog); }
void EnvironmentSettingsPanel::applyFogColour1() { RenderSettings::SetFogColor(morningFog); }
void EnvironmentSettingsPanel::applyFogColour2() { RenderSettings::SetFogColor(noonFog); }
void EnvironmentSettingsPanel::applyFogColour3() { RenderSettings::SetFogColor(eveningFog); }
void EnvironmentSettingsPanel::applyFogColour4() { RenderSettings::SetFogColor(nightFog); }
void EnvironmentSettingsPanel::setAboveWaterFogColour(Color colour) { underwaterView->aboveWaterFogColour = colour; }

void EnvironmentSettingsPanel::SetFogColour(Color colour) {
    // Stored in either case; under water the visible fog is left as it is.
    setAboveWaterFogColour(colour);
    if (!underwaterView->underwater) RenderSettings::SetFogColor(colour);
}

void EnvironmentSettingsPanel::setFogDensity(float value) {
    // After a 0 the render settings still hold the last non-zero density, while `fogDensity` reads
    // 0.
    if (value != 0) RenderSettings::SetFogDensity(value);
    RenderSettings::SetFog(value != 0);
    fogDensity = value;
}

void EnvironmentSettingsPanel::setFogEffectStrength(float value) {
    globalFog->heightFogDensity = value;
    globalFog->SetEnabled(value != 0);
}

void EnvironmentSettingsPanel::toggleFogMode() {
    // Any mode other than Exponential, not just the squared one, switches to Exponential.
    const bool exponential = RenderSettings::fogMode() == FogMode::Exponential;
    RenderSettings::SetFogMode(exponential ? FogMode::ExponentialSquared : FogMode::Exponential);
}

// ---- Graphics switches

void EnvironmentSettingsPanel::useDeferredLighting() { viewCamera->renderingPath = RenderingPath::DeferredLighting; }
void EnvironmentSettingsPanel::useDeferredShading() { viewCamera->renderingPath = RenderingPath::DeferredShading; }
void EnvironmentSettingsPanel::useForwardRendering() { viewCamera->renderingPath = RenderingPath::Forward; }
void EnvironmentSettingsPanel::setFarClip(float metres) { viewCamera->farClipPlane = metres; }

void EnvironmentSettingsPanel::toggleAnisotropicFiltering() {
    using enum AnisotropicFiltering;
    // A setting that is neither forced nor disabled becomes forced on the first call; from then on
    // the two extremes alternate.
    const bool forced = QualitySettings::anisotropicFiltering() == ForceEnable;
    QualitySettings::SetAnisotropicFiltering(forced ? Disable : ForceEnable);
}

void EnvironmentSettingsPanel::setSunShadowStrength(float value) { sun->shadowStrength = value; }
void EnvironmentSettingsPanel::disableSunShadows() { sun->shadows = LightShadows::None; }
void EnvironmentSettingsPanel::enableSoftSunShadows() { sun->shadows = LightShadows::Soft; }

void EnvironmentSettingsPanel::toggleSunShadows() {
    // Whatever kind of shadow was on, switching back on gives soft ones.
    sun->shadows = sun->shadows == LightShadows::None ? LightShadows::Soft : LightShadows::None;
}

void EnvironmentSettingsPanel::setShadowDistance(float metres) {
    QualitySettings::SetShadowDistance(metres);
    enableSoftSunShadows();
}

void EnvironmentSettingsPanel::setShadowCascades1() { QualitySettings::SetShadowCascades(1); }
void EnvironmentSettingsPanel::setShadowCascades2() { QualitySettings::SetShadowCascades(2); }
void EnvironmentSettingsPanel::setShadowCascades4() { QualitySettings::SetShadowCascades(4); }

void EnvironmentSettingsPanel::setQualityLevel(int level) {
    // A quality level brings its own shadow distance, so the present one is read before the switch
    // and put back after it.
    const float shadowDistance = QualitySettings::shadowDistance();
    QualitySettings::SetQualityLevel(level);
    QualitySettings::SetShadowDistance(shadowDistance);
}

void EnvironmentSettingsPanel::toggleQualityLevel() {
    const int before = QualitySettings::GetQualityLevel();
    // Any level but the highest goes to the highest first: 2 becomes 4, then 0, then 4 again.
    setQualityLevel(before == highQuality ? lowQuality : highQuality);
    Debug::Log(Format("The quality level was {}", before));
}

void EnvironmentSettingsPanel::setQualityHigh() { setQualityLevel(highQuality); }
void EnvironmentSettingsPanel::setQualityLow() { setQualityLevel(lowQuality); }
void EnvironmentSettingsPanel::setTerrainPixelError(float pixels) { terrain->heightmapPixelError = pixels; }
void EnvironmentSettingsPanel::setTreeDistance(float metres) { terrain->treeDistance = metres; }
void EnvironmentSettingsPanel::setDetailDensity(float share) { terrain->detailObjectDensity = share; }

void EnvironmentSettingsPanel::setDetailDistance(int metres) {
    terrain->detailObjectDistance = static_cast<float>(metres);
}

// ---- Other switches

void EnvironmentSettingsPanel::setScaledObjectsScale(float value) {
    // Sets the scale outright on all three axes: calling it twice with 2 leaves 2, not 4.
    for (const auto& object : {scaledObject1, scaledObject2}) object->transform()->SetLocalScale(Vector3::one * value);
}

void EnvironmentSettingsPanel::applyMixerSlider1() {
    audioMixer->SetFloat(musicVolumeParameter, mixerSlider1->value());
}

void EnvironmentSettingsPanel::applyMixerSlider2() {
    // One slider drives both parameters and keeps them equal; its value is passed on as decibels
    // without conversion.
    const float decibels = mixerSlider2->value();
    audioMixer->SetFloat(mixerVolumeParameterA, decibels);
    audioMixer->SetFloat(mixerVolumeParameterB, decibels);
}

// Shares its message with `sendSliderAMessage`, but passes the caller's whole number in place of
// the slider's value.
void EnvironmentSettingsPanel::sendLevelMessage(int value) { messageTarget->SendMessage(panelValueMessage, value); }
void EnvironmentSettingsPanel::sendSliderAMessage() { messageTarget->SendMessage(panelValueMessage, sliderA->value()); }

void EnvironmentSettingsPanel::sendSliderBMessage() {
    messageTarget->SendMessage(secondPanelValueMessage, sliderB->value());
}

}  // namespace orvenfold
