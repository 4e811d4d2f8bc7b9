/*
 * Runs immediate-mode GUI code through probe components and checks what input does to it and where
 * its controls land. A probe's code runs several times in a frame, once for each pass, so the
 * tests keep values in captured locals and hand them back to the controls. Touches are given from
 * the bottom of the screen and GUI rectangles from the top, which the fixture's helper converts.
 * Later tests cover clipping, the matrix, recovery from errors and automatic layout.
 */
#include "engine/ui/immediate/gui_context.h"
#include "engine/ui/immediate/gui_layout.h"
#include "ui_test.h"

namespace orvenfold {

// Stands outside the unnamed namespace because GuiProbe is a type of orvenfold itself.
REGISTER(GuiProbe)

namespace {

using testing::ElementsAre;

class ImmediateGuiTest : public UiTest {
protected:
    // Turns a GUI position into a touch position on a screen 540 pixels high: 20 from the top
    // becomes y 520.
    static Vector2 FromTop(float x, float y) { return {x, 540 - y}; }
    static Vector2 Find(std::string_view caption) { return FindGuiControl(caption).value(); }
};

TEST_F(ImmediateGuiTest, AFrameHasALayoutPassOneForEachEventAndARepaint) {
    std::vector<EventType> passes;
    GUIEvent press;
    AddGui([&] {
        passes.push_back(GUIEvent::current().type);
        if (passes.back() == EventType::MouseDown) press = GUIEvent::current();
    });
    // The key is fed before the touch, yet its pass comes after MouseDown. TouchDown runs the
    // frame that handles both.
    InputFeed::KeyDown(KeyCode::Escape);
    TouchDown({30, 500});
    EXPECT_THAT(passes, ElementsAre(EventType::Layout, EventType::MouseDown, EventType::KeyDown, EventType::Repaint));
    EXPECT_EQ(press.mousePosition, Vector2(30, 40));
    EXPECT_EQ(GUIEvent::current().type, EventType::None);
    EXPECT_THROW(GUI::Button({}, "Outside"), ScriptError);
}

TEST_F(ImmediateGuiTest, OnlyTheFrontButtonIsClickedAndOnlyWhenReleasedOverIt) {
    std::string clicks;
    for (const auto& [caption, depth] : {std::pair("a", 0), std::pair("b", -5), std::pair("c", 3)}) {
        // The probe runs long after this turn of the loop, so it takes copies of the caption and
        // depth; only clicks is shared.
        AddGui([&clicks, caption = caption, depth = depth] {
            GUI::SetDepth(depth);
            if (GUI::Button({10, 10, 100, 30}, caption)) clicks += caption;
        });
    }
    Tap(FromTop(50, 20));
    TouchDown(FromTop(50, 20));
    TouchMove(FromTop(50, 60));
    TouchUp();
    // A press that began elsewhere must not click either, even when it is released over the
    // button.
    TouchDown(FromTop(50, 60));
    TouchMove(FromTop(50, 20));
    TouchUp();
    EXPECT_EQ(clicks, "b");
}

TEST_F(ImmediateGuiTest, ControlsGiveBackTheirInputUntilTouched) {
    float speed = 99;
    bool fog = false;
    int level = -1;
    std::string interval = "1";
    AddGui([&] {
        speed = GUI::HorizontalSlider({100, 10, 200, 20}, speed, 2, 4);
        fog = GUI::Toggle({100, 40, 200, 20}, fog, "Fog");
        level = GUI::SelectionGrid({100, 70, 200, 60}, level, {"A", "B", "C", "D", "E"}, 3);
        interval = GUI::TextField({100, 140, 200, 20}, interval, 3);
    });
    // No field has the keyboard yet, so nothing is typed. The speed of 99 also stays, though it is
    // outside the slider's 2 to 4, because an untouched control returns what it was given.
    Type("7");
    EXPECT_EQ(std::tie(speed, fog, level, interval), std::make_tuple(99, false, -1, "1"));

    TouchDown(FromTop(200, 20));
    EXPECT_FLOAT_EQ(speed, 3);
    TouchMove(FromTop(900, 300));
    TouchUp();
    Tap(Find("Fog"));
    // Five entries in three columns make two rows of 30 pixels. This point is in the second row
    // and the middle column, so the index is 3 + 1 = 4.
    Tap(FromTop(200, 120));
    Tap(Find("1"));
    // The limit of three characters cuts 1.25 to 1.2, and Return then ends the edit, so the later
    // backspace has no effect.
    Type(".25");
    PressKey(KeyCode::Return);
    Type("\b");
    EXPECT_EQ(std::tie(speed, fog, level, interval), std::make_tuple(4, true, 4, "1.2"));
}

TEST_F(ImmediateGuiTest, GroupsAndTheMatrixMoveAndCutTheControls) {
    int clicks = 0;
    AddGui([&] {
        GUIUtility::ScaleAroundPivot({2, 2}, {0, 0});
        GUI::BeginGroup({100, 50, 50, 50});
        clicks += GUI::Button({10, 10, 100, 20}, "Wide");
        GUI::EndGroup();
    });
    // Doubled by the matrix, the group ends at x 300, while the button uncut would reach x 420. A
    // tap at 310 is therefore on the cut part, and one at 290 still hits.
    Tap(FromTop(310, 140));
    EXPECT_EQ(clicks, 0);
    Tap(FromTop(290, 140));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImmediateGuiTest, OnlyAScalesPivotGoesThroughTheMatrix) {
    const Matrix4x4 shift = Matrix4x4::Translate({100, 0, 0});
    GUI::SetMatrix(shift);
    GUIUtility::ScaleAroundPivot({3, 3}, {10, 0});
    // The pivot 10 is shifted to 110 and the point 11 to 111, one unit away, which the scale makes
    // three: 113.
    EXPECT_THAT(GUI::matrix().MultiplyPoint({11, 0, 0}), IsNear(Vector3(113, 0, 0)));
    GUI::SetMatrix(shift);
    GUIUtility::RotateAroundPivot(90, {10, 0});
    // Here the pivot stays at 10. The origin is shifted to 100, 90 to its right, and the quarter
    // turn carries it to (10, 90).
    EXPECT_THAT(GUI::matrix().MultiplyPoint({0, 0, 0}), IsNear(Vector3(10, 90, 0)));
}

TEST_F(ImmediateGuiTest, AnErrorLeavesNothingBehindForTheNextComponent) {
    AddGui([] {
        GUI::SetColor(Color::red);
        GUI::SetMatrix(Matrix4x4::Scale({2, 2, 1}));
        GUILayout::BeginArea({300, 300, 50, 50});
        GUILayout::BeginHorizontal();
        // The row is still open, so closing the area here is an error, raised with the colour,
        // matrix and area all still changed.
        GUILayout::EndArea();
    });
    Color seen;
    AddGui([&] {
        seen = GUI::color();
        GUI::Button({0, 0, 20, 20}, "Next");
    });
    RunFrames();
    ExpectError("not the last one begun");
    EXPECT_EQ(seen, Color::white);
    EXPECT_THAT(Find("Next"), IsNear(FromTop(10, 10)));
}

TEST_F(ImmediateGuiTest, ALayoutStacksColumnsAndSharesOutRows) {
    AddGui([] {
        GUILayout::Button("Top", {.width = 200, .height = 80});
        GUILayout::Space(40);
        GUILayout::Button("Below", {.width = 200, .height = 80});
        GUILayout::BeginArea({400, 100, 500, 60});
        GUILayout::BeginHorizontal();
        GUILayout::Button("Left", {.width = 100});
        GUILayout::FlexibleSpace();
        GUILayout::Button("Right", {.width = 100});
        GUILayout::EndHorizontal();
        GUILayout::BeginHorizontal();
        GUILayout::Button("12");
        GUILayout::Button("34");
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    });
    RunFrames();
    constexpr float margins = 5;
    EXPECT_THAT(Find("Top"), IsNear(FromTop(100, 40), margins));
    EXPECT_NEAR(Find("Top").y - Find("Below").y, 120, margins);
    // The area spans x 400 to 900. The flexible space pushes Right to the far end, while the two
    // buttons without a width share the row as halves of 250.
    for (const auto& [caption, x] : {std::pair("Left", 450), {"Right", 850}, {"12", 525}, {"34", 775}}) {
        EXPECT_NEAR(Find(caption).x, x, margins) << caption;
    }
    EXPECT_GT(Find("Left").y - Find("12").y, 18);
}

TEST_F(ImmediateGuiTest, ARowTooWideSqueezesItsLabelsButBreaksNoWord) {
    AddGui([] {
        GUILayout::BeginArea({0, 0, 300, 200});
        GUILayout::BeginHorizontal();
        GUILayout::Label("Effect");
        GUILayout::Label("Sparkle Burst");
        // This leaves 50 of the 300 pixels for both labels, which forces the squeeze.
        GUILayout::Button("Pause", {.width = 250});
        GUILayout::EndHorizontal();
        GUILayout::EndArea();
    });
    RunFrames();
    // Squeezed in proportion, "Effect" would be a third of its width; each label keeps room for its widest word.
    const auto centre = [](std::string_view text) {
        return std::ranges::find(Global<GuiContext>().captions(), text, &GuiContext::Caption::text)->center;
    };
    const GUIStyle& label = GUI::skin()->label;
    const float effect = label.CalcSize("Effect").x, sparkle = label.CalcSize("Sparkle").x;
    EXPECT_GE(centre("Sparkle Burst").x - centre("Effect").x, (effect + sparkle) / 2);
}

TEST_F(ImmediateGuiTest, ControlsMayComeAndGoBetweenPasses) {
    bool open = false;
    AddGui([&] {
        // The click arrives after the layout pass, so the rest of that pass asks for a row that
        // the layout has not seen, or leaves out one that it has.
        if (GUILayout::Button("More")) open = !open;
        if (!open) return;
        GUILayout::BeginHorizontal();
        GUILayout::Label("Details");
        GUILayout::EndHorizontal();
    });
    RunFrames();
    Tap(Find("More"));
    EXPECT_THAT(TextsOnScreen(), ElementsAre("More", "Details"));
    Tap(Find("More"));
    EXPECT_THAT(TextsOnScreen(), ElementsAre("More"));
}

TEST_F(ImmediateGuiTest, ASkinFileChangesOnlyWhatItNames) {
    WriteContent("skins/large.yaml", "label: {fontSize: 39, normal: {textColor: [1, 0, 0]}}");
    const Ref<GUISkin> large = Resources::Load<GUISkin>("skins/large");
    // The size of 39 is three times the default, so the width should be too, within 3 pixels.
    EXPECT_NEAR(large->GetStyle("Label").CalcSize("Meadow").x, 3 * GUI::skin()->label.CalcSize("Meadow").x, 3);
    EXPECT_EQ(large->label.padding, GUI::skin()->label.padding);
}

}  // namespace
}  // namespace orvenfold
