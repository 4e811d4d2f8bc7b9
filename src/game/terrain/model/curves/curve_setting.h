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

/// A curve with a saved copy and the way in which a filter applies it.
struct CurveSetting {
    AnimationCurve curve;
    AnimationCurve savedCurve;
    bool enabled = true;  // a run prunes the curve when off
    ValueCurveMode mode = ValueCurveMode::Map;
    bool oneSided = false;  // jitter and noise only add

    // Noise
    float noiseResolution = 256;  // metres across the largest features
    Vector2 noiseOffsetA;
    int noiseOctaves = 1;
    float lacunarity = 2;
    float noiseAmount = 1;
    bool rotateNoise = false;
    float noiseAngle = 0;  // degrees

    // For a front end
    std::string label{defaultCurveLabel};
    bool settingFlagB = true;
    Vector2 noiseSize{5, 5}, noiseOffsetB;
    Rect settingBlock;
    Ref<Object> settingRef, settingRef2;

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

    RECORD(CurveSetting, curve, savedCurve, enabled, mode, oneSided, noiseResolution, noiseOffsetA, noiseOctaves,
           lacunarity, noiseAmount, rotateNoise, noiseAngle, label, settingFlagB, noiseSize, noiseOffsetB, settingBlock,
           settingRef, settingRef2)
};

}  // namespace orvenfold
