#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that keep their object moving. Velocities are in metres a second, along its own axes, unless they say so.

/// The base of those that have a `velocity`.
class SteadyTranslator : public MonoBehaviour {
public:
    Vector3 velocity = Vector3::up;

    REFLECT(SteadyTranslator, MonoBehaviour, velocity)

protected:
    SteadyTranslator() = default;

    void Move(Vector3 rate, Space space = Space::Self) const {
        transform()->Translate(rate * Time::deltaTime(), space);
    }
};

/// Moves at its velocity, along its own axes or the world's.
class Translator : public SteadyTranslator {
public:
    bool localSpace = true;

    REFLECT(Translator, SteadyTranslator, localSpace)

private:
    void Update() { Move(velocity, localSpace ? Space::Self : Space::World); }
};

/// Moves at its velocity along its own axes.
class TranslatorCopy : public SteadyTranslator {
    void Update() { Move(velocity); }

    REFLECT(TranslatorCopy, SteadyTranslator)
};

/// Goes forward the more slowly the farther its target is, and backward in the end.
class TranslateTowardTarget : public SteadyTranslator {
public:
    Ref<Transform> target;
    float distanceFactor = 1;  // metres a second lost for each metre

    Ref<Transform> ownTransform;  // taken at start

    static float easeInQuad(float time, float start, float change, float duration);

    REFLECT(TranslateTowardTarget, SteadyTranslator, target, distanceFactor, ownTransform)

private:
    void Start() { ownTransform = transform(); }
    void Update();
};

/// A damped drift with a fall, for sparks and debris. Each copy starts with its own jitter.
class DampedDriftMover : public SteadyTranslator {
public:
    Vector3 velocityJitter;  // the width of the range, as with the acceleration's
    Vector3 acceleration, accelerationJitter;
    float gravity = -10;           // along the world's y
    float damping = 1;             // a factor for each frame, eased in over the first second
    float snapThreshold = 0.001f;  // slower than this along an axis is rest

    float elapsed = 0, fallSpeed = 0;

    REFLECT(DampedDriftMover, SteadyTranslator, velocityJitter, acceleration, accelerationJitter, gravity, damping,
            snapThreshold, elapsed, fallSpeed)

private:
    void Start();
    void Update();
};

/// Goes straight ahead at a speed that is drawn anew at random intervals.
class RandomSpeedTranslator : public MonoBehaviour {
public:
    float minSpeed = 0, maxSpeed = 2;
    float minInterval = 0.5f, maxInterval = 1;  // seconds

    float speed = 0, interval = 0, timer = 0;

    void pickSpeed();

    REFLECT(RandomSpeedTranslator, MonoBehaviour, minSpeed, maxSpeed, minInterval, maxInterval, speed, interval, timer,
            pickSpeed)

private:
    void Start() { pickSpeed(); }
    void Update();
};

struct RateInSpace {
    Vector3 rate;  // a second
    Space space = Space::Self;

    RECORD(RateInSpace, rate, space)
};

/// Moves and turns steadily, if need be while the game is paused.
class ConstantMover : public MonoBehaviour {
public:
    RateInSpace moveRate, turnRate;
    bool ignoreTimeScale = false;

    float lastRealTime = 0;  // real seconds, at the last step

    REFLECT(ConstantMover, MonoBehaviour, moveRate, turnRate, ignoreTimeScale, lastRealTime)

private:
    void Start() { lastRealTime = Time::realtimeSinceStartup(); }
    void Update();
};

/// Sweeps along the world's x by a step a frame, and jumps back one step past the limit.
class PositionSetters4 : public MonoBehaviour {
public:
    float step = 10, limit = 1000;
    float sweepX = 0;

    REFLECT(PositionSetters4, MonoBehaviour, step, limit, sweepX)

private:
    void Update();
};

class Animation;
class AnimationClip;

/// Goes forward with a clip playing, and after so many frames hands over to other behaviours.
class AnimatedMover : public MonoBehaviour {
public:
    bool stopCounting = false;  // it then goes on for ever
    float speed = 20;           // metres a second
    Ref<AnimationClip> clip;    // only its name is used
    int frameLimit = 500;
    Ref<Behaviour> enableA, enableB, disableC;  // needed once the limit is reached

    Ref<Animation> animation;  // its own, taken at start
    int frameCount = 0;

    REFLECT(AnimatedMover, MonoBehaviour, stopCounting, speed, clip, frameLimit, enableA, enableB, disableC, animation,
            frameCount)

private:
    void Start();
    void Update();
};

}  // namespace orvenfold
