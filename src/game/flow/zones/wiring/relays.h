#pragma once

#include "engine/engine.h"

namespace orvenfold {

class HitCounter;
class PlayerAvatarController;

// Each passes a press or an event on to another component.

/// Sends a named message to another object.
class MessageRelay : public MonoBehaviour {
public:
    Ref<GameObject> receiver;
    std::string messageName;

    void Relay() { receiver->SendMessage(messageName); }

    REFLECT(MessageRelay, MonoBehaviour, receiver, messageName, Relay)
};

/// Switches a behaviour one way on a first event, and back on a second.
class BehaviourToggle : public MonoBehaviour {
public:
    Ref<Behaviour> behaviour;  // optional
    bool applyOnFirst = true, applyOnSecond = true;
    bool value = false;  // what the first makes it

    void ApplyFirst();
    void ApplySecond();

    REFLECT(BehaviourToggle, MonoBehaviour, behaviour, applyOnFirst, applyOnSecond, value, ApplyFirst, ApplySecond)
};

/// Counts a hit on one of two events.
class SmallCheckScript : public MonoBehaviour {
public:
    Ref<HitCounter> counter;  // optional
    bool value = true;

    void StepIfSet() { StepIf(value); }
    void StepIfClear() { StepIf(!value); }

    REFLECT(SmallCheckScript, MonoBehaviour, counter, value, StepIfSet, StepIfClear)

private:
    void StepIf(bool wanted);
};

/// An action button that also fires the shot that is due.
class RangedActionButton : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> avatar;

    void RangedAction();

    REFLECT(RangedActionButton, MonoBehaviour, avatar, RangedAction)
};

/// A button that takes the avatar into the ranged mode, or back to its own form.
class RangedModeToggle : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> avatar;

    void ToggleRangedMode();

    REFLECT(RangedModeToggle, MonoBehaviour, avatar, ToggleRangedMode)
};

}  // namespace orvenfold
