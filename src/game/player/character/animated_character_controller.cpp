/*
 * Moves a character from the keyboard and picks its animation. Each frame turns input into a
 * direction and speed, settles gravity and jumping, makes a single move, and then faces the
 * character and handles landing. The flags of that move say whether the character is grounded
 * until the next one, so the steps before it work from the previous frame's ground. A jump goes
 * through a message to the character's own object, and the handler here sets the jump state.
 */
#include "game/player/character/animated_character_controller.h"

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/common/input_names.h"
#include "game/common/tags.h"

namespace orvenfold {

REGISTER(AnimatedCharacterController)

namespace {

constexpr auto toWhoeverListens = SendMessageOptions::DontRequireReceiver;

constexpr std::string_view missingAnimationMessage = "there is no Animation, so the character is not animated";
constexpr std::string_view missingIdleClipMessage = "there is no rest clip, so the character is not animated";
constexpr std::string_view missingWalkClipMessage = "there is no walking clip, so the character is not animated";
constexpr std::string_view missingRunClipMessage = "there is no running clip, so the character is not animated";
constexpr std::string_view missingJumpClipMessage = "there is no jump pose, so the character is not animated";

}  // namespace

void AnimatedCharacterController::Awake() {
    moveDirection = transform()->forward();
    animationComponent = GetComponent<Animation>();
    // Anything missing clears the component, which is what keeps `Animate` from being called; each
    // lack is logged by itself. The jump pose is needed only if the character can jump.
    const auto need = [&](bool isThere, std::string_view missingMessage) {
        if (isThere) return;
        animationComponent = nullptr;
        Debug::Log(missingMessage, this);
    };
    need(animationComponent != nullptr, missingAnimationMessage);
    need(restClip != nullptr, missingIdleClipMessage);
    need(walkingClip != nullptr, missingWalkClipMessage);
    need(runningClip != nullptr, missingRunClipMessage);
    need(jumpPoseClip || !canJump, missingJumpClipMessage);
}

void AnimatedCharacterController::Update() {
    // Comes first, so that the steps below find no axis or jump input.
    if (!controllable) Input::ResetInputAxes();
    if (Input::GetButtonDown(jumpButtonName)) lastJumpPressTime = Time::time();
    UpdateMoveDirection();
    // Must come before the jump: on the ground it zeroes the vertical speed, and would wipe out a
    // take-off already made.
    ApplyFall();
    ApplyJump();

    const Ref<CharacterController> body = GetComponent<CharacterController>();
    const Vector3 movement =
        (moveDirection * moveSpeed + Vector3(0, verticalSpeed, 0) + airVelocity) * Time::deltaTime();
    collisionFlags = body->Move(movement);
    if (animationComponent) Animate(body->velocity());

    if (IsGrounded()) {
        transform()->SetForward(moveDirection);
        Land();
    } else if (movement.WithY(0).sqrMagnitude() > 0.001f) {
        // In the air it faces along its move, if that is more than about 3 cm in the frame.
        transform()->SetForward(movement.WithY(0));
    }
}

void AnimatedCharacterController::UpdateMoveDirection() {
    const Vector3 forward = Camera::main()->transform()->forward().WithY(0).normalized();
    // Forward turned a quarter to the right: (0, 0, 1) gives (1, 0, 0).
    const Vector3 right(forward.z, 0, -forward.x);
    const float vertical = Input::GetAxisRaw(verticalAxisName), horizontal = Input::GetAxisRaw(horizontalAxisName);
    movingBack = vertical < -0.2f;
    const bool wasMoving = std::exchange(hasMoveInput, Mathf::Abs(horizontal) > 0.1f || Mathf::Abs(vertical) > 0.1f);
    const Vector3 wanted = horizontal * right + vertical * forward;

    if (IsGrounded()) {
        // Grows while the input stays on or stays off, and restarts when that changes.
        // `CharacterFollowCamera` holds its yaw while this is short.
        cameraLockTimer = hasMoveInput == wasMoving ? cameraLockTimer + Time::deltaTime() : 0;
        SteerOnGround(wanted);
    } else {
        if (jumping) cameraLockTimer = 0;
        if (hasMoveInput) airVelocity += wanted.normalized() * Time::deltaTime() * airControlAcceleration;
    }
}

void AnimatedCharacterController::SteerOnGround(Vector3 wanted) {
    if (wanted != Vector3::zero) {
        // Below 1.8 m/s, with a walking speed of 2, it turns at once. Above that it swings round,
        // by at most 10 degrees in a 0.02 s frame at 500 degrees a second.
        const bool turnsAtOnce = moveSpeed < walkSpeed * 0.9f;
        const float turn = turnSpeed * Mathf::Deg2Rad * Time::deltaTime();
        moveDirection = (turnsAtOnce ? wanted : Vector3::RotateTowards(moveDirection, wanted, turn, 1000)).normalized();
    }

    float topSpeed = walkSpeed;
    gait = CharacterGait::Walking;
    if (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift)) {
        topSpeed = runSpeed;
        gait = CharacterGait::Running;
    } else if (Time::time() - trotDelay > walkStartTime) {
        topSpeed = trotSpeed;
        gait = CharacterGait::Trotting;
    }
    // The length is capped at 1, so that a diagonal of 1.41 is no faster than straight ahead.
    moveSpeed =
        Mathf::Lerp(moveSpeed, Mathf::Min(wanted.magnitude(), 1) * topSpeed, speedSmoothing * Time::deltaTime());
    // Restarts the wait for the trot, which by default takes 3 seconds without dropping below 0.6
    // m/s.
    if (moveSpeed < walkSpeed * 0.3f) walkStartTime = Time::time();
}

void AnimatedCharacterController::ApplyFall() {
    if (!controllable) return;
    if (jumping && !reachedApex && verticalSpeed <= 0) {
        reachedApex = true;
        SendMessage(jumpApexMessage, {}, toWhoeverListens);
    }
    verticalSpeed = IsGrounded() ? 0 : verticalSpeed - gravity * Time::deltaTime();
}

void AnimatedCharacterController::ApplyJump() {
    if (lastJumpTime + jumpRepeatDelay > Time::time()) return;
    // With the default buffer, a press at 10.00 s still jumps from ground reached before 10.15 s.
    if (!IsGrounded() || !canJump || Time::time() >= lastJumpPressTime + jumpBufferTime) return;
    // For 0.5 m under a gravity of 20 this is the root of 20, about 4.5 m/s.
    verticalSpeed = JumpSpeedForHeight(jumpHeight);
    SendMessage(jumpStartedMessage, {}, toWhoeverListens);
}

void AnimatedCharacterController::OnJumpStarted() {
    jumping = true;
    reachedApex = false;
    lastJumpTime = Time::time();
    // Uses the press up, so that one press cannot start a second jump.
    lastJumpPressTime = never;
    gait = CharacterGait::Jumping;
}

void AnimatedCharacterController::Land() {
    lastGroundedTime = Time::time();
    airVelocity = Vector3::zero;
    // `Land` runs on every grounded frame; the exchange lets the message out only on the first one
    // after a jump.
    if (std::exchange(jumping, false)) SendMessage(jumpLandedMessage, {}, toWhoeverListens);
}

void AnimatedCharacterController::Animate(Vector3 velocity) const {
    const auto play = [&](const Ref<AnimationClip>& clip, float rate) {
        animationComponent->State(clip->name).speed = rate;
        animationComponent->CrossFade(clip->name);
    };
    if (gait == CharacterGait::Jumping) {
        animationComponent->State(jumpPoseClip->name).wrapMode = WrapMode::ClampForever;
        return play(jumpPoseClip, reachedApex ? -landAnimSpeed : jumpAnimSpeed);
    }
    // Slower than about 0.3 m/s counts as standing, whatever the gait says.
    if (velocity.sqrMagnitude() < 0.1f) return animationComponent->CrossFade(restClip->name);
    const float speed = velocity.magnitude();
    switch (gait) {
        case CharacterGait::Walking: return play(walkingClip, Mathf::Clamp(speed, 0, walkAnimMaxSpeed));
        case CharacterGait::Trotting: return play(walkingClip, Mathf::Clamp(speed, 0, trotAnimMaxSpeed));
        case CharacterGait::Running: return play(runningClip, Mathf::Clamp(speed, 0, runAnimMaxSpeed));
        default: return;
    }
}

bool AnimatedCharacterController::HasMoveInput() const {
    // Adds both axes and asks for more than the `hasMoveInput` field does: 0.3 on one axis sets
    // the field but fails here.
    return Mathf::Abs(Input::GetAxisRaw(verticalAxisName)) + Mathf::Abs(Input::GetAxisRaw(horizontalAxisName)) > 0.5f;
}

void AnimatedCharacterController::TagAsPlayer() { gameObject()->SetTag(playerTag); }

}  // namespace orvenfold
