#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AnimatedCharacterController;

/// Sits on an `AnimatedCharacterController` and keeps a camera behind it: steady through jumps and through starts and
/// stops, and quick to swing round while the snap button is held.
class CharacterFollowCamera : public MonoBehaviour {
public:
    Ref<Transform> cameraTransform;                   // the main camera's unless set
    Ref<Transform> target;                            // the character: its own transform, from waking
    float distance = 7, height = 3;                   // metres from the character's centre
    float turnSmoothTime = 0.3f, turnMaxSpeed = 15;   // seconds, degrees a second
    float heightSmoothTime = 0.3f;                    // seconds
    float snapSmoothTime = 0.2f, snapMaxSpeed = 720;  // seconds, degrees a second
    float headViewportHeight = 0.75f;                 // the character stays below this height in the picture
    float cameraLockDelay = 0.2f;                     // seconds for which the yaw holds after a start or stop

    Vector3 headOffset, centerOffset;
    float heightVelocity = 0, turnVelocity = 0;
    bool snapping = false;
    Ref<AnimatedCharacterController> character;  // found on waking
    float targetHeight = 100000;                 // the camera's goal height

    /// Not the shorter way round: 350 and 10 are 340 apart.
    static float AngleDistance(float a, float b) { return Mathf::Abs(Mathf::Repeat(b, 360) - Mathf::Repeat(a, 360)); }
    void Apply();
    /// One update with next to no smoothing. It still turns ten degrees at most.
    void Cut();
    /// Only the centre decides the tilt.
    void AimCamera(Vector3 center, Vector3 head);
    Vector3 GetCenterOffset() const { return centerOffset; }

    REFLECT(CharacterFollowCamera, MonoBehaviour, cameraTransform, target, distance, height, turnSmoothTime,
            turnMaxSpeed, heightSmoothTime, snapSmoothTime, snapMaxSpeed, headViewportHeight, cameraLockDelay,
            headOffset, centerOffset, heightVelocity, turnVelocity, snapping, character, targetHeight, Apply, Cut)

private:
    void Awake();
    void LateUpdate() { Apply(); }
    float NextYaw();
    float NextHeight(float centerHeight);
};

}  // namespace orvenfold
