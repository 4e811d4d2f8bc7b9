/*
 * Turns joystick pushes, taps and device tilt into walking, jumping and looking for several
 * control schemes. Each `Update` builds a wanted velocity from the push and hands it to the
 * inherited `Walk`; all but the side view then go on to turn the view. `TakesJump` holds each
 * scheme's own test for a jump. Headings are normalized, so a push's strength has to be applied
 * separately.
 */
#include "game/player/controls/joystick_controls.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "game/player/input/gui_texture_joystick.h"

namespace orvenfold {

// ---- What they share

void JoystickControl::SwitchOff() {
    moveJoystick->Disable();
    DisableSecondJoystick();
    SetEnabled(false);
}

Vector2 JoystickControl::push() const { return moveJoystick->position; }

Vector3 JoystickControl::HeadingIn(const Transform& frame) const {
    // Flattening comes before normalizing, so a camera that looks down does not slow the walk.
    return frame.TransformDirection({push().x, 0, push().y}).WithY(0).normalized();
}

bool JoystickControl::JumpOnce(const GuiTextureJoystick& joystick, bool asked) {
    if (!joystick.IsFingerDown()) canJump = true;
    // The exchange runs only when a jump is asked for, so a touch that asks for none does not use
    // up the permission.
    return asked && std::exchange(canJump, false);
}

void TurningJoystickControl::TurnView(Transform& yawed, Vector2 input) {
    const Vector2 degrees = Vector2::Scale(input, rotationSpeed) * Time::deltaTime();
    // Yaw about the world's vertical and pitch about the pivot's own x axis keep the turns from
    // adding roll.
    yawed.Rotate(0, degrees.x, 0, Space::World);
    cameraPivot->Rotate(degrees.y, 0, 0);
}

Vector3 BodyRelativeControl::Stride() const {
    const Vector3 heading = HeadingIn(*ownTransform);
    // The larger axis picks and scales the speed, while the heading keeps both: by default (0.3,
    // 0.8) gives 4 * 0.8 = 3.2 metres a second, and (0.8, 0.3) gives 0.8.
    if (IsSidestep()) return heading * sidestepSpeed * Mathf::Abs(push().x);
    return heading * (push().y > 0 ? forwardSpeed : backwardSpeed) * Mathf::Abs(push().y);
}

// ---- From the side

void SideViewMoveControl::Update() { Walk(Vector3::right * (push().x > 0 ? forwardSpeed : backwardSpeed) * push().x); }
bool SideViewMoveControl::TakesJump() { return JumpOnce(*jumpTouchPad, jumpTouchPad->IsFingerDown()); }
void SideViewMoveControl::DisableSecondJoystick() { jumpTouchPad->Disable(); }

// ---- Relative to the camera

void JoystickWalkControl::Update() {
    // The larger axis sets the pace, so a push of (1, 1) walks at `speed` and not 1.4 times that.
    Walk(HeadingIn(*cameraFrame) * speed * Mathf::Max(Mathf::Abs(push().x), Mathf::Abs(push().y)));
    FaceMovementDirection();
    TurnView(*cameraPivot, rotateJoystick->position);
}

bool JoystickWalkControl::TakesJump() { return JumpOnce(*rotateJoystick, rotateJoystick->tapCount == 2); }
void JoystickWalkControl::DisableSecondJoystick() { rotateJoystick->Disable(); }

// ---- Looking by tilt

void TiltLookControl::Update() {
    Walk(Stride());
    LookAround();
}

bool TiltLookControl::TakesJump() {
    const GuiTextureJoystick& tapped = jumpJoystick ? *jumpJoystick : *moveJoystick;
    return JumpOnce(tapped, tapped.tapCount >= 2);
}

void TiltLookControl::DisableSecondJoystick() {
    if (jumpJoystick) jumpJoystick->Disable();
}

void TiltLookControl::LookAround() {
    if (!character->isGrounded()) return;
    const Vector3 tilt = Input::acceleration();
    const Vector2 look = jumpJoystick ? jumpJoystick->position : Vector2(TiltYaw(tilt), TiltPitch(tilt));
    // `TurnView` pitches down for a positive y, so the sign is flipped to make pushing up look up.
    TurnView(*ownTransform, {look.x, -look.y});
}

// Lopsided on purpose: one way the turn starts from nothing, the other way with a jolt.
float TiltLookControl::TiltYaw(Vector3 tilt) const {
    // With a minimum of 0.1, a tilt of 0.1 gives 0, but -0.1 gives 0.2 / 0.9, about 0.22.
    return Mathf::Abs(tilt.y) < tiltXAxisMinimum ? 0 : (tiltXAxisMinimum - tilt.y) / (1 - tiltXAxisMinimum);
}

float TiltLookControl::TiltPitch(Vector3 tilt) const {
    if (tilt.z >= 0 || tilt.x >= 0) return 0;
    // With thresholds of 0.6 and 0.4, 0.8 gives 0.5 and looks up, 0.2 gives -0.5 and looks down,
    // and 0.5 holds the pitch.
    const float raised = -tilt.x;
    if (raised >= tiltPositiveYAxis) return (raised - tiltPositiveYAxis) / (1 - tiltPositiveYAxis);
    return raised <= tiltNegativeYAxis ? (raised - tiltNegativeYAxis) / tiltNegativeYAxis : 0;
}

void TiltMoveController::Update() {
    // Taken before the turn below, so this frame's step follows the old facing.
    const Vector3 wanted = IsSidestep() ? HeadingIn(*ownTransform) : Stride();
    ownTransform->Rotate(0, push().x * rotationSpeed.x * Time::deltaTime(), 0, Space::World);
    lastMoveDistance = Walk(wanted).magnitude();
    if (ownTransform->position().y < 0) ownTransform->SetPosition(ownTransform->position().WithY(0));
    LookAround();
}

// ---- With a sliding camera

void SlidingCameraControl::Update() {
    const Vector3 pivotGoal = PivotGoal();
    Walk(Stride());
    SlidePivot(pivotGoal);
    if (character->isGrounded()) TurnView(*ownTransform, rotateJoystick->position);
}

bool SlidingCameraControl::TakesJump() { return rotateJoystick->tapCount == 2; }
void SlidingCameraControl::DisableSecondJoystick() { rotateJoystick->Disable(); }

Vector3 SlidingCameraControl::PivotGoal() const {
    Vector3 goal;
    if (IsSidestep()) {
        goal.x = push().x * -0.5f;
    } else if (push().y <= 0) {
        goal.z = push().y * 0.75f;
    }
    // In the air this replaces the goal for backing up, but a sidestep's x offset stays.
    if (!character->isGrounded()) goal.z = jumpSpeed * -0.25f;
    return goal;
}

void SlidingCameraControl::SlidePivot(Vector3 goal) {
    constexpr float sidewaysSeconds = 0.3f, backwardSeconds = 0.5f;
    Vector3 place = cameraPivot->localPosition();
    // `cameraVelocity` has to last between frames, since the damping reads and updates it. The
    // pivot's height is left alone.
    place.x = Mathf::SmoothDamp(place.x, goal.x, cameraVelocity.x, sidewaysSeconds);
    place.z = Mathf::SmoothDamp(place.z, goal.z, cameraVelocity.z, backwardSeconds);
    cameraPivot->SetLocalPosition(place);
}

REGISTER(JoystickControl, SideViewMoveControl, TurningJoystickControl, JoystickWalkControl, BodyRelativeControl,
         TiltLookControl, TiltMoveControl, TiltMoveController2, TiltMoveController, SlidingCameraControl,
         CameraFrameMoveControl, TouchMoveController2, TouchMoveController3)

}  // namespace orvenfold
