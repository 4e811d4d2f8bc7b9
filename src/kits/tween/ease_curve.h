#pragma once

#include <string_view>

namespace orvenfold {

/// How a tween spreads its way over its time. "In" starts gently, "Out" ends gently.
enum class EaseCurve {
    // clang-format off
    Linear,
    EaseInQuad,    EaseOutQuad,    EaseInOutQuad,
    EaseInCubic,   EaseOutCubic,   EaseInOutCubic,
    EaseInQuart,   EaseOutQuart,   EaseInOutQuart,
    EaseInQuint,   EaseOutQuint,   EaseInOutQuint,
    EaseInSine,    EaseOutSine,    EaseInOutSine,
    EaseInExpo,    EaseOutExpo,    EaseInOutExpo,
    EaseInCirc,    EaseOutCirc,    EaseInOutCirc,
    EaseInBack,    EaseOutBack,    EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBounce,  EaseOutBounce,  EaseInOutBounce,
    // clang-format on
};

inline constexpr EaseCurve defaultEaseCurve = EaseCurve::EaseOutExpo;

/// The share of the way that is covered after that share of the time: exactly 0 and 1 at the ends, and outside that
/// range in between for the curves that overshoot.
float Eased(EaseCurve curve, float t);

/// Whatever the case of its letters. An unknown name gives the default curve and a warning.
EaseCurve EaseCurveNamed(std::string_view name);

}  // namespace orvenfold
