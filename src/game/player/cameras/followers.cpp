/*
 * Moves objects after a target by copying its position, keeping an offset, damping along two axes
 * or trailing behind it. These followers work in LateUpdate, so they see where the target ended up
 * after the frame's Update calls; `FollowAndLookAt` alone moves in Update.
 */
#include "game/player/cameras/followers.h"

namespace orvenfold {

void TargetFollower::AlignIfAsked(Transform& follower) const {
    if (alignForward) follower.SetForward(target->forward());
}

void PositionCopier::LateUpdate() {
    transform()->SetPosition(target->position());
    AlignIfAsked(*transform());
}

void OffsetFollower::LateUpdate() {
    transform()->SetPosition(target->position() + startPosition);
    AlignIfAsked(*transform());
}

void PlanarChaser::LateUpdate() {
    const Vector3 goal = target->position();
    Vector3 position = transform()->position();
    position.x = Mathf::SmoothDamp(position.x, goal.x, firstVelocity, smoothTime);
    // The member pointer picks y or z, and the axis left over keeps its value. The velocities are
    // fields because the damping carries them from one frame to the next.
    position.*secondAxis_ = Mathf::SmoothDamp(position.*secondAxis_, goal.*secondAxis_, secondVelocity, smoothTime);
    transform()->SetPosition(position);
}

void FollowBehind(Transform& camera, const Transform& target, float distance, float height, float yawShare,
                  float heightShare) {
    const float yaw = Mathf::LerpAngle(camera.eulerAngles().y, target.eulerAngles().y, yawShare);
    const float y = Mathf::Lerp(camera.position().y, target.position().y + height, heightShare);
    // Only yaw turns the offset, so a pitched target does not lift or sink the camera, and
    // `distance` is measured level. With yaw 0 and distance 10 the camera stands at z -10 from the
    // target; its height comes from `y` alone.
    camera.SetPosition((target.position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward * distance).WithY(y));
    camera.LookAt(target.position());
}

void SmoothChaseCamera::LateUpdate() {
    if (target) {
        FollowBehind(*transform(), *target, distance, height, turnDamping * Time::deltaTime(),
                     heightDamping * Time::deltaTime());
    }
}

void FollowAndLookAt::Update() {
    transform()->Translate(transform()->forward() * Time::deltaTime() * speed, Space::World);
    // Turning after the move sets the heading for the next frame's flight.
    transform()->LookAt(lookTarget->transform());
}

REGISTER(TargetFollower, PositionCopier, OffsetFollower, PlanarChaser, TargetChaser, TargetChaser2, SmoothChaseCamera,
         FollowAndLookAt)

}  // namespace orvenfold
