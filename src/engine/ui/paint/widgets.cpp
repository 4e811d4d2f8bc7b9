/*
 * Paints tick boxes and sliders out of panels and text. A slider rests on `HandleAt`: `FractionAt`
 * measures a point between the handle's two end places and `Paint` draws along the same line, so
 * the handle appears where a touch is read.
 */
#include "engine/ui/paint/widgets.h"

#include "engine/ui/text/text_layout.h"

namespace orvenfold {
namespace {

constexpr std::string_view tickMark = "✔";
// `DrawPanel` limits the radius to half the shorter side, so infinity gives round ends at any
// size.
constexpr Panel pill{.cornerRadius = Mathf::Infinity};

/// A shape with round ends about the line between two points.
Rect Capsule(Vector2 a, Vector2 b, float thickness) {
    const Vector2 corner = Vector2::Min(a, b) - Vector2::one * thickness / 2;
    return {corner, Vector2::Max(a, b) + Vector2::one * thickness / 2 - corner};
}

}  // namespace

Color Hovered(Color fill) { return Color::Lerp(fill, Color::white.WithAlpha(fill.a), 0.12f); }

Color Pressed(Color fill) { return Color::Lerp(fill, Color::black.WithAlpha(fill.a), 0.35f); }

void PaintTickBox(const Painter& painter, Rect box, Panel panel, Color fill, Color accent, bool on) {
    // Keeps a panel with a large radius from turning the box into a disc.
    panel.cornerRadius = Mathf::Min(panel.cornerRadius, box.height / 4);
    painter.DrawPanel(box, panel, on ? accent : fill);
    if (!on) return;
    const TextLayout tick(tickMark, {.size = box.height * 0.95f, .anchor = TextAnchor::MiddleCenter}, box);
    painter.DrawText(tick, {}, theme::textOnAccent);
}

Rect SliderTrack::HandleAt(float fraction) const {
    // y runs down, so fraction 1 is at the top. The handle stays inside the area: one of 20 in a
    // length of 200 travels 180.
    if (vertical) return {area.x, area.y + (area.height - handleLength) * (1 - fraction), area.width, handleLength};
    return {area.x + (area.width - handleLength) * fraction, area.y, handleLength, area.height};
}

float SliderTrack::FractionAt(Vector2 point) const {
    // `vertical` serves as the index of the axis, 0 for x and 1 for y. On a vertical track the
    // range runs from the larger y to the smaller.
    return Mathf::InverseLerp(HandleAt(0).center()[vertical], HandleAt(1).center()[vertical], point[vertical]);
}

void SliderTrack::Paint(const Painter& painter, float fraction, Color groove, Color accent, Color handle) const {
    const Vector2 start = HandleAt(0).center(), here = HandleAt(fraction).center(), end = HandleAt(1).center();
    const float thickness = handleLength * 0.36f;
    Panel rimmed = pill, raised = pill;
    rimmed.borderWidth = 1;
    rimmed.borderColor = theme::border;
    raised.dropShadow = handleLength / 4;
    painter.DrawPanel(Capsule(start, end, thickness), rimmed, groove);
    painter.DrawPanel(Capsule(start, here, thickness), pill, accent);
    painter.DrawPanel(Capsule(here, here, handleLength), raised, handle);
}

}  // namespace orvenfold
