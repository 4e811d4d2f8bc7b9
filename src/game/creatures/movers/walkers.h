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
    float speed = 5;                               // metres a second, worked out each frame
    float gravity = 9.8f;                          // one of the next two, chosen each frame
    float gravityBelow = 1, gravityAbove = -0.2f;  // metres a second squared
    // "Above" holds while the target is higher than this body by more than the margin.
    float heightMargin = 4;   // metres
    float verticalSpeed = 0;  // metres a second
    Ref<Transform> target;
    Ref<Transform> ownTransform;  // its own, taken at start
    bool reportSpeed = false;
    Ref<PitchSetter> speedReceiver;  // optional
    float maxSpeed = 10;             // metres a second
    float speedPerMetre = 0.2f;
    float keepDistanceBelow = 4, keepDistanceAbove = 12;  // taken off the speed, so it backs away when too close
    float maxRise = 2;                                    // metres a second
    float keepDistance = 0;                               // one of the two above, chosen each frame

    REFLECT(FollowMover, MonoBehaviour, speed, gravity, gravityBelow, gravityAbove, heightMargin, verticalSpeed, target,
            ownTransform, reportSpeed, speedReceiver, maxSpeed, speedPerMetre, keepDistanceBelow, keepDistanceAbove,
            maxRise, keepDistance)

private:
    void Start() { ownTransform = transform(); }
    void Update();
};

/// Walks a route, and stops for good at its last point.
class SimpleWalker2 : public MonoBehaviour {
public:
    List<Ref<Transform>> route;
    int routeIndex = 0;               // the point it heads for
    float distance = 0;               // metres to `current`
    float reach = 8;                  // metres
    float speed = 8;                  // metres a second
    Ref<Transform> current;           // the point it heads for
    Ref<SmoothLookAtTarget3> lookAt;  // does the turning
    bool speedLocked = false;         // kept here for the zones that start and stop it

    void aim();

    REFLECT(SimpleWalker2, MonoBehaviour, route, routeIndex, distance, reach, speed, current, lookAt, speedLocked, aim)

private:
    void Start() { HeadForPoint(); }
    void Update();

    void HeadForPoint();
};

/// Keeps pace with a `SimpleWalker2` as a cart does, wheels and rumble included, or else goes faster the farther its
/// target is.
class SimpleWalker : public MonoBehaviour {
public:
    Ref<AudioSource> moveSound;
    float distance = 10;           // metres to the target
    float referenceDistance = 10;  // metres at which it has `baseSpeed`
    float baseSpeed = 1;           // metres a second
    Ref<Transform> target;
    Ref<Transform> ownTransform;          // its own unless set
    Ref<SimpleWalker2> speedSource;       // optional
    Ref<CharacterController> controller;  // its own unless set
    List<Ref<GameObject>> spinners;
    float spinFactor = 1;  // degrees for each metre

    REFLECT(SimpleWalker, MonoBehaviour, moveSound, distance, referenceDistance, baseSpeed, target, ownTransform,
            speedSource, controller, spinners, spinFactor)

private:
    void Start();
    void Update();

    void RollAt(float speed);
};

}  // namespace orvenfold
