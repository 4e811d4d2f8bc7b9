#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/text/text_layout.h"

namespace orvenfold {

class Typeface;

/// A character, or its outline or shadow, ready to be drawn.
struct GlyphQuad {
    Vector2 corners[4];  // in the layout's units: top left, top right, bottom right, bottom left
    Vector2 uvs[4];
    Color color;
    Ref<Texture2D> page;
};

/// How a layout's units fall on pixels.
struct PixelGrid {
    float pixelsPerUnit = 1;
    /// The pixel of the layout's (0, 0), when the text stands upright on the screen and can be fitted to its pixels.
    std::optional<Vector2> origin;
};

/// Textures filled with characters as they are needed, each at the very size that it is shown in.
class GlyphAtlas {
public:
    explicit GlyphAtlas(bool mipmaps = false) : mipmaps_(mipmaps) {}

    /// From back to front: shadows, outlines, letters.
    std::vector<GlyphQuad> Quads(const TextLayout& layout, const Lettering& lettering, Color color, PixelGrid grid);
    /// Lets go of every glyph and page, as when the texts that asked for them are gone with their scene. Quads made
    /// earlier keep their pages.
    void Forget();

private:
    /// All lengths are pixels.
    struct Key {
        const Typeface* typeface;
        char32_t character;
        float size, shift;
        float spread, blur;  // both 0 for the letter itself

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of a defaulted ordering for a pointer
        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        Ref<Texture2D> page;  // unset for a blank
        Rect texels;
        Vector2 bearing;  // from the pen to the top left corner
    };

    /// One coat of a text. Lengths are in the layout's units.
    struct Layer {
        Color color;
        Vector2 offset;
        float spread = 0, blur = 0;
    };

    void AddLayer(std::vector<GlyphQuad>& quads, const TextLayout& layout, const Layer& layer, PixelGrid grid);
    const Glyph& Find(const Key& key);
    Rect Reserve(int width, int height);
    void StartPage();

    bool mipmaps_;
    std::map<Key, Glyph> glyphs_;
    Ref<Texture2D> page_;
    int pageCount_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace orvenfold
