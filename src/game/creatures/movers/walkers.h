#pragma once

#include "engine/engine.h"

// Bodies that go straight ahead on a `CharacterController`, and leave the turning to another component.
namespace orvenfold {

class AudioSource;
class CharacterController;
class PitchSetter;
class SmoothLookAtTarget3;

/// A flier or swimmer that keeps its distance from a target, the faster the farther it is, and rises to one above it.
class FollowMover : public MonoBehaviour {
public:
    Ref<Transform> target;
    float speedPerMetre = 0.2f;
    float maxSpeed = 10, maxRise = 2;  // metres a second

    // "Above" holds while the target is higher than this body by more than the margin.
    float heightMargin = 4;                               // metres
    float gravityBelow = 1, gravityAbove = -0.2f;         // metres a second squared
    float keepDistanceBelow = 4, keepDistanceAbove = 12;  // taken off the speed, so it backs away when too close

    bool reportSpeed = false;
    Ref<PitchSetter> speedReceiver;  // optional

    // State
    Ref<Transform> ownTransform;
    float speed = 5, verticalSpeed = 0;  // metres a second
    float gravity = 9.8f;
    float keepDistance = 0;

    REFLECT(FollowMover, MonoBehaviour, target, speedPerMetre, maxSpeed, maxRise, heightMargin, gravityBelow,
            gravityAbove, keepDistanceBelow, keepDistanceAbove, reportSpeed, speedReceiver, speed, verticalSpeed,
            gravity, keepDistance)

private:
    void Start() { ownTransform = transform(); }
    void Update();
};

/// Walks a route, and stops for good at its last point.
class SimpleWalker2 : public MonoBehaviour {
public:
    List<Ref<Transform>> route;
    int routeIndex = 0;
    float reach = 8;                  // metres
    float speed = 8;                  // metres a second
    bool speedLocked = false;         // kept here for the zones that start and stop it
    Ref<SmoothLookAtTarget3> lookAt;  // does the turning

    // State
    Ref<Transform> current;
    float distance = 0;  // metres to `current`

    void aim();

    REFLECT(SimpleWalker2, MonoBehaviour, route, routeIndex, reach, speed, speedLocked, lookAt, current, distance, aim)

private:
    void Start() { HeadForPoint(); }
    void Update();

    void HeadForPoint();
};

/// Keeps pace with a `SimpleWalker2` as a cart does, wheels and rumble included, or else goes faster the farther its
/// target is.
class SimpleWalker : public MonoBehaviour {
public:
    Ref<Transform> target;
    float baseSpeed = 1;           // metres a second
    float referenceDistance = 10;  // metres at which it has that speed

    Ref<SimpleWalker2> speedSource;  // optional
    Ref<AudioSource> moveSound;
    List<Ref<GameObject>> spinners;
    float spinFactor = 1;  // degrees for each metre

    // Its own unless set
    Ref<Transform> ownTransform;
    Ref<CharacterController> controller;

    float distance = 10;  // metres to the target

    REFLECT(SimpleWalker, MonoBehaviour, target, baseSpeed, referenceDistance, speedSource, moveSound, spinners,
            spinFactor, ownTransform, controller, distance)

private:
    void Start();
    void Update();

    void RollAt(float speed);
};

}  // namespace orvenfold
