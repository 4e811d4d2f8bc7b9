/*
 * Keeps a camera behind a character and aimed at it, once a frame in the late update. It eases the
 * yaw, places the camera from that yaw and an eased height, and only then aims, since the aim
 * reads the position just set. The easing velocities last from frame to frame, and the character's
 * state decides when the camera holds still, turns or rises.
 */
#include "game/player/character/character_follow_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/player/character/animated_character_controller.h"

namespace orvenfold {

REGISTER(CharacterFollowCamera)

namespace {

constexpr std::string_view cameraSnapButtonName = "Camera Snap";
constexpr std::string_view noCameraMessage = "there is no camera to move";
constexpr std::string_view noCharacterMessage = "there is no AnimatedCharacterController to follow";
constexpr float ignoredJumpHeight = 5;  // metres

}  // namespace

void CharacterFollowCamera::Awake() {
    if (!cameraTransform && Camera::main()) cameraTransform = Camera::main()->transform();
    if (!cameraTransform) {
        Debug::Log(noCameraMessage, this);
        SetEnabled(false);
    }

    target = transform();
    character = target->GetComponent<AnimatedCharacterController>();
    if (character) {
        const Bounds bounds = target->GetComponent<CharacterController>()->bounds();
        centerOffset = bounds.center - target->position();
        // The top of the body, straight above its centre.
        headOffset = centerOffset.WithY(bounds.max().y - target->position().y);
    } else {
        Debug::Log(noCharacterMessage, this);
    }
    Cut();
}

void CharacterFollowCamera::Cut() {
    const auto settings = std::tuple(heightSmoothTime, snapSmoothTime, snapMaxSpeed);
    // The damping limits one change to the top speed times the smoothing time, here 10000 * 0.001
    // = 10 degrees. The snap flag makes the yaw use these values.
    heightSmoothTime = snapSmoothTime = 0.001f;
    snapMaxSpeed = 10000;
    snapping = true;
    Apply();
    std::tie(heightSmoothTime, snapSmoothTime, snapMaxSpeed) = settings;
}

void CharacterFollowCamera::Apply() {
    if (!character) return;
    const Vector3 center = target->position() + centerOffset, head = target->position() + headOffset;
    const Vector3 behind = Quaternion::Euler(0, NextYaw(), 0) * Vector3::back;
    cameraTransform->SetPosition((center + behind * distance).WithY(NextHeight(center.y)));
    AimCamera(center, head);
}

float CharacterFollowCamera::NextYaw() {
    const float yaw = cameraTransform->eulerAngles().y;
    float goal = target->eulerAngles().y;
    if (Input::GetButton(cameraSnapButtonName)) snapping = true;
    if (snapping) {
        // Ends the snap from the next frame on; this one still turns at the snap's speed.
        if (AngleDistance(yaw, goal) < 3) snapping = false;
        return Mathf::SmoothDampAngle(yaw, goal, turnVelocity, snapSmoothTime, snapMaxSpeed);
    }

    // The present yaw as the goal lets the turn die out instead of following the character.
    if (character->GetCameraLockTimer() < cameraLockDelay) goal = yaw;
    // With the camera at 0 and the character at 180, the goal becomes 360, the same as 0, and the
    // camera stays in front.
    if (AngleDistance(yaw, goal) > 160 && character->IsMovingBack()) goal += 180;  // it walks toward the camera
    return Mathf::SmoothDampAngle(yaw, goal, turnVelocity, turnSmoothTime, turnMaxSpeed);
}

float CharacterFollowCamera::NextHeight(float centerHeight) {
    // During a jump a small rise is ignored but a drop is followed: with a goal of 4, a wanted 4.5
    // keeps 4, and 3.8 becomes the new goal. The huge default goal makes the first call take the
    // wanted height.
    const float wanted = centerHeight + height;
    if (!character->IsJumping() || wanted < targetHeight || wanted - targetHeight > ignoredJumpHeight) {
        targetHeight = wanted;
    }
    return Mathf::SmoothDamp(cameraTransform->position().y, targetHeight, heightVelocity, heightSmoothTime);
}

void CharacterFollowCamera::AimCamera(Vector3 center, Vector3 /*head*/) {
    // Heading first, then a fixed tilt, about 23 degrees down for a height of 3 and a distance of
    // 7. It does not depend on the eased height, so the camera does not nod as that changes.
    cameraTransform->SetRotation(Quaternion::LookRotation((center - cameraTransform->position()).WithY(0)) *
                                 Quaternion::LookRotation({0, -height, distance}));

    const Ref<Camera> camera = cameraTransform->GetComponent<Camera>();
    const Ray middle = camera->ViewportPointToRay({0.5f, 0.5f, 1});
    const Ray top = camera->ViewportPointToRay({0.5f, headViewportHeight, 1});
    const float middleY = middle.GetPoint(distance).y, topY = top.GetPoint(distance).y;
    const float span = Vector3::Angle(middle.direction, top.direction);
    // Turns the centre's height above the middle line into degrees. With the middle at 1, the top
    // line at 3, the centre at 4 and a span of 10, the rise is 15 and the camera tilts up by 5.
    const float rise = (middleY - center.y) * span / (middleY - topY);
    // With the top line at the middle the rise is 0 / 0, and NaN keeps the plain aim.
    if (rise >= span) cameraTransform->Rotate(-(rise - span), 0, 0);
}

}  // namespace orvenfold
