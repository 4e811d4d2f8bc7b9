#pragma once

#include "engine/scene/event.h"
#include "engine/scene/mono_behaviour.h"

namespace orvenfold {

/// Makes the calls that its scene has wired each time that it comes into play (its object is activated, or it is
/// enabled) and each time that it goes out of it, also as its scene goes.
class EnableEvent : public MonoBehaviour {
public:
    Event<> onEnable;
    Event<> onDisable;

    REFLECT(EnableEvent, MonoBehaviour, onEnable, onDisable)

private:
    void OnEnable() { onEnable.Invoke(); }
    void OnDisable() { onDisable.Invoke(); }
};

}  // namespace orvenfold
