#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Rescales its object, which was laid out for a 3:2 screen, on a 4:3 one. Other shapes of screen are left alone.
class ScreenScaler : public MonoBehaviour {
public:
    static constexpr int noAspect = 0, threeToTwo = 1, fourToThree = 2;
    static constexpr int noAxis = 0, shrinkHeight = 1, stretchWidth = 2;

    int targetAspect = noAspect;  // must be set
    int detectedAspect = noAspect;
    int axis = shrinkHeight;

    void ScaleToAspect();

    REFLECT(ScreenScaler, MonoBehaviour, targetAspect, detectedAspect, axis, ScaleToAspect)

private:
    void Start();
};

/// Carries its object round the world's upright axis.
class Spinner : public MonoBehaviour {
    void Update();
    REFLECT(Spinner, MonoBehaviour)
};

/// Scrolls the main texture of its object's renderer.
class TextureScroller : public MonoBehaviour {
public:
    float speedX = 0.5f, speedY = 0.5f;  // repeats a second

    REFLECT(TextureScroller, MonoBehaviour, speedX, speedY)

private:
    void Update();
};

/// Marks an object, and does nothing.
class EmptyMarker : public MonoBehaviour {
    REFLECT(EmptyMarker, MonoBehaviour)
};

}  // namespace orvenfold
