/*
 * Places a character at the spawn point, turns it the way it travels, and moves it by walking,
 * jumping and falling. Start finds the transform and controller that the other methods use, so it
 * has to run before them. Walk carries the speed of a jump or fall from frame to frame in
 * `velocity`.
 */
#include "game/player/movement/character_mover.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/common/tags.h"

namespace orvenfold {

void MoveToSpawnPoint(Transform& character) {
    if (const Ref<GameObject> spawnPoint = GameObject::Find(spawnPointName)) {
        character.SetPosition(spawnPoint->transform()->position());
    }
}

void FaceVelocity(Transform& character, Vector3 velocity) {
    constexpr float leastSpeed = 0.1f;
    // A slower character keeps its old facing, as a velocity near zero has no usable direction.
    if (velocity.magnitude() > leastSpeed) character.SetForward(velocity.normalized());
}

void CharacterMover::Start() {
    ownTransform = transform();
    character = GetComponent<CharacterController>();
    MoveToSpawnPoint(*ownTransform);
}

Vector3 CharacterMover::SlowedInAir(Vector3 wanted) const {
    return character->isGrounded() ? wanted : ScaleHorizontal(wanted, inAirMultiplier);
}

void CharacterMover::FaceHorizontalMovement() { FaceVelocity(*ownTransform, character->velocity().WithY(0)); }

Vector3 WalkingMover::Walk(Vector3 wanted) {
    if (!character->isGrounded()) {
        velocity.y += Physics::gravity().y * Time::deltaTime();
    } else if (TakesJump()) {
        // The jump keeps the run-up's horizontal speed, to which SlowedInAir adds only a part of
        // the wanted one.
        velocity = character->velocity().WithY(jumpSpeed);
    }
    // Gravity counts a second time, as a steady speed, which also keeps the feet on a downhill slope.
    const Vector3 displacement = (SlowedInAir(wanted) + velocity + Physics::gravity()) * Time::deltaTime();
    character->Move(displacement);
    // Asked again because Move may just have landed the character; the next fall must start from
    // zero.
    if (character->isGrounded()) velocity = Vector3::zero;
    return displacement;
}

REGISTER(CharacterMover, WalkingMover)

}  // namespace orvenfold
