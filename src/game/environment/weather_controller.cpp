/*
 * Starts and stops weather effects singly, in preset scenes or by a random cycle of timed passes.
 * A pass rolls a weather, starts it, waits and then starts the next pass. The effect toggles keep
 * no flags of their own but read the state off the particles, the emitter or the grass. Sounds
 * fade in coroutines that share `fades_`, through which a new fade ends those running the other
 * way on its source. The scenes call `resetWeather` before they raise wind or shorten durations,
 * because it undoes both.
 */
#include "game/environment/weather_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/terrain/terrain.h"

namespace orvenfold {
namespace {

constexpr float calmGrass = 0.5f;
constexpr float windyGrass = 1;
constexpr float galeGrass = 2;

constexpr float usualBaseDuration = 90;  // seconds
constexpr float shortestDuration = 10;
constexpr float idlePassSeconds = 10;
constexpr int clearRoll = 6;  // and all above it
constexpr float flashSeconds = 60;

// A fade is cut short below and above these volumes.
constexpr float faint = 0.1f;
constexpr float loud = 0.9f;

Ref<AudioSource> SoundOf(const Ref<Component>& effect) { return effect->GetComponent<AudioSource>(); }

}  // namespace

REGISTER(WeatherController)

// ---- Rain, layers and the particle effect

void WeatherController::startRain() {
    startSoundFadeIn(rainParticles);
    rainParticles->enableEmission = true;
    rainObject->SetActive(true);
}

void WeatherController::stopRain() {
    FadeOutRainSound();
    rainParticles->enableEmission = false;
    rainObject->SetActive(false);
}

void WeatherController::toggleRain() { rainParticles->enableEmission ? stopRain() : startRain(); }
// Leaves `enableEmission` as it was, so `toggleRain` still takes the rain for running afterwards.
void WeatherController::stopRainParticles() { rainParticles->Stop(); }

void WeatherController::startParticleLayers() {
    startSoundFadeIn(layerParticles1);
    SetLayersEmitting(true);
}

void WeatherController::stopParticleLayers() {
    StartCoroutine(SoundFadeOut(layerParticles1));
    SetLayersEmitting(false);
}

void WeatherController::toggleParticleLayers() {
    // The first layer can speak for all five, because `SetLayersEmitting` changes them together.
    layerParticles1->enableEmission ? stopParticleLayers() : startParticleLayers();
}

void WeatherController::SetLayersEmitting(bool emitting) {
    for (const auto& layer : {layerParticles1, layerParticles2, layerParticles3, layerParticles4, layerParticles5})
        layer->enableEmission = emitting;
    particleLayersObject->SetActive(emitting);
}

void WeatherController::startParticleEffect() {
    hideFairWeatherObject();
    effectParticles->enableEmission = true;
    effectObject->SetActive(true);
}

void WeatherController::stopParticleEffect() {
    effectParticles->enableEmission = false;
    effectObject->SetActive(false);
}

void WeatherController::toggleParticleEffect() {
    effectParticles->enableEmission ? stopParticleEffect() : startParticleEffect();
}

void WeatherController::playParticleEffect() {
    effectParticles->Play();
    hideFairWeatherObject();
}

void WeatherController::hideFairWeatherObject() {
    if (fairWeatherObject) fairWeatherObject->SetActive(false);
}

// ---- Wind

void WeatherController::startWind() {
    RaiseWind();
    windObject->SetActive(true);
}

void WeatherController::stopWind() {
    CalmWind();
    windObject->SetActive(false);
}

void WeatherController::toggleWind() {
    // The grass is the wind's state here: `CalmWind` leaves it at exactly 0.5, hence `<=`, while
    // either kind of wind raises it to 1 or more and so makes this call `stopWind`.
    terrain->terrainData->wavingGrassAmount <= calmGrass ? startWind() : stopWind();
}

void WeatherController::startWindAndEmitter() {
    RaiseWind();
    windEmitter->emit = true;
    windEmitterObject->SetActive(true);
}

void WeatherController::stopWindAndEmitter() {
    CalmWind();
    windEmitterObject->SetActive(false);
}

void WeatherController::toggleWindAndEmitter() { windEmitter->emit ? stopWindAndEmitter() : startWindAndEmitter(); }
void WeatherController::enableSecondEmitter() { secondEmitter->emit = true; }

void WeatherController::RaiseWind() {
    SetGrassWaving(windyGrass);
    StartCoroutine(SoundFadeInAndPlay(windEmitter));
    showWindExtraObject();
}

void WeatherController::CalmWind() {
    SetGrassWaving(calmGrass);
    secondEmitter->emit = false;
    windEmitter->emit = false;
    hideWindExtraObject();
    FadeOutWindSound();
}

void WeatherController::SetGrassWaving(float value) {
    TerrainData& ground = *terrain->terrainData;
    ground.wavingGrassAmount = ground.wavingGrassSpeed = ground.wavingGrassStrength = value;
}

// ---- All at once

void WeatherController::clearWeather() {
    stopParticleEffect();
    // Both stops are needed, since each hides just its own wind object.
    stopWindAndEmitter();
    stopWind();
    stopRain();
    stopParticleLayers();
}

void WeatherController::resetWeather() {
    durationFactor = 1;
    stopWindAndEmitter();
    stopWind();
    if (fairWeatherObject) fairWeatherObject->SetActive(true);
}

void WeatherController::startStorm() {
    const Ref<AudioSource> rainSound = SoundOf(rainParticles);
    // A fade-out still under way would go on lowering the volume set below and stop the rain's
    // sound at its end.
    EndFades(rainSound, FadeDirection::Out);
    rainSound->SetVolume(1);
    rainSound->Play();
    rainParticles->Play();
    StartCoroutine(StormFlash());
}

Routine WeatherController::StormFlash() {
    const int roll = ToInt(Random::Range(0.0f, 10.0f));
    // While one flash is showing, another storm must not start a second timer, or the earlier one
    // would hide the lightning too soon.
    if (roll < 4 || flashActive) co_return;
    showFlashObject();
    flashActive = true;
    co_await WaitForSeconds(flashSeconds);
    hideFlashObject();
    flashActive = false;
}

void WeatherController::weatherScene1() {
    hideFlashObject();
    resetWeather();
    FadeOutRainSound();
    FadeOutWindSound();
    playParticleEffect();
    // Has to follow `resetWeather`, which puts the factor back to 1.
    durationFactor = sceneDurationFactor;
}

void WeatherController::weatherScene2() {
    hideFlashObject();
    resetWeather();
    playParticleEffect();
    FadeOutWindSound();
    durationFactor = sceneDurationFactor;
}

void WeatherController::weatherScene3() {
    hideFlashObject();
    resetWeather();
    FadeOutRainSound();
    startWindAndEmitter();
    durationFactor = sceneDurationFactor;
}

void WeatherController::weatherScene4() {
    resetWeather();
    startWindAndEmitter();
    durationFactor = sceneDurationFactor;
}

void WeatherController::weatherScene5() { BlowGale(false, windyGrass); }
void WeatherController::weatherScene6() { BlowGale(true, galeGrass); }

void WeatherController::BlowGale(bool withSecondEmitter, float grassWaving) {
    hideFlashObject();
    resetWeather();
    hideFairWeatherObject();
    startWindAndEmitter();
    playParticleEffect();
    if (withSecondEmitter) enableSecondEmitter();
    // Comes after `startWindAndEmitter`, which sets the grass to 1 and would overwrite the gale's
    // 2.
    SetGrassWaving(grassWaving);
    durationFactor = sceneDurationFactor;
}

// ---- The cycle

void WeatherController::startWeatherCycle() {
    if (autoCycle) StartCoroutine(WeatherCycle());
}

Routine WeatherController::WeatherCycle() {
    // The flags are read as a pass begins, so a change made during the wait takes effect when that
    // wait is over. With `randomWeather` cleared, the cycle looks again every 10 seconds.
    if (cycleStop) co_return;
    const float seconds = randomWeather ? RollWeather() : idlePassSeconds;
    co_await WaitForSeconds(seconds);
    startWeatherCycle();
}

float WeatherController::RollWeather() {
    int roll = ToInt(Random::Range(0.0f, 20.0f));
    // The first weather is clear whatever was rolled; `std::exchange` gives the old flag and sets
    // it in one step.
    if (!std::exchange(firstRollDone, true)) roll = clearRoll;

    // A base of 90 gives a spread from -45 to 45 and so 45 to 135 seconds; a factor of 0.3
    // shortens that to 13.5 to 40.5.
    const float half = cycleBaseDuration / 2;
    const int spread = ToInt(Random::Range(Mathf::Floor(-half), Mathf::Floor(half)));
    const float duration = (static_cast<float>(spread) + cycleBaseDuration) * durationFactor;
    // The minimum applies before the weather's own seconds are added, so a clear spell lasts at
    // least 10 + 30 = 40 seconds.
    return Mathf::Max(duration, shortestDuration) + StartRolledWeather(roll);
}

float WeatherController::StartRolledWeather(int roll) {
    // Cases 0 to 5 add to whatever is running, and just the default case stops anything: a 0
    // followed by a 1 gives rain with wind.
    switch (roll) {
        case 0: startRain(); return 0;
        case 1: startWind(); return -20;
        case 2: startParticleLayers(); return -10;
        case 3: startParticleEffect(); return -10;
        case 4:
            startRain();
            startParticleEffect();
            return -10;
        case 5:
            startRain();
            startWind();
            return -10;
        default: clearWeather(); return 30;
    }
}

void WeatherController::UseRandomWeather(float baseDuration) {
    randomWeather = true;
    cycleBaseDuration = baseDuration;
}

void WeatherController::stopRandomWeather() {
    randomWeather = false;
    cycleBaseDuration = usualBaseDuration;
    resetWeather();
    FadeOutRainSound();
    FadeOutWindSound();
}

void WeatherController::toggleAutoCycle() {
    autoCycle = !autoCycle;
    clearWeather();
}

// ---- Fades

void WeatherController::FadeOutRainSound() { StartCoroutine(SoundFadeOut(rainParticles)); }
void WeatherController::FadeOutWindSound() { StartCoroutine(WindSoundFadeOut(windEmitter)); }

void WeatherController::fadeOutWeatherSounds() {
    if (SoundOf(rainParticles)->isPlaying()) FadeOutRainSound();
    if (SoundOf(windEmitter)->isPlaying()) FadeOutWindSound();
    resetWeather();
}

void WeatherController::stopRainSound() {
    SoundOf(rainParticles)->Stop();
    resetWeather();
}

void WeatherController::startSoundFadeIn(const Ref<Component>& effect) {
    const Ref<AudioSource> source = SoundOf(effect);
    source->SetEnabled(true);
    // Must come before `Play`, because `FadeIn` backs out when it finds the source already
    // playing.
    StartCoroutine(SoundFadeIn(effect));
    source->Play();
}

Routine WeatherController::FadeIn(Ref<Component> effect, bool playAtOnce) {
    const Ref<AudioSource> source = SoundOf(effect);
    // A sound that is fading out is still playing. Without this flag the next line would return
    // for it too, with its fade-out ended and its volume stuck partway.
    const bool wasFadingOut = EndFades(source, FadeDirection::Out);
    if (!wasFadingOut && source->isPlaying()) co_return;
    if (playAtOnce) source->Play();

    const auto fade = BeginFade(source, FadeDirection::In);
    // Each step grows with the current volume, so a fade from 0 would never rise. From 0.1 to 0.9
    // it takes about ln 9 = 2.2 times `soundFadeTime`.
    source->SetVolume(faint);
    for (float level = faint; level < 1;) {
        level += Time::deltaTime() * source->volume() / soundFadeTime;
        // Written as a negation so that NaN, from a `soundFadeTime` and frame time of 0, also ends
        // the fade.
        if (!(level < loud)) level = 1;
        source->SetVolume(level);
        co_await NextFrame();
        // An opposite fade may have taken over during the wait; going on would have both write the
        // volume by turns.
        if (fade->ended) co_return;
    }
    source->Play();  // on purpose, though it starts the clip over
}

Routine WeatherController::SoundFadeOut(Ref<Component> effect) {
    const Ref<AudioSource> source = SoundOf(effect);
    EndFades(source, FadeDirection::In);

    const auto fade = BeginFade(source, FadeDirection::Out);
    source->SetVolume(1);
    for (float level = 1; level > 0;) {
        level -= Time::deltaTime() * source->volume() / soundFadeTime;
        if (!(level > faint)) level = 0;
        source->SetVolume(level);
        co_await NextFrame();
        if (fade->ended) co_return;
    }
    // The source is left at volume 0, so whoever plays it next must set the volume, as `FadeIn`
    // and `startStorm` do.
    source->Stop();
}

auto WeatherController::BeginFade(const Ref<AudioSource>& source, FadeDirection direction)
    -> std::shared_ptr<SoundFade> {
    // The fading routine owns its record and the list holds weak pointers, so finished fades show
    // up as expired and are dropped here.
    std::erase_if(fades_, [](const auto& fade) { return fade.expired(); });
    auto fade = std::make_shared<SoundFade>(SoundFade{source, direction});
    fades_.push_back(fade);
    return fade;
}

bool WeatherController::EndFades(const Ref<AudioSource>& source, FadeDirection direction) {
    bool endedAny = false;
    for (const auto& entry : fades_) {
        const auto fade = entry.lock();
        // An ended fade keeps its record until its routine next wakes; skipping it keeps it from
        // being counted as ended twice.
        if (fade && !fade->ended && fade->source == source && fade->direction == direction)
            endedAny = fade->ended = true;
    }
    return endedAny;
}

Routine WeatherController::LightFade(Ref<Light> light, float from, float to, float duration) {
    // The last step may overshoot, say 1.2 of 1 second, but `Lerp` clamps it to `to`. A duration
    // of 0 or less leaves the light untouched.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::deltaTime();
        light->intensity = Mathf::Lerp(from, to, elapsed / duration);
        co_await NextFrame();
    }
}

}  // namespace orvenfold
