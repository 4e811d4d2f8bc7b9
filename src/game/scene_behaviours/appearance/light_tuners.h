#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Flare;
class Light;

/// Swaps a light's flare at every click.
class FlareToggle : public MonoBehaviour {
public:
    Ref<Flare> flareA, flareB;
    Ref<Light> light;

    REFLECT(FlareToggle, MonoBehaviour, flareA, flareB, light)

private:
    void Update();
};

/// Makes shadows reach farther, and fade, as the main camera rises above the ground.
class HeightShadowTuner : public MonoBehaviour {
public:
    Ref<Light> sunLight;
    float lowHeight = 10, lowShadowDistance = 80, lowShadowBias = 1;
    float highHeight = 1000, highShadowDistance = 10000, highShadowBias = 0.1f;
    float adaptTime = 1;  // seconds

    float smoothedHeight = 0, heightVelocity = 0;
    float baseShadowStrength = 1;

    REFLECT(HeightShadowTuner, MonoBehaviour, sunLight, lowHeight, lowShadowDistance, lowShadowBias, highHeight,
            highShadowDistance, highShadowBias, adaptTime, smoothedHeight, heightVelocity, baseShadowStrength)

private:
    void Start();
    void Update();
    /// Without ground below the camera, its own height.
    float CameraHeight() const;
};

}  // namespace orvenfold
