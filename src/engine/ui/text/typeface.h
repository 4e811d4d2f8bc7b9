#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/text/text_style.h"

struct stbtt_fontinfo;

namespace orvenfold {

/// How much of each pixel a character covers. Rows run from the top down.
struct GlyphBitmap {
    int left = 0;  // of the first pixel, from the pen on the baseline
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// The outlines and measures of one font file. Measures are in ems, and sizes in pixels to the em.
class Typeface {
public:
    /// Read on first use and kept for the process. Raises a script error when the file is not installed.
    static const Typeface& Get(Font font, FontStyle style);
    ~Typeface();

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    float Advance(char32_t character) const;
    float Kerning(char32_t before, char32_t after) const;

    /// The character with its pen `shift` pixels to the right of a pixel's edge.
    GlyphBitmap Rasterise(char32_t character, float size, float shift) const;
    /// The character grown by `spread` pixels, with an edge that fades over `blur` pixels: an outline or a shadow.
    GlyphBitmap RasteriseHalo(char32_t character, float size, float spread, float blur) const;

private:
    explicit Typeface(const char* fileName);

    std::vector<unsigned char> file_;
    std::unique_ptr<stbtt_fontinfo> font_;
    float emsPerUnit_ = 0;
    float ascent_ = 0;
    float lineHeight_ = 0;
};

}  // namespace orvenfold
