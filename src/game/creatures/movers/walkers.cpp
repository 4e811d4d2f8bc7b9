/*
 * Drives three kinds of bodies along their own forward direction each frame, at a speed taken from
 * a distance, a route or another walker. A SimpleWalker2 steps through its route and aims its
 * look-at component at each point; a SimpleWalker can copy that walker's speed, and so halts when
 * it does.
 */
#include "game/creatures/movers/walkers.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "game/flow/zones/pitch_setter.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {

REGISTER(FollowMover, SimpleWalker2, SimpleWalker)

void FollowMover::Update() {
    const Vector3 position = ownTransform->position();
    const bool above = target->position().y > position.y + heightMargin;
    gravity = above ? gravityAbove : gravityBelow;
    keepDistance = above ? keepDistanceAbove : keepDistanceBelow;
    // For a target that is not above, with 0.2 a metre and 4 taken off: 45 m gives 5, 20 m gives
    // 0, 10 m gives -2 and so a retreat, and from 70 m on the cap of 10 holds.
    speed = Mathf::Min(Vector3::Distance(target->position(), position) * speedPerMetre - keepDistance, maxSpeed);

    const Ref<CharacterController> controller = GetComponent<CharacterController>();
    if (controller->isGrounded()) verticalSpeed = 0;
    // A negative gravity makes it climb, gaining speed up to `maxRise`; falling has no such limit.
    verticalSpeed = Mathf::Min(verticalSpeed - gravity * Time::deltaTime(), maxRise);
    const Vector3 forward = ownTransform->forward();
    controller->Move(Vector3{forward.x * speed, verticalSpeed, forward.z * speed} * Time::deltaTime());

    if (reportSpeed && speedReceiver) speedReceiver->value = speed;
}

void SimpleWalker2::Update() {
    distance = Vector3::Distance(current->position(), transform()->position());
    GetComponent<CharacterController>()->SimpleMove(transform()->forward() * speed);
    if (distance >= reach) return;
    // On a route of 3 points, reaching index 2 ends the walk; the index stays there, so it never
    // runs past the route.
    if (routeIndex >= route.size() - 1) {
        speed = 0;
    } else {
        ++routeIndex;
        HeadForPoint();
    }
}

void SimpleWalker2::HeadForPoint() {
    current = route[routeIndex];
    aim();
}

void SimpleWalker2::aim() { lookAt->target = route[routeIndex]; }

void SimpleWalker::Start() {
    if (!controller) controller = GetComponent<CharacterController>();
    if (!ownTransform) ownTransform = transform();
}

void SimpleWalker::Update() {
    distance = Vector3::Distance(target->position(), ownTransform->position());
    if (speedSource) {
        RollAt(speedSource->speed);
    } else {
        // At twice the reference distance it goes at twice `baseSpeed`.
        controller->SimpleMove(ownTransform->forward() * baseSpeed * distance / referenceDistance);
    }
}

void SimpleWalker::RollAt(float speed) {
    // Muted rather than stopped, so that the sound runs on and is heard again as soon as the body
    // moves.
    moveSound->SetVolume(speed == 0 ? 0 : 1);
    controller->SimpleMove(ownTransform->forward() * speed);
    // Speed times frame time is the distance covered: 8 m/s for 0.02 s at 45 degrees a metre turns
    // a spinner by 7.2 degrees.
    for (const Ref<GameObject>& spinner : spinners)
        spinner->transform()->Rotate(0, 0, speed * spinFactor * Time::deltaTime());
}

}  // namespace orvenfold
