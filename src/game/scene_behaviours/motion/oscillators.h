#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that swing, sway and grow.

/// Grows by a step a frame. With a limit it settles one step above it.
class Grower : public MonoBehaviour {
public:
    float growth = 0.1f;
    float scale = 1;
    float maxScale = 0;  // 0 is no limit

    REFLECT(Grower, MonoBehaviour, growth, scale, maxScale)

protected:
    Grower() = default;

private:
    void Update();
};

// clang-format off
class ScalePulse  : public Grower { REFLECT(ScalePulse,  Grower) };
class ScalePulse2 : public Grower { REFLECT(ScalePulse2, Grower) };
// clang-format on

/// Takes an object's y scale to a value by a step a frame. A step that does not divide the way alternates round it.
class ScaleSetter : public MonoBehaviour {
public:
    float step = 0.1f, targetY = 1;
    Ref<GameObject> scaled;
    bool immediate = false;  // sets the scale at the start and switches itself off

    Ref<Transform> scaledTransform;  // taken at start from `scaled`

    REFLECT(ScaleSetter, MonoBehaviour, step, targetY, scaled, immediate, scaledTransform)

private:
    void Start();
    void Update();
    void SetHeight(float y) const { scaledTransform->SetLocalScale(scaledTransform->localScale().WithY(y)); }
};

/// Swings its heading about the world's forward, and stays level.
class SineYawSwing : public MonoBehaviour {
public:
    bool swinging = false;
    float amplitude = 5;     // degrees
    float frequency = 0.5f;  // radians a second

    REFLECT(SineYawSwing, MonoBehaviour, swinging, amplitude, frequency)

private:
    void Update();
};

/// Rocks, and either bounces about its start or drifts forward. Copies at different z are out of step.
class SwayMotion : public MonoBehaviour {
public:
    float amplitude = 10;
    float swayX = 10, swayY = 5, swayZ = 0.1f;                         // metres for each unit of amplitude
    float swayFrequencyX = 1, swayFrequencyY = 5, swayFrequencyZ = 5;  // radians a second
    float tiltX = 10, tiltY = 5, tiltZ = 0.1f;
    float tiltFrequencyX = 1, tiltFrequencyY = 5, tiltFrequencyZ = 5;  // radians a second
    float tiltCurve = 2;
    float verticalFrequencyScale = 1;
    float phaseScale = 1;
    float forwardSpeed = 1;  // metres a second; at 0 it bounces instead

    float currentAmplitude = 0, clock = 0;
    Vector3 startPosition;
    float startRotationX = 0, startRotationY = 0, startRotationZ = 0;  // raw quaternion parts, taken as degrees

    float curve(float value) const { return tiltCurve * value * value; }

    REFLECT(SwayMotion, MonoBehaviour, amplitude, swayX, swayY, swayZ, swayFrequencyX, swayFrequencyY, swayFrequencyZ,
            tiltX, tiltY, tiltZ, tiltFrequencyX, tiltFrequencyY, tiltFrequencyZ, tiltCurve, verticalFrequencyScale,
            phaseScale, forwardSpeed, currentAmplitude, clock, startPosition, startRotationX, startRotationY,
            startRotationZ)

private:
    void Start();
    void Update();
    Vector3 Wave(Vector3 weights, Vector3 frequencies) const;
};

}  // namespace orvenfold
