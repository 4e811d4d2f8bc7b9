#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Material;
class Texture2D;

/// The part of a segment that is still inside, in shares of its length.
struct ClipRange {
    float entry = 0, exit = 1;

    RECORD(ClipRange, entry, exit)
};

struct LineSegment2D {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    RECORD(LineSegment2D, x1, y1, x2, y2)
};

/// Lines, boxes and curves inside `OnGUI`, in pixels from the top left.
class GuiLineDrawing {
public:
    struct State {
        Ref<Texture2D> antiAliasedLineTexture, lineTexture;
        bool clipEnabled = true;  // the clip is only recorded: no line is cut
        Rect clipBounds;
        Ref<Material> lineMaterial;  // no GL line is drawn without one; "shaders/overlay" suits

        State();
    };

    GuiLineDrawing() = delete;

    static State& state() { return Global<State>(); }

    // A texture that the GUI matrix stretches into place.
    static void drawGuiLine(Vector2 start, Vector2 end, Color colour, float width, bool antiAliased);
    /// Made for upright lines: a level one lies half its length too far right.
    static void drawGuiLine2(Vector2 start, Vector2 end, Color colour, float width, bool antiAliased);
    static Matrix4x4 translationMatrix(Vector3 offset) { return Matrix4x4::Translate(offset); }

    // With GL, in the repaint pass only.
    static void drawGlLine(Vector2 start, Vector2 end, Color colour, float width);
    static void drawGlLineBounded(Vector2 start, Vector2 end, Color colour, float width, Rect bounds);
    static void drawBox(Rect box, Color colour, float width);
    static void drawBoxCorners(Vector2 topLeft, Vector2 bottomRight, Color colour, float width);
    /// The corners stay open below a radius of about 14.2.
    static void drawRoundedBox(Rect box, float radius, Color colour, float width);

    // Cubic curves, of straight GL pieces. A tangent is the control point next to that end.
    static Vector2 cubicBezierPoint(Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent, float t);
    static void drawBezier(int segments, Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent,
                           Color colour, float width);
    static void drawBezierBounded(int segments, Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent,
                                  Color colour, float width, Rect bounds);
    /// With three pieces for every whole 20 pixels between the ends.
    static void drawBezierAuto(Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent, Color colour,
                               float width);
    /// An S that is level at both ends.
    static void drawConnectingCurve(Vector2 start, Vector2 end, Color colour, float width);
    /// From the right side of one box to the left side of another, over its shadow.
    static void drawNodeLink(int width, Rect from, Rect to, Color colour, Color shadowColour, Rect bounds);

    static void beginClipGroup(Rect position);
    static void endClipGroup();
    /// Narrows the range to where `p * t <= q`; false when nothing is left.
    static bool clipTest(ClipRange& range, float p, float q);
    /// Cuts the segment to the bounds; false, with no change, when it misses them.
    static bool clipSegmentToRect(Rect bounds, LineSegment2D& segment);
};

}  // namespace orvenfold
