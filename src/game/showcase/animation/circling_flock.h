#pragma once

#include <string>

#include "engine/engine.h"

namespace orvenfold {

/// Sets flyers circling round its object, each in its own way.
class CirclingFlockSpawner : public MonoBehaviour {
public:
    int flyerCount = 10;
    float heightAmplitude = 20;  // metres; the tallest that a flyer's band of heights can be
    float maxRadius = 200;       // metres; the smallest circle has half of it
    float speed = 20;            // metres a second; the fastest flies half as fast again
    bool useVariant = false;     // the other prefab

    List<Ref<GameObject>> flyers;

    void clearFlyers();

    REFLECT(CirclingFlockSpawner, MonoBehaviour, flyerCount, heightAmplitude, maxRadius, speed, useVariant, flyers,
            clearFlyers)

private:
    void Start();
    Ref<GameObject> SpawnFlyer(int index);
};

/// Flies round its parent, gliding down slowly and flapping up fast.
class CirclingFlyer : public MonoBehaviour {
public:
    // Its course, in metres and seconds, as `initFlyer` sets it
    float angle = 0;  // radians
    float linearSpeed = 0, radius = 0;
    float minHeight = 0, maxHeight = 0, heightSpan = 0, height = 0;
    float descentSpeed = 0, climbSpeed = 0;
    bool descending = true;
    Ref<Transform> bodyA, bodyB;  // the animated children; without the first, its own object is animated

    void initFlyer(float startAngle, float flightSpeed, float circleRadius, float heightAmplitude);
    void crossFadeAll(const std::string& clip);

    REFLECT(CirclingFlyer, MonoBehaviour, angle, linearSpeed, radius, minHeight, maxHeight, heightSpan, height,
            descentSpeed, climbSpeed, descending, bodyA, bodyB, crossFadeAll)

private:
    void Update();
    void RiseOrSink();
    void TurnAt(float edge);
    List<Ref<Transform>> AnimatedBodies() const;
};

}  // namespace orvenfold
