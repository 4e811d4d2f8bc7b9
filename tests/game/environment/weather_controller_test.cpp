/*
 * Drives a WeatherController by message name and by direct call, and checks which effects run, how
 * their sounds fade and how the automatic cycle begins and ends. The fixture builds a small scene
 * and boils the controller's state down to a short string of letters that the checks compare. The
 * tests move time on with RunFrames and RunSeconds, so a check placed before such a call sees what
 * the controller does at once, and one placed after it sees what its fades and its cycle do over
 * time.
 */
#include "game/environment/weather_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/terrain/terrain.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class WeatherTest : public EngineTest {
protected:
    WeatherTest() {
        AddObjects(R"(
            - {name: Player}
            - {name: Ground, components: [Terrain]}
            - {name: Environment, prefab: prefabs/environment, components: [WeatherController: {terrain: /Ground}, EnvironmentSettingsPanel: {globalFog: null, underwaterView: null, viewCamera: null}]}
        )");
        weather = At<WeatherController>("Environment");
        // The Ground lists a Terrain without data. grass() reads the waving strength through this
        // object, so it is put in place before the first frames and the first check.
        weather->terrain->terrainData = New<TerrainData>();
        RunFrames();
    }

    /// What is running: Rain, Layers, Wind, its Emitter, the Second emitter and the Particle effect.
    std::string Running() const {
        // The letters come in a fixed order, so one comparison checks both what is on and what is
        // off: "WES" also says that there is no rain, no layers and no particle effect. Wind
        // counts as running once the grass strength is above 0.5.
        return std::string(weather->rainParticles->enableEmission ? "R" : "") +
               (weather->layerParticles5->enableEmission ? "L" : "") + (grass() > 0.5f ? "W" : "") +
               (weather->windEmitter->emit ? "E" : "") + (weather->secondEmitter->emit ? "S" : "") +
               (weather->effectParticles->enableEmission ? "P" : "");
    }
    float grass() const { return weather->terrain->terrainData->wavingGrassStrength; }
    static Ref<AudioSource> SoundOf(const Ref<Component>& effect) { return effect->GetComponent<AudioSource>(); }

    Ref<WeatherController> weather;
};

TEST_F(WeatherTest, TogglesStartAndStopTheirEffectWithItsObject) {
    const struct {
        const char *toggle, *running;
        Ref<GameObject> object;
    } cases[] = {
        {"toggleRain", "R", weather->rainObject},
        {"toggleParticleLayers", "L", weather->particleLayersObject},
        {"toggleWind", "W", weather->windObject},
        {"toggleWindAndEmitter", "WE", weather->windEmitterObject},
        {"toggleParticleEffect", "P", weather->effectObject},
    };
    for (const auto& [toggle, running, object] : cases) {
        SCOPED_TRACE(toggle);
        // Each effect is started twice, ended once by its own toggle and once by clearWeather. The
        // second start also shows that the first ending left the toggle ready to switch on again.
        for (const char* const ending : {toggle, "clearWeather"}) {
            weather->SendMessage(toggle);
            EXPECT_EQ(Running(), running);
            EXPECT_TRUE(object->activeSelf());
            weather->SendMessage(ending);
            EXPECT_EQ(Running(), "");
            EXPECT_FALSE(object->activeSelf());
        }
    }
    // Clearing the weather does not bring the fair-weather object back; after resetWeather below
    // it is active.
    EXPECT_FALSE(weather->fairWeatherObject->activeSelf());

    weather->weatherScene6();
    EXPECT_EQ(Running(), "WES");
    EXPECT_EQ(grass(), 2);
    EXPECT_EQ(weather->durationFactor, 0.3f);
    weather->resetWeather();
    EXPECT_EQ(Running(), "");
    EXPECT_TRUE(weather->fairWeatherObject->activeSelf());
}

TEST_F(WeatherTest, SoundsSwellAndDieInProportionToTheirLevel) {
    const auto rain = SoundOf(weather->rainParticles);
    weather->startRain();
    RunSeconds(1);
    EXPECT_NEAR(rain->volume(), 0.272f, 0.01f);
    RunSeconds(1.3f);
    EXPECT_EQ(rain->volume(), 1);

    // Starting a rain that is already heard keeps its level instead of dropping back to the quiet
    // beginning of a rise.
    rain->SetVolume(0.5f);
    weather->startRain();
    EXPECT_EQ(rain->volume(), 0.5f);

    // The fall begins at full volume although the level stood at 0.5: from 0.5 it would be near
    // 0.184 after a second, not 0.368.
    weather->stopRain();
    RunSeconds(1);
    EXPECT_NEAR(rain->volume(), 0.368f, 0.01f);
    RunSeconds(1.4f);
    EXPECT_FALSE(rain->isPlaying());
}

TEST_F(WeatherTest, AWeatherThatStartsWhileItsSoundFadesOutIsHeard) {
    // Each start is paired with the component whose object carries the sound. For the layers that
    // is layerParticles1, while Running() looks at layerParticles5.
    const std::pair<const char*, Ref<Component>> cases[] = {
        {"startRain", weather->rainParticles},   {"startParticleLayers", weather->layerParticles1},
        {"startWind", weather->windEmitter},     {"startWindAndEmitter", weather->windEmitter},
        {"weatherScene3", weather->windEmitter}, {"startStorm", weather->rainParticles},
    };
    for (const auto& [start, effect] : cases) {
        SCOPED_TRACE(start);
        // The sound is half a second into its fade-out when the weather starts. Three seconds then
        // cover the rest of that fade and a whole rise, so a fade-out left running would show as a
        // stopped source.
        SoundOf(effect)->Play();
        weather->clearWeather();
        RunSeconds(0.5f);
        weather->SendMessage(start);
        RunSeconds(3);
        EXPECT_TRUE(SoundOf(effect)->isPlaying());
        EXPECT_EQ(SoundOf(effect)->volume(), 1);
    }
}

// A fade-in started on its own ends a fade-out of its sound too, or that fade-out would stop the sound as it rises.
TEST_F(WeatherTest, AFadeInStartedByItselfOutlastsAFadeOut) {
    const auto rain = SoundOf(weather->rainParticles);
    for (const bool playAtOnce : {false, true}) {
        SCOPED_TRACE(playAtOnce);
        rain->Play();
        weather->stopRain();
        RunSeconds(0.5f);
        weather->StartCoroutine(playAtOnce ? weather->SoundFadeInAndPlay(weather->rainParticles)
                                           : weather->SoundFadeIn(weather->rainParticles));
        RunSeconds(3);
        EXPECT_TRUE(rain->isPlaying());
        EXPECT_EQ(rain->volume(), 1);
    }
}

TEST_F(WeatherTest, AWindThatIsClearedWhileItRisesFallsSilent) {
    weather->startWind();
    // The rise is still unfinished after 0.3 seconds. If it went on beside the fade-out, the two
    // would pull against each other and the wind might never stop.
    RunSeconds(0.3f);
    weather->clearWeather();
    RunSeconds(4);
    EXPECT_FALSE(SoundOf(weather->windEmitter)->isPlaying());
}

TEST_F(WeatherTest, TheCycleBeginsWithClearSkiesAndEndsForGoodWhenStopped) {
    Random::SetSeed(5);
    weather->startRain();
    weather->autoCycle = true;
    weather->startWeatherCycle();
    // The first check comes before any frame, so starting the cycle has to end the rain within the
    // call itself. After that the sky is checked once a second, with four frames of 0.25 seconds
    // between checks.
    for (int second = 0; second < 74; ++second, RunFrames(4, 0.25f)) ASSERT_EQ(Running(), "");

    weather->useShortWeather();
    // Ends at the first weather, or after 1000 seconds, so a cycle that brings none fails the next
    // check instead of looping forever.
    for (int second = 0; second < 1000 && Running().empty(); ++second) RunFrames(4, 0.25f);
    EXPECT_NE(Running(), "");

    // The flag stays up for 80 seconds so that the cycle can meet it, and then comes down. With it
    // down, 300 seconds without a change show that the cycle has ended and is not merely held by
    // the flag.
    weather->cycleStop = true;
    RunFrames(4 * 80, 0.25f);
    weather->cycleStop = false;
    weather->startParticleLayers();
    const std::string last = Running();
    RunFrames(4 * 300, 0.25f);
    EXPECT_EQ(Running(), last);
}

TEST_F(WeatherTest, TheWeatherScenesSetTheirEffectsAndShortenTheCycle) {
    const struct {
        const char* scene;
        const char* running;
        bool hidesFlash, effectPlays, rainFallsSilent;
    } cases[] = {
        {"weatherScene1", "", true, true, true},
        {"weatherScene2", "", true, true, false},
        {"weatherScene4", "WE", false, false, false},
        {"weatherScene5", "WE", true, true, false},
    };
    const auto rain = SoundOf(weather->rainParticles);
    for (const auto& [scene, running, hidesFlash, effectPlays, rainFallsSilent] : cases) {
        SCOPED_TRACE(scene);
        // Each row starts with the effect stopped, the flash shown and the rain playing, so a
        // change can be put down to the scene. The rain is played only after the fade from
        // clearWeather has ended, or that fade could stop it again.
        weather->clearWeather();
        weather->effectParticles->Stop();
        RunSeconds(3);  // the cleared sounds fade out
        weather->flashObject->SetActive(true);
        rain->Play();

        weather->SendMessage(scene);
        EXPECT_EQ(weather->durationFactor, 0.3f);
        EXPECT_EQ(Running(), running);
        EXPECT_EQ(weather->flashObject->activeSelf(), !hidesFlash);
        // Playing and emission are separate states: weatherScene1 expects the effect to play while
        // Running() shows no P.
        EXPECT_EQ(weather->effectParticles->isPlaying(), effectPlays);
        EXPECT_EQ(weather->fairWeatherObject->activeSelf(), !effectPlays);
        RunSeconds(3);
        EXPECT_EQ(rain->isPlaying(), !rainFallsSilent);
    }
}

TEST_F(WeatherTest, SwitchesOfTheCycleAndTheSounds) {
    const auto rain = SoundOf(weather->rainParticles);
    weather->SendMessage("useLongWeather");
    EXPECT_EQ(weather->cycleBaseDuration, 240);
    weather->randomWeather = false;
    weather->SendMessage("useMediumWeather");
    EXPECT_TRUE(weather->randomWeather);
    EXPECT_EQ(weather->cycleBaseDuration, 90);

    weather->weatherScene4();
    weather->startRain();
    RunSeconds(3);
    weather->useLongWeather();
    weather->SendMessage("stopRandomWeather");
    EXPECT_FALSE(weather->randomWeather);
    EXPECT_EQ(weather->cycleBaseDuration, 90);
    EXPECT_EQ(weather->durationFactor, 1);
    EXPECT_EQ(Running(), "R");  // the rain's particles fall on; only its sound goes
    RunSeconds(3);
    EXPECT_FALSE(rain->isPlaying() || SoundOf(weather->windEmitter)->isPlaying());

    rain->Play();
    weather->durationFactor = 0.3f;
    weather->SendMessage("fadeOutWeatherSounds");
    EXPECT_EQ(weather->durationFactor, 1);
    // The fade takes time, so the rain is still heard right after the call, whereas stopRainSound
    // below silences it within the call.
    EXPECT_TRUE(rain->isPlaying());
    RunSeconds(3);
    EXPECT_FALSE(rain->isPlaying());

    rain->Play();
    weather->SendMessage("stopRainSound");
    EXPECT_FALSE(rain->isPlaying());

    for (const char* const stop : {"stopRainParticles", "haltRainParticles"}) {
        weather->rainParticles->Play();
        weather->SendMessage(stop);
        EXPECT_FALSE(weather->rainParticles->isPlaying()) << stop;
    }

    weather->autoCycle = false;
    weather->SendMessage("toggleAutoCycle");
    EXPECT_TRUE(weather->autoCycle);
    EXPECT_EQ(Running(), "");
}

TEST_F(WeatherTest, ALightFadeMovesTheIntensityEvenlyOverItsDuration) {
    const auto sun = At<Light>("Environment/Sun");
    // Halfway through a fade from 0 to 2 the intensity is 2 times 0.5, which is 1. After 1.1
    // seconds, just past the duration, it must be exactly 2 with no overshoot.
    weather->StartCoroutine(weather->LightFade(sun, 0, 2, 1));
    RunSeconds(0.5f);
    EXPECT_NEAR(sun->intensity, 1, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(sun->intensity, 2);
}

}  // namespace
}  // namespace orvenfold
