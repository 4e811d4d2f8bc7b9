#include "game/player/movement/character_mover.h"

#include "engine/physics/character_controller.h"
#include "game/common/tags.h"

namespace orvenfold {

void MoveToSpawnPoint(Transform& character) {
    if (const Ref<GameObject> spawnPoint = GameObject::Find(spawnPointName)) {
        character.SetPosition(spawnPoint->transform()->position());
    }
}

void FaceVelocity(Transform& character, Vector3 velocity) {
    constexpr float leastSpeed = 0.1f;
    if (velocity.magnitude() > leastSpeed) character.SetForward(velocity.normalized());
}

void CharacterMover::Start() {
    FindCharacter();
    MoveToSpawnPoint(*ownTransform);
}

void CharacterMover::FindCharacter() {
    ownTransform = transform();
    character = GetComponent<CharacterController>();
}

void CharacterMover::FaceHorizontalMovement() { FaceVelocity(*ownTransform, character->velocity().WithY(0)); }

REGISTER(CharacterMover)

}  // namespace orvenfold
