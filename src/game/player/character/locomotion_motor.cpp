/*
 * Drives a character controller from a velocity of its own, through walking, sliding, jumping,
 * falling and riding platforms. A step, run from either the frame or the fixed update, works out a
 * wanted velocity from input, gravity and jumping, carries the character along with its platform,
 * moves it, and takes the real velocity back from the distance covered. The contacts reported
 * during the move give the ground normal, which decides whether the character lands, falls or
 * stays as it was. The settings objects carry state from step to step, and messages tell listeners
 * of the changes.
 */
#include "game/player/character/locomotion_motor.h"

namespace orvenfold {

REGISTER(LocomotionMotor)

namespace {

constexpr float jumpBuffer = 0.2f;  // seconds for which a press waits for the ground
constexpr auto toWhoeverListens = SendMessageOptions::DontRequireReceiver;

/// A level velocity laid onto the ground, with its length kept.
Vector3 AlongGround(Vector3 level, Vector3 normal) {
    // The first product points sideways, the second along the slope. A level 4 m/s up a 30 degree
    // slope becomes about 3.5 level and 2 up.
    return Vector3::Cross(Vector3::Cross(Vector3::up, level), normal).normalized() * level.magnitude();
}

}  // namespace

void LocomotionMotor::Awake() {
    characterController = GetComponent<CharacterController>();
    ownTransform = transform();
}

void LocomotionMotor::FixedUpdate() {
    // Comes before the step, so that a jump in it inherits the newest platform velocity. Platforms
    // are measured in fixed time even when the steps run with the frames.
    if (platformSettings.followPlatforms) TrackPlatform();
    if (stepInFixedUpdate) Step();
}

void LocomotionMotor::Update() {
    // A paused frame would divide the move by its length of 0, and the velocity would stay NaN.
    if (!stepInFixedUpdate && Time::deltaTime() != 0) Step();
}

void LocomotionMotor::Step() {
    // In the air the input part drops the vertical speed, and the gravity part picks it up again
    // from the stored velocity.
    const Vector3 wanted = ApplyGravityAndJump(ApplyInput(movementSettings.velocity));
    // Done before the position is noted below, so that the ride is not measured as the character's
    // own velocity.
    if (RidesPlatform()) RidePlatform();

    // Pressing down keeps the character on the ground when it walks down steps and slopes.
    const Vector3 lastPosition = ownTransform->position();
    Vector3 offset = wanted * Time::deltaTime();
    // At least as long as the level move, which is enough to follow a slope down at 45 degrees.
    const float pushDown = Mathf::Max(characterController->stepOffset, offset.WithY(0).magnitude());
    if (onGround) offset.y -= pushDown;

    // `Move` reports its contacts to `OnControllerColliderHit` before it returns, so both are
    // cleared first. Otherwise the last ground would still count in mid-air.
    platformSettings.touchedPlatform = nullptr;
    contactNormal = Vector3::zero;
    movementSettings.lastCollisionFlags = characterController->Move(offset);
    movementSettings.previousContactPoint = movementSettings.contactPoint;
    previousContactNormal = contactNormal;

    NotePlatform();
    // Measuring replaces the velocity, so it must come before the footing, which may add the
    // platform's to it. The anchor is taken last because the footing may also shift the character.
    MeasureVelocity(wanted, ownTransform->position() - lastPosition);
    ChangeFooting(pushDown);
    if (RidesPlatform()) AnchorToPlatform();
}

// Of one move's contacts, the most level one counts as the ground.
void LocomotionMotor::OnControllerColliderHit(const ControllerColliderHit& hit) {
    // Ground needs a normal that points upward and a move that goes down. So a jump cannot land
    // while it rises, and a grounded step must keep some downward motion to go on finding its
    // ground.
    if (hit.normal.y <= 0 || hit.normal.y <= contactNormal.y || hit.moveDirection.y >= 0) return;

    // Standing on an edge, the normal would flicker.
    const bool isNewSpot = (hit.point - movementSettings.previousContactPoint).sqrMagnitude() > 0.001f;
    // Within about 3 cm of the last contact point the old normal is kept.
    contactNormal = isNewSpot || previousContactNormal == Vector3::zero ? hit.normal : previousContactNormal;
    platformSettings.touchedPlatform = hit.collider->transform();
    movementSettings.contactPoint = hit.point;
    movementSettings.inheritedVelocity = Vector3::zero;
}

// Collisions may shorten the level velocity, but never turn it or add to it.
void LocomotionMotor::MeasureVelocity(Vector3 wanted, Vector3 moved) {
    const Vector3 measured = moved / Time::deltaTime(), level = wanted.WithY(0);
    // The share of the wanted level velocity that was achieved: wanted (4, 0, 0) and measured (2,
    // 0, 1) give 8 / 16 = 0.5, so (2, 0, 0) is kept and the sideways part is dropped.
    const float kept =
        level == Vector3::zero ? 0 : Mathf::Clamp01(Vector3::Dot(measured.WithY(0), level) / level.sqrMagnitude());
    Vector3& velocity = movementSettings.velocity;
    velocity = (level * kept).WithY(measured.y);

    if (velocity.y >= wanted.y - 0.001f) return;
    if (velocity.y < 0) {
        // It went down further than wanted, as the push to the ground makes it do. Keeping the
        // wanted speed stops that push from building up as falling speed.
        velocity.y = wanted.y;
    } else {
        // Ends the extra lift of a held jump.
        jumpSettings.jumpHeld = false;  // the rise has hit something
    }
}

void LocomotionMotor::ChangeFooting(float pushDown) {
    const bool touching = contactNormal.y > 0.01f;
    if (touching == onGround) return;
    onGround = touching;
    if (touching) {
        jumpSettings.inJump = false;
        StartCoroutine(CorrectLanding());
        SendMessage(motorLandMessage, {}, toWhoeverListens);
    } else {
        // Reached by walking off the ground, not by jumping: `TakeOff` clears `onGround` and
        // inherits the velocity itself, so it is not added twice.
        movementSettings.velocity += InheritVelocity();
        SendMessage(motorFallMessage, {}, toWhoeverListens);
        // Takes back the push, which found nothing to press against; without this the character
        // would drop by that much at the edge.
        ownTransform->Translate(0, pushDown, 0, Space::World);
    }
}

void LocomotionMotor::ForceVelocity(Vector3 velocity) {
    // Off the ground, the next step neither presses the character down nor cuts off its upward
    // speed, and the next ground contact counts as a landing.
    onGround = false;
    movementSettings.velocity = velocity;
    movementSettings.inheritedVelocity = Vector3::zero;
    SendMessage(motorLaunchMessage);
}

// ---- Walking

Vector3 LocomotionMotor::ApplyInput(Vector3 velocity) {
    if (!controllable) moveInput = Vector3::zero;

    // `canSlide` only affects what `IsSliding` says.
    Vector3 desired = onGround && GroundTooSteep() ? SlideVelocity() : DesiredHorizontalVelocity();
    if (platformSettings.followPlatforms &&
        platformSettings.velocityTransfer == PlatformVelocityTransfer::TransferSustained) {
        // A ground contact zeroes the inherited velocity, so this matters in the air, where it
        // keeps the platform's speed in the goal and steering does not brake it away.
        desired = (desired + movementSettings.inheritedVelocity).WithY(0);
    }
    if (onGround) {
        desired = AlongGround(desired, contactNormal);
    } else {
        velocity.y = 0;
    }

    // Limits the change, not the speed: an acceleration of 30 allows 0.6 m/s in a step of 0.02 s.
    const Vector3 change = Vector3::ClampMagnitude(desired - velocity, MaxAcceleration(onGround) * Time::deltaTime());
    // In the air without control the level velocity is left as it is.
    if (onGround || controllable) velocity += change;
    // Going uphill, the controller climbs as it slides along the slope in its move, so no upward
    // speed is passed on that could lift it off.
    if (onGround) velocity.y = Mathf::Min(velocity.y, 0);
    return velocity;
}

Vector3 LocomotionMotor::DesiredHorizontalVelocity() const {
    const Vector3 local = ownTransform->InverseTransformDirection(moveInput);
    float speed = SpeedLimitFor(local);
    if (onGround) {
        // The slope is read from the motion, not from the ground: a velocity of (0, 1, 1) is 45
        // degrees uphill, and walking down gives a negative angle. Standing still gives 0.
        const float slope = Mathf::Asin(movementSettings.velocity.normalized().y) * Mathf::Rad2Deg;
        speed *= movementSettings.slopeSpeedCurve.Evaluate(slope);
    }
    return ownTransform->TransformDirection(local * speed);
}

Vector3 LocomotionMotor::SlideVelocity() const {
    // The level part of the normal points downhill. Input along that line speeds up or slows the
    // slide and input across it steers, each with its own weight.
    const Vector3 downhill = contactNormal.WithY(0).normalized();
    const Vector3 along = Vector3::Project(moveInput, downhill);
    return (downhill + along * slideSettings.slideSpeedControl + (moveInput - along) * slideSettings.slideSideControl) *
           slideSettings.slideSpeed;
}

float LocomotionMotor::SpeedLimitFor(Vector3 localDirection) const {
    if (localDirection == Vector3::zero) return 0;
    const MotorMovement& movement = movementSettings;
    // The limits form an ellipse, found by squeezing z to a circle and stretching it back. With 6
    // forward and 3 sideways, straight ahead gives 6, pure sideways 3 and an even diagonal about
    // 3.8.
    const float ratio =
        (localDirection.z > 0 ? movement.forwardSpeed : movement.backwardSpeed) / movement.sidewaysSpeed;
    const Vector3 onCircle = Vector3(localDirection.x, 0, localDirection.z / ratio).normalized();
    return Vector3(onCircle.x, 0, onCircle.z * ratio).magnitude() * movement.sidewaysSpeed;
}

float LocomotionMotor::MaxAcceleration(bool grounded) const {
    return grounded ? movementSettings.groundAcceleration : movementSettings.airAcceleration;
}

bool LocomotionMotor::GroundTooSteep() const {
    // At a limit of 45 degrees the bound is about 0.71, so a normal with y = 0.6 is too steep.
    // With no contact the normal is zero and this is true as well, so it means something only on
    // the ground.
    return contactNormal.y <= Mathf::Cos(characterController->slopeLimit * Mathf::Deg2Rad);
}

// ---- Jumping

Vector3 LocomotionMotor::ApplyGravityAndJump(Vector3 velocity) {
    MotorJumping& jump = jumpSettings;
    if (!jumpInput || !controllable) {
        jump.jumpHeld = false;
        jump.jumpPressTime = MotorJumping::notPressed;
    } else if (jump.jumpPressTime < 0) {
        // Stamped only when no press is waiting, so holding the button does not renew the time and
        // the buffer runs out.
        jump.jumpPressTime = Time::time();
    }

    const float pull = movementSettings.gravity * Time::deltaTime();
    if (onGround) {
        if (jump.canJump && controllable && Time::time() - jump.jumpPressTime < jumpBuffer) return TakeOff(velocity);
        jump.jumpHeld = false;
        // Drops any upward speed but keeps one step of gravity, so that the fall speed does not
        // build up while standing.
        return velocity.WithY(Mathf::Min(0, velocity.y) - pull);
    }

    velocity.y = movementSettings.velocity.y - pull;
    // While the jump is held, gravity is cancelled along the jump direction. With 2 m of extra
    // height and a take-off at 5 m/s this lasts 0.4 s, in which a straight jump rises those 2 m at
    // constant speed.
    const float liftTime = jump.extraJumpHeight / JumpSpeedForHeight(jump.minJumpHeight);
    if (jump.inJump && jump.jumpHeld && Time::time() < jump.jumpStartTime + liftTime) {
        velocity += jump.jumpDirection * pull;
    }
    // Limits falling only; a fast rise passes unchanged.
    return velocity.WithY(Mathf::Max(velocity.y, -movementSettings.fallSpeedLimit));
}

Vector3 LocomotionMotor::TakeOff(Vector3 velocity) {
    MotorJumping& jump = jumpSettings;
    // Cleared before the move, so that this same step does not press the character back down.
    onGround = false;
    jump.inJump = jump.jumpHeld = true;
    jump.jumpStartTime = Time::time();
    jump.jumpPressTime = MotorJumping::notPressed;
    // A tilt of 0 jumps straight up and 1 jumps along the ground's normal.
    jump.jumpDirection =
        Vector3::Slerp(Vector3::up, contactNormal, GroundTooSteep() ? jump.normalTiltOnSteep : jump.normalTiltOnFlat);

    // The old vertical speed is replaced, not added to, so the height does not depend on how the
    // character was moving up or down.
    velocity = velocity.WithY(0) + jump.jumpDirection * JumpSpeedForHeight(jump.minJumpHeight) + InheritVelocity();
    SendMessage(motorJumpMessage, {}, toWhoeverListens);
    return velocity;
}

// ---- Platforms

bool LocomotionMotor::RidesPlatform() const {
    const MotorMovingPlatform& platform = platformSettings;
    // `StayAttached` keeps carrying the character in the air as well.
    return platform.followPlatforms && platform.currentPlatform &&
           (onGround || platform.velocityTransfer == PlatformVelocityTransfer::StayAttached);
}

bool LocomotionMotor::TransfersVelocity() const {
    const PlatformVelocityTransfer transfer = platformSettings.velocityTransfer;
    return platformSettings.followPlatforms && (transfer == PlatformVelocityTransfer::TransferOnce ||
                                                transfer == PlatformVelocityTransfer::TransferSustained);
}

void LocomotionMotor::TrackPlatform() {
    MotorMovingPlatform& platform = platformSettings;
    if (!platform.currentPlatform) {
        platform.platformVelocity = Vector3::zero;
        return;
    }
    const Matrix4x4 now = platform.currentPlatform->localToWorldMatrix();
    const Matrix4x4 before = std::exchange(platform.previousPlatformMatrix, now);
    // The matrix of a new platform was noted at the contact, not a full fixed step ago, so the
    // first measurement is skipped. The matrix is stored before this return, ready for the next
    // one.
    if (std::exchange(platform.platformChanged, false)) return;
    // Follows the anchor point, not the platform's origin, so a turning platform counts too. A
    // shift of 0.1 m in 0.02 s gives 5 m/s.
    platform.platformVelocity =
        (now.MultiplyPoint3x4(platform.anchorLocal) - before.MultiplyPoint3x4(platform.anchorLocal)) /
        Time::deltaTime();
}

void LocomotionMotor::RidePlatform() {
    const MotorMovingPlatform& platform = platformSettings;
    // How far the platform has taken the anchor since the end of the last step. It goes through
    // `Move`, so that walls still stop the character.
    const Vector3 carried = platform.currentPlatform->TransformPoint(platform.anchorLocal) - platform.anchorWorld;
    if (carried != Vector3::zero) characterController->Move(carried);

    const Quaternion turn = platform.currentPlatform->rotation() * platform.anchorLocalRotation *
                            Quaternion::Inverse(platform.anchorWorldRotation);
    // Only the turn about the vertical is passed on, so a tilting platform does not tip the
    // character over.
    if (const float yaw = turn.eulerAngles().y; yaw != 0) ownTransform->Rotate(0, yaw, 0);
}

void LocomotionMotor::NotePlatform() {
    MotorMovingPlatform& platform = platformSettings;
    if (!platform.followPlatforms || !platform.touchedPlatform ||
        platform.touchedPlatform == platform.currentPlatform) {
        return;
    }
    platform.currentPlatform = platform.touchedPlatform;
    // Gives the next measurement a matrix of this platform to start from instead of the previous
    // platform's.
    platform.previousPlatformMatrix = platform.currentPlatform->localToWorldMatrix();
    platform.platformChanged = true;
}

void LocomotionMotor::AnchorToPlatform() {
    MotorMovingPlatform& platform = platformSettings;
    const CharacterController& body = *characterController;
    // The centre of the capsule's lower sphere: with a centre at 1, a height of 2 and a radius of
    // 0.5, it lies 0.5 above the object's origin.
    platform.anchorWorld =
        ownTransform->position() + Vector3(0, body.center().y - body.height() * 0.5f + body.radius(), 0);
    // Kept both in the world and relative to the platform; `RidePlatform` compares the two in the
    // next step to find what the platform has done in between.
    platform.anchorLocal = platform.currentPlatform->InverseTransformPoint(platform.anchorWorld);
    platform.anchorWorldRotation = ownTransform->rotation();
    platform.anchorLocalRotation =
        Quaternion::Inverse(platform.currentPlatform->rotation()) * platform.anchorWorldRotation;
}

Vector3 LocomotionMotor::InheritVelocity() {
    if (!TransfersVelocity()) return Vector3::zero;
    // Stored as well as returned, since a sustained transfer goes on using it in `ApplyInput`.
    return movementSettings.inheritedVelocity = platformSettings.platformVelocity;
}

// A new platform's velocity is known only two fixed steps on. It is taken off even if the character has left by then.
Routine LocomotionMotor::CorrectLanding() {
    if (!TransfersVelocity()) co_return;
    // Back on a platform it already knows, the velocity has been measured and is taken off without
    // waiting.
    if (platformSettings.platformChanged) {
        const Ref<Transform> platform = platformSettings.currentPlatform;
        // A landing in a fixed step starts this inside it, and a first wait would end with that very step: the two
        // steps are counted after it, so that the second has measured the platform whatever the frames' length.
        if (stepInFixedUpdate) co_await WaitForFixedUpdate();
        co_await WaitForFixedUpdate();
        co_await WaitForFixedUpdate();
        if (onGround && platform == platformSettings.currentPlatform) co_await NextFrame();
    }
    // From here the platform carries the character, so its velocity would otherwise count twice.
    movementSettings.velocity -= platformSettings.platformVelocity;
}

}  // namespace orvenfold
