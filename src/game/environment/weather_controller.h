#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace orvenfold {

class AudioSource;
class Light;
class ParticleEmitter;
class ParticleSystem;
class Terrain;

/// Switches a world's weather, on request or by a random cycle. An effect's sound is the audio source beside its
/// particles. Every reference but `fairWeatherObject` is required.
class WeatherController : public MonoBehaviour {
public:
    // ---- The cycle
    bool autoCycle = true;         // tested only as a pass is started
    bool cycleStop = false;        // a pass that finds it set ends the cycle for good
    bool randomWeather = true;     // cleared, the passes only wait
    float cycleBaseDuration = 90;  // seconds; a weather lasts this, give or take half
    float durationFactor = 1;
    float sceneDurationFactor = 0.3f;  // the weather scenes make it the `durationFactor`
    bool firstRollDone = false;

    // ---- The effects, each with an object that shows while it runs
    Ref<ParticleSystem> rainParticles;
    Ref<GameObject> rainObject;
    Ref<ParticleSystem> layerParticles1, layerParticles2, layerParticles3, layerParticles4, layerParticles5;
    Ref<GameObject> particleLayersObject;
    Ref<ParticleSystem> effectParticles;
    Ref<GameObject> effectObject;
    Ref<GameObject> fairWeatherObject;  // optional; the particle effect hides it until `resetWeather`
    Ref<GameObject> flashObject;        // a storm's lightning
    bool flashActive = false;
    float soundFadeTime = 1;  // seconds; a whole fade takes some 2.3 times this

    // ---- Wind
    Ref<Terrain> terrain;  // its grass bends
    Ref<ParticleEmitter> windEmitter, secondEmitter;
    Ref<GameObject> windObject;         // shown by the plain wind
    Ref<GameObject> windEmitterObject;  // shown by the wind with its emitter
    Ref<GameObject> windExtraObject;    // shown by both

    void startRain();
    void stopRain();
    void toggleRain();
    void startParticleLayers();
    void stopParticleLayers();
    void toggleParticleLayers();
    void startWind();
    void stopWind();
    void toggleWind();
    void startWindAndEmitter();
    void stopWindAndEmitter();
    void toggleWindAndEmitter();
    void startParticleEffect();
    void stopParticleEffect();
    void toggleParticleEffect();
    /// Stops all five effects.
    void clearWeather();
    /// Stops the winds and brings back the fair weather's object and the usual durations.
    void resetWeather();

    void startStorm();
    /// Six times in ten, shows the lightning for a minute.
    Routine StormFlash();

    // ---- Set pieces. Each resets the weather first, and shortens the weathers that follow.
    void weatherScene1();
    void weatherScene2();
    void weatherScene3();
    void weatherScene4();
    void weatherScene5();
    void weatherScene6();

    // ---- Single switches
    void stopRainParticles();
    void haltRainParticles() { stopRainParticles(); }
    void playParticleEffect();
    void enableSecondEmitter();
    void hideFairWeatherObject();
    void showFlashObject() { flashObject->SetActive(true); }
    void hideFlashObject() { flashObject->SetActive(false); }
    void showWindExtraObject() { windExtraObject->SetActive(true); }
    void hideWindExtraObject() { windExtraObject->SetActive(false); }

    // ---- The cycle
    void startWeatherCycle();
    /// One pass: rolls a weather, waits it out and starts the next pass.
    Routine WeatherCycle();
    void useShortWeather() { UseRandomWeather(30); }
    void useMediumWeather() { UseRandomWeather(90); }
    void useLongWeather() { UseRandomWeather(240); }
    void stopRandomWeather();
    /// Clears the weather too, and neither starts nor stops a pass.
    void toggleAutoCycle();

    // ---- Sound. A fade ends those that run the other way on its source.
    void startSoundFadeIn(const Ref<Component>& effect);
    /// Leaves a sound that plays steadily alone.
    Routine SoundFadeIn(Ref<Component> effect) { return FadeIn(std::move(effect), false); }
    Routine SoundFadeInAndPlay(Ref<Component> effect) { return FadeIn(std::move(effect), true); }
    /// Starts from full volume, whatever the volume was.
    Routine SoundFadeOut(Ref<Component> effect);
    Routine WindSoundFadeOut(Ref<Component> effect) { return SoundFadeOut(std::move(effect)); }
    /// These two reset the weather as well.
    void fadeOutWeatherSounds();
    void stopRainSound();

    Routine LightFade(Ref<Light> light, float from, float to, float duration);

    // Scenes and dumps give the fields in this list's order, which is not that of the groups above.
    REFLECT(WeatherController, MonoBehaviour, autoCycle, cycleStop, randomWeather, soundFadeTime, rainObject,
            particleLayersObject, windEmitterObject, effectObject, windObject, cycleBaseDuration, rainParticles,
            windEmitter, secondEmitter, effectParticles, windExtraObject, terrain, layerParticles1, layerParticles2,
            layerParticles3, layerParticles4, layerParticles5, durationFactor, sceneDurationFactor, flashObject,
            fairWeatherObject, flashActive, firstRollDone, startRain, stopRain, toggleRain, startParticleLayers,
            stopParticleLayers, toggleParticleLayers, startWind, stopWind, toggleWind, startWindAndEmitter,
            stopWindAndEmitter, toggleWindAndEmitter, startParticleEffect, stopParticleEffect, toggleParticleEffect,
            clearWeather, resetWeather, startStorm, StormFlash, weatherScene1, weatherScene2, weatherScene3,
            weatherScene4, weatherScene5, weatherScene6, stopRainParticles, haltRainParticles, playParticleEffect,
            enableSecondEmitter, hideFairWeatherObject, showFlashObject, hideFlashObject, showWindExtraObject,
            hideWindExtraObject, startWeatherCycle, WeatherCycle, useShortWeather, useMediumWeather, useLongWeather,
            stopRandomWeather, toggleAutoCycle, startSoundFadeIn, SoundFadeIn, SoundFadeInAndPlay, SoundFadeOut,
            WindSoundFadeOut, fadeOutWeatherSounds, stopRainSound)

private:
    enum class FadeDirection { In, Out };

    /// Held by the routine that does the fading, and gone with it.
    struct SoundFade {
        Ref<AudioSource> source;
        FadeDirection direction;
        bool ended = false;
    };

    void Start() { startWeatherCycle(); }

    void UseRandomWeather(float baseDuration);
    /// Starts a random weather and gives the seconds that it lasts.
    float RollWeather();
    /// Gives the seconds by which that weather outlasts the usual duration.
    float StartRolledWeather(int roll);

    void SetLayersEmitting(bool emitting);
    void SetGrassWaving(float value);
    void RaiseWind();
    void CalmWind();
    void BlowGale(bool withSecondEmitter, float grassWaving);

    void FadeOutRainSound();
    void FadeOutWindSound();
    Routine FadeIn(Ref<Component> effect, bool playAtOnce);
    std::shared_ptr<SoundFade> BeginFade(const Ref<AudioSource>& source, FadeDirection direction);
    /// Whether there was one to end.
    bool EndFades(const Ref<AudioSource>& source, FadeDirection direction);

    std::vector<std::weak_ptr<SoundFade>> fades_;
};

}  // namespace orvenfold
