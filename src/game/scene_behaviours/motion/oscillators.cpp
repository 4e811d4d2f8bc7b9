/*
 * Changes an object's scale, heading or local pose a little on each Update. The scale steps count
 * frames, the yaw reads the global clock, and the sway keeps a clock of its own. The sway records
 * its pose in Start and builds later poses on that record, so only its forward drift accumulates.
 */
#include "game/scene_behaviours/motion/oscillators.h"

namespace orvenfold {

REGISTER(Grower, ScalePulse, ScalePulse2, ScaleSetter, SineYawSwing, SwayMotion)

void Grower::Update() {
    // The cap comes before the step, so with growth 0.1 and a limit of 2 the scale shown settles
    // at 2.1.
    if (maxScale != 0 && scale > maxScale) scale = maxScale;
    scale += growth;
    transform()->SetLocalScale(Vector3::one * scale);
}

void ScaleSetter::Start() {
    scaledTransform = scaled->transform();
    if (!immediate) return;
    SetHeight(targetY);
    SetEnabled(false);
}

void ScaleSetter::Update() {
    const float y = scaledTransform->localScale().y;
    if (y != targetY) SetHeight(y < targetY ? y + step : y - step);
}

void SineYawSwing::Update() {
    if (swinging) transform()->SetEulerAngles({0, Mathf::Sin(Time::time() * frequency) * amplitude, 0});
}

void SwayMotion::Start() {
    startPosition = transform()->localPosition();
    const Quaternion rotation = transform()->localRotation();
    startRotationX = rotation.x;
    startRotationY = rotation.y;
    startRotationZ = rotation.z;
    clock = startPosition.z * phaseScale * 5;
}

Vector3 SwayMotion::Wave(Vector3 weights, Vector3 frequencies) const {
    const Vector3 phase = frequencies * clock;
    return Vector3::Scale(weights * currentAmplitude,
                          {Mathf::Cos(phase.x), Mathf::Sin(phase.y * verticalFrequencyScale), Mathf::Cos(phase.z)});
}

void SwayMotion::Update() {
    // Wave reads both the amplitude and the clock, so they are brought up to date before either
    // call.
    currentAmplitude = amplitude;
    clock += Time::deltaTime();
    if (forwardSpeed != 0) {
        transform()->Translate(0, 0, Time::deltaTime() * forwardSpeed);
    } else {
        const Vector3 sway = Wave({swayX, swayY, swayZ}, {swayFrequencyX, swayFrequencyY, swayFrequencyZ});
        // Abs folds the wave over, so the object only leaves its start toward the positive side of
        // each axis.
        transform()->SetLocalPosition(startPosition + Vector3::Abs(sway));
    }
    const Vector3 tilt = Wave({tiltX, tiltY, tiltZ}, {tiltFrequencyX, tiltFrequencyY, tiltFrequencyZ});
    transform()->SetLocalEulerAngles(
        {curve(tilt.x) + startRotationX, curve(tilt.y) + startRotationY, curve(tilt.z) + startRotationZ});
}

}  // namespace orvenfold
