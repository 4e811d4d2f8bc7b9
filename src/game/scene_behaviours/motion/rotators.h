#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that keep their object turning. Rates are in degrees a second, about its own axes, unless they say so.

/// The base of those that turn at a steady rate.
class SteadyRotator : public MonoBehaviour {
    REFLECT(SteadyRotator, MonoBehaviour)

protected:
    SteadyRotator() = default;

    void Turn(Vector3 rate, Space space = Space::Self) const { Turn(*transform(), rate, space); }
    static void Turn(Transform& turned, Vector3 rate, Space space = Space::Self) {
        turned.Rotate(rate * Time::deltaTime(), space);
    }
};

/// Turns about its own y, at a whole number of degrees a second.
class FrameRotator : public SteadyRotator {
public:
    int speed = 1;

    REFLECT(FrameRotator, SteadyRotator, speed)

private:
    void Update() { Turn({0, static_cast<float>(speed), 0}); }
};

/// Turns about its own y.
class SingleAxisRotator : public SteadyRotator {
public:
    float degreesPerSecond = 30;

    REFLECT(SingleAxisRotator, SteadyRotator, degreesPerSecond)

private:
    void Update() { Turn({0, degreesPerSecond, 0}); }
};

/// Turns slowly about the world's up axis.
class RotateAroundAxis : public SteadyRotator {
public:
    Ref<Transform> self;  // taken at start

    REFLECT(RotateAroundAxis, SteadyRotator, self)

private:
    void Start() { self = transform(); }
    void Update() { Turn(*self, {0, 8, 0}, Space::World); }
};

/// Spins at `speed` about one of its own axes, which is given as a whole-number direction.
template <int x, int y, int z>
class SpinnerAbout : public SteadyRotator {
public:
    float speed = 1;

protected:
    Vector3 Rate() const { return Vector3(x, y, z) * speed; }
    void Update() { Turn(Rate()); }
};

/// The base of those that turn by `rotationRate`.
class RateRotator : public SteadyRotator {
public:
    Vector3 rotationRate{90, 0, 0};

    REFLECT(RateRotator, SteadyRotator, rotationRate)

protected:
    RateRotator() = default;

private:
    void Update() { Turn(rotationRate); }
};

// clang-format off
class AxisSpinner  : public SpinnerAbout<0, -1, 0> { REFLECT(AxisSpinner,  SteadyRotator, speed) };
class AxisSpinner2 : public SpinnerAbout<1, 0, 0>  { REFLECT(AxisSpinner2, SteadyRotator, speed) };
class Rotator      : public RateRotator { REFLECT(Rotator,     RateRotator) };
class RotatorCopy  : public RateRotator { REFLECT(RotatorCopy, RateRotator) };
// clang-format on

class AxisSpinner3 : public SpinnerAbout<0, 0, -1> {
public:
    Ref<Transform> self;  // taken at start

    REFLECT(AxisSpinner3, SteadyRotator, speed, self)

private:
    void Start() { self = transform(); }
    void Update() { Turn(*self, Rate()); }
};

/// A spin about y that speeds up and slows down for random spells.
class RandomSpeedRotator : public MonoBehaviour {
public:
    float speedMultiplier = 1;  // scales both the acceleration and the turn
    float maxSpeed = 100;
    float minInterval = 0, maxInterval = 3;  // seconds

    bool slowing = true;
    float interval = 0, timer = 0, speed = 0;

    void pickInterval();

    REFLECT(RandomSpeedRotator, MonoBehaviour, speedMultiplier, maxSpeed, minInterval, maxInterval, slowing, interval,
            timer, speed, pickInterval)

private:
    void Start() { pickInterval(); }
    void Update();
};

/// Lowers its local z angle by a step a frame, whatever the frame time.
class EulerSpinner : public MonoBehaviour {
public:
    float step = 10;  // degrees

    REFLECT(EulerSpinner, MonoBehaviour, step)

private:
    void Update();
};

/// Adds 1 to the raw z of its rotation every frame, and so settles upside down. That is its whole purpose.
class QuaternionZNudger : public MonoBehaviour {
    void Update();

    REFLECT(QuaternionZNudger, MonoBehaviour)
};

/// Circles a moving centre at 20 degrees a second.
class OrbitAroundPoint : public MonoBehaviour {
public:
    Ref<Transform> center;

    REFLECT(OrbitAroundPoint, MonoBehaviour, center)

private:
    void Update() { transform()->RotateAround(center->position(), Vector3::up, 20 * Time::deltaTime()); }
};

/// Circles the place where its target stood at the start.
class TargetPointOrbiter : public MonoBehaviour {
public:
    Ref<Transform> target;
    float degreesPerSecond = 1;
    Vector3 pivot;

    REFLECT(TargetPointOrbiter, MonoBehaviour, target, degreesPerSecond, pivot)

private:
    void Start() { pivot = target->position(); }
    void Update() { transform()->RotateAround(pivot, Vector3::up, degreesPerSecond * Time::deltaTime()); }
};

}  // namespace orvenfold
