#pragma once

#include "game/scene_behaviours/motion/rotators.h"

namespace orvenfold {

// Components that move and turn effects. Speeds are metres or degrees a second, in the object's own axes.

/// Flies straight on from a random tilt.
class RandomTiltMover : public MonoBehaviour {
public:
    float moveSpeed = 30;
    Vector3 tiltMask{0, 0, 1};  // the share of a full turn that each angle may take
    Vector3 localDirection{0, 0, 1};

    Vector3 tiltAngles;

    REFLECT(RandomTiltMover, MonoBehaviour, moveSpeed, tiltMask, localDirection, tiltAngles)

private:
    void Start();
    void Update() { transform()->Translate(localDirection * moveSpeed * Time::deltaTime()); }
};

/// Starts at random world angles.
class RandomStartRotation : public MonoBehaviour {
public:
    Vector3 minEuler;
    Vector3 maxEuler{0, 360, 0};

    REFLECT(RandomStartRotation, MonoBehaviour, minEuler, maxEuler)

private:
    void Start();
};

/// Flies in a random direction. No component is drawn negative: `directionOffset` is there to centre them.
class RandomDirectionMover : public MonoBehaviour {
public:
    float moveSpeed = 30;
    Vector3 directionOffset;
    Vector3 directionMask{0, 0, 1};
    bool applyGravity = false;  // a steady drift in its own axes, on purpose, and no acceleration

    Vector3 moveDirection;

    REFLECT(RandomDirectionMover, MonoBehaviour, moveSpeed, directionOffset, directionMask, applyGravity, moveDirection)

private:
    void Start();
    void Update();
};

/// Circles a showcase's camera round its stage.
class ShowcaseAutoOrbit : public MonoBehaviour {
public:
    float orbitSpeed = 30;
    Ref<Transform> orbitTarget;

    /// One switch for every camera of every scene.
    static bool& orbitEnabled();

    REFLECT(ShowcaseAutoOrbit, MonoBehaviour, orbitSpeed, orbitTarget)

private:
    void Update();
};

class ConstantRotator : public SteadyRotator {
public:
    Vector3 degreesPerSecond{0, 40, 0};

    REFLECT(ConstantRotator, SteadyRotator, degreesPerSecond)

private:
    void Update() { Turn(degreesPerSecond); }
};

/// Turns about its own axes or the world's.
class SpaceRotator : public SteadyRotator {
public:
    Vector3 degreesPerSecond;
    Space rotationSpace = Space::Self;

    REFLECT(SpaceRotator, SteadyRotator, degreesPerSecond, rotationSpace)

private:
    void Update() { Turn(degreesPerSecond, rotationSpace); }
};

class TripleAxisSpinner : public SteadyRotator {
public:
    float spinX = 0, spinY = 0, spinZ = 0;

    REFLECT(TripleAxisSpinner, SteadyRotator, spinX, spinY, spinZ)

private:
    void Update() { Turn({spinX, spinY, spinZ}); }
};

}  // namespace orvenfold
