/*
 * Places objects, line points and a viewport element from the positions of other transforms. The
 * per-frame components read their targets afresh on each Update and hold no copy of the position,
 * so a target may move freely. Start does the one-time work: it fetches the line, hands targets to
 * optional followers, or snaps. The height buttons act only when called.
 */
#include "game/scene_behaviours/motion/position_followers.h"

#include "engine/render/effects/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "game/flow/zones/pitch_setter.h"
#include "game/player/cameras/followers.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {

REGISTER(FollowPosition, PositionFollower, FollowPosition2, FollowPosition3, PositionSetters2, FixedOffsetFollower,
         PositionSetters3, LineToTarget, MoveTowardsTarget, SpeedChaser, ChaseTargetSpeed, ChaseTargetSpeed2,
         SnapToTarget, SnapToTarget2, PositionOffsetButtons)

namespace {

constexpr std::string_view lineShaderName = "shaders/unlit_transparent";
constexpr float buttonStep = 0.1f;

}  // namespace

void LineToTarget::Start() {
    line = GetComponent<LineRenderer>();
    line->SetMaterial(New<Material>(Shader::Find(lineShaderName)));
}

void LineToTarget::Update() {
    line->SetPosition(0, start->position());
    // Each transform owns a fixed index, so a missing one leaves its point where it last was and
    // does not shift the others.
    if (point1) line->SetPosition(1, point1->position());
    if (point2) line->SetPosition(2, point2->position());
    if (end) line->SetPosition(3, end->position());
}

void MoveTowardsTarget::Start() {
    if (disableA) disableA->SetEnabled(false);
    if (disableB) disableB->SetEnabled(false);
    if (follower) follower->target = target;
}

void MoveTowardsTarget::Update() {
    // MoveTowards stops at the target and does not overshoot, so a long frame is harmless here.
    mover->SetPosition(Vector3::MoveTowards(mover->position(), target->position(), speed * Time::deltaTime()));
}

void SpeedChaser::Update() {
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 position = self->position();
        // SmoothDamp updates the velocity entry through a reference, and the next frame needs that
        // value. Clearing it between frames would make the chase start from rest each time.
        position[axis] = Mathf::SmoothDamp(position[axis], target->position()[axis], velocity[axis], smoothTime);
        self->SetPosition(position);
    }
    if (reportSpeed && speedReceiver) speedReceiver->value = velocity.magnitude();
}

void SnapToTarget::Start() {
    if (!manual) snap();
}

void SnapToTarget::snap() {
    // Without a mover this does nothing, but with one the anchor must be set.
    if (mover) mover->transform()->SetPosition(anchor->transform()->position());
}

void SnapToTarget::setMoverAndSnap(const Ref<GameObject>& newMover) {
    mover = newMover;
    snap();
}

void SnapToTarget2::Start() {
    mover->transform()->SetPosition(anchor->transform()->position());
    if (follower) follower->target = anchor->transform();
}

void PositionOffsetButtons::raise() {
    // The limit is tested before the step, so 0.85 still rises, to 0.95, and only then stops.
    // Likewise, 0.15 can be lowered to 0.05.
    if (height() < 0.9f) SetHeight(height() + buttonStep);
}

void PositionOffsetButtons::lower() {
    if (height() > 0.1f) SetHeight(height() - buttonStep);
}

}  // namespace orvenfold
