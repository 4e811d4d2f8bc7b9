#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace orvenfold {

class Animation;
class AudioClip;
class AudioSource;
class AvatarMovementController;
class CameraCollisionFollow;
class CharacterController;
class FollowCameraRig;
class GUITexture;
class MainMenuOptions;
class ParticleSystem;
class SmoothLookAtCamera;
class Texture;
class Toggle;
class TouchMoveController;

// The values of `actionMode`.
inline constexpr std::string_view meleeMode = "melee";
inline constexpr std::string_view rangedMode = "ranged";
inline constexpr std::string_view itemMode = "item";

inline constexpr std::string_view photoNameText = "Orvenfold";

// The controller's fields, one concern to a struct. A reference is required unless it is marked optional.

/// The avatar's body, what moves it, and the dust that it raises.
struct AvatarBodyFields {
    Ref<Component> avatarBody;  // what the camera follows and the sizes scale
    Ref<GameObject> avatarHolder;
    Ref<CharacterController> characterController;
    Ref<AvatarMovementController> walker;
    Ref<TouchMoveController> flyController;
    Ref<Transform> ownTransform;    // taken at start
    Ref<Transform> overheadMarker;  // put above the avatar whenever its form changes

    float lowHeight = 10;  // world height of the water level
    bool belowLowHeight = false;
    bool airborne = false;  // in a jump
    bool inHerd = false;
    bool hasFollower = false;
    Ref<GameObject> herdHiddenObject;

    Ref<GameObject> walkDustObject;
    bool dustUnderModel = false;  // `dustObject`, kept under the walking model, takes the walking dust's place
    Ref<GameObject> dustObject;
    Ref<GameObject> groundReference;      // gives that dust its height
    bool dustFollowsModelHeight = false;  // except on the ground, where the model does
};

/// The energy ring, what empties it, and defeat.
struct AvatarEnergyFields {
    float ringAngle = 360;        // degrees; never clamped
    float ringDrainPerFrame = 0;  // degrees
    float ringDrainFactor = 1;
    float regenDelay = 100;  // frames until the ring starts to refill
    bool regenerating = false;

    List<Ref<AudioClip>> hurtClips;
    Ref<GameObject> hitEffectPrefab;
    float knockbackStrength = 3;     // metres a second, at first
    float knockbackDuration = 0.5f;  // seconds
    bool knockedBack = false;

    float fallSpeedThreshold = 20;  // metres a second
    float fallCounter = 0;          // frames of falling faster than that

    bool defeated = false;
    bool defeatHandled = false;  // the revival is under way
    bool undefeatable = false;
    float revivalDelayBase = 7;  // seconds
    float revivalDelayFactor = 0.3f;
    MemberRef defeatNotice;        // called with false
    MemberRef revivalLevelNotice;  // called with 1
    MemberRef revivalNotice;       // optional; called without an argument
};

/// The forms: walking, hovering, three that fly and four that ride.
struct AvatarFormFields {
    Ref<GameObject> walkModel;
    Ref<GameObject> hoverModel;  // also the second fly form's
    Ref<GameObject> flyModel1, flyModel3, flyForm3Extra;
    Ref<GameObject> rideModelA, rideModelBC, rideModelD;
    Ref<GameObject> rider;             // sits on the present model
    Ref<GameObject> groundObject;      // hidden in flight
    Ref<Behaviour> walkOnlyBehaviour;  // off in the second and third fly forms and on a ridden object
    Ref<GameObject> burstObject;       // its particles mark a change of form
    Ref<GameObject> formSoundObject;

    bool flying = false;
    float minFlyHeight = 13;                                        // world height
    float flyCeiling1 = 256, flyCeiling2 = 640, flyCeiling3 = 750;  // world heights
    float flyForm3Speed = 32;
    Ref<GameObject> lowFlightObject;  // shown while the avatar is held at `minFlyHeight`

    float rideFormBSpeed = 16;
    MemberRef rideDriver;  // a behaviour's game object field, which is given the ridden object

    // The ride models play clips by name, where the walking models have an animator.
    bool legacyAnimationModel = false;
    Ref<Animation> rideAnimation;
    float legacyAnimationSpeed = 1.5f;
    float legacyMinHeightOffset = 0;  // added to the lowest height at which the walker keeps a ride model
    float referenceWalkSpeed = 6;     // what counts as full speed; the walker writes its own
    bool idleClipSuppressed = true;
};

/// The camera, and where each form has it. Distances are the boom's: metres, negative behind the avatar.
struct AvatarCameraFields {
    Ref<FollowCameraRig> cameraRig;
    Ref<FollowCameraRig> cameraRigBehaviour;  // the same rig, as it is restarted and given its look presets
    Ref<CameraCollisionFollow> cameraBoom;
    Ref<SmoothLookAtCamera> lookAt;
    Ref<Transform>
        cameraHolder;  // carries a `SmoothLookAtCamera`, and the overview that runs while the main HUD is hidden
    Ref<Component> lookTarget;
    float lookTargetHeight = 1.85f, flyForm1LookTargetHeight = 2.2f;

    float formCameraDistance = -7, formCameraHeight = 3;  // the present form's, to which the offset presets return
    float walkCameraDistance = -7, walkCameraHeight = 4, walkClosest = -5;
    float hoverClosest = -10;
    float flyForm1CameraDistance = -2, flyForm1Closest = -5;
    float flyForm2CameraDistance = -13, flyForm2Closest = -13;
    float flyForm3CameraDistance = -13, flyForm3Closest = -13;
    float rideCameraDistance = -13, rideCameraHeight = 5;
    float rideFormAClosest = -13, rideFormBClosest = -5, rideFormDClosest = -5;
    float rideObjectCameraDistance = -14, rideObjectCameraHeight = 10;

    bool freeCameraActive = false;
    Vector3 savedPosition;  // where the free camera left the avatar
    bool alternateCameraOn = false;
    Ref<Behaviour> alternateCameraA, alternateCameraB;  // B runs while the alternate camera is on, A otherwise
};

/// What follows the avatar's size.
struct AvatarSizeFields {
    Ref<GameObject> counterScaledObject;  // a child that keeps its size in the world
    Ref<GameObject> fullSizeObject;       // hidden below size 1
    MemberRef sizeListener;               // called with each new size
    float smallRigHeightOffset = -1;
    float minAnimatorSpeed = 0.5f;
    float sizeSpeedFactor = 0.4f;  // the mini form's; setting a size overwrites it

    bool miniForm = false;
    float miniScale = 0.4f;
    float miniAnimationFactor = 2.5f;
    float savedJumpLift = 2, savedGravityFactor = 6, savedJumpSpeed = 40;  // the walker's, from before the mini form
};

/// The action button's three modes.
struct AvatarActionFields {
    std::string actionMode{meleeMode};
    bool strikeInProgress = false;  // the avatar's weapons hurt only now

    float meleeHalfDuration = 0.5f;  // seconds
    int strikeCounter = 1;           // 1 to 3; the third strike is the finisher
    bool faceStrikeTarget = false;
    Ref<Transform> strikeTarget;  // optional
    List<Ref<GameObject>> weaponVisuals;
    List<Ref<AudioClip>> strikeClips;
    Ref<AudioSource> voiceA, voiceB, finisherSound;
    float pitchVariation = 0.05f;  // of the voices, either way
    Ref<GameObject> finisherPrefab;

    float rangedWindUp = 0.75f;  // seconds from the start of a strike window to its sound
    float rangedWindow = 0.5f;   // seconds from there to its end
    bool strikeSpent = false;    // the window has ended, and the next shot may go
    int shotGuard = 0;           // shots asked for in this window; only the first is fired
    Ref<GameObject> shotPrefab, shotOrigin;
    Ref<Transform> shotAim;
    Ref<AudioSource> shotSound, rangedStrikeSound;
    Ref<GameObject> modeObject;

    float itemActionDivisor = 20;  // uses of the item that empty a full ring
    bool slowed = false;           // after a use
    Ref<GameObject> itemObjectA, itemObjectB, itemSoundObject;
    Ref<ParticleSystem> itemEffectA;
    Ref<ParticleSystem> itemEffectB;  // the item cannot be used while the sound on this one's object plays
};

/// The on-screen controls.
struct AvatarHudFields {
    Ref<MainMenuOptions> menuOptions;
    Ref<GameObject> clickSoundObject;
    Ref<GUITexture> fadeOverlay;
    int startFadeSeconds = 4;

    Ref<GameObject> controlObject1, controlObject2;  // hidden in the fly and ride forms
    Ref<GameObject> controlObject3, controlObject4;
    Ref<GameObject> panel1, panel2, panel3;  // one shows at a time
    Ref<GameObject> togglePanel;

    bool mainHudHidden = false;
    Ref<GameObject> mainHudObject1, mainHudObject2, mainHudObject3;
    Ref<GameObject> mainHudObject4;  // also makes way for a form's HUD
    Ref<GUITexture> dimmedButton;

    bool formHudShown = false;
    List<Ref<GameObject>> formHudSet;
    Ref<Toggle> hudToggle;               // switched off when a form's HUD comes up
    Ref<GameObject> toggleHiddenObject;  // optional; hidden then

    std::string photoName{photoNameText};
    Ref<GameObject> photoHudObjectA, photoHudObjectB;  // kept out of photographs

    Ref<GameObject> unlockHiddenObject, unlockShownObject, lockOverlayObject;
    Ref<Component> iconHolder;
    Ref<Texture> unlockedIcon;
};

/// The things of the scene on which the avatar's buttons act.
struct AvatarWorldFields {
    Ref<GameObject> creatureGroup;           // its creatures can be told to follow
    Ref<GameObject> companionA, companionB;  // optional; each has a `NavMeshAgent`
    Ref<GameObject> warpDestination, companionArrivalPoint;

    Ref<GameObject> placedObject;
    Ref<Behaviour> placeOffBehaviourA, placeOffBehaviourB, placeOnBehaviourA, placeOnBehaviourB;
    Ref<Behaviour> toggleBehaviour1, toggleBehaviour2, toggleBehaviour3, toggleBehaviour4;
};

/// The heart of the player object: the state that the rest of the game reads, the avatar's forms, size, energy and
/// actions, and the handlers of the HUD's buttons. It moves nothing itself, but enables and tunes the walker or the fly
/// controller. Each heading below is a file beside this one.
class PlayerAvatarController : public MonoBehaviour,
                               public AvatarBodyFields,
                               public AvatarEnergyFields,
                               public AvatarFormFields,
                               public AvatarCameraFields,
                               public AvatarSizeFields,
                               public AvatarActionFields,
                               public AvatarHudFields,
                               public AvatarWorldFields {
public:
    // ---- Forms

    void EnterWalkForm();
    /// Flies with the speed, ceiling and camera that were there before.
    void EnterHoverForm();
    void EnterFlyForm1();
    void EnterFlyForm2();
    void EnterFlyForm3();
    void EnterRideFormA();
    void EnterRideFormB();
    void EnterRideFormC();
    void EnterRideFormD();
    /// Hands the camera and the rider over to an object of the scene, which `rideDriver` then steers.
    void RideObject(const Ref<GameObject>& ridden);
    /// Back on foot in the melee mode. Of the other forms' models it hides only the hovering one.
    void LandAndWalk();
    void BackToWalking();
    /// Lands, with the HUD as it is at the start.
    void ResetToDefaultForm();
    /// As `ResetToDefaultForm`, with the walking camera and the form's HUD down.
    void ResetToDefaultWalk();
    void HideFormObjects();
    void AttachRider(const Ref<GameObject>& mount);
    void PlayFormSound();
    void SuppressIdleClip() { idleClipSuppressed = true; }
    void AllowIdleClip() { idleClipSuppressed = false; }

    // ---- Size

    /// Scales the avatar, and tunes its steps, jumps, speed and camera to match. The size is above 0.
    void SetAvatarSize(float size);
    /// By tenths up to 1, then by ones up to 16.
    void GrowAvatar();
    /// The same steps, down to 0.3.
    void ShrinkAvatar();
    /// Leaving the mini form gives size 1, whatever the size was before.
    void ToggleMiniForm();

    // ---- Energy

    /// Shows `ringAngle` on the ring, as its arc and its colour.
    void UpdateHealthRing();
    /// Takes the price of the fall that has just ended.
    void CheckFallDamage();
    /// What an empty ring does to the avatar.
    void DefeatOrSpare();
    /// Pushes the avatar against `facing`, whose length is the speed at the start.
    Routine Knockback(Vector3 facing);

    // ---- Actions

    void ActionButton();
    void ActionByMode();
    void Jump();
    Routine MeleeStrike();
    Routine RangedShot();
    /// The time after a shot in which it can hurt, and no other can be fired.
    Routine RangedStrikeWindow();
    /// Costs energy, and slows the avatar for a while.
    Routine ItemAction();
    void StopItemEffects();
    void ShowWeapons() { SetWeaponsVisible(true); }
    void HideWeapons() { SetWeaponsVisible(false); }
    void SetMeleeMode();
    void SetItemMode();
    void SetRangedMode();
    void SetRangedModeAndShow();
    /// From any form.
    void EnterRangedMode();

    // ---- Camera

    /// Flies the camera about as an unseen hovering avatar.
    void StartFreeCamera();
    void EndFreeCamera();
    void ToggleAlternateCamera();
    void AlternateCameraOn();
    void AlternateCameraOff();
    void ReapplyAlternateCamera();
    /// Lets the view pitch far and stay there.
    void WideLookPreset();
    /// Does nothing while the alternate camera is on.
    void NormalLookPreset();
    void EnableCameraBoom();
    /// Also pulls the camera in to the rig.
    void DisableCameraBoom();

    // ---- HUD

    Routine TakePhoto();
    Routine StartupFade();
    /// Ends one frame short of `to`.
    Routine FadeOverlay(float from, float to, float duration);
    /// Scales the four controls, and saves the size.
    void SetControlSize(float size);
    void HideControlObject2();
    void HidePanels();
    void ShowPanel1() { ShowOnly(panel1); }
    void ShowPanel2() { ShowOnly(panel2); }
    void ShowPanel3() { ShowOnly(panel3); }
    void ClickAndTogglePanel();
    void ShowMainHud();
    void HideMainHud();
    void DimButtonForHud();
    void FormHudUp();
    void FormHudDown();
    void ShowFormHudSet();
    void HideFormHudSet();
    /// Grants four discoveries, among them the two that quicken strikes.
    void UnlockDiscoveries();
    void ShowUnlockedIcon();

    // ---- World

    void FollowMe();
    void StopFollowMe();
    /// Drops the avatar over `warpDestination`, and brings its companions along.
    void CompanionWarp();
    /// The nearest object with the search tag; unset when there is none.
    Ref<GameObject> FindNearestTagged() const;
    void PlaceObject();
    void ToggleFourBehaviours();

    // Scenes and dumps give the fields in this list's order, which is not that of the groups above.
    REFLECT(PlayerAvatarController, MonoBehaviour, revivalNotice, defeatNotice, revivalLevelNotice, revivalDelayFactor,
            companionA, companionB, companionArrivalPoint, flyForm3Extra, flyForm3Speed, ringDrainPerFrame,
            ringDrainFactor, mainHudObject1, fallCounter, defeatHandled, mainHudObject2, formHudSet,
            flyForm3CameraDistance, flyForm2CameraDistance, creatureGroup, mainHudObject3, rideDriver, mainHudObject4,
            photoHudObjectB, rider, dustFollowsModelHeight, photoName, photoHudObjectA, formCameraDistance,
            formCameraHeight, legacyMinHeightOffset, formHudShown, freeCameraActive, slowed, itemActionDivisor,
            togglePanel, itemSoundObject, belowLowHeight, legacyAnimationModel, itemObjectA, itemObjectB,
            lookTargetHeight, flyForm1LookTargetHeight, fallSpeedThreshold, itemEffectA, itemEffectB, placedObject,
            lowHeight, faceStrikeTarget, mainHudHidden, unlockHiddenObject, unlockShownObject, regenDelay, regenerating,
            ringAngle, knockbackStrength, knockbackDuration, knockedBack, inHerd, fadeOverlay, startFadeSeconds,
            flyForm1CameraDistance, rideCameraDistance, rideCameraHeight, rideFormBSpeed, defeated, undefeatable,
            warpDestination, revivalDelayBase, avatarHolder, strikeTarget, alternateCameraB, menuOptions,
            alternateCameraA, alternateCameraOn, rangedWindUp, rangedWindow, meleeHalfDuration, cameraRigBehaviour,
            walkModel, hoverModel, flyModel1, rideModelBC, flyModel3, rideModelA, dustUnderModel, rideAnimation,
            clickSoundObject, formSoundObject, placeOffBehaviourA, placeOffBehaviourB, placeOnBehaviourA,
            placeOnBehaviourB, burstObject, walkCameraDistance, rideObjectCameraDistance, walkCameraHeight,
            rideObjectCameraHeight, flying, walkDustObject, groundObject, shotOrigin, minFlyHeight, lowFlightObject,
            walker, flyController, referenceWalkSpeed, legacyAnimationSpeed, characterController, ownTransform,
            airborne, toggleBehaviour1, toggleBehaviour2, toggleBehaviour3, toggleBehaviour4, strikeClips, hurtClips,
            pitchVariation, strikeCounter, cameraHolder, herdHiddenObject, dimmedButton, iconHolder, unlockedIcon,
            controlObject1, controlObject2, controlObject3, controlObject4, lockOverlayObject, modeObject, rideModelD,
            lookAt, cameraRig, cameraBoom, shotPrefab, shotAim, strikeSpent, weaponVisuals, voiceA, voiceB,
            rangedStrikeSound, shotSound, finisherSound, actionMode, avatarBody, finisherPrefab, hitEffectPrefab,
            idleClipSuppressed, strikeInProgress, overheadMarker, dustObject, walkOnlyBehaviour, groundReference,
            lookTarget, panel1, panel2, panel3, shotGuard, flyCeiling1, flyCeiling2, flyCeiling3, hudToggle,
            toggleHiddenObject, flyForm3Closest, flyForm2Closest, walkClosest, flyForm1Closest, rideFormDClosest,
            rideFormBClosest, rideFormAClosest, hoverClosest, savedPosition, miniForm, savedJumpLift,
            savedGravityFactor, savedJumpSpeed, miniScale, sizeSpeedFactor, miniAnimationFactor, minAnimatorSpeed,
            counterScaledObject, fullSizeObject, smallRigHeightOffset, sizeListener, hasFollower, EnterWalkForm,
            EnterHoverForm, EnterFlyForm1, EnterFlyForm2, EnterFlyForm3, EnterRideFormA, EnterRideFormB, EnterRideFormC,
            EnterRideFormD, RideObject, LandAndWalk, BackToWalking, ResetToDefaultForm, ResetToDefaultWalk,
            HideFormObjects, AttachRider, PlayFormSound, SuppressIdleClip, AllowIdleClip, SetAvatarSize, GrowAvatar,
            ShrinkAvatar, ToggleMiniForm, UpdateHealthRing, CheckFallDamage, Knockback, ActionButton, ActionByMode,
            Jump, MeleeStrike, RangedShot, RangedStrikeWindow, ItemAction, StopItemEffects, ShowWeapons, HideWeapons,
            SetMeleeMode, SetItemMode, SetRangedMode, SetRangedModeAndShow, EnterRangedMode, StartFreeCamera,
            EndFreeCamera, ToggleAlternateCamera, AlternateCameraOn, AlternateCameraOff, ReapplyAlternateCamera,
            WideLookPreset, NormalLookPreset, EnableCameraBoom, DisableCameraBoom, TakePhoto, StartupFade,
            SetControlSize, HideControlObject2, HidePanels, ShowPanel1, ShowPanel2, ShowPanel3, ClickAndTogglePanel,
            ShowMainHud, HideMainHud, DimButtonForHud, FormHudUp, FormHudDown, ShowFormHudSet, HideFormHudSet,
            UnlockDiscoveries, ShowUnlockedIcon, FollowMe, StopFollowMe, CompanionWarp, PlaceObject,
            ToggleFourBehaviours)

private:
    static constexpr float regenPauseFrames = 300;  // after a hit or a use of the item

    struct FormView;
    struct FlyForm;
    struct RideForm;

    void Start();
    void Update();
    void OnTriggerEnter(const Ref<Collider>& other);
    void OnControllerColliderHit() { CheckFallDamage(); }

    void RaiseDust();
    void KeepAboveFlightFloor();
    void ClampHolderPitch();
    void MatchPace();
    void AnimateRide(float groundSpeed);

    void EnterFlyForm(const FlyForm& form);
    void EnterRideForm(const RideForm& form);
    void ShowHintOnce(const FlyForm& form);
    void BeginForm(bool walkOnly);
    void RaiseTo(float height);
    void PlaceMarker(float height);
    void AimCameraAtAvatar(bool walkOnly);
    void ApplyView(const FormView& view);
    void BurstInto(const Ref<GameObject>& model, const Ref<GameObject>& extra = {});
    void TakeOff(bool touchSteering);
    void TouchDown();
    void RestartCameraRig();
    void LevelModels();
    void SetLookHeight(float height);
    float bodyHeight() const { return avatarBody->transform()->position().y; }

    void UpdateEnergy();
    void TakeDamage(const Ref<GameObject>& ring, float degrees);
    void BeginDefeat();
    Routine Revive();

    void SetWeaponsVisible(bool visible);
    Ref<AudioSource> LoadOneOf(const List<Ref<AudioClip>>& clips);
    void VaryPitch(const Ref<AudioSource>& voice) const;

    void ShowOnly(const Ref<GameObject>& panel);
    void SetMainHudShown(bool shown);
    void SetAlternateCamera(bool on);
};

}  // namespace orvenfold
