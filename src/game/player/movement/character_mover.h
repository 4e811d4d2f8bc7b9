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
    float inAirMultiplier = 0.25f;  // of the horizontal speed while off the ground

    // Found at start
    Ref<Transform> ownTransform;
    Ref<CharacterController> character;

    REFLECT(CharacterMover, MonoBehaviour, inAirMultiplier, ownTransform, character)

protected:
    CharacterMover() = default;

    void Start();
    /// What is left of a wanted velocity where the character is.
    Vector3 SlowedInAir(Vector3 wanted) const;
    void FaceHorizontalMovement();
};

/// A mover that jumps and falls.
class WalkingMover : public CharacterMover {
public:
    float jumpSpeed = 8;  // metres a second; it must beat gravity's 9.81 to leave the ground
    Vector3 velocity;     // of a jump or a fall

    REFLECT(WalkingMover, CharacterMover, jumpSpeed, velocity)

protected:
    WalkingMover() = default;

    /// One frame of walking, jumping and falling. Gives the displacement that was asked of the controller.
    Vector3 Walk(Vector3 wanted);

private:
    /// Asked once in each frame that begins on the ground.
    virtual bool TakesJump() = 0;
};

}  // namespace orvenfold
