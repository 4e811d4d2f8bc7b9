#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace orvenfold {

class Animation;
class CharacterController;

/// Plays a character's idle or movement clip by how fast its controller moves, and two one-shot clips over them.
class CharacterAnimationByVelocity : public MonoBehaviour {
public:
    static constexpr std::string_view idleAnimation = "idle", moveAnimation = "run";
    static constexpr std::string_view oneShotAnimationA = "wave", oneShotAnimationB = "bow";
    static constexpr std::uint8_t cleared = 0, playing = 1, neverPlayed = 255;

    Ref<Animation> animationTarget;
    float runSpeed = 6;  // metres a second at which the movement clip plays at full speed

    Ref<CharacterController> character;  // found at start, like the transform
    Ref<Transform> ownTransform;
    std::uint8_t oneShotAState = neverPlayed, oneShotBState = neverPlayed;

    // Until it is cleared, a one-shot keeps the idle clip from starting.
    void PlayOneShotA();
    void PlayOneShotB();
    void ClearOneShotA() { oneShotAState = cleared; }
    void ClearOneShotB() { oneShotBState = cleared; }
    void SwitchOff() { SetEnabled(false); }

    REFLECT(CharacterAnimationByVelocity, MonoBehaviour, animationTarget, runSpeed, character, ownTransform,
            oneShotAState, oneShotBState, SwitchOff, PlayOneShotA, ClearOneShotA, PlayOneShotB, ClearOneShotB)

private:
    void Start();
    void Update();
};

/// Pushes its rigid body by the device's tilt, and turns it as if it rolled.
class TiltRollingBall : public MonoBehaviour {
public:
    Vector3 tiltForce;  // the push of the last physics step before it is scaled, along the ground
    float forceMultiplier = 0;

    float circumference = 0;  // metres
    Vector3 lastPosition;     // at the last roll

    void ApplyTilt();
    void RollVisual();

    REFLECT(TiltRollingBall, MonoBehaviour, tiltForce, forceMultiplier, circumference, lastPosition, ApplyTilt,
            RollVisual)

private:
    void Start();
    void FixedUpdate() { ApplyTilt(); }
    void Update() { RollVisual(); }
};

enum class ClampAxis { AxisX = 0, AxisY = 1, AxisZ = 2 };

/// Keeps its local rotation about one axis near where it started.
class AxisRotationClamp : public MonoBehaviour {
public:
    ClampAxis axis = ClampAxis::AxisX;
    float minAngle = 0, maxAngle = 0;  // degrees from the start

    // Found at start
    Ref<Transform> ownTransform;
    Vector3 axisVector;
    Quaternion minRotation, maxRotation;
    float angleRange = 0;

    REFLECT(AxisRotationClamp, MonoBehaviour, axis, minAngle, maxAngle, ownTransform, axisVector, minRotation,
            maxRotation, angleRange)

private:
    void Start();
    void Update();

    int axisIndex() const { return static_cast<int>(axis); }
    Quaternion RotationAboutAxis() const;
};

}  // namespace orvenfold
