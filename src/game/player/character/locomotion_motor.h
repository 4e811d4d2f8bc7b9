#pragma once

#include "engine/engine.h"
#include "engine/physics/character_controller.h"

namespace orvenfold {

// Speeds are in metres a second, accelerations in metres a second squared.

struct MotorMovement {
    float forwardSpeed = 10, sidewaysSpeed = 10, backwardSpeed = 10;
    AnimationCurve slopeSpeedCurve{{-90, 1}, {0, 1}, {90, 0}};  // a factor, by degrees uphill
    float groundAcceleration = 30, airAcceleration = 20;
    float gravity = 10, fallSpeedLimit = 20;

    CollisionFlags lastCollisionFlags = CollisionFlags::None;  // of the last move; a set of flags
    Vector3 velocity;
    Vector3 inheritedVelocity;  // a platform's, taken along into the air
    Vector3 contactPoint, previousContactPoint{Mathf::Infinity, 0, 0};

    RECORD(MotorMovement, forwardSpeed, sidewaysSpeed, backwardSpeed, slopeSpeedCurve, groundAcceleration,
           airAcceleration, gravity, fallSpeedLimit, lastCollisionFlags, velocity, inheritedVelocity, contactPoint,
           previousContactPoint)
};

struct MotorJumping {
    static constexpr float notPressed = -100;

    bool canJump = true;
    float minJumpHeight = 1;       // metres, for a tap
    float extraJumpHeight = 4.1f;  // and more while the button is held
    // How far a jump leans from straight up toward the ground's normal, 0 to 1
    float normalTiltOnFlat = 0, normalTiltOnSteep = 0.5f;

    bool inJump = false, jumpHeld = false;
    float jumpStartTime = 0, jumpPressTime = notPressed;
    Vector3 jumpDirection = Vector3::up;

    RECORD(MotorJumping, canJump, minJumpHeight, extraJumpHeight, normalTiltOnFlat, normalTiltOnSteep, inJump, jumpHeld,
           jumpStartTime, jumpPressTime, jumpDirection)
};

enum class PlatformVelocityTransfer {
    NoTransfer,
    TransferOnce,       ///< The platform's velocity is added on leaving it, and taken off on landing.
    TransferSustained,  ///< Likewise, and the character keeps wanting it while in the air.
    StayAttached,       ///< The character moves with the platform even in the air.
};

struct MotorMovingPlatform {
    bool followPlatforms = true;
    PlatformVelocityTransfer velocityTransfer = PlatformVelocityTransfer::TransferSustained;

    Ref<Transform> touchedPlatform;    // in the last move
    Ref<Transform> currentPlatform;    // the last one stood on; leaving does not clear it
    Vector3 anchorLocal, anchorWorld;  // the character's foot
    Quaternion anchorLocalRotation, anchorWorldRotation;
    Matrix4x4 previousPlatformMatrix;
    Vector3 platformVelocity;
    bool platformChanged = false;

    RECORD(MotorMovingPlatform, followPlatforms, velocityTransfer, touchedPlatform, currentPlatform, anchorLocal,
           anchorWorld, anchorLocalRotation, anchorWorldRotation, previousPlatformMatrix, platformVelocity,
           platformChanged)
};

struct MotorSliding {
    bool canSlide = true;
    float slideSpeed = 15;
    float slideSideControl = 1, slideSpeedControl = 0.4f;  // the input's share across and along the slope

    RECORD(MotorSliding, canSlide, slideSpeed, slideSideControl, slideSpeedControl)
};

/// Turns a wish to move and jump into a character's motion: with bounded acceleration, gravity, a jump that grows
/// while the button is held, sliding on steep ground, and riding on what moves.
class LocomotionMotor : public MonoBehaviour {
public:
    using Required = Classes<CharacterController>;

    // Sent to its own object. Only the last needs a receiver.
    static constexpr std::string_view motorFallMessage = "OnFall", motorLandMessage = "OnLand",
                                      motorJumpMessage = "OnJump", motorLaunchMessage = "OnLaunch";

    bool controllable = true;
    bool stepInFixedUpdate = true;

    // Written by an input component
    Vector3 moveInput;  // in the world, of length 1 at most
    bool jumpInput = false;

    MotorMovement movementSettings;
    MotorJumping jumpSettings;
    MotorMovingPlatform platformSettings;
    MotorSliding slideSettings;

    bool onGround = true;
    Vector3 contactNormal, previousContactNormal;  // zero without ground

    Ref<Transform> ownTransform;
    Ref<CharacterController> characterController;

    bool IsGrounded() const { return onGround; }
    bool IsJumping() const { return jumpSettings.inJump; }
    bool IsSliding() const { return onGround && slideSettings.canSlide && GroundTooSteep(); }
    bool HitCeiling() const { return movementSettings.lastCollisionFlags & CollisionFlags::Above; }
    bool GroundTooSteep() const;
    Vector3 GetMoveInput() const { return moveInput; }
    float MaxAcceleration(bool grounded) const;
    float JumpSpeedForHeight(float height) const { return Mathf::Sqrt(2 * height * movementSettings.gravity); }
    /// The top speeds lie on two half ellipses, one ahead and one behind.
    float SpeedLimitFor(Vector3 localDirection) const;

    void SetControllable(bool value) { controllable = value; }
    /// Throws the character.
    void ForceVelocity(Vector3 velocity);

    REFLECT(LocomotionMotor, MonoBehaviour, controllable, stepInFixedUpdate, moveInput, jumpInput, movementSettings,
            jumpSettings, platformSettings, slideSettings, onGround, contactNormal, previousContactNormal, ownTransform,
            characterController, SetControllable, ForceVelocity)

private:
    void Awake();
    void FixedUpdate();
    void Update();
    void OnControllerColliderHit(const ControllerColliderHit& hit);

    void Step();
    Vector3 ApplyInput(Vector3 velocity);
    Vector3 DesiredHorizontalVelocity() const;
    Vector3 SlideVelocity() const;
    Vector3 ApplyGravityAndJump(Vector3 velocity);
    Vector3 TakeOff(Vector3 velocity);
    void MeasureVelocity(Vector3 wanted, Vector3 moved);
    void ChangeFooting(float pushDown);

    bool RidesPlatform() const;
    bool TransfersVelocity() const;
    void TrackPlatform();
    void RidePlatform();
    void NotePlatform();
    void AnchorToPlatform();
    /// The platform's velocity, if it is to be taken into the air.
    Vector3 InheritVelocity();
    Routine CorrectLanding();
};

}  // namespace orvenfold
