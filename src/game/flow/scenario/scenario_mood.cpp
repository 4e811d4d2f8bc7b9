/*
 * Turns the names of a step's wishes into the look and sound of the world. Avatar form, lighting
 * and toggles are looked up in tables whose row order follows their enums, while weather goes
 * through a switch. Lighting and toggles are applied by coroutines after a short wait. Choosing
 * music fades out the other playing tracks and starts the chosen one, and a count of fade-outs for
 * each source lets a new fade-out end a running fade-in.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/terrain_data.h"
#include "engine/ui/controls/toggle.h"
#include "game/common/sound_switch.h"
#include "game/environment/environment_settings_panel.h"
#include "game/environment/weather_controller.h"
#include "game/flow/scenario/scenario_director.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {
namespace {

constexpr float lightingDelay = 0.1f, toggleDelay = 0.5f, audioFadeInterval = 0.01f;  // seconds

// The size is optional because only the last two forms set one; both use model 5, at 0.3 and 2.0.
struct FormLook {
    int model;
    std::optional<float> size;
};

/// By `AvatarForm`.
constexpr std::array<FormLook, 6> formLooks{{{4}, {3}, {2}, {1}, {5, 0.3f}, {5, 2.0f}}};

/// By `StepLighting`.
constexpr std::array lightingPresets{
    &EnvironmentSettingsPanel::applyLightingPreset1, &EnvironmentSettingsPanel::applyLightingPreset2,
    &EnvironmentSettingsPanel::applyLightingPreset3, &EnvironmentSettingsPanel::applyLightingPreset4,
    &EnvironmentSettingsPanel::applyLightingPreset5};

/// The row of the value that `name` names; null for a name that names none, or a value that has no row.
template <class Enum, class Table>
const typename Table::value_type* RowOf(const Table& table, std::string_view name) {
    const std::optional<Enum> value = EnumNamed<Enum>(name);
    // The table size marks a name that was not found, so one bounds check covers both cases. For
    // lighting, unchanged has the value 5 in a table of 5 rows and gives null.
    const auto index = value ? static_cast<size_t>(*value) : table.size();
    return index < table.size() ? &table[index] : nullptr;
}

}  // namespace

// Enum values start at 0, so track1 gives audioObject1 and track16, with value 15, the last. The
// caller must rule out unchanged, whose 16 lies past the end.
Ref<GameObject> StepAudioBank::ObjectOf(StepAudio track) const {
    const List<Ref<GameObject>> objects{audioObject1,  audioObject2,  audioObject3,  audioObject4,
                                        audioObject5,  audioObject6,  audioObject7,  audioObject8,
                                        audioObject9,  audioObject10, audioObject11, audioObject12,
                                        audioObject13, audioObject14, audioObject15, audioObject16};
    return objects[static_cast<int>(track)];
}

// Without a row for the name, the hiding and both resets still take place, but no model is
// selected and no size set.
void ScenarioDirector::SetAvatarForm() {
    const FormLook* const look = RowOf<AvatarForm>(formLooks, avatarFormName);
    avatar->HideFormObjects();
    if (look) walker->SelectAvatarModel(look->model);
    avatar->ResetToDefaultForm();
    avatar->ResetToDefaultWalk();
    if (look && look->size) avatar->SetAvatarSize(*look->size);
}

Routine ScenarioDirector::ApplyStepLighting() {
    const auto* const preset = RowOf<StepLighting>(lightingPresets, lightingName);
    if (!preset) co_return;
    co_await WaitForSeconds(lightingDelay);
    std::invoke(*preset, *environmentPanel);
}

Routine ScenarioDirector::ApplyStepToggles() {
    // Copied before the wait, so a step that begins within the half second does not change what
    // this run switches on.
    const std::string chosen = toggleSetName;
    co_await WaitForSeconds(toggleDelay);
    const std::array toggles{toggle1, toggle2, toggle3, toggle4, toggle5, toggle6};
    if (const Ref<Toggle>* const toggle = RowOf<StepToggleSet>(toggles, chosen)) {
        // Off first, so that its listeners run even when it was on already.
        (*toggle)->SetIsOn(false);
        (*toggle)->SetIsOn(true);
    }
}

void ScenarioDirector::SetStepWeather() {
    const std::optional<StepWeather> chosen = EnumNamed<StepWeather>(weatherName);
    if (!chosen) return;
    switch (*chosen) {
        case StepWeather::weatherWind:
            weather->startWind();
            if (weather->terrain->terrainData->wavingGrassAmount < 0.5f) weather->startWind();
            break;
        case StepWeather::weatherWindEmitter:
            if (!weather->windEmitter->emit) weather->startWindAndEmitter();
            break;
        case StepWeather::weatherRain:
            if (!weather->rainParticles->enableEmission) weather->startRain();
            break;
        case StepWeather::weatherParticles:
            if (!weather->layerParticles1->enableEmission) weather->startParticleLayers();
            break;
        case StepWeather::none: weather->clearWeather(); break;
        case StepWeather::unchanged: break;
    }
}

void ScenarioDirector::CollectMusicObjects() {
    if (musicListSource) musicObjects = musicListSource->tracks;
}

void ScenarioDirector::SelectStepAudio() {
    const std::optional<StepAudio> track = EnumNamed<StepAudio>(audioName);
    // With unchanged, or an unknown name, the object chosen before stays current.
    if (track && *track >= StepAudio::track1 && *track <= StepAudio::track16) {
        currentAudioObject = audioBank->ObjectOf(*track);
    }
    FadeOutOtherTracks();

    // A track that is chosen again while it fades out counts as playing, and goes on fading.
    const Ref<AudioSource> source = currentAudioObject->GetComponent<AudioSource>();
    const bool startsMidway = currentStep->audioStartTime > 0;
    // Comes before the check for playing, so a track that is already running jumps to this time as
    // well.
    if (startsMidway) source->SetTime(currentStep->audioStartTime);
    if (source->isPlaying()) return;

    if (startsMidway) {
        StartCoroutine(FadeInTrack(source));
    } else if (currentStep->restartAudio) {
        HideObject(currentAudioObject);
        ShowObject(currentAudioObject);
        StartCoroutine(FadeInTrackRestarted(source));
    } else {
        // A finished fade-out leaves the volume at 0, and the track would start silent without
        // this.
        source->SetVolume(1);
        source->Play();
    }
}

void ScenarioDirector::FadeOutOtherTracks() {
    for (const Ref<GameObject>& track : musicObjects) {
        if (track->name() == currentAudioObject->name()) continue;  // tracks are told apart by name
        const Ref<AudioSource> source = track->GetComponent<AudioSource>();
        if (source->isPlaying()) StartCoroutine(FadeOutTrack(source));
    }
}

Routine ScenarioDirector::FadeInTrack(Ref<AudioSource> source) {
    // Remembered so that the loop stops once the count moves. With the default rate of 0.2 and a
    // frame of 0.02 seconds, each pass adds 0.004 to the volume.
    const int fadeOutsBefore = fadeOutsBegun_[source.id()];
    source->SetVolume(0);
    source->Play();
    while (source->volume() < 1 && fadeOutsBegun_[source.id()] == fadeOutsBefore) {
        source->SetVolume(source->volume() + audioFadeRate * Time::deltaTime());
        co_await WaitForSeconds(audioFadeInterval);
    }
}

Routine ScenarioDirector::FadeOutTrack(Ref<AudioSource> source) {
    // Counted before the first change of volume; otherwise a running fade-in would keep raising
    // what this loop lowers.
    ++fadeOutsBegun_[source.id()];
    while (source->volume() > 0) {
        source->SetVolume(source->volume() - audioFadeRate * Time::deltaTime());
        co_await WaitForSeconds(audioFadeInterval);
    }
    source->Stop();
}

}  // namespace orvenfold
