#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Rigidbody;

/// Switches an object on with everything below it once the delay is over, and again in every frame after.
class ActivateAfterDelay : public MonoBehaviour {
public:
    Ref<GameObject> target;
    float delay = 2, timer = 0;  // seconds

    REFLECT(ActivateAfterDelay, MonoBehaviour, target, delay, timer)

private:
    void Update();
};

enum class TimedAction { SwitchOn, SwitchOff, DestroyTarget, ReloadScene };

struct TimedActionEntry {
    Ref<GameObject> target;
    TimedAction action = TimedAction::SwitchOn;
    float delay = 0;  // seconds from the start

    RECORD(TimedActionEntry, target, action, delay)
};

struct TimedActionList {
    List<Shared<TimedActionEntry>> items;  // an empty entry stops the walk over the later ones

    RECORD(TimedActionList, items)
};

/// Runs each of a list of actions after its own delay.
class TimedActionScheduler : public MonoBehaviour {
public:
    TimedActionList actions;

    REFLECT(TimedActionScheduler, MonoBehaviour, actions)

private:
    void Start();
};

/// Puts its object back as it started, and drops whatever it has picked up since.
class TransformResetter : public MonoBehaviour {
public:
    /// Sent to the object afterwards; something on it must listen.
    static constexpr std::string_view resetMessage = "reset";

    // As the object was at the start, its own transform among its parts
    List<Ref<Transform>> startChildren;
    Vector3 startPosition;
    Quaternion startRotation;
    Ref<Rigidbody> body;  // optional

    void resetAfter(float delay) { StartCoroutine(ResetRoutine(delay)); }

    REFLECT(TransformResetter, MonoBehaviour, startChildren, startPosition, startRotation, body, resetAfter)

private:
    void Start();
    Routine ResetRoutine(float delay);
};

/// Frees unused assets every so many frames.
class PeriodicGarbageCollector : public MonoBehaviour {
public:
    int interval = 30;  // frames

    REFLECT(PeriodicGarbageCollector, MonoBehaviour, interval)

private:
    void Update();
};

}  // namespace orvenfold
