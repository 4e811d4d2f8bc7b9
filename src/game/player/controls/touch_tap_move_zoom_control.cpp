/*
 * Reads the touches as a walk, a jump or a camera gesture and carries that out. Each frame the
 * touches move `state` on, from the first landing through a wait for a second finger to walking,
 * zooming or turning. The character is then moved whatever the touches said, so a walk goes on
 * after the finger has lifted. A twist changes only a target yaw, which the pivot follows in
 * LateUpdate. Once a gesture is decided, the way back to the start is the reset on a frame without
 * touches.
 */
#include "game/player/controls/touch_tap_move_zoom_control.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/overlay/gui_texture.h"
#include "game/player/cameras/camera_boom.h"

namespace orvenfold {
namespace {

constexpr int noFinger = -1;
constexpr float arrivalDistance = 1;
constexpr float pivotSmoothTime = 0.3f;

/// NaN when either has no length, as when two fingers are on one spot.
float CosineBetween(Vector2 a, Vector2 b) { return Vector2::Dot(a / a.magnitude(), b / b.magnitude()); }

}  // namespace

void TouchTapMoveZoomControl::Start() {
    ownTransform = transform();
    zoomCamera = cameraObject->GetComponent<CameraCollisionFollow>();
    touchCamera = cameraObject->GetComponent<Camera>();
    character = GetComponent<CharacterController>();
    ResetControlState();
    MoveToSpawnPoint(*ownTransform);
}

void TouchTapMoveZoomControl::Update() {
    if (Input::touchCount() == 0) {
        ResetControlState();
    } else {
        ReadGesture();
    }
    CharacterControl();
}

// ---- Telling the gestures apart

void TouchTapMoveZoomControl::ResetControlState() {
    state = ControlState::WaitingForTouch;
    fingerDown.fill(noFinger);
}

// One frame can pass through several states.
void TouchTapMoveZoomControl::ReadGesture() {
    FingerPair found;
    if (state == ControlState::WaitingForTouch) AwaitFirstFinger();
    if (state == ControlState::WaitingForSecondTouch) AwaitSecondFinger();
    if (state == ControlState::WaitingForMovement) AwaitMovement(found);
    // The tests stand in the order of the states, so a gesture recognised by AwaitMovement steers
    // the camera in the same frame.
    if (state == ControlState::ZoomingCamera || state == ControlState::RotatingCamera) SteerCamera(found);
}

void TouchTapMoveZoomControl::AwaitFirstFinger() {
    for (const Touch& touch : Input::touches()) {
        if (touch.lifted()) continue;
        state = ControlState::WaitingForSecondTouch;
        firstTouchTime = Time::time();
        NoteLanding(0, touch);
        return;
    }
}

void TouchTapMoveZoomControl::AwaitSecondFinger() {
    const bool alone = Input::touchCount() == 1;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Canceled) continue;
        const bool isFirst = touch.fingerId == fingerDown[0];
        if (!alone && !isFirst) {
            state = ControlState::WaitingForMovement;
            NoteLanding(1, touch);
            return;
        }
        const bool hasWaited = Time::time() > firstTouchTime + minimumTimeUntilMove;
        // A quick tap counts too: the lifted touch is still listed in this frame, so
        // CharacterControl can point with it before the reset.
        if (alone && isFirst && (hasWaited || touch.lifted())) state = ControlState::MovingCharacter;
    }
}

void TouchTapMoveZoomControl::NoteLanding(int finger, const Touch& touch) {
    fingerDown[finger] = touch.fingerId;
    fingerDownPosition[finger] = touch.position;
    fingerDownFrame[finger] = Time::frameCount();
}

void TouchTapMoveZoomControl::AwaitMovement(FingerPair& found) {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase != TouchPhase::Began) {
            NoteIfTracked(touch, found);
        } else if (touch.fingerId == fingerDown[0]) {
            // The id may have passed to a new finger since. Only a landing noted in this very
            // frame is the first finger itself.
            if (fingerDownFrame[0] == Time::frameCount()) found[0] = touch;
        } else if (touch.fingerId != fingerDown[1]) {
            fingerDown[1] = touch.fingerId;  // the newcomer inherits the old finger's landing point
            found[1] = touch;
        }
    }
    if (!found[0]) {
        state = ControlState::WaitingForNoFingers;
    } else if (found[1]) {
        TellTwistFromPinch(*found[0], *found[1]);
    }
}

void TouchTapMoveZoomControl::TellTwistFromPinch(const Touch& first, const Touch& second) {
    const Vector2 landed = fingerDownPosition[1] - fingerDownPosition[0];
    const Vector2 now = second.position - first.position;
    const float cosine = CosineBetween(landed, now);
    // The twist is tested first and wins when both have gone far enough. Fingers that landed (100,
    // 0) apart and now stand (100, 5) apart have turned by about 2.9 degrees, over the default of
    // 1. A cosine of 1 or more, or a NaN, goes on to the pinch test.
    if (cosine < 1 && Mathf::Acos(cosine) > rotateEpsilon * Mathf::PI / 180) {
        state = ControlState::RotatingCamera;
    } else if (Mathf::Abs(landed.magnitude() - now.magnitude()) > zoomEpsilon) {
        state = ControlState::ZoomingCamera;
    }
}

void TouchTapMoveZoomControl::NoteIfTracked(const Touch& touch, FingerPair& found) const {
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Canceled) return;
    if (touch.fingerId == fingerDown[0]) found[0] = touch;
    if (touch.fingerId == fingerDown[1]) found[1] = touch;
}

// ---- The camera

void TouchTapMoveZoomControl::SteerCamera(FingerPair& found) {
    for (const Touch& touch : Input::touches()) NoteIfTracked(touch, found);
    if (!found[0]) {
        state = ControlState::WaitingForNoFingers;
    } else if (found[1]) {
        CameraControl(*found[0], *found[1]);
    }
}

void TouchTapMoveZoomControl::CameraControl(const Touch& first, const Touch& second) {
    const Vector2 now = second.position - first.position;
    const Vector2 before = (second.position - second.deltaPosition) - (first.position - first.deltaPosition);
    if (rotateEnabled && state == ControlState::RotatingCamera) {
        const float cosine = CosineBetween(now, before);
        if (cosine < 1) {
            const float clockwise = Vector3::Cross(now, before).normalized().z;
            // Rounding can take the cosine of opposite directions below -1, whose arc cosine would be NaN, and the
            // target would stay NaN for good.
            rotationTarget += clockwise * Mathf::Acos(Mathf::Max(cosine, -1)) * Mathf::Rad2Deg;
            // One correction is enough, as a frame turns by at most 180 degrees: 350 + 90 becomes
            // 80. The adding comes first because a tiny negative target can round up to exactly
            // 360, which the next line brings to 0.
            if (rotationTarget < 0) rotationTarget += 360;
            if (rotationTarget >= 360) rotationTarget -= 360;
        }
    } else if (zoomEnabled && state == ControlState::ZoomingCamera) {
        // The sign of `zoomRate` decides the direction: at -2, fingers spreading from 200 to 210
        // pixels in a frame of 0.02 seconds take 0.4 off the distance.
        zoomCamera->distance += (now.magnitude() - before.magnitude()) * zoomRate * Time::deltaTime();
    }
}

void TouchTapMoveZoomControl::SmoothPivot() {
    Vector3 angles = cameraPivot->eulerAngles();
    // The smoothing needs its velocity kept from call to call. It takes the short way round, so a
    // target that wraps from 359 to 1 causes no full turn.
    angles.y = Mathf::SmoothDampAngle(angles.y, rotationTarget, rotationVelocity, pivotSmoothTime);
    cameraPivot->SetEulerAngles(angles);
}

// ---- The character

void TouchTapMoveZoomControl::CharacterControl() {
    if (const std::optional<Touch> touch = PointingTouch()) {
        if (character->isGrounded() && jumpButton->HitTest(touch->position)) {
            // Only the vertical part is replaced, so a running jump keeps its course. In mid-air a
            // finger on the button neither jumps nor points.
            velocity = character->velocity().WithY(jumpSpeed);
        } else if (!jumpButton->HitTest(touch->position) && touch->phase != TouchPhase::Began) {
            PointAt(touch->position);
        }
    }
    Walk(VelocityToTarget());
    FaceMovementDirection();
}

std::optional<Touch> TouchTapMoveZoomControl::PointingTouch() const {
    if (Input::touchCount() != 1 || state != ControlState::MovingCharacter) return std::nullopt;
    return Input::GetTouch(0);
}

// The jump is taken before the pointing, above.
bool TouchTapMoveZoomControl::TakesJump() { return false; }

void TouchTapMoveZoomControl::PointAt(Vector2 screenPoint) {
    RaycastHit hit;
    // A ray that hits nothing leaves the target and the walk as they were.
    if (!Physics::Raycast(touchCamera->ScreenPointToRay(screenPoint), hit)) return;
    if (Vector3::Distance(hit.point, ownTransform->position()) > minimumDistanceToMove) targetLocation = hit.point;
    moving = true;
}

Vector3 TouchTapMoveZoomControl::VelocityToTarget() {
    if (!moving) return Vector3::zero;
    // Height is left out, so it cannot keep the walk from arriving. At speed 4, a target 3 metres
    // off along x and 4 along z gives (2.4, 0, 3.2).
    const Vector3 way = (targetLocation - ownTransform->position()).WithY(0);
    // Within a metre the walk ends: this call still returns the short remaining way as the
    // velocity, and later ones return zero until the next pointing.
    moving = way.magnitude() >= arrivalDistance;
    return moving ? way.normalized() * speed : way;
}

REGISTER(TouchTapMoveZoomControl)

}  // namespace orvenfold
