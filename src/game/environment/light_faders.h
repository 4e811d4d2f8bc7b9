#pragma once

#include "engine/engine.h"

// Flares and lights that change by a fixed step in every frame, however long the frame is.

namespace orvenfold {

class LensFlare;
class Light;

/// Fades a lens flare from one brightness to another, perhaps back again, and then hides it.
class LensFlareFader : public MonoBehaviour {
public:
    Ref<Transform> anchor;  // the flare moves to it and joins its parent; optional with `detach`
    float step = 0.1f;      // a frame
    float brightness = 1;
    float startBrightness = 0;
    float targetBrightness = 1;
    float startDelay = 0;  // seconds
    bool returnOnce = false;
    bool started = false, returned = false;
    float direction = 1;  // 1 brightens and -1 dims
    Ref<LensFlare> flare;
    bool detach = false;  // the flare is left without a parent

    void hideFlare();

    REFLECT(LensFlareFader, MonoBehaviour, anchor, step, brightness, startBrightness, targetBrightness, startDelay,
            returnOnce, started, returned, direction, flare, detach, hideFlare)

private:
    Routine Start();
    void Update();
};

/// The settings that the three intensity setters share.
class LightStepper : public MonoBehaviour {
public:
    Ref<Light> light;
    float step = 0.1f;
    float current = 1;

    REFLECT(LightStepper, MonoBehaviour, light, step, current)

protected:
    LightStepper() = default;

    /// Changes `current` if `moving`, and gives it to the light either way.
    void Advance(bool moving, float change);
};

/// Steps a light up or down to `toIntensity`. It sets out from `current`: `fromIntensity` only gives the direction.
class LightIntensitySetter : public LightStepper {
public:
    float fromIntensity = 1;
    float toIntensity = 1;

    REFLECT(LightIntensitySetter, LightStepper, fromIntensity, toIntensity)

private:
    void Start();
    void Update();
};

/// Steps a light until it is out. With a positive step it grows without limit.
class LightIntensitySetter2 : public LightStepper {
public:
    REFLECT(LightIntensitySetter2, LightStepper, step, current, light)

private:
    void Update() { Advance(current > 0, step); }
};

/// Steps a light up to `maxIntensity`.
class LightIntensitySetter3 : public LightStepper {
public:
    float maxIntensity = 1;

    REFLECT(LightIntensitySetter3, LightStepper, step, current, maxIntensity, light)

private:
    void Start();
    void Update() { Advance(current < maxIntensity, step); }
};

}  // namespace orvenfold
