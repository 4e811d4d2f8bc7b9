/*
 * Edits a keyed curve that has a saved copy beside it. Edits change only the working curve until
 * save() copies it over, and restoreSaved() copies the other way. The mode setters replace shape
 * and mode together and leave the saved copy alone.
 */
#include "game/terrain/model/curves/curve_setting.h"

namespace orvenfold {

AnimationCurve LinearCurveBuilder::makeLinear(const AnimationCurve& curve) {
    constexpr float leastGap = 1e-6f;
    std::vector<Keyframe> keys = curve.keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        Keyframe& key = keys[i];
        key.inTangent = key.outTangent = 0;
        if (i == 0) continue;

        Keyframe& previous = keys[i - 1];
        // A key at the time of the one before would give that one an infinite slope: it moves just after it.
        if (key.time <= previous.time) {
            // At large times, such as 1000, a step of 1e-6 is lost to rounding, so the next float
            // is taken instead. Keys at 0, 0 and 0 end up near 0, 1e-6 and 2e-6, because each is
            // compared with the already moved one before it.
            key.time = Mathf::Max(previous.time + leastGap, std::nextafter(previous.time, Mathf::Infinity));
        }
        key.inTangent = previous.outTangent = (key.value - previous.value) / (key.time - previous.time);
    }
    return keys;
}

CurveSetting CurveSetting::Line(Vector2 from, Vector2 to) {
    CurveSetting setting;
    setting.curve = AnimationCurve::Linear(from.x, from.y, to.x, to.y);
    setting.save();
    return setting;
}

void CurveSetting::resetFlat() { curve = AnimationCurve::Linear(0, 0, 1, 0); }

void CurveSetting::invert() {
    std::vector<Keyframe> keys = curve.keys();
    // The slope of 1 - v is the negated slope of v: 0.25 rising by 2 becomes 0.75 falling by 2.
    for (Keyframe& key : keys) key = {key.time, 1 - key.value, -key.inTangent, -key.outTangent};
    curve = keys;
}

void CurveSetting::restoreSaved() { curve = savedCurve.keys(); }

void CurveSetting::save() { savedCurve = curve.keys(); }

void CurveSetting::setRemapMode() {
    curve = AnimationCurve::Linear(0, 0, 1, 1);
    mode = ValueCurveMode::Map;
}

void CurveSetting::setRandomMode() {
    // At a flat 0 the jitter adds nothing until the curve is shaped.
    resetFlat();
    mode = ValueCurveMode::Jitter;
}

void CurveSetting::setNoiseMode() {
    curve = AnimationCurve::Linear(0, 1, 1, 1);
    mode = ValueCurveMode::Noise;
    noiseResolution = 256;
    noiseOffsetA = noiseOffsetB = Vector2::zero;
    noiseOctaves = 7;
    lacunarity = 2;
    oneSided = false;
}

void CurveSetting::setKey(float time, float value) {
    // AddKey gives a negative index when the time is taken; the key there then keeps its tangents.
    if (curve.AddKey(time, value) >= 0) return;
    std::vector<Keyframe> keys = curve.keys();
    for (Keyframe& key : keys) {
        if (key.time == time) key.value = value;
    }
    curve = keys;
}

void CurveSetting::makeCurveLinear() { curve = LinearCurveBuilder::makeLinear(curve); }

}  // namespace orvenfold
