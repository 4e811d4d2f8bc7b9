/*
 * Draws lines, boxes and curves through the immediate GUI, renders a frame and checks the colours
 * of chosen pixels. A test passes its drawing calls to Draw, which stores them in the fixture's
 * LineSketch; the sketch runs them from OnGUI while the frame renders, and At then reads the
 * result. The line material lives in state reached through GuiLineDrawing rather than in the
 * fixture, so the constructor sets it anew for each test.
 */
#include "game/terrain/model/map_area/gui_line_drawing.h"

#include "engine/render/material.h"
#include "engine/ui/immediate/gui.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

/// Draws whatever a test gives it in each GUI pass.
class LineSketch : public MonoBehaviour {
public:
    // Starts as a function that does nothing, because OnGUI calls it unconditionally and an empty
    // std::function would throw.
    std::function<void()> draw = [] {};

    REFLECT(LineSketch, MonoBehaviour)

private:
    void OnGUI() { draw(); }
};

REGISTER(LineSketch)

class LineDrawing : public RenderTest {
protected:
    LineDrawing() {
        MakeCamera();
        GuiLineDrawing::state().lineMaterial = Material::Create("shaders/overlay");
    }

    /// Renders a frame with these lines and gives the colour of GUI pixel (x, y), counted from the top left.
    void Draw(std::function<void()> lines) {
        // The sketch keeps the callback after this frame, so whatever it captures by reference
        // must outlive any later frame of the same test.
        sketch->draw = std::move(lines);
        RenderFrame();
    }
    // Pixel counts rows from the bottom while the GUI counts from the top: in a frame 180 pixels
    // high, GUI row 0 is pixel row 179.
    Color At(int x, int y) const { return Pixel(x, 179 - y); }

    const Ref<LineSketch> sketch = Make<LineSketch>();
};

TEST_F(LineDrawing, AWideLineIsABandOfItsWidthAndAWidthOf1IsAHairline) {
    Draw([] {
        GuiLineDrawing::drawGlLine({20, 50}, {120, 50}, Color::red, 4);
        GuiLineDrawing::drawGlLine({20, 100.5f}, {120, 100.5f}, Color::green, 1);
    });
    // A width of 4 centred on y = 50 reaches from 48 to 52, so rows 48 and 51 are the outermost
    // coloured ones, and 46 and 53 lie clear of the band.
    for (const int y : {48, 51}) EXPECT_THAT(At(70, y), LooksLike(Color::red)) << y;
    for (const int y : {46, 53}) EXPECT_THAT(At(70, y), LooksLike(Color::black)) << y;
    // The band must stop at its ends: both samples lie 5 pixels beyond them.
    EXPECT_THAT(At(15, 50), LooksLike(Color::black));
    EXPECT_THAT(At(125, 50), LooksLike(Color::black));

    // Counts rows instead of testing a fixed one, so the hairline may land on either side of its
    // coordinate but must be exactly one pixel thick.
    int greenRows = 0;
    for (int y = 90; y < 110; ++y) greenRows += At(70, y).g > 0.5f;
    EXPECT_EQ(greenRows, 1);
}

TEST_F(LineDrawing, NothingIsDrawnWithoutAMaterialOrOutsideTheRepaintPass) {
    // This second sketch draws in each pass except Repaint, while the fixture's own sketch still
    // does nothing, so any red in the frame would come from a pass that must not draw.
    Make<LineSketch>()->draw = [] {
        if (GUIEvent::current().type != EventType::Repaint) {
            GuiLineDrawing::drawGlLine({0, 0}, {320, 180}, Color::red, 9);
        }
    };
    GuiLineDrawing::drawGlLine({0, 0}, {320, 180}, Color::red, 9);  // in no GUI pass at all
    RenderFrame();
    EXPECT_EQ(CountPixels([](Color colour) { return colour.r > 0.1f; }), 0);

    // Now the pass is right but the material is missing, and the call must return without drawing.
    GuiLineDrawing::state().lineMaterial = {};
    Draw([] { GuiLineDrawing::drawBox({10, 10, 100, 100}, Color::red, 4); });
    EXPECT_EQ(CountPixels([](Color colour) { return colour.r > 0.1f; }), 0);
}

TEST_F(LineDrawing, ARoundedBoxHasCurvedCornersOnlyAboveARadiusOfAbout14) {
    // A corner's curve passes 0.3125 of the radius in from the box's corner on both axes.
    const struct {
        float radius;
        bool curved;
    } cases[] = {{32, true}, {14, false}};
    for (const auto& [radius, curved] : cases) {
        Draw([radius = radius] { GuiLineDrawing::drawRoundedBox({40, 40, 200, 100}, radius, Color::white, 3); });
        // For a radius of 32 the curve is sampled at 40 + 10 = 50; for 14 it is at 40 + 4.375, cut
        // to 44, where a box with square corners has no line.
        const int bend = ToInt(40 + 0.3125f * radius);
        EXPECT_EQ(At(bend, bend).r > 0.5f, curved) << radius;
        EXPECT_THAT(At(40, 40), LooksLike(Color::black)) << radius;
        EXPECT_THAT(At(140, 40), LooksLike(Color::white)) << radius;
        EXPECT_THAT(At(240, 90), LooksLike(Color::white)) << radius;
    }
}

TEST_F(LineDrawing, AFramedBoxAndALinkWithItsShadowBelowIt) {
    Draw([] {
        // The two vectors are opposite corners, not a position and a size: the right edge is
        // expected at x = 100, where a size of 100 would put it at 120.
        GuiLineDrawing::drawBoxCorners({20, 20}, {100, 60}, Color::yellow, 2);
        GuiLineDrawing::drawNodeLink(4, {120, 100, 40, 20}, {260, 100, 40, 20}, Color::cyan, Color::red, {});
    });
    for (const auto& [x, y] : {std::pair(60, 20), std::pair(100, 40), std::pair(60, 60), std::pair(20, 40)}) {
        EXPECT_THAT(At(x, y), LooksLike(Color::yellow)) << x << ", " << y;
    }
    EXPECT_THAT(At(60, 40), LooksLike(Color::black));

    // The link joins the facing sides of the two boxes, from x = 160 to x = 260 at their middle
    // height of 110, so x = 210 is halfway along it. The shadow shows 4 pixels lower.
    EXPECT_THAT(At(210, 110), LooksLike(Color::cyan));
    EXPECT_THAT(At(210, 114), LooksLike(Color::red));
    EXPECT_THAT(At(210, 117), LooksLike(Color::black));
}

TEST_F(LineDrawing, CurvesPassTheirControlPointsInOrderAndAreDrawnInPiecesOf20Pixels) {
    const Vector2 start(0, 0), startTangent(0, 40), end(80, 0), endTangent(80, 80);
    EXPECT_THAT(GuiLineDrawing::cubicBezierPoint(start, startTangent, end, endTangent, 0), IsNear(start));
    // The end point comes before its tangent in the argument list. At 0.25 the tangents weigh
    // 0.421875 and 0.140625 and the end 0.015625, so x = 80 * (0.140625 + 0.015625) = 12.5 and y =
    // 40 * 0.421875 + 80 * 0.140625 = 28.125.
    EXPECT_THAT(GuiLineDrawing::cubicBezierPoint(start, startTangent, end, endTangent, 0.25f),
                IsNear(Vector2(12.5f, 28.125f)));
    EXPECT_THAT(GuiLineDrawing::cubicBezierPoint(start, startTangent, end, endTangent, 1), IsNear(end));

    // A curve shorter than 20 pixels has no pieces, unless it is a connecting one, which rounds down later.
    Draw([] {
        GuiLineDrawing::drawBezierAuto({20, 50}, {25, 50}, {39, 50}, {34, 50}, Color::red, 3);
        GuiLineDrawing::drawBezierAuto({20, 80}, {25, 80}, {40, 80}, {35, 80}, Color::green, 3);
        GuiLineDrawing::drawConnectingCurve({20, 120}, {38, 120}, Color::blue, 3);
        GuiLineDrawing::drawBezier(4, {20, 150}, {30, 150}, {60, 150}, {50, 150}, Color::white, 3);
    });
    // The first curve is 19 pixels long and gets no piece, the second is 20 long and gets one, and
    // the connecting curve shows although it spans just 18.
    EXPECT_THAT(At(30, 50), LooksLike(Color::black));
    EXPECT_THAT(At(30, 80), LooksLike(Color::green));
    EXPECT_THAT(At(30, 120), LooksLike(Color::blue));
    EXPECT_THAT(At(40, 150), LooksLike(Color::white));
}

TEST_F(LineDrawing, ATextureLineLiesAlongItsEndsAndLeavesTheGuiAsItWas) {
    Color colourAfter, colourBefore;
    Matrix4x4 matrixAfter, matrixBefore;
    Draw([&] {
        // A tint other than white makes a lost GUI colour noticeable afterwards. It must not dim
        // the lines either: the red one is expected at full red.
        GUI::SetColor({0.5f, 0.5f, 1});
        colourBefore = GUI::color();
        matrixBefore = GUI::matrix();
        GuiLineDrawing::drawGuiLine({20, 50}, {120, 50}, Color::red, 4, false);
        GuiLineDrawing::drawGuiLine({200, 150}, {200, 30}, Color::green, 4, true);
        // This line is 0.005 pixels long, so its width of 40 would be plain to see if it were
        // drawn at all.
        GuiLineDrawing::drawGuiLine({300, 100}, {300.005f, 100}, Color::white, 40, false);
        colourAfter = GUI::color();
        matrixAfter = GUI::matrix();
    });
    EXPECT_THAT(At(70, 49), LooksLike(Color::red));
    EXPECT_THAT(At(70, 54), LooksLike(Color::black));
    EXPECT_THAT(At(15, 49), LooksLike(Color::black));
    EXPECT_GT(At(200, 90).g, 0.5f) << "the soft texture is filtered";
    EXPECT_THAT(At(212, 90), LooksLike(Color::black));
    EXPECT_THAT(At(300, 100), LooksLike(Color::black)) << "too short to draw";
    EXPECT_EQ(colourAfter, colourBefore);
    EXPECT_EQ(matrixAfter, matrixBefore);
}

}  // namespace
}  // namespace orvenfold
