#pragma once

#include "engine/engine.h"
#include "engine/physics/character_controller.h"

namespace orvenfold {

class Animation;
class AnimationClip;

enum class CharacterGait { Idle, Walking, Trotting, Running, Jumping };

/// A third-person character on the keyboard, complete in itself: it walks, trots after a while, runs with shift, jumps,
/// and plays a clip for each. Speeds are in metres a second and times in seconds.
class AnimatedCharacterController : public MonoBehaviour {
public:
    using Required = Classes<CharacterController>;

    // Sent to its own object, which need not listen. It answers the first itself.
    static constexpr std::string_view jumpStartedMessage = "OnJumpStarted", jumpApexMessage = "OnJumpApex",
                                      jumpLandedMessage = "OnJumpLanded";

    // Clips; without all of them it plays none
    Ref<AnimationClip> restClip, walkingClip, runningClip;
    Ref<AnimationClip> jumpPoseClip;  // forward on the way up, backward on the way down
    float walkAnimMaxSpeed = 0.75f, trotAnimMaxSpeed = 1, runAnimMaxSpeed = 1;
    float jumpAnimSpeed = 1.15f, landAnimSpeed = 1;
    Ref<Animation> animationComponent;  // found on waking; none without all the clips

    // Moving
    bool controllable = true;
    float walkSpeed = 2, trotSpeed = 4, runSpeed = 6;
    float trotDelay = 3;
    float speedSmoothing = 10;  // a second
    float turnSpeed = 500;      // degrees a second

    // Jumping
    bool canJump = true;
    float jumpHeight = 0.5f, gravity = 20, airControlAcceleration = 3;
    float jumpRepeatDelay = 0.05f;
    float jumpBufferTime = 0.15f;  // a press waits this long for the ground
    float groundedGrace = 0.25f;

    // State
    CharacterGait gait = CharacterGait::Idle;
    Vector3 moveDirection, airVelocity;
    float moveSpeed = 0, verticalSpeed = 0;
    CollisionFlags collisionFlags = CollisionFlags::None;  // of the last move
    bool jumping = false, reachedApex = false, movingBack = false, hasMoveInput = false;
    float cameraLockTimer = 0;  // since the input last started or stopped
    float walkStartTime = 0, lastJumpPressTime = never, lastJumpTime = -1, lastGroundedTime = 0;

    void UpdateMoveDirection();
    void ApplyJump();
    void ApplyFall();
    void OnJumpStarted();
    void TagAsPlayer();

    float JumpSpeedForHeight(float height) const { return Mathf::Sqrt(2 * height * gravity); }
    float GetMoveSpeed() const { return moveSpeed; }
    Vector3 GetMoveDirection() const { return moveDirection; }
    float GetCameraLockTimer() const { return cameraLockTimer; }
    bool IsJumping() const { return jumping; }
    bool IsGrounded() const { return collisionFlags & CollisionFlags::Below; }
    bool IsMovingBack() const { return movingBack; }
    bool ReachedJumpApex() const { return reachedApex; }
    bool WasGroundedRecently() const { return Time::time() < lastGroundedTime + groundedGrace; }
    bool HasMoveInput() const;

    REFLECT(AnimatedCharacterController, MonoBehaviour, restClip, walkingClip, runningClip, jumpPoseClip,
            walkAnimMaxSpeed, trotAnimMaxSpeed, runAnimMaxSpeed, jumpAnimSpeed, landAnimSpeed, animationComponent, gait,
            walkSpeed, trotSpeed, runSpeed, airControlAcceleration, jumpHeight, gravity, speedSmoothing, turnSpeed,
            trotDelay, canJump, jumpRepeatDelay, jumpBufferTime, groundedGrace, cameraLockTimer, moveDirection,
            verticalSpeed, moveSpeed, collisionFlags, jumping, reachedApex, movingBack, hasMoveInput, walkStartTime,
            lastJumpPressTime, lastJumpTime, airVelocity, lastGroundedTime, controllable, UpdateMoveDirection,
            ApplyJump, ApplyFall, OnJumpStarted, TagAsPlayer)

private:
    static constexpr float never = -10;

    void Awake();
    void Update();
    void SteerOnGround(Vector3 wanted);
    void Animate(Vector3 velocity) const;
    void Land();
};

}  // namespace orvenfold
