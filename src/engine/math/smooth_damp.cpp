/*
 * Eases a value toward a target as a critically damped spring, solved in closed form. The scalar
 * and angle forms run through the vector one, and the overloads without a time step take
 * Time::deltaTime(). The caller keeps velocity between calls, since a step reads it and writes it
 * back.
 */
#include "engine/core/time.h"
#include "engine/math/vector3.h"

namespace orvenfold {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (deltaTime <= 0) return current;
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(smoothTime, 0.0001f);
    const float stiffness = 2 / smoothTime;
    const float decay = Mathf::Exp(-stiffness * deltaTime);
    // A capped offset limits the pull: smoothTime 0.5 and maxSpeed 10 hold it to 5, and current -
    // offset becomes this step's goal.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vector3 next = (current - offset) + (offset + drift) * decay;

    const bool overshot = Dot(target - current, next - target) > 0;
    velocity = overshot ? zero : (velocity - drift * stiffness) * decay;
    return overshot ? target : next;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    Vector3 alongX{velocity, 0, 0};
    const Vector3 next = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, alongX, smoothTime, maxSpeed, deltaTime);
    velocity = alongX.x;
    return next.x;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // With a difference of 20, a current of 350 aims at 370; the result is not wrapped back.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDampAngle(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace orvenfold
