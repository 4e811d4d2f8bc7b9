/*
 * Turns a laid-out text into textured quads, rasterising glyphs into shared pages the first time
 * they are needed. Quads stacks shadow, outline and letters as layers; AddLayer places a layer's
 * glyphs and gets them from Find, which draws a missing one into room given by Reserve. Lengths
 * come in as layout units, are handled as pixels and go out as layout units again. Cache, current
 * page and shelf position belong together: a new page resets the shelf, and Forget resets all of
 * them.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/ui/text/typeface.h"

namespace orvenfold {
namespace {

constexpr int pageSide = 1024;
/// Text that keeps changing its size would fill pages without end; after this many, all is forgotten.
constexpr int mostPages = 8;
constexpr float largestSize = 256;  // pixels; larger letters are stretched
constexpr float largestHalo = 32;
/// Up to this size, letters are made in four positions within a pixel, which keeps their spacing even.
constexpr float largestShiftedSize = 32;
constexpr float italicSlant = 0.2f;

float RoundTo(float value, float step) { return Mathf::Round(value / step) * step; }

}  // namespace

std::vector<GlyphQuad> GlyphAtlas::Quads(const TextLayout& layout, const Lettering& lettering, Color color,
                                         PixelGrid grid) {
    const float size = layout.format().size * grid.pixelsPerUnit;
    // Written as a negation so that a NaN size is turned away along with text under one pixel.
    if (!(size >= 1)) return {};
    // The new grid has no origin, so stretched text is not fitted to screen pixels.
    if (size > largestSize) grid = {largestSize / layout.format().size};

    const auto fadedAlike = [&](Color trim) { return trim.WithAlpha(trim.a * Mathf::Clamp01(color.a)); };
    const float pixel = 1 / grid.pixelsPerUnit;
    const float outline = Mathf::Max(lettering.outline, 0), fall = lettering.textShadow;
    std::vector<GlyphQuad> quads;
    if (fall > 0) {
        const Layer shadow{
            fadedAlike(lettering.textShadowColor), {fall / 2, fall}, outline + fall / 3, pixel + fall * 2};
        AddLayer(quads, layout, shadow, grid);
    }
    if (outline > 0) AddLayer(quads, layout, {fadedAlike(lettering.outlineColor), {}, outline, 1.5f * pixel}, grid);
    AddLayer(quads, layout, {color}, grid);
    return quads;
}

void GlyphAtlas::AddLayer(std::vector<GlyphQuad>& quads, const TextLayout& layout, const Layer& layer, PixelGrid grid) {
    const TextFormat& format = layout.format();
    const float scale = grid.pixelsPerUnit;
    const float slant = format.style == FontStyle::Italic || format.style == FontStyle::BoldAndItalic ? italicSlant : 0;
    const Vector2 origin = grid.origin.value_or(Vector2::zero);
    // Quarter-pixel steps let nearly equal sizes share glyphs, and the cap bounds how far a halo's
    // bitmap reaches.
    Key key{.typeface = &Typeface::Get(format.font, format.style),
            .size = RoundTo(format.size * scale, 0.25f),
            .spread = RoundTo(Mathf::Min(layer.spread * scale, largestHalo), 0.25f),
            .blur = RoundTo(Mathf::Min(layer.blur * scale, largestHalo), 0.25f)};

    for (const PlacedGlyph& placed : layout.glyphs()) {
        Vector2 pen = origin + placed.pen * scale;
        // A NaN could otherwise enter the key as its shift, and the map cannot order it.
        if (!std::isfinite(pen.x + pen.y)) continue;
        // A pen at 10.3 goes to 10.25 in small text and to 10 in large.
        if (grid.origin) pen = {RoundTo(pen.x, key.size <= largestShiftedSize ? 0.25f : 1), Mathf::Round(pen.y)};
        key.character = placed.character;
        // The letter's bitmap already holds this fraction, so it is taken off the quad below,
        // which then starts on a whole pixel. Blurred layers share one bitmap for all positions.
        key.shift = grid.origin && layer.blur == 0 ? pen.x - Mathf::Floor(pen.x) : 0;
        const Glyph& glyph = Find(key);
        if (!glyph.page) continue;

        GlyphQuad& quad = quads.emplace_back(GlyphQuad{.color = layer.color, .page = glyph.page});
        for (int i = 0; const Vector2 corner : {Vector2::zero, Vector2::right, Vector2::one, Vector2::up}) {
            const Vector2 texel = Vector2::Scale(corner, glyph.texels.size());
            Vector2 fromPen = glyph.bearing + texel;
            // Above the baseline y is negative, so italics lean right: 10 pixels up moves 2
            // across.
            fromPen.x -= key.shift + fromPen.y * slant;
            quad.corners[i] = (pen + fromPen - origin) / scale + layer.offset;
            quad.uvs[i++] = (glyph.texels.position() + texel) / pageSide;
        }
    }
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const GlyphBitmap bitmap = key.blur > 0 ? key.typeface->RasteriseHalo(key.character, key.size, key.spread, key.blur)
                                            : key.typeface->Rasterise(key.character, key.size, key.shift);
    // Blanks are remembered too, without a page, so they are not rasterised again.
    if (bitmap.coverage.empty()) return glyphs_[key];

    // A clear texel on every side lets the edges fade out when the quad lies between pixels.
    const Rect texels = Reserve(bitmap.width + 2, bitmap.height + 2);
    const int left = ToInt(texels.x) + 1, top = ToInt(texels.y) + 1;
    for (int i = 0; const std::uint8_t coverage : bitmap.coverage) {
        page_->SetPixel(left + i % bitmap.width, top + i / bitmap.width, Color::white.WithAlpha(coverage / 255.0f));
        ++i;
    }
    page_->Apply();
    // Must follow Reserve, which may clear the map. For the same reason the returned reference may
    // not outlast the next Find.
    return glyphs_[key] = {page_, texels, Vector2(bitmap.left - 1, bitmap.top - 1)};
}

Rect GlyphAtlas::Reserve(int width, int height) {
    // Keeps neighbours from bleeding into each other in the first smaller mip levels.
    const int gap = mipmaps_ ? 8 : 0;
    if (shelfX_ + width > pageSide) {
        shelfY_ += std::exchange(shelfHeight_, 0);
        shelfX_ = 0;
    }
    if (!page_ || shelfY_ + height > pageSide) StartPage();
    shelfHeight_ = Mathf::Max(shelfHeight_, height + gap);
    return Rect(std::exchange(shelfX_, shelfX_ + width + gap), shelfY_, width, height);
}

void GlyphAtlas::Forget() {
    glyphs_.clear();
    page_ = nullptr;
    pageCount_ = shelfX_ = shelfY_ = shelfHeight_ = 0;
}

void GlyphAtlas::StartPage() {
    // Happens on the eighth page, the sixteenth and so on.
    if (++pageCount_ % mostPages == 0) glyphs_.clear();
    page_ = New<Texture2D>(pageSide, pageSide, TextureFormat::RGBA32, mipmaps_);
    page_->wrapMode = TextureWrapMode::Clamp;
    page_->filterMode = mipmaps_ ? FilterMode::Trilinear : FilterMode::Bilinear;
    // White at zero alpha lets filtered edges fade without darkening the letter's colour.
    page_->SetPixels32(List<Color32>(pageSide * pageSide, Color32(255, 255, 255, 0)));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace orvenfold
