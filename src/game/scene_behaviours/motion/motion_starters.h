#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Lets a button or a message shake every camera that has a `CameraShake`.
class CameraShakeTrigger : public MonoBehaviour {
public:
    void triggerShake();

    REFLECT(CameraShakeTrigger, MonoBehaviour, triggerShake)
};

/// Slides two metres along its own x and back, for ever.
class TweenSlideStarter : public MonoBehaviour {
    REFLECT(TweenSlideStarter, MonoBehaviour)

private:
    void Start();
};

/// Makes a quarter turn about its own x and back, for ever.
class TweenSpinStarter : public MonoBehaviour {
    REFLECT(TweenSpinStarter, MonoBehaviour)

private:
    void Start();
};

}  // namespace orvenfold
