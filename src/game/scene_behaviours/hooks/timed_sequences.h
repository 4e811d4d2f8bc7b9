#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Short scripted sequences. Delays are in seconds.

class CameraCollisionFollow;
class FollowCameraRig;
class NavCreatureAI2;
class SmoothLookAtCamera;
class Text;

/// Lets a creature loose at a spawn point, a moment after the start.
class TimedMoveActivate : public MonoBehaviour {
public:
    Ref<GameObject> creature;
    Ref<GameObject> spawnPoint, followTarget;  // optional
    float walkSpeed = 0;                       // metres a second, near its target
    Ref<GameObject> replacement;               // optional; it is let loose instead, as it is
    bool keepNearPlayer = false;               // it waits when it gets too far ahead
    float nearPlayerDistance = 10;             // metres

    Ref<NavCreatureAI2> creatureAi;

    REFLECT(TimedMoveActivate, MonoBehaviour, creature, spawnPoint, followTarget, walkSpeed, replacement,
            keepNearPlayer, nearPlayerDistance, creatureAi)

private:
    Routine Start();
    void Instruct();
};

/// Retunes the player's camera, and points it at something or fixes it at a tilt. All three references are optional.
class TimedRotate : public MonoBehaviour {
public:
    Ref<FollowCameraRig> first;
    Ref<CameraCollisionFollow> second;
    float firstValue = 2;  // the rig's follow speed
    float delay = 0.1f;
    Ref<SmoothLookAtCamera> viewer;
    Ref<GameObject> viewerTarget;
    bool resetAndTilt = false;
    float secondValue = 0.3f;  // the boom's smooth time, in seconds

    REFLECT(TimedRotate, MonoBehaviour, first, second, firstValue, delay, viewer, viewerTarget, resetAndTilt,
            secondValue)

private:
    Routine Start();
};

/// The base of those that write three numbers into a target's pose after a delay.
class TimedPoseSetter : public MonoBehaviour {
public:
    Ref<GameObject> target;
    float x = 0, y = 0, z = 0;
    float delay = 0;

    REFLECT(TimedPoseSetter, MonoBehaviour, target, x, y, z, delay)

protected:
    TimedPoseSetter() = default;
};

class TimedLocalMove : public TimedPoseSetter {
    Routine Start();

    REFLECT(TimedLocalMove, TimedPoseSetter)
};

/// The numbers are raw quaternion parts, not angles. They go one by one into the world rotation, then the local one.
class TimedLocalRotate : public TimedPoseSetter {
    Routine Start();

    REFLECT(TimedLocalRotate, TimedPoseSetter)
};

/// Flashes an object twice, in random frames. Flickers may overlap.
class RandomTimedActivator : public MonoBehaviour {
public:
    Ref<GameObject> flashObject;
    float threshold = 95;  // a roll from 0 to 99 must exceed it
    float flashTime = 0.05f;
    float lastRoll = 0;

    Routine flicker() { return FlashTwice(false); }
    Routine flickerFixed();

    REFLECT(RandomTimedActivator, MonoBehaviour, flashObject, threshold, flashTime, lastRoll, flicker, flickerFixed)

private:
    void Update();
    Routine FlashTwice(bool fixed) const;  // at `flashTime`, read at each wait, or at the fixed pace
};

/// Keeps a label filled with the names of the active objects of a group, run together. Being disabled ends it for good.
class ChildNameTextWriter : public MonoBehaviour {
public:
    Ref<GameObject> textObject, root;
    Ref<Text> label;  // found on `textObject` at the start
    std::string names;

    Routine refreshLoop();
    void refresh();

    REFLECT(ChildNameTextWriter, MonoBehaviour, textObject, root, label, names, refreshLoop, refresh)

private:
    void Start();
};

}  // namespace orvenfold
