/*
 * Sets a level up in one long start coroutine and opens the way to the next level at the finish.
 * Up to the first wait the start runs in one go: it looks up the actors, saves progress, and sees
 * to music, guidance, placement and avatar, with later steps reading fields that earlier ones
 * filled. Presets, weather and overrides then wait in turn, so the background, gate, intro and
 * handover come after them. Levels are joined by `skipStartPlacement`, which one director sets on
 * another and which placement and special mode read.
 */
#include "game/environment/scene_director.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/common/animator_names.h"
#include "game/common/progress_keys.h"
#include "game/common/set_all_active.h"
#include "game/common/sound_switch.h"
#include "game/common/stopping_fade.h"
#include "game/common/tags.h"
#include "game/environment/environment_settings_panel.h"
#include "game/environment/weather_controller.h"
#include "game/flow/levels/unlock_registry.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/avatar/player_avatar_controller.h"
#include "game/player/cameras/smooth_look_at.h"
#include "game/player/movement/avatar_movement_controller.h"

namespace orvenfold {
namespace {

constexpr float switchPause = 0.1f;  // seconds before each preset and weather
constexpr float overridePause = 1;   // seconds before each value
constexpr float trackFadeRate = 0.1f;
constexpr float smallAvatarSize = 0.3f;
constexpr Color solidGrey{0.2f, 0.2f, 0.2f};
/// The camera's effect that a level may switch off while it runs. Anything but a behaviour of that name stops the start
/// and the finish there.
constexpr std::string_view cameraEffectName = "GlobalFog";

/// Lets the player walk on into another level, instead of being put at its beginning.
void OpenGate(const Ref<GameObject>& level) {
    if (!level) return;
    // An object without a director is passed over, so any object may stand here.
    if (const auto director = level->GetComponent<SceneDirector>()) director->skipStartPlacement = true;
}

template <class Target>
Routine SwitchAfterPause(bool wanted, Ref<Target> target, void (Target::*operation)()) {
    // An unwanted switch returns before the pause and costs no time. With two wanted, the first
    // acts after about 0.1 seconds and the second after about 0.2.
    if (!wanted) co_return;
    co_await WaitForSeconds(switchPause);
    // Tested after the pause, because the target is used only now. A missing target still costs
    // the pause.
    if (target) (*target.*operation)();
}

Routine OverrideAfterPause(float value, Ref<EnvironmentSettingsPanel> panel,
                           void (EnvironmentSettingsPanel::*operation)(float)) {
    // The values -1 and below are skipped without a pause, while -0.5 or 0 is applied. Written as
    // a negation, the test also turns NaN away.
    if (!(value > -1)) co_return;
    co_await WaitForSeconds(overridePause);
    if (panel) (*panel.*operation)(value);
}

}  // namespace

REGISTER(SceneDirector)

Routine SceneDirector::Start() {
    // Has to come first: the guidance reads `target` and `marker`, and the music reads `tracks`.
    FindActors();
    if (playStartSound && startSound) startSound->Play();
    ReportLevel();
    if (timeScale != 0 && environmentPanel) environmentPanel->setTimeScale(timeScale);
    SaveProgress();
    SetPresentActive(deactivateAtStart, false);
    SetPresentActive(activateAtStart, true);
    if (fadeOverlayAtStart) StartCoroutine(OverlayFadeOut());
    levelChooser->ApplyModelVariant();
    StartMusic();
    StartGuidance();
    PlacePlayer();
    if (avatarMovement && avatarMovement->animator) avatarMovement->animator->SetBool(zoneParameter, animatorFlag);
    SelectModel();
    SelectForm();
    SwitchExtras();

    // Both routines are awaited, so their pauses add up. With one preset and one fog density set,
    // the preset comes after about 0.1 seconds, the density after about 1.1, and the background
    // follows at once.
    co_await ApplyPresetsAndWeather();
    co_await ApplyOverrides();

    SetBackground();
    OpenGate(gateObject);
    if (!introText.empty() && messageDisplay)
        StartCoroutine(messageDisplay->ShowMessage(introText, introDelay, introHold));
    if (handoverTarget) handoverTarget.Set(handoverValue);
}

void SceneDirector::FindActors() {
    if (markerObject) marker = markerObject->transform();
    if (playerObject) player = playerObject->transform();
    if (targetObject) target = targetObject->transform();
    if (trackRegistry) tracks = trackRegistry->tracks;
}

// ---- The chooser and the saved progress

void SceneDirector::ReportLevel() {
    if (levelNumber < 1) return;  // on purpose: level 0 is never made the chooser's current one
    levelChooser->selectedLevel = levelChooser->startLevel = levelNumber;
    levelChooser->ApplyLevelUnlocks(levelNumber);
    levelChooser->NotifyLevel(levelNumber);
}

void SceneDirector::SaveProgress() {
    // The tag decides only whether this level is recorded as the current one; the highest level
    // below is raised with or without it.
    if (CompareTag(levelTag)) PlayerPrefs::SetInt(currentLevelKey, levelNumber);

    const int nextLevel = levelNumber + 1;
    // The stored number only goes up. Level 4 stores 5, and playing level 2 again finds 5 >= 3 and
    // leaves both the key and the chooser alone. A missing key is written whatever the level.
    if (PlayerPrefs::HasKey(highestLevelKey) && PlayerPrefs::GetInt(highestLevelKey) >= nextLevel) return;
    PlayerPrefs::SetInt(highestLevelKey, nextLevel);
    levelChooser->highestLevel = nextLevel;
}

void SceneDirector::copyRegistryFlags() {
    levelChooser->modelToggleA = registryFlag1;
    levelChooser->modelFamily = registryFlag2;
}

// ---- Music

void SceneDirector::StartMusic() {
    // Without a track of its own the level leaves early, and the tracks that are playing go on
    // undisturbed.
    if (!trackObject) return;
    trackSource = trackObject->GetComponent<AudioSource>();
    if (playTrack && !trackSource->isPlaying()) {
        trackSource->SetVolume(1);
        trackSource->Play();
    }
    if (trackRegistry) trackRegistry->currentTrack = trackObject;
    // The seek comes after Play and also moves a track that was already playing; 0 leaves the
    // position as it is.
    if (trackStartTime > 0) trackSource->SetTime(trackStartTime);

    for (const Ref<GameObject>& track : tracks) {
        const Ref<AudioSource> source = track ? track->GetComponent<AudioSource>() : nullptr;
        // Each fade is started and not awaited, so the tracks fade side by side. The level's own
        // source is left out here, since `fadeOutTrack` decides about it.
        if (source && source != trackSource && source->isPlaying()) StartCoroutine(TrackFadeOut(source));
    }
    if (fadeOutTrack) StartCoroutine(TrackFadeOut(trackSource));
}

Routine SceneDirector::TrackFadeOut(Ref<AudioSource> source) {
    while (source->volume() > 0) {
        // The rate is a share of volume for each second. With frames longer than the wait below,
        // the loop runs about once a frame, and a track at volume 1 takes about 10 seconds to fall
        // silent.
        source->SetVolume(source->volume() - trackFadeRate * Time::deltaTime());
        co_await WaitForSeconds(0.01f);
    }
    source->Stop();
}

// ---- The player

void SceneDirector::PlacePlayer() {
    if (!placedObject) return;
    const Ref<Transform> body = placedObject->transform();
    if (startPoint) {
        body->SetPosition(startPoint->transform()->position());
        body->SetParent(startPoint->transform()->parent());
    }
    // Comes after the start point and so wins over it, in place and in parent. When the player
    // walks in from another level this is passed over, unless forced, and the start point's place
    // stands.
    if (dropPoint && (!skipStartPlacement || forceStartPlacement)) {
        body->SetParent(nullptr);
        body->SetPosition(dropPoint->transform()->position());
    }
    if (faceTowardsObject) {
        // Measured after the moves above, so that the direction holds for the final place. The
        // height is dropped to keep the body upright: a way of (3, 5, 4) turns it along (3, 0, 4).
        const Vector3 way = faceTowardsObject->transform()->position() - body->position();
        body->SetRotation(Quaternion::LookRotation({way.x, 0, way.z}));
    }
}

void SceneDirector::SelectModel() {
    if (!avatarMovement) return;
    // Each of the two controllers does its share when it is there.
    const auto select = [this](bool wanted, int number, const Ref<GameObject>& model) {
        // A model that is already active counts as not selected: nothing is reset, and for model 5
        // the walk and the size stay as they are too.
        if (!wanted || !model || model->activeSelf()) return false;
        // The order matters: form objects are hidden while the old model is still selected, and
        // the form is reset once the new one is.
        if (avatarController) avatarController->HideFormObjects();
        avatarMovement->SelectAvatarModel(number);
        if (avatarController) avatarController->ResetToDefaultForm();
        return true;
    };
    select(selectModel3, 3, avatarMovement->model3);
    select(selectModel4, 4, avatarMovement->model4);
    select(selectModel1, 1, avatarMovement->model1);
    select(selectModel2, 2, avatarMovement->model2);
    if (select(selectModel5Small, 5, avatarMovement->model5) && avatarController) {
        avatarController->ResetToDefaultWalk();
        avatarController->SetAvatarSize(smallAvatarSize);
    }
}

void SceneDirector::SelectForm() {
    if (!avatarController) return;
    if (resetToWalk) {
        avatarController->ResetToDefaultForm();
        avatarController->ResetToDefaultWalk();
    }
    // Walking in from another level cancels `useSpecialMode` but not `forceSpecialMode`. The
    // `resetForm` step comes afterwards, so it has the last word when both are set.
    if ((useSpecialMode && !skipStartPlacement) || forceSpecialMode) avatarController->EnterFlyForm1();
    if (resetForm) avatarController->ResetToDefaultForm();
}

// ---- The surroundings

void SceneDirector::SwitchExtras() {
    // The swap hangs on the object that comes in. Without it the other stays active, so the place
    // is not left empty.
    if (swapObjects && swapInObject) {
        swapInObject->SetActive(true);
        if (swapOutObject) swapOutObject->SetActive(false);
    }
    if (activateBonusObject && bonusObject) bonusObject->SetActive(true);
    if (toggleToClear) toggleToClear->SetIsOn(false);
}

Routine SceneDirector::ApplyPresetsAndWeather() {
    using Panel = EnvironmentSettingsPanel;
    co_await SwitchAfterPause(applyPreset1, environmentPanel, &Panel::applyLightingPreset1);
    co_await SwitchAfterPause(applyPreset2, environmentPanel, &Panel::applyLightingPreset2);
    co_await SwitchAfterPause(applyPreset3, environmentPanel, &Panel::applyLightingPreset3);
    co_await SwitchAfterPause(applyPreset4, environmentPanel, &Panel::applyLightingPreset4);
    co_await SwitchAfterPause(applyPreset5, environmentPanel, &Panel::applyLightingPreset5);

    using Weather = WeatherController;
    // Clearing comes ahead of the four starts, so it cannot undo one that is asked for along with
    // it.
    co_await SwitchAfterPause(clearWeatherAtStart, weatherController, &Weather::clearWeather);
    co_await SwitchAfterPause(startRainAtStart, weatherController, &Weather::startRain);
    co_await SwitchAfterPause(startWindAndEmitterAtStart, weatherController, &Weather::startWindAndEmitter);
    co_await SwitchAfterPause(startParticleLayersAtStart, weatherController, &Weather::startParticleLayers);
    co_await SwitchAfterPause(startWindAtStart, weatherController, &Weather::startWind);
}

Routine SceneDirector::ApplyOverrides() {
    using Panel = EnvironmentSettingsPanel;
    co_await OverrideAfterPause(fogEffectStrength, environmentPanel, &Panel::setFogEffectStrength);
    co_await OverrideAfterPause(fogDensityOverride, environmentPanel, &Panel::setFogDensity);
    co_await OverrideAfterPause(ambientIntensity, environmentPanel, &Panel::fadeAmbientIntensity);
    if (!keepCameraEffect) {
        // Read before the effect is switched off, because FinishLevel puts this state back: an
        // effect that was off beforehand stays off after the level.
        cameraEffectWasEnabled = cameraEffect()->enabled();
        cameraEffect()->SetEnabled(false);
    }
    co_await OverrideAfterPause(sunIntensity, environmentPanel, &Panel::setSunIntensity);
}

Ref<Behaviour> SceneDirector::cameraEffect() const {
    return sceneCamera->GetComponent(cameraEffectName).As<Behaviour>();
}

void SceneDirector::SetBackground() {
    if (!sceneCamera) return;
    sceneCamera->clearFlags = solidBackground ? CameraClearFlags::SolidColor : CameraClearFlags::Skybox;
    if (solidBackground) sceneCamera->backgroundColor = solidGrey;
}

Routine SceneDirector::OverlayFade(float from, float to, float seconds) {
    // Only the alpha is written, so the overlay keeps its own colour through the fade.
    return FadeStoppingShort(from, to, seconds, [this](float alpha) { overlay->color.a = alpha; });
}

// ---- The finish

Routine SceneDirector::FinishLevel() {
    co_await WaitForSeconds(finishDelay);
    if (!keepCameraEffect) cameraEffect()->SetEnabled(cameraEffectWasEnabled);
    // The flag has to be set before the object is activated below, so that the next level finds it
    // when its own start places the player.
    OpenGate(finishObject);
    if (finishObject) finishObject->SetActive(true);
    OpenGate(gateObject);
}

}  // namespace orvenfold
