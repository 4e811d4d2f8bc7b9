#pragma once

#include "engine/engine.h"

namespace orvenfold {

class CharacterController;

/// Puts the character at the scene's spawn point, if there is one.
void MoveToSpawnPoint(Transform& character);
/// Turns the character along a velocity that is fast enough to have a direction.
void FaceVelocity(Transform& character, Vector3 velocity);
/// Scales the horizontal part of a move and leaves the vertical.
constexpr Vector3 ScaleHorizontal(Vector3 move, float factor) { return {move.x * factor, move.y, move.z * factor}; }

/// The base of the controls that drive their own object's `CharacterController`, starting at the spawn point.
class CharacterMover : public MonoBehaviour {
public:
    Ref<Transform> ownTransform;
    Ref<CharacterController> character;

    REFLECT(CharacterMover, MonoBehaviour)

protected:
    CharacterMover() = default;

    void Start();
    void FindCharacter();
    void FaceHorizontalMovement();
};

}  // namespace orvenfold
