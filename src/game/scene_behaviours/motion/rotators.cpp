/*
 * Turns objects, with the random spin as the one that carries state between frames. Its spells end
 * by time or by reaching the speed limit, and either one can reverse the acceleration.
 */
#include "game/scene_behaviours/motion/rotators.h"

namespace orvenfold {

REGISTER(SteadyRotator, FrameRotator, SingleAxisRotator, RotateAroundAxis, AxisSpinner, AxisSpinner2, AxisSpinner3,
         RateRotator, Rotator, RotatorCopy, RandomSpeedRotator, EulerSpinner, QuaternionZNudger, OrbitAroundPoint,
         TargetPointOrbiter)

void RandomSpeedRotator::pickInterval() {
    // Each call flips the direction. Start calls this too, so the initial true becomes false and
    // the first spell speeds up.
    slowing = !slowing;
    interval = Random::Range(minInterval, maxInterval);
    timer = 0;
}

void RandomSpeedRotator::Update() {
    constexpr float acceleration = 10;  // degrees a second squared
    timer += Time::deltaTime();
    if (timer > interval) pickInterval();

    // The multiplier acts here and again in the turn, after the clamp. At 2 the speed gains 20 a
    // second, and a clamped 100 turns the object at 200 degrees a second.
    speed += (slowing ? -acceleration : acceleration) * Time::deltaTime() * speedMultiplier;
    if (speed > maxSpeed) {
        speed = maxSpeed;
        slowing = true;
    }
    if (speed < -maxSpeed) {
        speed = -maxSpeed;
        slowing = false;
    }
    transform()->Rotate(0, speed * Time::deltaTime() * speedMultiplier, 0);
}

void EulerSpinner::Update() { transform()->SetLocalEulerAngles(transform()->localEulerAngles() - Vector3(0, 0, step)); }

void QuaternionZNudger::Update() {
    Quaternion rotation = transform()->rotation();
    rotation.z += 1;
    transform()->SetRotation(rotation);
}

}  // namespace orvenfold
