#include "game/player/cameras/followers.h"

namespace orvenfold {

void TargetFollower::AlignIfAsked() {
    if (alignForward) transform()->SetForward(target->forward());
}

void PositionCopier::LateUpdate() {
    transform()->SetPosition(target->position());
    AlignIfAsked();
}

void OffsetFollower::LateUpdate() {
    transform()->SetPosition(target->position() + startPosition);
    AlignIfAsked();
}

void PlanarChaser::LateUpdate() {
    const Vector3 goal = target->position();
    Vector3 position = transform()->position();
    position.x = Mathf::SmoothDamp(position.x, goal.x, velocity_.x, smoothTime);
    position.*secondAxis_ = Mathf::SmoothDamp(position.*secondAxis_, goal.*secondAxis_, velocity_.y, smoothTime);
    transform()->SetPosition(position);
}

void SmoothChaseCamera::LateUpdate() {
    if (!target) return;
    Transform& own = *transform();
    const float yaw = Mathf::LerpAngle(own.eulerAngles().y, target->eulerAngles().y, turnDamping * Time::deltaTime());
    const float y = Mathf::Lerp(own.position().y, target->position().y + height, heightDamping * Time::deltaTime());
    own.SetPosition((target->position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward * distance).WithY(y));
    own.LookAt(target);
}

void FollowAndLookAt::Update() {
    transform()->Translate(transform()->forward() * Time::deltaTime() * speed, Space::World);
    transform()->LookAt(lookTarget->transform());
}

REGISTER(TargetFollower, PositionCopier, OffsetFollower, PlanarChaser, TargetChaser, TargetChaser2, SmoothChaseCamera,
         FollowAndLookAt)

}  // namespace orvenfold
