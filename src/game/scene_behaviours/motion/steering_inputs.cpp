/*
 * Turns player input into a move direction for a creature's steering component, which Start looks
 * up. The touch rig sets a direction only when a new touch hits something, while the axis mover
 * sets one on each Update. The rig also trails its target in LateUpdate, after the frame's Update
 * calls.
 */
#include "game/scene_behaviours/motion/steering_inputs.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/common/input_names.h"
#include "game/creatures/toolkit/rigidbody_steering.h"

namespace orvenfold {

REGISTER(TouchSteerFollowRig, AxisInputMover)

namespace {
constexpr float followRate = 5;  // share of the way a second
}

void TouchSteerFollowRig::Start() {
    // The offset is kept in world axes, so the rig does not swing round when its target turns.
    offset = transform()->position() - target->position();
    steering = target->GetComponent<RigidbodyCreatureBase>();
}

void TouchSteerFollowRig::LateUpdate() {
    const Vector3 goal = target->position() + offset;
    // At 60 frames a second this covers a twelfth of the remaining way each frame, so the rig
    // slows as it nears the goal.
    transform()->SetPosition(Vector3::Lerp(transform()->position(), goal, followRate * Time::deltaTime()));
}

void TouchSteerFollowRig::Update() {
    if (Input::touchCount() < 1 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    const Ray ray = Camera::main()->ScreenPointToRay(Vector3(Input::GetTouch(0).position, 0));
    if (!Physics::Raycast(ray, lastHit)) return;
    // The target's height stays in on purpose: the direction dips by it.
    const Vector3 ground{lastHit.point.x, 0, lastHit.point.z};
    steering->setMoveDirection((ground - target->position()).normalized());
}

void AxisInputMover::Start() { steering = GetComponent<RigidbodyCreatureBase>(); }

void AxisInputMover::Update() {
    const Vector3 input{Input::GetAxis(horizontalAxisName), 0, Input::GetAxis(verticalAxisName)};
    // Height is dropped before normalizing. In the other order a tilted object would hand over a
    // direction shorter than one.
    steering->setMoveDirection(transform()->TransformDirection(input).WithY(0).normalized());
}

}  // namespace orvenfold
