/*
 * Draws the labels, boxes, arrows and grids of the map view with immediate-mode GUI calls and GL
 * lines. Text goes through ScopedLettering, which changes a style of the shared skin for the
 * length of one call, and is measured and placed while that change holds. Lines go through Pen,
 * which carries colour, width and bounds; its Lattice gets its positions from LinePositions, where
 * an unusable spacing ends as no lines at all. Screen y grows downwards, so a smaller y is higher
 * up. What lasts between calls sits in the caller's EditableText or in the component's view
 * fields.
 */
#include "engine/ui/immediate/gui.h"
#include "game/terrain/model/map_area/gui_line_drawing.h"
#include "game/terrain/model/map_area/terrain_area_map_component.h"

namespace orvenfold {
namespace {

constexpr std::string_view measuringStyleName = "Label";
constexpr std::string_view editingStyleName = "TextField";

/// Lends a style of the skin another font, and the GUI another colour.
class ScopedLettering {
public:
    // std::exchange keeps the style's old values while it sets the new ones. The colour_ member is
    // not in the list, but its initialiser still runs before the body, so it reads the GUI colour
    // before SetColor replaces it.
    ScopedLettering(GUIStyle& style, float fontSize, bool bold, Color colour)
        : style_(style),
          fontSize_(std::exchange(style.fontSize, ToInt(fontSize))),
          fontStyle_(std::exchange(style.fontStyle, bold ? FontStyle::Bold : FontStyle::Normal)) {
        GUI::SetColor(colour);
    }
    // The style belongs to the skin, so without this the next control drawn with it would take on
    // the borrowed font.
    ~ScopedLettering() {
        style_.fontSize = fontSize_;
        style_.fontStyle = fontStyle_;
        GUI::SetColor(colour_);
    }
    // A copy would restore the same style a second time, from its own destructor.
    ScopedLettering(const ScopedLettering&) = delete;
    ScopedLettering& operator=(const ScopedLettering&) = delete;

private:
    GUIStyle& style_;
    int fontSize_;
    FontStyle fontStyle_;
    Color colour_ = GUI::color();
};

// The size depends on the font that the style has at this moment, so a caller lends the lettering
// first and measures afterwards.
Vector2 Measure(std::string_view styleName, std::string_view text) {
    return GUI::skin()->GetStyle(styleName).CalcSize(text);
}

Rect Anchored(LabelAnchor anchor, Rect rect, Vector2 size) {
    return {TerrainAreaMapComponent::anchorPosition(anchor, rect, size.x, size.y), size};
}

// Gives back the rectangle that the text took, which drawEditableLabel needs for its click test.
Rect DrawLabel(std::string_view text, bool bold, LabelAnchor anchor, Rect rect, Color colour, float fontSize) {
    const ScopedLettering lettering(GUI::skin()->label, fontSize, bold, colour);
    const Rect place = Anchored(anchor, rect, Measure(measuringStyleName, text));
    GUI::Label(place, text);
    return place;
}

Rect DrawField(std::string& text, bool bold, LabelAnchor anchor, Rect rect, Color colour, float fontSize) {
    constexpr float roomToType = 10;
    const ScopedLettering lettering(GUI::skin()->textField, fontSize, bold, colour);
    const Vector2 size = Measure(editingStyleName, text);
    // The field is at least as wide as the rectangle, plus room for more letters: in a rectangle
    // 100 wide, text of 40 gets 110 and text of 140 gets 150. Anchoring uses the widened size, so
    // a centred field stays centred.
    const Rect place = Anchored(anchor, rect, size.WithX(Mathf::Max(size.x, rect.width) + roomToType));
    text = GUI::TextField(place, text);
    return place;
}

/// From a label's top left corner, in shares of its size.
std::optional<Vector2> PivotShare(LabelPivot pivot) {
    switch (pivot) {
        case LabelPivot::TopLeft: return Vector2(0, 0);
        case LabelPivot::BottomCentre: return Vector2(0.5f, 1);
        case LabelPivot::BottomLeft: return Vector2(0, 1);
        case LabelPivot::Centre: return Vector2(0.5f, 0.5f);
        case LabelPivot::TopRight: return Vector2(1, 0);
        case LabelPivot::BottomRight: return Vector2(1, 1);
    }
    // Reached by a value without a case. The caller then sets no matrix of its own for the label.
    return std::nullopt;
}

// A disabled frame loses 0.3 in each colour channel, so a grey of 0.8 becomes 0.5. Alpha goes up
// by 1 instead, and nothing is clamped here.
Color FrameColour(Color colour, bool isEnabled) { return isEnabled ? colour : colour + Color(-0.3f, -0.3f, -0.3f, 1); }

// NaN fails the first comparison and infinity the second test.
bool IsUsableSpacing(float spacing) { return spacing > 0 && std::isfinite(spacing); }

/// Every `spacing` from `first` up to and including `last`. None for a spacing that is not a positive finite number,
/// and none where the walk would never pass `last` because the spacing is too small to move on from a line.
List<float> LinePositions(float first, float last, float spacing) {
    if (!IsUsableSpacing(spacing)) return {};
    List<float> positions;
    for (float at = first; at <= last; at += spacing) {
        // A float of 16777216 plus 1 is 16777216 again, so the loop would never end. The positions
        // gathered so far are dropped as well.
        if (at + spacing == at) return {};
        positions.Add(at);
    }
    return positions;
}

struct Pen {
    Color colour;
    float width;
    Rect bounds;

    Pen(Color ink, Number auto pixels, Rect limits) : colour(ink), width(static_cast<float>(pixels)), bounds(limits) {}

    void Line(Vector2 from, Vector2 to) const { GuiLineDrawing::drawGlLineBounded(from, to, colour, width, bounds); }
    void Across(Rect rect, float y) const { Line({rect.x, y}, {rect.xMax(), y}); }
    void Down(Rect rect, float x) const { Line({x, rect.y}, {x, rect.yMax()}); }

    void Outline(Rect rect) const {
        Across(rect, rect.yMin());
        Down(rect, rect.xMin());
        Across(rect, rect.yMax());
        Down(rect, rect.xMax());
    }

    /// Lines from `first` on, every `spacing` up to `last`, each running from `from` to `to` across its direction.
    void Lattice(Vector2 from, Vector2 to, Vector2 first, Vector2 last, Vector2 spacing) const {
        // Each axis is walked by itself, so a spacing that is unusable in x drops the upright
        // lines and leaves the level ones.
        for (const float x : LinePositions(first.x, last.x, spacing.x)) Line({x, from.y}, {x, to.y});
        for (const float y : LinePositions(first.y, last.y, spacing.y)) Line({from.x, y}, {to.x, y});
    }
};

}  // namespace

Vector2 TerrainAreaMapComponent::drawRotatedLabel(std::string_view text, bool bold, LabelPivot pivot, Vector2 position,
                                                  Color colour, float angle, float fontSize) {
    const ScopedLettering lettering(GUI::skin()->label, fontSize, bold, colour);
    const Vector2 size = Measure(measuringStyleName, text);
    if (const std::optional<Vector2> share = PivotShare(pivot)) {
        // Read from right to left: the label is first shifted so that its pivot lies on the
        // origin, then turned, then moved to the position. The pivot therefore stays on the
        // position at any angle. A label of 80 by 20 with BottomCentre is shifted by (-40, -20).
        GUI::SetMatrix(Matrix4x4::TRS({position.x, position.y, 0}, Quaternion::Euler(0, 0, angle), Vector3::one) *
                       Matrix4x4::Translate({-size.x * share->x, -size.y * share->y, 0}));
    }
    GUI::Label({Vector2::zero, size}, text);
    // The matrix ends as the identity, not as what the caller had set before.
    GUI::SetMatrix(Matrix4x4::identity);
    return size;
}

// Shows editText in a field or displayText as a label, depending on the editing flag. The result
// reports a Return or Escape key in the current event and does not look at that flag. Neither key
// copies editText into displayText here.
bool TerrainAreaMapComponent::drawEditableLabel(EditableText& text, bool bold, LabelAnchor anchor, Rect rect,
                                                Color colour, float fontSize) {
    const GUIEvent event = GUIEvent::current();  // before the text field uses it up
    const Rect place = text.editing ? DrawField(text.editText, bold, anchor, rect, colour, fontSize)
                                    : DrawLabel(text.displayText, bold, anchor, rect, colour, fontSize);

    const bool isDoubleClick = event.type == EventType::MouseDown && event.button == 0 && event.clickCount == 2;
    // The test uses the rectangle drawn in this call, so a double click on the open field closes
    // it just as one on the label opens it.
    if (isDoubleClick && place.Contains(event.mousePosition)) text.editing = !text.editing;

    const bool isFinished = event.keyCode == KeyCode::Return || event.keyCode == KeyCode::Escape;
    if (isFinished) text.editing = false;
    return isFinished;
}

void TerrainAreaMapComponent::drawAnchoredLabel(std::string_view text, bool bold, LabelAnchor anchor, Rect rect,
                                                Color colour, float fontSize) {
    DrawLabel(text, bold, anchor, rect, colour, fontSize);
}

// Gives the top left corner for something of the given size. The Below and Above anchors put it
// outside the rectangle. With a rectangle at (100, 40) that is 50 wide and a label of 30 by 10,
// AboveCentre gives (110, 30).
Vector2 TerrainAreaMapComponent::anchorPosition(LabelAnchor anchor, Rect rect, float width, float height) {
    const Vector2 centred = rect.center() - Vector2(width, height) / 2;
    switch (anchor) {
        case LabelAnchor::TopLeft: return rect.position();
        case LabelAnchor::BelowCentre: return {centred.x, rect.yMax()};
        case LabelAnchor::BelowLeft: return {rect.x, rect.yMax()};
        case LabelAnchor::Centre: return centred;
        case LabelAnchor::TopRight: return {rect.xMax() - width, rect.y};
        case LabelAnchor::AboveCentre: return {centred.x, rect.y - height};
    }
    return Vector2::zero;
}

int TerrainAreaMapComponent::measureTextWidth(std::string_view text, bool bold) {
    // This is a copy, so making it bold leaves the skin's style alone. The width is for the
    // style's current font size.
    GUIStyle style = GUI::skin()->GetStyle(measuringStyleName);
    if (bold) style.fontStyle = FontStyle::Bold;
    return ToInt(style.CalcSize(text).x);
}

bool TerrainAreaMapComponent::drawTitledBox(EditableText& title, bool hasFooter, bool framed, int lineWidth,
                                            bool isEnabled, bool noCross, Rect rect, float titleSize, float barHeight,
                                            Color frameColour, Color titleColour, Rect bounds) {
    const bool isFinished = drawEditableLabel(title, true, LabelAnchor::AboveCentre, rect, titleColour, titleSize);
    if (!noCross) {
        const Pen cross(Color::red.WithAlpha(0.7f), 3, bounds);
        const float left = rect.x + 1, right = rect.xMax() - 1;
        // Keeps the cross one pixel inside the body, between the bars. With y at 10, yMax at 110
        // and bars of 20, it runs from 31 to 89 with a footer and to 109 without one.
        const float top = rect.y + barHeight + 1, bottom = rect.yMax() - (hasFooter ? barHeight + 1 : 1);
        cross.Line({left, top}, {right, bottom});
        cross.Line({left, bottom}, {right, top});
    }
    if (framed) {
        const Pen frame(FrameColour(frameColour, isEnabled), lineWidth, bounds);
        frame.Outline(rect);
        frame.Across(rect, rect.y + barHeight);
        if (hasFooter) frame.Across(rect, rect.yMax() - barHeight);
    }
    // Controls drawn after the box start from white, whatever colour was set before it.
    GUI::SetColor(Color::white);
    return isFinished;
}

void TerrainAreaMapComponent::drawListBox(int rowCount, std::string_view title, bool framed, int lineWidth,
                                          bool isEnabled, Rect rect, float titleSize, Color frameColour,
                                          Color titleColour, Rect bounds) const {
    const Pen frame(FrameColour(frameColour, isEnabled), lineWidth, bounds);
    // Separators start below the first row and do not depend on `framed`. Four rows of 20 give
    // lines at 20, 40 and 60, and the outline below is 80 high whatever the rectangle's height.
    for (int row = 1; row < rowCount; ++row) frame.Across(rect, rect.y + row * viewState.rowHeight);
    drawAnchoredLabel(title, true, LabelAnchor::AboveCentre, rect, titleColour, titleSize);
    if (framed) frame.Outline({rect.x, rect.y, rect.width, rowCount * viewState.rowHeight});
    GUI::SetColor(Color::white);
}

void TerrainAreaMapComponent::drawRectOutline(Rect rect, Color colour, float lineWidth, Rect bounds) {
    Pen(colour, lineWidth, bounds).Outline(rect);
}

void TerrainAreaMapComponent::drawArrow(int length, int headSize, int lineWidth, Vector2 start, float angle,
                                        Color colour, Rect bounds) const {
    // The offset along each axis, cut to whole pixels: a head size of 10 gives 14.
    const float barb = std::trunc(headSize * 1.4142135f);
    const Vector2 tip = rotatePoint({start.x, start.y - length}, start, angle);
    const Pen pen(colour, lineWidth, bounds);
    pen.Line(start, tip);
    // At angle 0 the arrow points up. The point up and left of the tip, turned by half a circle,
    // lands down and right of it, which is behind the tip. The other barb mirrors this.
    pen.Line(tip, rotatePoint({tip.x - barb, tip.y - barb}, tip, angle - 180));
    pen.Line(tip, rotatePoint({tip.x + barb, tip.y - barb}, tip, angle + 180));
}

// Draws the tile lines between two map corners and tells whether a whole number of steps fits both
// ways. If not, the lines are red.
bool TerrainAreaMapComponent::drawTileGrid(GeoPosition& first, GeoPosition& second, int step, int lineWidth,
                                           Vector2 offset, double stepZoom, double viewZoom, Rect view, Color colour) {
    const Vector2 topLeft = screenOffsetOf(first, viewCentre, viewZoom, view.width, view.height);
    const Vector2 bottomRight = screenOffsetOf(second, viewCentre, viewZoom, view.width, view.height);
    const Vector2 size = bottomRight - topLeft, shift(-offset.x, offset.y);
    const Vector2 origin = topLeft + shift, end = bottomRight + shift;
    // Each zoom level doubles the scale, so a step of 256 at zoom 12 is 256 / 4 = 64 pixels wide
    // in a view at zoom 10.
    const float spacing = step / Mathf::Pow(2, static_cast<float>(stepZoom - viewZoom));

    // The tolerance of a hundredth of a step absorbs rounding in the projected corners: 640 / 64
    // fits, 650 / 64 = 10.16 does not.
    const auto isWhole = [](float steps) { return Mathf::Abs(steps - Mathf::Round(steps)) <= 0.01f; };
    const bool fits = IsUsableSpacing(spacing) && isWhole(size.x / spacing) && isWhole(size.y / spacing);
    // No line on the far edges themselves.
    const auto justBefore = [](float edge) { return std::nextafter(edge, Mathf::NegativeInfinity); };
    const Vector2 last(justBefore(origin.x + size.x), justBefore(origin.y + size.y));
    Pen(fits ? colour : Color::red, lineWidth, view).Lattice(origin, end, origin, last, {spacing, spacing});
    return fits;
}

void TerrainAreaMapComponent::drawGrid(int columns, int rows, int lineWidth, Rect rect, Color colour, Rect bounds) {
    // Zero columns or rows make the cell infinite or NaN, which draws no lines on that axis. Four
    // columns over 100 pixels give cells of 25 and a limit of 112.5, so the line at 100 is drawn
    // and none at 125.
    const Vector2 cell(rect.width / columns, rect.height / rows);
    // The extra half cell keeps the last line despite rounding.
    Pen(colour, lineWidth, bounds).Lattice(rect.min(), rect.max(), rect.min(), rect.max() + cell / 2, cell);
}

void TerrainAreaMapComponent::drawScrollingGrid(int lineWidth, bool showAxes, Rect rect, Vector2 offset, float spacing,
                                                Color colour, Rect bounds) {
    // The axes cross at the middle of the bounds, moved by the scroll offset.
    const Vector2 crossing = bounds.size() / 2 + offset;
    // The remainder keeps its sign, so the first line may lie outside the rectangle.
    const auto firstLine = [&](float edge, float axis) { return std::trunc(edge) + floatModulo(axis - edge, spacing); };
    Pen pen(colour, lineWidth, bounds);
    // Starting at the remainder keeps the grid in step with the axes. With the edge at 0, an axis
    // at 130 and a spacing of 50, lines fall on 30, 80 and 130.
    const Vector2 first(firstLine(rect.x, crossing.x), firstLine(rect.y, crossing.y));
    pen.Lattice(rect.min(), rect.max(), first, rect.max(), {spacing, spacing});
    if (!showAxes) return;

    // The axes are drawn last and two pixels wider, so they cover the grid lines beneath them.
    pen.width += 2;
    pen.Down(rect, crossing.x);
    pen.Across(rect, crossing.y);
}

}  // namespace orvenfold
