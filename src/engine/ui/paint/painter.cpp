/*
 * Turns panels, pictures and letters into triangles for `Picture::DrawOverlay`. Points go from the
 * caller's space through `toScreen_` to pixels from the screen's top left, and `Vertex` then flips
 * them to count from the bottom and applies the tint. Panels are made of nested contours whose
 * colours blend from one to the next, which gives soft edges and shadows without a texture.
 * Clipping gives a new painter and leaves the old one as it was.
 */
#include "engine/ui/paint/painter.h"

#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "engine/ui/text/glyph_atlas.h"

namespace orvenfold {
namespace {

constexpr Color shadowColor{0, 0, 0, 0.35f};
constexpr int mostCornerSegments = 32;

/// The letters of the texts on the screen, which go with the scene that showed them.
struct ScreenGlyphs {
    ScreenGlyphs() {
        Global<Stages>().Schedule(Stage::SceneChange, [this] { atlas.Forget(); });
    }

    GlyphAtlas atlas;
};

}  // namespace

Vector2 FlipOnScreen(Vector2 point) { return point.WithY(Screen::height() - point.y); }

// The edge that was the far one becomes the corner: on a screen 600 high, a y of 100 with a height
// of 50 becomes 450.
Rect FlipOnScreen(Rect rect) { return {rect.x, Screen::height() - rect.yMax(), rect.width, rect.height}; }

Rect TransformedBounds(const Matrix4x4& matrix, Rect rect) {
    const Vector3 center = matrix.MultiplyPoint3x4({rect.center().x, rect.center().y, 0});
    // Both sides add to each extent by their absolute share, so a quarter turn swaps width and
    // height and a mirrored matrix still gives a positive size.
    const Vector2 size(Mathf::Abs(matrix(0, 0) * rect.width) + Mathf::Abs(matrix(0, 1) * rect.height),
                       Mathf::Abs(matrix(1, 0) * rect.width) + Mathf::Abs(matrix(1, 1) * rect.height));
    return {center.xy() - size / 2, size};
}

Rect Intersection(Rect a, Rect b) {
    const Vector2 corner = Vector2::Max(a.min(), b.min());
    // Rectangles that do not meet give a size of zero, not a negative one.
    return {corner, Vector2::Max(Vector2::Min(a.max(), b.max()) - corner, Vector2::zero)};
}

Painter::Painter(const Matrix4x4& toScreen, Color tint, std::optional<Rect> clip)
    : toScreen_(toScreen), tint_(tint), clip_(clip) {
    const Vector2 across(toScreen(0, 0), toScreen(1, 0)), down(toScreen(0, 1), toScreen(1, 1));
    pixelsPerUnit_ = down.magnitude();
    // Whole pixels can be kept to only while the axes stay upright. A turned, mirrored or unevenly
    // scaled matrix leaves `origin_` empty, and `FitToPixels` then returns areas unchanged.
    if (across == Vector2::right * pixelsPerUnit_ && down == Vector2(0, pixelsPerUnit_)) {
        origin_ = Vector2(toScreen(0, 3), toScreen(1, 3));
    }
}

Painter Painter::ClippedTo(Rect area) const {
    // Clips are kept as upright rectangles in screen pixels, so under a turned matrix the clip is
    // the bounds of the area and can be larger than it.
    const Rect pixels = TransformedBounds(toScreen_, area);
    return Painter(toScreen_, tint_, clip_ ? Intersection(*clip_, pixels) : pixels);
}

void Painter::DrawPanel(Rect area, const Panel& panel, Color fill) const {
    area = FitToPixels(area);
    // NaN fails this test as well.
    if (!(area.width > 0 && area.height > 0)) return;
    const float radius = Mathf::Clamp(panel.cornerRadius, 0, Mathf::Min(area.width, area.height) / 2);
    const float half = 0.5f / pixelsPerUnit_;  // edges fade over one pixel

    const Contour face{area, radius, fill, panel.bottomColor.value_or(fill)};
    // The shadow goes first and the rim last, so that each lies over the one before.
    if (panel.dropShadow > 0) DrawShadow({area, radius, shadowColor, shadowColor}, panel.dropShadow);
    if (face.top.a > 0 || face.bottom.a > 0) DrawBands({face.Inset(-half).Faded(0), face.Inset(half)}, true);
    if (panel.borderWidth > 0) {
        const Contour rim{area, radius, panel.borderColor, panel.borderColor};
        // A border is at least one pixel wide: 1 unit at 0.25 pixels per unit would round to 0,
        // and is raised to one pixel, which is 4 units.
        const float width = Mathf::Max(Mathf::Round(panel.borderWidth * pixelsPerUnit_), 1) / pixelsPerUnit_;
        DrawBands(
            {rim.Inset(-half).Faded(0), rim.Inset(half), rim.Inset(width - half), rim.Inset(width + half).Faded(0)},
            false);
    }
}

/// Only outside the edge, so that it does not darken a panel that can be seen through.
void Painter::DrawShadow(const Contour& edge, float reach) const {
    // `share` runs from 0 at the panel's edge to 1 at the shadow's end. The contour grows by 0.7
    // of the reach and sinks by 0.3, so a reach of 10 shows 10 below the panel and 4 above it.
    const auto at = [&](float share, float strength) {
        Contour contour = edge.Inset(-share * reach * 0.7f).Faded(strength);
        contour.area.y += share * reach * 0.3f;
        return contour;
    };
    DrawBands({at(1, 0), at(0.6f, 0.15f), at(0.25f, 0.5f), edge}, false);
}

void Painter::DrawTexture(Rect area, const Ref<Texture>& texture, Color color) const {
    const Vector2 corners[] = {area.min(), {area.xMax(), area.y}, area.max(), {area.x, area.yMax()}};
    // The v of a texture runs up while y runs down here, so the upper corners take v = 1.
    constexpr Vector2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    DrawQuad(corners, uvs, color, texture);
}

void Painter::DrawText(const TextLayout& layout, const Lettering& lettering, Color color) const {
    for (const GlyphQuad& quad :
         Global<ScreenGlyphs>().atlas.Quads(layout, lettering, color, {pixelsPerUnit_, origin_})) {
        DrawQuad(quad.corners, quad.uvs, quad.color, quad.page);
    }
}

Painter::Contour Painter::Contour::Inset(float distance) const {
    // Stops at half the shorter side, so that the area never turns inside out. A negative distance
    // makes the area and the radius grow.
    distance = Mathf::Min(distance, area.width / 2, area.height / 2);
    const Vector2 step = Vector2::one * distance;
    return {{area.position() + step, area.size() - step * 2}, Mathf::Max(radius - distance, 0), top, bottom};
}

Painter::Contour Painter::Contour::Faded(float factor) const {
    return {area, radius, top.WithAlpha(top.a * factor), bottom.WithAlpha(bottom.a * factor)};
}

void Painter::DrawBands(std::initializer_list<Contour> contours, bool filled) const {
    // A radius of 16 pixels gives 1.5 * 4 = 6 segments a corner, and a sharp corner still gets 1.
    // The first contour decides for all of them, because the bands join points of the same index
    // and need rings of equal length.
    const int segments = Mathf::Clamp(Mathf::CeilToInt(1.5f * Mathf::Sqrt(contours.begin()->radius * pixelsPerUnit_)),
                                      1, mostCornerSegments);
    const int ring = 4 * (segments + 1);

    std::vector<OverlayVertex> vertices;
    for (const Contour& contour : contours) {
        // An inset by the radius leaves the rectangle whose corners are the centres of the arcs.
        const Rect pivots = contour.Inset(contour.radius).area;
        const Vector2 corners[] = {pivots.max(), {pivots.x, pivots.yMax()}, pivots.min(), {pivots.xMax(), pivots.y}};
        for (int i = 0; i < ring; ++i) {
            const int corner = i / (segments + 1);
            // Taking off `corner` makes an arc begin at the angle where the last one ended: with 6
            // segments, points 6 and 7 both lie at a right angle, about different centres, and the
            // straight side runs between them.
            const float angle = (i - corner) * Mathf::PI / 2 / segments;
            const Vector2 point = corners[corner] + Vector2(Mathf::Cos(angle), Mathf::Sin(angle)) * contour.radius;
            const float depth = Mathf::InverseLerp(contour.area.y, contour.area.yMax(), point.y);
            vertices.push_back(Vertex(point, {}, Color::Lerp(contour.top, contour.bottom, depth)));
        }
    }

    std::vector<int> triangles;
    const int innermost = static_cast<int>(vertices.size()) - ring;
    for (int at = 0; at < innermost; ++at) {
        // Wraps round within its own ring: in rings of 28, point 27 is followed by 0 and point 55
        // by 28.
        const int next = at - at % ring + (at + 1) % ring;
        triangles.insert(triangles.end(), {at, next, next + ring, at, next + ring, at + ring});
    }
    // A fan from one point covers the inside because a rounded rectangle is convex.
    for (int i = 2; filled && i < ring; ++i)
        triangles.insert(triangles.end(), {innermost, innermost + i - 1, innermost + i});
    DrawTriangles(vertices, triangles, nullptr);
}

void Painter::DrawQuad(std::span<const Vector2, 4> corners, std::span<const Vector2, 4> uvs, Color color,
                       const Ref<Texture>& texture) const {
    OverlayVertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = Vertex(corners[i], uvs[i], color);
    constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(vertices, triangles, texture);
}

void Painter::DrawTriangles(std::span<const OverlayVertex> vertices, std::span<const int> triangles,
                            const Ref<Texture>& texture) const {
    const auto isFinite = [](const OverlayVertex& vertex) {
        // The sum is not finite if either coordinate is not, so one test does for both. A single
        // such point drops the whole shape.
        return std::isfinite(vertex.position.x + vertex.position.y);
    };
    if (!std::ranges::all_of(vertices, isFinite)) return;
    Picture::DrawOverlay(vertices, triangles, texture, clip_ ? std::optional(FlipOnScreen(*clip_)) : std::nullopt);
}

OverlayVertex Painter::Vertex(Vector2 point, Vector2 uv, Color color) const {
    return {FlipOnScreen(toScreen_.MultiplyPoint3x4({point.x, point.y, 0}).xy()), uv, color * tint_};
}

/// The size is rounded apart from the corner, so that a moving disc does not wobble.
Rect Painter::FitToPixels(Rect area) const {
    if (!origin_) return area;
    const auto round = [](Vector2 v) { return Vector2(Mathf::Round(v.x), Mathf::Round(v.y)); };
    // The corner is rounded on the screen and taken back to the caller's units: with the origin at
    // 0 and 2 pixels per unit, 3.3 falls on pixel 7 and becomes 3.5.
    return {(round(*origin_ + area.position() * pixelsPerUnit_) - *origin_) / pixelsPerUnit_,
            round(area.size() * pixelsPerUnit_) / pixelsPerUnit_};
}

}  // namespace orvenfold
