#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// What a filter does with a curve's value c at its own value v.
enum class ValueCurveMode {
    Map,     ///< v becomes c.
    Jitter,  ///< A random amount of up to c is added.
    Noise,   ///< Fractal noise of amplitude c is added.
};

inline constexpr std::string_view defaultCurveLabel = "Curve";

struct LinearCurveBuilder {
    /// The same keys joined by straight lines. A key at its predecessor's time is moved just after it.
    static AnimationCurve makeLinear(const AnimationCurve& curve);
};

/// A curve with a saved copy and the way in which a filter applies it. `label`, `settingFlagB`, `noiseSize`,
/// `noiseOffsetB`, the block and the references are kept for a front end; nothing here reads them.
struct CurveSetting {
    Ref<Object> settingRef;
    std::string label{defaultCurveLabel};
    Rect settingBlock;
    AnimationCurve curve;
    AnimationCurve savedCurve;
    bool oneSided = false;  // jitter and noise only add
    ValueCurveMode mode = ValueCurveMode::Map;
    bool enabled = true;  // a run prunes the curve when off
    bool settingFlagB = true;

    // Noise
    float noiseResolution = 256;  // metres across the largest features
    Vector2 noiseOffsetA;
    Vector2 noiseSize{5, 5}, noiseOffsetB;
    int noiseOctaves = 1;
    float lacunarity = 2;
    Ref<Object> settingRef2;
    float noiseAmount = 1;
    bool rotateNoise = false;
    float noiseAngle = 0;  // degrees

    /// A straight line, saved.
    static CurveSetting Line(Vector2 from, Vector2 to);

    void resetFlat();
    /// Turns every value v into 1 - v.
    void invert();
    void restoreSaved();
    void save();
    void setRemapMode();
    void setRandomMode();
    void setNoiseMode();
    /// Adds a key, or gives the value to the one that is at that time.
    void setKey(float time, float value);
    void makeCurveLinear();

    RECORD(CurveSetting, settingRef, label, settingBlock, curve, savedCurve, oneSided, mode, enabled, settingFlagB,
           noiseResolution, noiseOffsetA, noiseSize, noiseOffsetB, noiseOctaves, lacunarity, settingRef2, noiseAmount,
           rotateNoise, noiseAngle)
};

}  // namespace orvenfold
