/*
 * Tests and weighs colours against a box spanned by two corners, and carries a float through the
 * four channels of a colour and back. ColourRangeWeight lets ColourInRange turn away outside
 * colours first, so the distances it sums are not negative. ReadFloatFromTextureAlpha gathers four
 * alphas into one colour and leaves the decoding to ColourBytesToFloat.
 */
#include "game/terrain/arithmetic/colour_arithmetic.h"

#include <bit>

#include "engine/math/random.h"
#include "engine/render/texture.h"

namespace orvenfold {

bool ColourInRange(Color colour, Color a, Color b) {
    const auto within = [&](float Color::*channel) {
        return colour.*channel >= Mathf::Min(a.*channel, b.*channel) &&
               colour.*channel <= Mathf::Max(a.*channel, b.*channel);
    };
    return within(&Color::r) && within(&Color::g) && within(&Color::b);
}

float ColourRangeWeight(Color colour, Color a, Color b) {
    if (!ColourInRange(colour, a, b)) return 0;
    float extent = 0, reach = 0;
    for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
        extent += Mathf::Abs(a.*channel - b.*channel);
        reach += colour.*channel - Mathf::Min(a.*channel, b.*channel);
    }
    // Black and white corners with a grey of 0.5 give 1.5 / 3 = 0.5. Equal corners have no extent
    // to divide by, so the one colour they hold weighs 1.
    return extent == 0 ? 1 : reach / extent;
}

Color RandomColourBetween(Color from, Color to) { return Color::Lerp(from, to, Random::value()).WithAlpha(1); }

Color FloatToColourBytes(float value) { return std::bit_cast<Color32>(value); }

float ColourBytesToFloat(Color colour) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(ToInt(channel * 255)); };
    return std::bit_cast<float>(Color32(byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)));
}

float ReadFloatFromTextureAlpha(const Texture2D& texture) {
    Color bytes;
    for (int i = 0; i < 4; ++i) bytes[i] = texture.GetPixel(i, 0).a;
    return ColourBytesToFloat(bytes);
}

}  // namespace orvenfold
