#pragma once

#include <string_view>

#include "engine/core/reflect.h"
#include "engine/math/color.h"

namespace orvenfold {

/// What materials for letters are made with.
inline constexpr std::string_view textShaderName = "shaders/unlit_transparent";

enum class Font { Sans, Serif, Mono };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAlignment { Left, Center, Right };

// clang-format off
enum class TextAnchor {
    UpperLeft,  UpperCenter,  UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft,  LowerCenter,  LowerRight,
};
// clang-format on

/// How letters look, wherever they are drawn. Lengths are in the units of whatever draws them.
struct Lettering {
    static constexpr int defaultFontSize = 14;

    Font font = Font::Sans;
    int fontSize = defaultFontSize;  // 0 means the default
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    float outline = 0;  // its width
    Color outlineColor{0.05f, 0.06f, 0.09f, 0.9f};
    float textShadow = 0;  // how far a soft shadow falls
    Color textShadowColor{0, 0, 0, 0.75f};

    bool operator==(const Lettering&) const = default;

    RECORD(Lettering, font, fontSize, fontStyle, lineSpacing, outline, outlineColor, textShadow, textShadowColor)
};

}  // namespace orvenfold
