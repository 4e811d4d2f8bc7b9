#pragma once

#include <string>

#include "engine/engine.h"

namespace orvenfold {

class AudioSource;
class AvatarMovementController;
class Camera;
class CanvasGroup;
class EnvironmentSettingsPanel;
class GUITexture;
class MainMenuOptions;
class PlayerAvatarController;
class SmoothLookAtTarget3;
class SoundSwitch;
class Text;
class Toggle;
class UnlockRegistry;
class WeatherController;

/// Runs one level: sets the scene up as it starts, then leads the player to the target, telling a line in each ring of
/// the way, or counts what the player collects. A reference is optional unless it says otherwise.
class SceneDirector : public MonoBehaviour {
public:
    // ---- The level and its chooser
    Ref<UnlockRegistry> levelChooser;  // required
    int levelNumber = 0;
    std::string levelTitle, levelDescription;
    bool registryFlag1 = false, registryFlag2 = false;  // for `copyRegistryFlags`

    // ---- Objects at the start
    List<Ref<GameObject>> activateAtStart, deactivateAtStart;
    bool swapObjects = false;
    Ref<GameObject> swapInObject, swapOutObject;
    bool activateBonusObject = false;
    Ref<GameObject> bonusObject;
    Ref<Toggle> toggleToClear;
    MemberRef handoverTarget;  // a number field, written last of all
    float handoverValue = 0;

    // ---- The player's place
    Ref<GameObject> placedObject;
    Ref<GameObject> startPoint;  // the placed object goes there, and joins its parent
    Ref<GameObject> dropPoint;   // the placed object goes there, without a parent
    Ref<GameObject> faceTowardsObject;
    bool skipStartPlacement = false;  // set by the level before: no drop point and no special mode
    bool forceStartPlacement = false, forceSpecialMode = false;  // each holds over `skipStartPlacement`

    // ---- The player's shape
    Ref<AvatarMovementController> avatarMovement;
    Ref<PlayerAvatarController> avatarController;
    bool animatorFlag = false;
    bool selectModel3 = false, selectModel4 = false, selectModel1 = false, selectModel2 = false;  // tried in this order
    bool selectModel5Small = false;
    bool resetToWalk = false, useSpecialMode = false, resetForm = false;

    // ---- Sound
    Ref<AudioSource> startSound;  // also played when everything is collected
    bool playStartSound = false;
    Ref<SoundSwitch> trackRegistry;
    Ref<GameObject> trackObject;  // the level's music; all other tracks fade out
    float trackStartTime = 0;     // seconds into the track
    bool playTrack = true;
    bool fadeOutTrack = false;  // the level's own too

    // ---- Light and weather. A value of -1 or less changes nothing.
    Ref<EnvironmentSettingsPanel> environmentPanel;
    Ref<WeatherController> weatherController;
    bool applyPreset1 = false, applyPreset2 = false, applyPreset3 = false, applyPreset4 = false, applyPreset5 = false;
    bool clearWeatherAtStart = false, startRainAtStart = false, startWindAndEmitterAtStart = false;
    bool startParticleLayersAtStart = false, startWindAtStart = false;
    float fogEffectStrength = -1;
    float fogDensityOverride = -1;
    float ambientIntensity = -1;
    float sunIntensity = -1;
    float timeScale = 0;  // 0 changes nothing

    // ---- The picture
    Ref<Camera> sceneCamera;
    bool solidBackground = false;
    // Cleared, the camera's `GlobalFog` is off for the level and back at the finish; the camera and it are required.
    bool keepCameraEffect = true;
    Ref<GUITexture> overlay;
    bool fadeOverlayAtStart = false;
    int overlayFadeSeconds = 4;
    Ref<MainMenuOptions> messageDisplay;
    std::string introText;
    float introDelay = 0, introHold = 5;  // seconds

    // ---- The way to the target
    Ref<GameObject> playerObject, targetObject, markerObject;  // required
    Ref<GameObject> markerAnchor;                              // the marker stays here in place of the target
    Ref<SmoothLookAtTarget3> pointer;
    float minimumDistance = 12;  // metres; this near, the level is finished

    // ---- Rings and their lines
    Ref<GameObject> ringOriginObject;  // required; the outermost ring runs through it
    List<std::string> lines;
    List<Ref<GameObject>> lineObjects;  // none, or one for each line
    Ref<GameObject> textPanel;          // required, with a `Text`
    Ref<CanvasGroup> textGroup;         // required
    Ref<GameObject> ringHiddenObject1, ringHiddenObject2;
    bool tightRings = false;  // the later rings lie nearer the target
    float hideFactor = 0.2f;  // a line hides this share of its ring's radius before the next ring
    bool keepLineWhenClose = false;

    // ---- Collecting
    bool collectMode = false;
    List<Ref<GameObject>> collectibles;
    bool countDeactivated = false;  // collected is inactive; otherwise collected is active
    bool guideToNearest = false;
    Ref<Text> countText;  // required when collecting

    // ---- The finish
    float finishDelay = 0;         // seconds
    Ref<GameObject> finishObject;  // activated; usually the next level
    Ref<GameObject> gateObject;    // another level, which is to leave the player where they are

    // ---- State
    Ref<Transform> marker, player, target, ringOrigin;
    Ref<Text> lineText;
    Ref<AudioSource> trackSource;
    List<Ref<GameObject>> tracks;
    bool cameraEffectWasEnabled = true;
    float distance = 0;      // metres from the player to the target
    List<float> thresholds;  // each ring's outer radius
    float ringSpacing = 0;
    float lineCount = 1;
    int ringIndex = 0;
    float hideDistance = 16, maximumDistance = 1024;  // the present line hides outside these
    bool ringArmed = true;
    bool lineShown = false;

    void copyRegistryFlags();
    Routine TrackFadeOut(Ref<AudioSource> source);
    /// Harmless to repeat, as it is in every frame that the player spends at the goal.
    Routine FinishLevel();

    /// Never writes its end value.
    Routine OverlayFade(float from, float to, float seconds);
    Routine OverlayFadeOut() { return OverlayFade(1, 0, static_cast<float>(overlayFadeSeconds)); }
    Routine OverlayFadeIn() { return OverlayFade(0, 1, 1); }

    void placeMarker();
    void setUpRings();
    /// Shows the present ring's line, unless it has been shown.
    Routine ShowLine();
    void hideLine();
    /// Each of these two ends early when `lineShown` turns against it.
    Routine TextFadeIn(float seconds) { return FadeText(true, seconds); }
    Routine TextFadeOut(float seconds) { return FadeText(false, seconds); }

    // Scenes and dumps give the fields in this list's order, which is not that of the groups above.
    REFLECT(SceneDirector, MonoBehaviour, levelChooser, trackRegistry, handoverValue, handoverTarget, levelNumber,
            introText, introDelay, introHold, messageDisplay, skipStartPlacement, forceStartPlacement,
            keepLineWhenClose, startSound, playStartSound, environmentPanel, weatherController, timeScale,
            clearWeatherAtStart, forceSpecialMode, tightRings, collectMode, swapObjects, swapInObject, swapOutObject,
            activateBonusObject, bonusObject, markerObject, activateAtStart, deactivateAtStart, sunIntensity,
            trackObject, trackStartTime, playTrack, collectibles, countDeactivated, guideToNearest, ringOrigin,
            ringOriginObject, faceTowardsObject, targetObject, markerAnchor, playerObject, pointer, distance, lines,
            lineObjects, ringSpacing, lineCount, hideFactor, minimumDistance, maximumDistance, overlayFadeSeconds,
            finishDelay, startPoint, dropPoint, overlay, ringIndex, thresholds, hideDistance, textPanel, placedObject,
            lineText, countText, avatarMovement, avatarController, textGroup, lineShown, sceneCamera, solidBackground,
            ringArmed, ringHiddenObject1, ringHiddenObject2, finishObject, gateObject, applyPreset1, applyPreset2,
            applyPreset3, applyPreset4, applyPreset5, startRainAtStart, startWindAndEmitterAtStart,
            startParticleLayersAtStart, startWindAtStart, keepCameraEffect, cameraEffectWasEnabled, fogEffectStrength,
            fogDensityOverride, ambientIntensity, resetToWalk, selectModel3, selectModel4, selectModel1, selectModel2,
            selectModel5Small, useSpecialMode, resetForm, fadeOverlayAtStart, animatorFlag, fadeOutTrack, toggleToClear,
            trackSource, tracks, registryFlag2, registryFlag1, marker, player, target, levelTitle, levelDescription,
            copyRegistryFlags, TrackFadeOut, FinishLevel, OverlayFadeOut, OverlayFadeIn, placeMarker, setUpRings,
            ShowLine, hideLine, TextFadeIn, TextFadeOut)

private:
    Routine Start();
    void Update();

    // The start
    void FindActors();
    void ReportLevel();
    void SaveProgress();
    void StartMusic();
    void StartGuidance();
    void PlacePlayer();
    void SelectModel();
    void SelectForm();
    void SwitchExtras();
    Routine ApplyPresetsAndWeather();
    Routine ApplyOverrides();
    void SetBackground();
    Ref<Behaviour> cameraEffect() const;

    // The guidance
    Ref<Transform> markedPlace() const { return markerAnchor ? markerAnchor->transform() : target; }
    void FollowRings();
    void CountCollectibles();
    void MarkNearestCollectible();
    void ShowLineObject(int index, bool shown);
    Routine FadeText(bool shown, float seconds);
};

}  // namespace orvenfold
