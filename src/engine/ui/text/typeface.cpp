/*
 * Loads font files with stb_truetype and gives out their measures and glyph bitmaps. Get keeps one
 * Typeface for each family and weight; its measures are in ems, so a caller multiplies them by a
 * size. Rasterise makes plain letters and RasteriseHalo makes grown, soft-edged ones, both copying
 * stb's buffer before freeing it.
 */
#include "engine/ui/text/typeface.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <span>

#include "engine/core/errors.h"

namespace orvenfold {
namespace {

constexpr const char* fontFolder = "/usr/share/fonts/truetype/dejavu/";

/// By `Font`, the regular weight and then the bold one.
constexpr const char* fontFiles[3][2] = {
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"},
    {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
};

}  // namespace

const Typeface& Typeface::Get(Font font, FontStyle style) {
    static std::unique_ptr<Typeface> loaded[3][2];
    const int family = Mathf::Clamp(static_cast<int>(font), 0, 2);
    // Italic styles share the upright files; slanting is left to whoever draws the glyphs.
    const int weight = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    std::unique_ptr<Typeface>& typeface = loaded[family][weight];
    // If loading throws, the slot stays empty and the next call tries again.
    if (!typeface) typeface.reset(new Typeface(fontFiles[family][weight]));
    return *typeface;
}

Typeface::Typeface(const char* fileName) : font_(std::make_unique<stbtt_fontinfo>()) {
    const std::string path = std::string(fontFolder) + fileName;
    std::ifstream stream(path, std::ios::binary);
    file_.assign(std::istreambuf_iterator<char>(stream), {});
    // stb keeps a pointer into these bytes, so file_ must stay unchanged for as long as font_ is
    // used.
    if (file_.empty() || !stbtt_InitFont(font_.get(), file_.data(), 0)) {
        throw ScriptError("Cannot read the font " + path + "; install the package fonts-dejavu-core");
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(font_.get(), &ascent, &descent, &lineGap);
    emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(font_.get(), 1);
    ascent_ = ascent * emsPerUnit_;
    // Descent is negative below the baseline, so subtracting it adds height: 1900, -480 and no gap
    // at 2048 units to the em give about 1.16.
    lineHeight_ = (ascent - descent + lineGap) * emsPerUnit_;
}

// Defined here because destroying the font info needs its full type, which the header only
// declares.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(font_.get(), character, &advance, nullptr);
    return advance * emsPerUnit_;
}

float Typeface::Kerning(char32_t before, char32_t after) const {
    return stbtt_GetCodepointKernAdvance(font_.get(), before, after) * emsPerUnit_;
}

GlyphBitmap Typeface::Rasterise(char32_t character, float size, float shift) const {
    GlyphBitmap glyph;
    const float scale = size * emsPerUnit_;
    unsigned char* pixels = stbtt_GetCodepointBitmapSubpixel(font_.get(), scale, scale, shift, 0, character,
                                                             &glyph.width, &glyph.height, &glyph.left, &glyph.top);
    // Characters without ink, such as the space, have no bitmap.
    if (!pixels) return {};
    glyph.coverage.assign(pixels, pixels + glyph.width * glyph.height);
    stbtt_FreeBitmap(pixels, nullptr);
    return glyph;
}

// Builds the halo from a distance field. Blur must be above 0, as it is divided by.
GlyphBitmap Typeface::RasteriseHalo(char32_t character, float size, float spread, float blur) const {
    GlyphBitmap glyph;
    constexpr int levelOnEdge = 160;
    // The fade ends spread + blur / 2 outside the outline, and one more pixel leaves a margin. A
    // spread of 2 and a blur of 1.5 give a reach of 4, so the field drops 40 levels per pixel.
    const int reach = Mathf::CeilToInt(spread + blur / 2) + 1;
    const float levelsPerPixel = static_cast<float>(levelOnEdge) / reach;
    unsigned char* field = stbtt_GetCodepointSDF(font_.get(), size * emsPerUnit_, character, reach, levelOnEdge,
                                                 levelsPerPixel, &glyph.width, &glyph.height, &glyph.left, &glyph.top);
    if (!field) return {};
    for (const unsigned char level : std::span(field, glyph.width * glyph.height)) {
        // In that example level 80 lies 2 pixels outside, exactly at the spread, and gets half
        // coverage; 1.25 pixels is full and 2.75 is clear.
        const float outside = (levelOnEdge - level) / levelsPerPixel;
        glyph.coverage.push_back(Mathf::RoundToInt(Mathf::SmoothStep(0, 255, (spread - outside) / blur + 0.5f)));
    }
    stbtt_FreeSDF(field, nullptr);
    return glyph;
}

}  // namespace orvenfold
