#include "kits/tween/ease_curve.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/math/mathf.h"

namespace orvenfold {
namespace {

/// A ball dropped at time 0 and at rest at time 1, in four ever lower arcs.
float Fall(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float peak, float halfWidth) { return 1 + (x - peak) * (x - peak) - halfWidth * halfWidth; };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// The "In" form of each family, in the enumeration's order. The other two forms are its mirror images.
constexpr float (*easeIns[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return Mathf::Pow(t, 4); },
    [](float t) { return Mathf::Pow(t, 5); },
    [](float t) { return 1 - Mathf::Cos(t * Mathf::PI / 2); },
    [](float t) { return (Mathf::Pow(1024, t) - 1) / 1023; },
    [](float t) { return 1 - Mathf::Sqrt(1 - t * t); },
    [](float t) { return t * t * (t + 1.70158f * (t - 1)); },  // backs off by a tenth of the way
    [](float t) { return Mathf::Pow(1024, t - 1) * Mathf::Cos((t - 1) * 2 * Mathf::PI / 0.3f); },
    [](float t) { return 1 - Fall(1 - t); },
};

}  // namespace

float Eased(EaseCurve curve, float t) {
    if (t <= 0 || t >= 1 || curve <= EaseCurve::Linear || curve > EaseCurve::EaseInOutBounce) return Mathf::Clamp01(t);
    const int index = static_cast<int>(curve) - static_cast<int>(EaseCurve::EaseInQuad);
    const auto easeIn = easeIns[index / 3];
    switch (index % 3) {
        case 0: return easeIn(t);
        case 1: return 1 - easeIn(1 - t);
        default: return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

EaseCurve EaseCurveNamed(std::string_view name) {
    for (const Enumerator& curve : Enumerators<EaseCurve>()) {
        if (ToLower(curve.name) == ToLower(name)) return static_cast<EaseCurve>(curve.value);
    }
    Debug::LogWarning(Format("there is no ease curve '{}'", name));
    return defaultEaseCurve;
}

}  // namespace orvenfold
