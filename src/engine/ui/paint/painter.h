#pragma once

#include <optional>
#include <span>

#include "engine/core/ref.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/ui/paint/panel.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

class TextLayout;
class Texture;
struct OverlayVertex;

/// Between the screen's pixels counted from the bottom, as touches are, and from the top, as painters count them.
Vector2 FlipOnScreen(Vector2 point);
Rect FlipOnScreen(Rect rect);
/// The upright rectangle round a transformed one.
Rect TransformedBounds(const Matrix4x4& matrix, Rect rect);
Rect Intersection(Rect a, Rect b);

/// Draws panels, pictures and text over the frame, in a space whose y runs down, with edges fitted to the pixels.
class Painter {
public:
    /// `toScreen` gives pixels from the screen's top left, which `clip` is in too. `tint` multiplies every colour.
    explicit Painter(const Matrix4x4& toScreen = {}, Color tint = Color::white, std::optional<Rect> clip = {});

    Painter ClippedTo(Rect area) const;
    Painter Tinted(Color tint) const { return Painter(toScreen_, tint_ * tint, clip_); }

    void DrawPanel(Rect area, const Panel& panel, Color fill) const;
    void DrawTexture(Rect area, const Ref<Texture>& texture, Color color = Color::white) const;
    void DrawText(const TextLayout& layout, const Lettering& lettering, Color color) const;

private:
    /// A rounded rectangle with a colour at its top and one at its bottom.
    struct Contour {
        Rect area;
        float radius;
        Color top, bottom;

        Contour Inset(float distance) const;
        Contour Faded(float factor) const;
    };

    void DrawShadow(const Contour& edge, float reach) const;
    /// Blends from each contour to the next, and fills the last when asked.
    void DrawBands(std::initializer_list<Contour> contours, bool filled) const;
    void DrawQuad(std::span<const Vector2, 4> corners, std::span<const Vector2, 4> uvs, Color color,
                  const Ref<Texture>& texture) const;
    void DrawTriangles(std::span<const OverlayVertex> vertices, std::span<const int> triangles,
                       const Ref<Texture>& texture) const;
    OverlayVertex Vertex(Vector2 point, Vector2 uv, Color color) const;
    Rect FitToPixels(Rect area) const;

    Matrix4x4 toScreen_;
    Color tint_;
    std::optional<Rect> clip_;
    float pixelsPerUnit_;
    std::optional<Vector2> origin_;  // on the screen; set when the matrix only moves and scales evenly
};

}  // namespace orvenfold
