#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Animator;
class AudioClip;
class AudioSource;
class CameraCollisionFollow;
class CharacterController;
class FollowCameraRig;
class ParticleSystem;
class PlayerAvatarController;
class SmoothLookAtCamera;
class TouchThumbstick;
class UnlockRegistry;

/// The walker: moves the player on foot, under water and in the ride forms, by the thumbstick and relative to the
/// camera. It also shows one of the avatar's five models and drives that model's animator.
class AvatarMovementController : public MonoBehaviour {
public:
    // Steering and camera
    Ref<TouchThumbstick> thumbstick;
    Ref<GameObject> thumbstickObject;  // kept active
    Ref<Transform> cameraPivot;        // turned by the stick
    Ref<Transform> cameraFrame;        // the stick's up is this one's forward
    Ref<CameraCollisionFollow> cameraBoom;
    Ref<FollowCameraRig> cameraRig;
    Ref<SmoothLookAtCamera> lookDamping;
    Vector2 turnSpeeds{50, 25};  // the pivot's yaw in degrees a second; its sideways move in metres a second
    bool strafe = false;         // the stick moves the pivot sideways and does not turn it

    // Speed, in metres a second
    float baseSpeed = 5;
    float currentSpeed = 5;  // of the present form
    float slowSpeed = 3;     // while either of the next two is set
    bool slowA = false, slowB = false;
    float speedFactor = 1;       // of speed and animation
    float sizeSpeedFactor = 1;   // of speed alone
    float upwardCeiling = 4000;  // the height above which the stick cannot lift the avatar

    // Jumping and falling
    float jumpEnabled = 1;      // 0 forbids jumps
    float jumpLift = 20;        // metres gained at once
    float jumpSpeed = 8;        // metres a second
    float jumpLookDamping = 4;  // given to a near camera for the jump
    float gravityFactor = 1;
    float airFactor = 0.25f;   // of the horizontal speed while off the ground
    float jumpAirFactor = 2;   // of `airFactor` during a jump
    bool fixedFall = false;    // `fixedFallSpeed` takes gravity's place
    float fixedFallSpeed = 6;  // metres a second, upward

    // Diving
    bool diving = false;
    float diveHeightCap = 13;
    Ref<TouchThumbstick> tiltSource;
    float tiltPitchFactor = 1.5f;  // degrees of pitch for each unit of `tiltY`
    float tiltPitchLimit = 45;     // of `tiltY`
    float tiltRollLimit = 45;      // degrees

    // Models
    Ref<GameObject> model1, model2, model3, model4, model5;
    Ref<GameObject> modelExtra1, modelExtra2, modelExtra3, modelExtra4, modelExtra5;  // each model hides one
    Ref<GameObject> sharedModelObject;                                                // shown with every model
    Ref<GameObject> currentModel;
    Ref<Animator> animator;  // the current model's
    float animationFactor = 2.5f;
    Ref<UnlockRegistry> levelChooser;  // remembers which model is shown
    Ref<GameObject> colliderRoot;

    // Effects
    List<Ref<GameObject>> strikeObjects;  // shown during a strike
    List<Ref<AudioClip>> jumpClips;       // at least five
    List<Ref<AudioClip>> landingClips;
    Ref<ParticleSystem> dustParticles;

    // Found at start
    Ref<Transform> ownTransform;
    Ref<CharacterController> controller;
    Ref<PlayerAvatarController> avatarController;
    Ref<AudioSource> audioSource;

    // State
    Vector3 velocity;  // of a jump or a fall
    bool jumping = false;
    Vector2 turn;  // this frame's yaw and sideways move of the pivot
    float stickMagnitude = 0, tiltX = 0, tiltY = 0, tiltRoll = 0;
    int strikeAnimationCounter = 0;

    void Jump();
    /// Turns the avatar the way it is moving over the ground.
    void FaceMovement();
    /// Pitches and rolls the model with the stick.
    void DiveTilt();
    void ClampDiveHeight();
    void EnableColliders();

    /// Does the avatar's action with the `strikeObjects` shown.
    Routine StrikeCoroutine();
    /// Plays the next of the three strikes.
    void StrikeAnimation();
    void ShowStrikeObjects();
    void HideStrikeObjects();

    /// 1 to 5.
    void SelectAvatarModel(int model);
    void SelectAvatarModel1() { SelectAvatarModel(1); }
    void SelectAvatarModel2() { SelectAvatarModel(2); }
    void SelectAvatarModel3() { SelectAvatarModel(3); }
    void SelectAvatarModel4() { SelectAvatarModel(4); }
    void SelectAvatarModel5() { SelectAvatarModel(5); }
    void ShowAllModelExtras();

    void SetFlagParameter();
    void ClearFlagParameter();
    void SetDownedParameter();
    void ClearStrikeParameter();

    // Scenes and dumps give the fields in this list's order, which is not that of the groups above.
    REFLECT(AvatarMovementController, MonoBehaviour, levelChooser, diveHeightCap, modelExtra1, modelExtra2, modelExtra3,
            modelExtra4, modelExtra5, fixedFallSpeed, fixedFall, strikeObjects, slowA, slowB, speedFactor, lookDamping,
            gravityFactor, jumpLift, thumbstick, thumbstickObject, jumpEnabled, tiltX, tiltY, tiltRoll, tiltSource,
            stickMagnitude, tiltPitchFactor, tiltPitchLimit, tiltRollLimit, animator, diving, jumpLookDamping,
            strikeAnimationCounter, model1, model2, model3, model4, model5, cameraPivot, cameraFrame, cameraBoom,
            cameraRig, baseSpeed, slowSpeed, currentSpeed, jumpSpeed, airFactor, turnSpeeds, ownTransform, controller,
            avatarController, velocity, strafe, sharedModelObject, jumping, jumpClips, landingClips, jumpAirFactor,
            dustParticles, turn, colliderRoot, currentModel, upwardCeiling, audioSource, animationFactor,
            sizeSpeedFactor, Jump, FaceMovement, DiveTilt, ClampDiveHeight, EnableColliders, StrikeCoroutine,
            StrikeAnimation, ShowStrikeObjects, HideStrikeObjects, SelectAvatarModel, SelectAvatarModel1,
            SelectAvatarModel2, SelectAvatarModel3, SelectAvatarModel4, SelectAvatarModel5, ShowAllModelExtras,
            SetFlagParameter, ClearFlagParameter, SetDownedParameter, ClearStrikeParameter)

private:
    void Start();
    void Update();
    void LateUpdate() { ClampDiveHeight(); }

    void ShowThumbstick();
    void Zoom();
    Vector3 StickHeading() const;
    void Walk();
    Vector3 MoveThroughAir(Vector3 move);
    void KeepRideAfloat();
    void TouchGround();
    void TurnPivot();
    float JumpPitch() const;
    void PlayWithDust(const Ref<AudioClip>& clip, float pitch);
    float height() const { return ownTransform->position().y; }
    void SetHeight(float y) { ownTransform->SetPosition(ownTransform->position().WithY(y)); }
};

}  // namespace orvenfold
