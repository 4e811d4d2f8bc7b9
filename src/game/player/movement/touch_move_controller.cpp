/*
 * Flies the avatar along the camera's view, with its pace set by the stick or by touches. Each
 * frame settles the steering mode first, then derives a heading, a velocity from that heading, and
 * the move itself. Both modes take their heading from the stick and the camera; they differ only
 * in the pace.
 */
#include "game/player/movement/touch_move_controller.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/screen.h"
#include "game/flow/options/main_menu_options.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {
namespace {

constexpr std::string_view heightLimitNotice = "The air is too thin to fly any higher.";
constexpr float noticeSeconds = 3;

}  // namespace

void TouchMoveController::Start() {
    savedTouchSteering = touchSteering;
    CharacterMover::Start();
}

void TouchMoveController::Update() {
    ApplySteeringRequests();
    cameraRig->baseHeight = rigHeight;

    Glide(VelocityAlong(HeadingUnderCeiling()));
    FaceMovementDirection();
    TurnPivot();
}

void TouchMoveController::ApplySteeringRequests() {
    if (enterTouchSteering || leaveTouchSteering) {
        // If both requests are set, entering wins.
        touchSteering = enterTouchSteering;
        moveStick->SetEnabled(!touchSteering);
    }
    // Done every frame, outside the test, because ToggleSteeringMode changes the mode without a
    // request.
    stickModeObject->SetActive(!touchSteering);
}

Vector3 TouchMoveController::HeadingUnderCeiling() {
    // The result is normalised at the end, so the size of `directionScale` cancels out; a negative
    // one reverses the heading and 0 stops it.
    Vector3 heading = cameraFrame->TransformDirection(moveStick->groundDirection() * directionScale);
    if (!moveStick->gameObject()->activeSelf()) return Vector3::zero;
    if (ownTransform->position().y > heightCeiling && heading.y > 0) {
        // Only the climb is taken away: level flight and descent go on above the ceiling.
        // Normalising afterwards gives the level part full pace, while a heading straight up
        // becomes zero.
        heading.y = 0;
        StartCoroutine(messageDisplay->ShowMessage(std::string(heightLimitNotice), 0, noticeSeconds));
    }
    return heading.normalized();
}

Vector3 TouchMoveController::VelocityAlong(Vector3 heading) {
    if (!touchSteering) return heading * speed * moveStick->magnitude * stickSpeedFactor;
    if (Input::touchCount() == 0 && cameraRig->idleHold) return Vector3::zero;

    // Each further finger multiplies the speed again.
    const int middle = Screen::width() / 2;
    // The heading has length 1, so touches on the left half alone leave a pace of 1 metre a
    // second. With speed 5 and both factors 1, one finger on the right gives 5 and two give 25.
    Vector3 velocity = heading;
    for (const Touch& touch : Input::touches()) {
        currentTouch = touch;
        if (currentTouch.position.x > static_cast<float>(middle)) {
            velocity = velocity * speed * touchSpeedMultiplier * stickSpeedFactor;
        }
    }
    return velocity;
}

void TouchMoveController::FaceMovementDirection() { FaceVelocity(*ownTransform, character->velocity()); }

void TouchMoveController::ToggleSteeringMode() {
    touchSteering = !savedTouchSteering;
    // The saved mode is the opposite of the new one, so this behaviour is on when touch steering
    // is off.
    modeBehaviour->SetEnabled(savedTouchSteering);
}

void TouchMoveController::DisableColliders() {
    for (const Ref<Collider>& collider : colliderRoot->GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
}

REGISTER(TouchMoveController)

}  // namespace orvenfold
