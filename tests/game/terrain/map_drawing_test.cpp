#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/ui/immediate/gui.h"
#include "game/terrain/model/map_area/gui_line_drawing.h"
#include "game/terrain/model/map_area/terrain_area_map_component.h"
#include "support/render_test.h"

namespace orvenfold {

/// Draws on the map's view in every `OnGUI` pass.
class MapSketch : public TerrainAreaMapComponent {
public:
    std::function<void(TerrainAreaMapComponent&)> draw = [](TerrainAreaMapComponent&) {};

    REFLECT(MapSketch, TerrainAreaMapComponent)

private:
    void OnGUI() { draw(*this); }
};

REGISTER(MapSketch)

namespace {

bool IsLit(Color pixel) { return pixel.r + pixel.g + pixel.b > 0.3f; }

/// The picture is 320 by 180 pixels and black; positions below are GUI pixels, from the top left.
class MapDrawingTest : public RenderTest {
protected:
    MapDrawingTest() {
        MakeCamera();
        GuiLineDrawing::state().lineMaterial = Material::Create("shaders/overlay");
        map = Make<MapSketch>();
    }

    /// Renders one frame of this drawing.
    void Render(std::function<void(TerrainAreaMapComponent&)> draw) {
        map->draw = std::move(draw);
        RenderFrame();
    }
    Color At(int x, int y) const { return Pixel(x, Screen::height() - 1 - y); }
    /// The lines that cross row `y` (or column `x`): runs of lit pixels along it.
    int LinesAcrossRow(int y) const {
        return Runs([&](int i) { return At(i, y); }, Screen::width());
    }
    int LinesAcrossColumn(int x) const {
        return Runs([&](int i) { return At(x, i); }, Screen::height());
    }
    /// Lit pixels from (x, y) to (xMax, yMax), inclusive, on the screen.
    int LitIn(int x, int y, int xMax, int yMax) const {
        int count = 0;
        for (int j = std::max(y, 0); j <= std::min(yMax, Screen::height() - 1); ++j) {
            for (int i = std::max(x, 0); i <= std::min(xMax, Screen::width() - 1); ++i) count += IsLit(At(i, j));
        }
        return count;
    }

    Ref<MapSketch> map;

private:
    static int Runs(const std::function<Color(int)>& pixel, int length) {
        int runs = 0;
        for (int i = 0; i < length; ++i) runs += IsLit(pixel(i)) && (i == 0 || !IsLit(pixel(i - 1)));
        return runs;
    }
};

const Rect screen(0, 0, 320, 180);

TEST_F(MapDrawingTest, LabelsAreAnchoredInsideBesideOrAroundTheirRect) {
    const Rect rect(100, 50, 80, 40);
    const std::pair<int, Vector2> cases[] = {
        {1, {100, 50}}, {2, {130, 90}}, {3, {100, 90}}, {4, {130, 65}},
        {5, {160, 50}}, {6, {130, 40}}, {0, {0, 0}},    {7, {0, 0}},
    };
    for (const auto& [anchor, corner] : cases) {
        EXPECT_EQ(TerrainAreaMapComponent::anchorPosition(static_cast<LabelAnchor>(anchor), rect, 20, 10), corner)
            << anchor;
    }
}

TEST_F(MapDrawingTest, ATurnedLabelTurnsAboutThePointOfItsPivotAndLeavesTheIdentityMatrix) {
    struct Case {
        LabelPivot pivot;
        float angle;
        std::function<Rect(Vector2 size)> box;  // where its pixels may lie
    };
    const Case cases[] = {
        {LabelPivot::TopLeft, 0, [](Vector2 size) { return Rect(100, 50, size.x, size.y); }},
        {LabelPivot::TopLeft, 90, [](Vector2 size) { return Rect(100 - size.y, 50, size.y, size.x); }},
        {LabelPivot::BottomRight, 90, [](Vector2 size) { return Rect(100, 50 - size.x, size.y, size.x); }},
        {LabelPivot::Centre, 0, [](Vector2 size) { return Rect(Vector2(100, 50) - size / 2, size); }},
        // With no pivot it stays at the corner of the matrix it was given.
        {LabelPivot(0), 0, [](Vector2 size) { return Rect(30, 20, size.x, size.y); }},
    };
    for (const Case& c : cases) {
        Vector2 size;
        Matrix4x4 after;
        Render([&](TerrainAreaMapComponent&) {
            GUI::SetMatrix(Matrix4x4::Translate({30, 20, 0}));
            size =
                TerrainAreaMapComponent::drawRotatedLabel("MWMW", true, c.pivot, {100, 50}, Color::white, c.angle, 20);
            after = GUI::matrix();
        });
        const Rect box = c.box(size);
        const int inside = LitIn(ToInt(box.x) - 1, ToInt(box.y) - 1, ToInt(box.xMax()) + 1, ToInt(box.yMax()) + 1);
        EXPECT_GT(inside, 20) << int(c.pivot) << " at " << c.angle;
        EXPECT_EQ(LitIn(0, 0, 319, 179), inside) << int(c.pivot) << " at " << c.angle;
        EXPECT_EQ(after, Matrix4x4::identity);
        EXPECT_GT(size.x, size.y);
    }
}

TEST_F(MapDrawingTest, GridsDrawALineMoreThanTheirCellsAndNoneWithoutAPositiveFiniteSpacing) {
    struct Case {
        int columns, rows;
        Rect rect;
        int vertical, horizontal;  // lines
    };
    const Case cases[] = {
        {4, 2, {40, 40, 200, 100}, 5, 3},  {1, 1, {40, 40, 200, 100}, 2, 2},
        {0, 2, {40, 40, 200, 100}, 0, 3},   // no columns
        {4, 0, {40, 40, 200, 100}, 5, 0},   // no rows
        {-4, 2, {40, 40, 200, 100}, 0, 3},  // a negative cell
        {4, 2, {40, 40, 0, 100}, 0, 0},     // no width: the level lines have no length either
    };
    for (const Case& c : cases) {
        Render([&](TerrainAreaMapComponent&) {
            TerrainAreaMapComponent::drawGrid(c.columns, c.rows, 2, c.rect, Color::white, screen);
        });
        EXPECT_EQ(LinesAcrossRow(65), c.vertical) << c.columns << " x " << c.rows << ", " << c.rect.width;
        EXPECT_EQ(LinesAcrossColumn(ToInt(c.rect.x) + 13), c.horizontal)
            << c.columns << " x " << c.rows << ", " << c.rect.width;
    }
}

TEST_F(MapDrawingTest, AScrollingGridCrossesAtItsOffsetAndDrawsOnlyItsAxesWithoutASpacing) {
    struct Case {
        Vector2 offset;
        float spacing;
        bool showAxes;
        int vertical, horizontal;  // lines
    };
    // The crossing is (167, 93): lines at x 47, 87, ... 287 and y 53, 93, 133 in (20, 20, 280, 140).
    const Case cases[] = {
        {{7, 3}, 40, false, 7, 3},
        {{-150, 3}, 40, false, 8, 3},  // the first line at x 10, left of the rectangle
        // No grid lines, only the axes where they are shown:
        {{7, 3}, 0, true, 1, 1},
        {{7, 3}, -40, true, 1, 1},
        {{7, 3}, Mathf::Infinity, false, 0, 0},
        {{7, 3}, 1e-7f, false, 0, 0},  // too fine to move on from a line before the far edge
    };
    for (const Case& c : cases) {
        Render([&](TerrainAreaMapComponent&) {
            TerrainAreaMapComponent::drawScrollingGrid(2, c.showAxes, {20, 20, 280, 140}, c.offset, c.spacing,
                                                       Color::white, screen);
        });
        EXPECT_EQ(LinesAcrossRow(70), c.vertical) << c.offset.x << ", " << c.spacing;
        EXPECT_EQ(LinesAcrossColumn(60), c.horizontal) << c.offset.x << ", " << c.spacing;
    }
    Render([&](TerrainAreaMapComponent&) {
        TerrainAreaMapComponent::drawScrollingGrid(2, false, {20, 20, 280, 140}, {7, 3}, 40, Color::white, screen);
    });
    EXPECT_TRUE(IsLit(At(47, 70)) && IsLit(At(287, 70)) && !IsLit(At(30, 70)));
}

TEST_F(MapDrawingTest, ATileGridIsRedAndFalseUnlessTheAreaIsWholeStepsAcross) {
    struct Case {
        Vector2 span;  // screen pixels at the view's zoom
        int step;
        double stepZoom, viewZoom;
        bool fits;
        int vertical, horizontal;  // lines
    };
    const Case cases[] = {
        {{200, 120}, 40, 2, 2, true, 5, 3},
        {{200, 120}, 20, 3, 2, true, 20, 12},  // steps of a finer zoom look smaller
        {{200, 120}, 50, 2, 2, false, 4, 3},
        {{1023.995f, 1023.995f}, 256, 3, 3, true, -1, -1},
        {{1000, 1000}, 256, 3, 3, false, -1, -1},
        // A spacing that is not a positive finite number draws no lines and never fits.
        {{200, 120}, 0, 2, 2, false, 0, 0},
        {{200, 120}, -40, 2, 2, false, 0, 0},    // though the area is -5 by -3 such steps
        {{200, 120}, 40, -200, 2, false, 0, 0},  // an infinite spacing, though the area is no step across
    };
    for (const Case& c : cases) {
        // Round the middle of the map, where the view is centred.
        const double middle = 128 * std::pow(2.0, c.viewZoom);
        MapPixel northWest{middle - c.span.x / 2, middle - c.span.y / 2};
        MapPixel southEast{middle + c.span.x / 2, middle + c.span.y / 2};
        GeoPosition first = TerrainAreaMapComponent::pixelToGeo(northWest, c.viewZoom);
        GeoPosition second = TerrainAreaMapComponent::pixelToGeo(southEast, c.viewZoom);
        bool fits = !c.fits;
        Render([&](TerrainAreaMapComponent& map) {
            fits = map.drawTileGrid(first, second, c.step, 2, {0, 0}, c.stepZoom, c.viewZoom, screen, Color::green);
        });
        EXPECT_EQ(fits, c.fits) << c.span.x << " by " << c.step;
        if (c.vertical < 0) continue;
        EXPECT_EQ(LinesAcrossRow(45), c.vertical) << c.span.x << " by " << c.step;
        EXPECT_EQ(LinesAcrossColumn(65), c.horizontal) << c.span.x << " by " << c.step;
        if (c.vertical > 0) {
            EXPECT_THAT(At(60, 45), LooksLike(c.fits ? Color::green : Color::red));
        }
    }
}

TEST_F(MapDrawingTest, AListBoxIsAsHighAsItsRowsAndAShadedBoxCrossesItsBody) {
    map->viewState.rowHeight = 30;
    for (const int rows : {1, 3}) {
        Render([&](TerrainAreaMapComponent& map) {
            map.drawListBox(rows, "", true, 2, true, {40, 40, 200, 130}, 12, Color::white, Color::white, screen);
        });
        EXPECT_EQ(LinesAcrossColumn(140), rows + 1) << rows;
        EXPECT_EQ(IsLit(At(40, 40 + rows * 30 + 5)), false) << rows;
        EXPECT_EQ(IsLit(At(40, 40 + rows * 30 - 5)), true) << rows;
    }

    // The frame is darkened and made opaque when the box is not enabled; the cross stops above the footer.
    for (const bool footer : {false, true}) {
        EditableText title;
        Render([&](TerrainAreaMapComponent&) {
            TerrainAreaMapComponent::drawTitledBox(title, footer, true, 2, false, false, {40, 40, 200, 120}, 12, 20,
                                                   {0.5f, 0.9f, 0.5f, 0}, Color::white, screen);
        });
        const int crossing = footer ? 100 : 110;  // halfway between the bars, or between the bar and the foot
        EXPECT_TRUE(At(140, crossing).r > 0.6f && At(140, crossing).g < 0.1f) << footer;
        EXPECT_FALSE(IsLit(At(140, footer ? 110 : 100))) << footer;
        EXPECT_THAT(At(40, 100), LooksLike({0.2f, 0.6f, 0.2f})) << footer;
        EXPECT_EQ(LinesAcrossColumn(100), footer ? 6 : 5) << footer;  // frame, bars and the two diagonals
    }
}

TEST_F(MapDrawingTest, ADoubleClickTurnsALabelIntoAFieldAndBackAndReturnEndsTheEdit) {
    EditableText text{"Coast", "Coast"};
    int finished = 0;
    map->draw = [&](TerrainAreaMapComponent&) {
        finished += TerrainAreaMapComponent::drawTitledBox(text, false, false, 1, true, true, {100, 100, 120, 40}, 14,
                                                           20, Color::white, Color::white, screen);
    };
    const Vector2 onLabel(160, Screen::height() - 90.0f);  // the title sits centred above the box
    Tap(onLabel);
    EXPECT_FALSE(text.editing);
    Tap(onLabel);
    EXPECT_TRUE(text.editing);
    EXPECT_EQ(finished, 0);

    PressKey(KeyCode::Return);
    EXPECT_FALSE(text.editing);
    EXPECT_GE(finished, 1);
    finished = 0;
    PressKey(KeyCode::Escape);  // also while not editing
    EXPECT_GE(finished, 1);

    RunSeconds(1);  // so that the next taps are counted afresh
    Tap(onLabel);
    Tap(onLabel);
    ASSERT_TRUE(text.editing);
    RunSeconds(1);
    Tap(onLabel);
    EXPECT_TRUE(text.editing);
    Tap(onLabel);
    EXPECT_FALSE(text.editing);
}

}  // namespace
}  // namespace orvenfold
