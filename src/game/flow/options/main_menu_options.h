#pragma once

#include "engine/engine.h"
#include "game/common/progress_keys.h"
#include "game/common/scene_names.h"

namespace orvenfold {

class ActivateOnArrival;
class Camera;
class CanvasGroup;
class FollowCameraRig;
class GUIText;
class PlayerAvatarController;
class PrefsFlagTrigger8;
class SavedStateRestorer;
class Text;
class TouchThumbstick;
class UnlockRegistry;
struct Resolution;

inline constexpr std::string_view lowSettingLabel = "Low";
inline constexpr std::string_view highSettingLabel = "High";

/// The options menu of a world scene, and what the rest of the game asks of it: the HUD's message line, the discovery
/// flags and the player's saved position. Terrain settings go to the active terrain, and few settings are saved.
class MainMenuOptions : public MonoBehaviour {
public:
    // ---- The scene around it

    Ref<PlayerAvatarController> avatar;
    Ref<SavedStateRestorer> stateRestorer;   // found on its own object when unset
    Ref<UnlockRegistry> levelChooser;        // required once a highest level is saved
    Ref<UnlockRegistry> activeLevelChooser;  // a chooser puts itself here as it starts
    List<Ref<Behaviour>> lockableBehaviours = List<Ref<Behaviour>>(4);
    std::string menuSceneName{orvenfold::menuSceneName};

    void LoadScene(const std::string& name);
    void LoadMenuScene() { LoadScene(menuSceneName); }
    /// Always the carousel, whatever `menuSceneName` has been set to.
    void LoadMenuSceneAsync();
    void LoadWorldScene();
    void BackToMenu();
    /// Reloads the world, to start from the saved position.
    void RestartFresh();
    /// Reloads the world, to start from the saved step of the story.
    void StartGame();
    /// Erases every saved value.
    void ResetProgress();

    void ChooserResetSelection();
    void ChooserSelectNext();
    void ChooserSelectPrevious();
    void DisableBehaviours();

    // ---- The message line

    Ref<Text> messageText;
    Ref<CanvasGroup> messagePanel;
    Ref<GameObject> messageSoundObject;  // optional
    bool messageShowing = false;         // from the request to the end of the fade-out

    /// For the caller to start. It is dropped while another message is under way. Times are in seconds.
    Routine ShowMessage(std::string text, float delay, float hold);

    // ---- Discoveries

    bool found1 = false, found12 = false, found11 = false, found10 = false;
    bool found2 = false, found3 = false, found4 = false, found5 = false, found6 = false, found7 = false;
    bool found8 = false, found9 = false;
    List<Ref<GameObject>> lockOverlays = List<Ref<GameObject>>(9);  // cover what is not found yet
    Ref<PrefsFlagTrigger8> discoveryTenTrigger;
    Ref<GameObject> discovery13Object;  // hidden by that discovery
    Ref<GameObject> extrasObject;       // optional; shown when the extras are granted
    bool restorePositionAfterReload = true;

    /// Applies the saved discoveries and the highest level. It never takes a discovery back.
    void ReloadUnlockFlags();
    void ApplyLockOverlays();
    void UnlockAll();
    void GrantExtras();
    void MarkDiscovered2() { MarkDiscovered(found2, discoveryKey2); }
    void MarkDiscovered3() { MarkDiscovered(found3, discoveryKey3); }
    void MarkDiscovered4() { MarkDiscovered(found4, discoveryKey4); }
    void MarkDiscovered5() { MarkDiscovered(found5, discoveryKey5); }
    void MarkDiscovered6() { MarkDiscovered(found6, discoveryKey6); }
    void MarkDiscovered7() { MarkDiscovered(found7, discoveryKey7); }
    void MarkDiscovered8() { MarkDiscovered(found8, discoveryKey8); }
    void MarkDiscovered9() { MarkDiscovered(found9, discoveryKey9); }

    // ---- The player's position

    Ref<GameObject> playerObject;
    bool suspendPositionSave = false;
    List<int> savedPositionCopy{0, 0, 0};  // as last restored
    Ref<GameObject> markerObject;
    float markerOffsetX = 0, markerHeight = 256;  // metres

    /// Saves a point well above the player, from which the restore drops to the ground.
    void SavePlayerPosition();
    void RestoreSavedPosition();
    void RewriteSavedPosition();
    void PlaceMarkerAbovePlayer();

    // ---- Controls and HUD

    Ref<FollowCameraRig> cameraRig;
    Ref<TouchThumbstick> stickA, stickB;          // left and right, until they are swapped
    Ref<Component> hudItemA, hudItemB, hudItemC;  // optional; placed in fractions of the screen
    Ref<ActivateOnArrival> arrivalMover;          // required with `hudItemC`
    bool hudSwapped = false;
    Ref<GameObject> optionalObject;
    List<Ref<GUIText>> infoTexts = List<Ref<GUIText>>(4);

    void InvertCameraYaw();
    void InvertCameraPitch();
    void SwapHudSides();
    void ToggleOptionalObject();
    void ClearInfoTexts();

    // ---- The picture

    Ref<Camera> mainCamera;
    Ref<GameObject> cameraHolder;  // its height follows the field of view
    bool applyFarClip = false;     // at start
    float farClipDistance = 1000;  // metres
    bool fogEnabled = true;        // what the fog toggles flip; the presets leave it alone
    Ref<GUIText> fogLabel, resolutionLabel;
    Ref<GameObject> tintObject;
    bool twoWayOption = false;  // low detail
    List<Ref<GameObject>> heavyObjects = List<Ref<GameObject>>(3);

    void ToggleFog();
    void ToggleFogWithLabel();
    void ToggleFieldOfView();
    void HideTint() { tintObject->SetActive(false); }
    void ShowTint() { tintObject->SetActive(true); }
    void SetTintAlpha(float alpha);
    void ToggleTwoWayOption() { twoWayOption ? SelectOptionB() : SelectOptionA(); }
    void SelectOptionA();
    void SelectOptionB();
    /// These two know only the middle resolutions of phones and tablets, and leave any other alone.
    Routine ToggleResolution() { return SwitchResolution(true); }
    Routine LowerResolution() { return SwitchResolution(false); }
    void ReduceTerrainLoad();
    void QualityPreset1();
    void QualityPreset2();
    void QualityPreset3();
    void QualityPreset4();

    // ---- Grass

    List<float> detailDensityPresets{0.02f, 0.2f, 0.5f, 1};
    List<float> detailDistancePresets{32, 64, 128, 250};  // metres
    float savedDetailDensity = 0.1f;

    void StoreDetailDensity();
    void HideDetails();
    void RestoreDetailsSoon();
    void SetDetailDistance(float metres);
    void SetDetailDensityPreset1() { SetDetailDensity(detailDensityPresets[0]); }
    void SetDetailDensityPreset2() { SetDetailDensity(detailDensityPresets[1]); }
    void SetDetailDensityPreset3() { SetDetailDensity(detailDensityPresets[2]); }
    void SetDetailDensityPreset4() { SetDetailDensity(detailDensityPresets[3]); }
    void SetDetailDistancePreset1() { SetDetailDistance(detailDistancePresets[0]); }
    void SetDetailDistancePreset2() { SetDetailDistance(detailDistancePresets[1]); }
    void SetDetailDistancePreset3() { SetDetailDistance(detailDistancePresets[2]); }
    void SetDetailDistancePreset4() { SetDetailDistance(detailDistancePresets[3]); }

    // With these presets grass is dense or reaches far, not both. The markers show what each row was pushed back to.
    List<float> grassDensityPresets{0.15f, 0.3f, 0.5f, 0.75f};
    List<float> grassDistancePresets{0, 32, 64, 96};  // metres
    List<Ref<GameObject>> densityMarkers = List<Ref<GameObject>>(4);
    List<Ref<GameObject>> distanceMarkers = List<Ref<GameObject>>(3);
    Ref<GameObject> distanceGroupObject;  // while it is active, far grass keeps its density

    void SetGrassDensityPreset1() { SetSparseGrass(0); }
    void SetGrassDensityPreset2() { SetSparseGrass(1); }
    void SetGrassDensityPreset3() { SetDenseGrass(2); }
    void SetGrassDensityPreset4() { SetDenseGrass(3); }
    void SetGrassDistancePreset1() { SetDetailDistance(grassDistancePresets[0]); }
    void SetGrassDistancePreset2() { SetDetailDistance(grassDistancePresets[1]); }
    void SetGrassDistancePreset3() { SetFarGrass(2); }
    void SetGrassDistancePreset4() { SetFarGrass(3); }

    // The fields in the order of the dump, which is not that of the headings above; then the operations.
    REFLECT(MainMenuOptions, MonoBehaviour, levelChooser, stateRestorer, cameraRig, messageText, messagePanel,
            messageShowing, messageSoundObject, discovery13Object, restorePositionAfterReload, markerObject,
            markerOffsetX, cameraHolder, detailDensityPresets, detailDistancePresets, heavyObjects, distanceMarkers,
            distanceGroupObject, densityMarkers, stickA, stickB, grassDensityPresets, grassDistancePresets,
            optionalObject, fogEnabled, fogLabel, playerObject, savedPositionCopy, lockableBehaviours, lockOverlays,
            tintObject, farClipDistance, applyFarClip, twoWayOption, mainCamera, discoveryTenTrigger, avatar, hudItemA,
            hudItemB, hudItemC, arrivalMover, extrasObject, found1, found12, found11, found10, found2, found3, found4,
            found5, found6, found7, found8, found9, resolutionLabel, infoTexts, suspendPositionSave, hudSwapped,
            markerHeight, savedDetailDensity, activeLevelChooser, menuSceneName, LoadScene, LoadMenuScene,
            ChooserResetSelection, ChooserSelectNext, ChooserSelectPrevious, InvertCameraYaw, InvertCameraPitch,
            SwapHudSides, SavePlayerPosition, PlaceMarkerAbovePlayer, StoreDetailDensity, HideDetails,
            RestoreDetailsSoon, SetDetailDensityPreset1, SetDetailDensityPreset2, SetDetailDensityPreset3,
            SetDetailDensityPreset4, SetDetailDistancePreset1, SetDetailDistancePreset2, SetDetailDistancePreset3,
            SetDetailDistancePreset4, SetDetailDistance, ReloadUnlockFlags, RestoreSavedPosition, RewriteSavedPosition,
            DisableBehaviours, GrantExtras, ToggleTwoWayOption, SelectOptionA, SelectOptionB, ReduceTerrainLoad,
            HideTint, ShowTint, SetTintAlpha, ResetProgress, RestartFresh, StartGame, LoadWorldScene, BackToMenu,
            LoadMenuSceneAsync, UnlockAll, ApplyLockOverlays, MarkDiscovered2, MarkDiscovered3, MarkDiscovered4,
            MarkDiscovered6, MarkDiscovered7, MarkDiscovered8, MarkDiscovered9, MarkDiscovered5, ToggleFogWithLabel,
            ToggleFog, ToggleFieldOfView, ToggleOptionalObject, ClearInfoTexts, SetGrassDensityPreset1,
            SetGrassDensityPreset2, SetGrassDensityPreset3, SetGrassDensityPreset4, SetGrassDistancePreset1,
            SetGrassDistancePreset2, SetGrassDistancePreset3, SetGrassDistancePreset4, ToggleResolution,
            LowerResolution, QualityPreset1, QualityPreset2, QualityPreset3, QualityPreset4)

private:
    void Start();

    void ClearMessage();
    static void MarkDiscovered(bool& found, std::string_view key);

    Routine SwitchResolution(bool mayRaise);
    void SwitchBetween(Resolution low, Resolution high, bool mayRaise);
    void LayOutSticks();

    void SetDetailDensity(float density);
    Routine RestoreDetails();
    void SetSparseGrass(int preset);
    void SetDenseGrass(int preset);
    void SetFarGrass(int preset);
};

}  // namespace orvenfold
