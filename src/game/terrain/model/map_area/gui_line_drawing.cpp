/*
 * Draws lines in two ways. The GUI lines stretch, turn and move a small white texture through the
 * GUI matrix, while the GL lines send vertices straight to the screen with the shared
 * `lineMaterial`. Boxes, rounded boxes and curves are all broken into straight pieces that end in
 * drawGlLine. The textures, the material and the recorded clip rectangle live in one shared State,
 * so a rectangle set by one call stays until another replaces it. The clipping arithmetic at the
 * end works only on its arguments.
 */
#include "game/terrain/model/map_area/gui_line_drawing.h"

#include "engine/platform/screen.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/immediate/gui.h"

namespace orvenfold {
namespace {

Ref<Texture2D> ColumnTexture(const List<Color>& pixels) {
    Ref<Texture2D> texture = New<Texture2D>(1, pixels.size());
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

Vector3 OnScreen(Vector2 point) { return {point.x, point.y, 0}; }

/// Clockwise from the x axis, in degrees.
float Heading(Vector2 start, Vector2 end) {
    // Angle gives 0 to 180 without a side, so the sign comes from y, which grows downwards: from
    // (0, 0) to (0, 10) the heading is 90, and to (0, -10) it is -90.
    const float angle = Vector2::Angle(end - start, Vector2::right);
    return start.y > end.y ? -angle : angle;
}

/// The soft texture has a clear band on either side of the line.
float TextureWidth(float width, bool antiAliased) { return antiAliased ? 3 * width : width; }

// The shift is multiplied in from the left, so it applies after all that the matrix does already,
// in unscaled and unturned pixels.
void ShiftGui(Vector2 offset) { GUI::SetMatrix(GuiLineDrawing::translationMatrix(OnScreen(offset)) * GUI::matrix()); }

/// Stretches and turns a one-pixel square into the line, and then moves it to `place`.
void DrawStretched(Vector2 start, Vector2 end, Vector2 place, Color colour, float width, bool antiAliased) {
    // Colour and matrix are global to the GUI; without the restore below, whatever the caller
    // draws next would be tinted and bent like this line.
    const Color savedColour = GUI::color();
    const Matrix4x4 savedMatrix = GUI::matrix();
    const GuiLineDrawing::State& state = GuiLineDrawing::state();

    GUI::SetColor(colour);
    ShiftGui(start);
    // The pivot half a pixel to the left also pushes the square along by half the length. With
    // start (0, 0) and length 100 it then covers x from 49.5 to 149.5, which `place` has to take
    // back.
    GUIUtility::ScaleAroundPivot({Vector2::Distance(start, end), TextureWidth(width, antiAliased)}, {-0.5f, 0});
    ShiftGui(-start);
    GUIUtility::RotateAroundPivot(Heading(start, end), Vector2::zero);
    ShiftGui(place);
    GUI::DrawTexture({0, 0, 1, 1}, antiAliased ? state.antiAliasedLineTexture : state.lineTexture);

    GUI::SetMatrix(savedMatrix);
    GUI::SetColor(savedColour);
}

}  // namespace

// The clear rows are white as well, so that filtering between the rows changes the opacity and not
// the tint.
GuiLineDrawing::State::State()
    : antiAliasedLineTexture(ColumnTexture({Color::white.WithAlpha(0), Color::white, Color::white.WithAlpha(0)})),
      lineTexture(ColumnTexture({Color::white})) {}

void GuiLineDrawing::drawGuiLine(Vector2 start, Vector2 end, Color colour, float width, bool antiAliased) {
    constexpr float shortest = 0.01f;
    // Written as a negation so that a distance that is not a number returns here too.
    if (!(Vector2::Distance(start, end) > shortest)) return;
    const float radians = Heading(start, end) * Mathf::Deg2Rad;
    // Half the thickness, at right angles to the line, which centres it. From (0, 0) to (100, 0)
    // with width 2, `aside` is (0, 1) and the place (-50, -1), so the texture covers x from -0.5
    // to 99.5 and y from -1 to 1.
    const Vector2 aside = Vector2(-Mathf::Sin(radians), Mathf::Cos(radians)) * (TextureWidth(width, antiAliased) / 2);
    DrawStretched(start, end, start - aside - (end - start) / 2, colour, width, antiAliased);
}

void GuiLineDrawing::drawGuiLine2(Vector2 start, Vector2 end, Color colour, float width, bool antiAliased) {
    // Straight down the sine is 1, and the whole correction applies: half the thickness to the
    // right, half the length up.
    const Vector2 correction = Vector2(TextureWidth(width, antiAliased), -Vector2::Distance(start, end)) / 2;
    const Vector2 place = start + correction * Mathf::Sin(Heading(start, end) * Mathf::Deg2Rad);
    DrawStretched(start, end, place, colour, width, antiAliased);
}

void GuiLineDrawing::drawGlLine(Vector2 start, Vector2 end, Color colour, float width) {
    // OnGUI also runs for layout and input events, in which nothing may be drawn.
    if (GUIEvent::current().type != EventType::Repaint || !state().lineMaterial) return;
    state().lineMaterial->SetPass(0);

    const bool isHairline = width == 1;
    // For (0, 0) to (10, 0) with width 4 this is (0, -2). The corners must go round the outline,
    // as here; with two of them swapped the quad would cross itself.
    const Vector2 aside = Vector2(end.y - start.y, start.x - end.x).normalized() * width / 2;
    const List<Vector2> corners =
        isHairline ? List<Vector2>{start, end} : List<Vector2>{start - aside, start + aside, end + aside, end - aside};
    GL::Begin(isHairline ? GL::LINES : GL::QUADS);
    GL::Color(colour);
    for (const Vector2 corner : corners) GL::Vertex(OnScreen(corner));
    GL::End();
}

void GuiLineDrawing::drawGlLineBounded(Vector2 start, Vector2 end, Color colour, float width, Rect bounds) {
    state().clipBounds = bounds;
    drawGlLine(start, end, colour, width);
}

void GuiLineDrawing::drawBox(Rect box, Color colour, float width) {
    const Vector2 corners[] = {box.min(), {box.xMax(), box.yMin()}, box.max(), {box.xMin(), box.yMax()}};
    // The remainder closes the outline, from corner 3 back to corner 0. Sides are centred on the
    // edge, so a width of 4 reaches 2 pixels outside the box.
    for (int i = 0; i < 4; ++i) drawGlLine(corners[i], corners[(i + 1) % 4], colour, width);
}

void GuiLineDrawing::drawBoxCorners(Vector2 topLeft, Vector2 bottomRight, Color colour, float width) {
    drawBox({topLeft, bottomRight - topLeft}, colour, width);
}

void GuiLineDrawing::drawRoundedBox(Rect box, float radius, Color colour, float width) {
    // Clockwise on the screen: each corner, and the way in which a side leaves it.
    const Vector2 corners[] = {box.min(), {box.xMax(), box.yMin()}, box.max(), {box.xMin(), box.yMax()}};
    const Vector2 onward[] = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
    // Each side stops one radius short of its corners: at radius 20 the top of a 100 by 50 box at
    // the origin runs from (20, 0) to (80, 0). A radius above half the shorter side makes the ends
    // pass each other.
    for (int i = 0; i < 4; ++i) drawGlLine(corners[i] + onward[i], corners[(i + 1) % 4] - onward[i], colour, width);
    for (int i = 0; i < 4; ++i) {
        // `in` is the direction of the side before. At corner (100, 0) with radius 20 the curve
        // goes from (80, 0) to (100, 20), with control points (90, 0) and (100, 10).
        const Vector2 corner = corners[i], in = onward[(i + 3) % 4], out = onward[i];
        drawBezierAuto(corner - in, corner - in / 2, corner + out, corner + out / 2, colour, width);
    }
}

Vector2 GuiLineDrawing::cubicBezierPoint(Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent,
                                         float t) {
    const float rest = 1 - t;
    return rest * rest * rest * start + 3 * rest * rest * t * startTangent + 3 * rest * t * t * endTangent +
           t * t * t * end;
}

void GuiLineDrawing::drawBezier(int segments, Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent,
                                Color colour, float width) {
    Vector2 last = start;
    for (int i = 0; i < segments; ++i) {
        // The last share is exactly 1, so the curve closes on `end`. With no segments nothing is
        // drawn.
        const Vector2 next = cubicBezierPoint(start, startTangent, end, endTangent, (i + 1.0f) / segments);
        drawGlLine(std::exchange(last, next), next, colour, width);
    }
}

void GuiLineDrawing::drawBezierBounded(int segments, Vector2 start, Vector2 startTangent, Vector2 end,
                                       Vector2 endTangent, Color colour, float width, Rect bounds) {
    if (segments > 0) state().clipBounds = bounds;
    drawBezier(segments, start, startTangent, end, endTangent, colour, width);
}

void GuiLineDrawing::drawBezierAuto(Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent, Color colour,
                                    float width) {
    const int segments = ToInt(3 * Mathf::Floor(Vector2::Distance(start, end) / 20));
    drawBezier(segments, start, startTangent, end, endTangent, colour, width);
}

void GuiLineDrawing::drawConnectingCurve(Vector2 start, Vector2 end, Color colour, float width) {
    const Vector2 halfway((end.x - start.x) / 2, 0);
    // Keeps its sign, so both control points share the middle x even when the end lies to the
    // left. The piece count is rounded after the multiplication, unlike in drawBezierAuto: a
    // distance of 50 gives 7 pieces here and 6 there.
    const int segments = Mathf::FloorToInt(Vector2::Distance(start, end) / 20 * 3);
    drawBezier(segments, start, start + halfway, end, end - halfway, colour, width);
}

void GuiLineDrawing::drawNodeLink(int width, Rect from, Rect to, Color colour, Color shadowColour, Rect bounds) {
    constexpr int segments = 20;
    const auto thickness = static_cast<float>(width);
    const auto draw = [&](float drop, Color ink) {
        const Vector2 start(from.xMax(), from.center().y + drop), end(to.x, to.center().y + drop);
        // Without a sign, so the link leaves to the right and arrives from the left even when the
        // target lies behind: from x 100 to x 40 the control points are at 130 and 10.
        const Vector2 reach(Mathf::Abs(end.x - start.x) / 2, 0);
        drawBezierBounded(segments, start, start + reach, end, end - reach, ink, thickness, bounds);
    };
    draw(thickness, shadowColour);
    draw(0, colour);
}

void GuiLineDrawing::beginClipGroup(Rect position) {
    state().clipEnabled = true;
    // Inside a group, coordinates count from its own corner, hence the zero origin.
    state().clipBounds = {Vector2::zero, position.size()};
    GUI::BeginGroup(position);
}

void GuiLineDrawing::endClipGroup() {
    GUI::EndGroup();
    state().clipBounds = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    state().clipEnabled = false;
}

bool GuiLineDrawing::clipTest(ClipRange& range, float p, float q) {
    // Parallel to this edge: the segment is wholly on one side, and dividing by p is impossible.
    if (p == 0) return q >= 0;
    const float crossing = q / p;
    if (p < 0) {
        if (crossing > range.exit) return false;
        range.entry = Mathf::Max(range.entry, crossing);
    } else {
        if (crossing < range.entry) return false;
        range.exit = Mathf::Min(range.exit, crossing);
    }
    return true;
}

bool GuiLineDrawing::clipSegmentToRect(Rect bounds, LineSegment2D& segment) {
    // These are copies, so the second cut below still works from the uncut start after the first
    // has changed the segment.
    const auto [x1, y1, x2, y2] = segment;
    const float dx = x2 - x1, dy = y2 - y1;
    ClipRange range;
    // For bounds from 0 to 10 and a segment from (-5, 5) to (15, 5), the left edge sets entry to
    // 0.25 and the right edge sets exit to 0.75, which cuts it to x from 0 to 10.
    const bool isInside = clipTest(range, -dx, x1 - bounds.xMin()) && clipTest(range, dx, bounds.xMax() - x1) &&
                          clipTest(range, -dy, y1 - bounds.yMin()) && clipTest(range, dy, bounds.yMax() - y1);
    if (!isInside) return false;

    if (range.exit < 1) segment = {x1, y1, x1 + range.exit * dx, y1 + range.exit * dy};
    if (range.entry > 0) segment = {x1 + range.entry * dx, y1 + range.entry * dy, segment.x2, segment.y2};
    return true;
}

}  // namespace orvenfold
