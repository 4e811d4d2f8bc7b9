#pragma once

#include "engine/scene/event.h"
#include "engine/scene/mono_behaviour.h"

namespace orvenfold {

/// Makes the calls that its scene has wired, once, as it starts.
class StartEvent : public MonoBehaviour {
public:
    Event<> onStart;

    REFLECT(StartEvent, MonoBehaviour, onStart)

private:
    void Start() { onStart.Invoke(); }
};

}  // namespace orvenfold
