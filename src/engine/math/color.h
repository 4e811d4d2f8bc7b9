/*
 * Holds colours in two forms, floats for arithmetic and bytes for compact storage. Color passes
 * its arithmetic, blending and comparison on to Vector4 through a pair of explicit conversions, so
 * the channel order r, g, b, a must match x, y, z, w in both. Color32 has no arithmetic of its own
 * and converts implicitly either way; going to bytes loses whatever lies outside [0, 1] or between
 * two steps.
 */
#pragma once

#include <cstdint>

#include "engine/math/vector4.h"

namespace orvenfold {

/// A colour with channels nominally in [0, 1]. Arithmetic takes in alpha and never clamps.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    // Alpha defaults to 1 here, while a default-constructed colour has alpha 0 and equals clear.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // Only declared here, since Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    float& operator[](int channel) {
        switch (channel) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: ThrowIndexError(channel, 4);
        }
    }
    // Indexes a temporary copy, which is not const and so picks the overload above; the float is
    // read out before the copy dies.
    float operator[](int channel) const { return Color(*this)[channel]; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brightness as the eye sees it.

    /// Clamps t to [0, 1] and is exact at both ends.
    static constexpr Color Lerp(Color from, Color to, float t) {
        return Color(Vector4::Lerp(Vector4(from), Vector4(to), t));
    }

    friend constexpr Color operator+(Color x, Color y) { return Color(Vector4(x) + Vector4(y)); }
    friend constexpr Color operator-(Color x, Color y) { return Color(Vector4(x) - Vector4(y)); }
    friend constexpr Color operator*(Color x, Color y) { return Color(Vector4::Scale(Vector4(x), Vector4(y))); }
    // Alpha is scaled too: red * 0.5f gives (0.5, 0, 0, 0.5). Follow with WithAlpha to keep the
    // opacity.
    friend constexpr Color operator*(Color color, float factor) { return Color(Vector4(color) * factor); }
    friend constexpr Color operator*(float factor, Color color) { return color * factor; }
    friend constexpr Color operator/(Color color, float divisor) { return Color(Vector4(color) / divisor); }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator-=(Color other) { return *this = *this - other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    constexpr Color& operator/=(float divisor) { return *this = *this / divisor; }

    /// True for colours that are nearly the same, as with vectors.
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
};

inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::yellow{1, 235 / 255.0f, 4 / 255.0f};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
// Must come after gray, whose value it copies.
inline constexpr Color Color::grey = gray;
inline constexpr Color Color::clear{0, 0, 0, 0};

/// A colour of one byte a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// Clamps and truncates.
    constexpr Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
    // Divides by 255, not 256, so that byte 255 gives exactly 1.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(Color32, Color32) = default;

private:
    // Clamping first keeps the product within 0 to 255, so the cast cannot wrap. 0.5 becomes 127.5
    // and then 127; only a channel of 1 or more is sure to reach 255. NaN passes through the clamp
    // and ToInt turns it into 0.
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(ToInt(Mathf::Clamp01(channel) * 255));
    }
};

}  // namespace orvenfold
