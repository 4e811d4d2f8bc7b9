/*
 * Renders UI of several kinds into a small picture and checks single pixels or counts of pixels by
 * colour. Expected positions are worked out by hand from the rectangles in each scene, with y
 * counted from the bottom, while the immediate GUI counts y from the top. Most properties are set
 * directly on live components, and a frame has to be rendered before the pixels can show the
 * change. Letters are judged by the amount of ink rather than by exact shapes, and a final test
 * watches the number of live textures as scenes change.
 */
#include "engine/render/material.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/overlay/gui_text.h"
#include "engine/ui/paint/widgets.h"
#include "engine/ui/text_mesh.h"
#include "support/render_test.h"
#include "ui_test.h"

namespace orvenfold {
namespace {

bool IsWhite(Color pixel) { return pixel.g > 0.9f; }
bool IsRed(Color pixel) { return pixel.r > 0.9f && pixel.g < 0.1f; }

/// The picture is 320 by 180 pixels, and black behind the UI.
class UiDrawingTest : public RenderTest {
protected:
    UiDrawingTest() { MakeCamera(); }
};

// The screen is twice the reference resolution, so a unit is 2 pixels: the plate covers x 20 to
// 120 and y 20 to 80, with a border 2 pixels wide and corners of radius 20. The outer group's
// alpha of 3 counts as 1, which leaves the plate's own 0.5.
TEST_F(UiDrawingTest, APanelHasSharpSidesRoundCornersAndItsGroupsAlpha) {
    AddObjects(R"(
        - name: Hud
          components: [Canvas: {referenceResolution: [160, 90]}, CanvasGroup: {alpha: 3}]
          children:
            - name: Plate
              components:
                - RectTransform: {anchor: BottomLeft, anchoredPosition: [10, 10], sizeDelta: [50, 30]}
                - Image: {color: [1, 0, 0], cornerRadius: 10, borderWidth: 1, borderColor: [0, 1, 0]}
                - CanvasGroup: {alpha: 0.5}
    )");
    RenderFrame();
    EXPECT_THAT(Pixel(19, 50), LooksLike(Color::black));
    EXPECT_NEAR(Pixel(20, 50).g, 0.5f, 0.02f);
    EXPECT_THAT(Pixel(22, 50), LooksLike({0.5f, 0, 0}));
    // This lies inside the plate's rectangle, but about 23 pixels from the corner's centre at (40,
    // 40), beyond the radius of 20.
    EXPECT_THAT(Pixel(23, 23), LooksLike(Color::black));
}

TEST_F(UiDrawingTest, OverlayElementsThenCanvasesThenImmediateGuiAreDrawn) {
    const Ref<Texture2D> picture = New<Texture2D>(1, 2);
    picture->filterMode = FilterMode::Point;
    // The first pixel is the bottom row, so green shows low on the screen and white high.
    picture->SetPixels({Color::green, Color::white});
    picture->Apply();
    AddGui([&] {
        GUI::BeginGroup({0, 0, 40, 180});
        GUI::DrawTexture({0, 0, 320, 180}, picture);
        GUI::EndGroup();
    });
    AddObjects(R"(
        - name: Hud
          components: [Canvas: {}]
          children:
            - {name: Strip, components: [RectTransform: {anchor: StretchLeft, sizeDelta: [80, 0]}, Image: {color: [0, 0, 1]}]}
        - {name: Front, position: [0, 0.5, 1], components: [GUITexture: {panel: {}, color: [0.5, 0.25, 0, 0.5]}]}
        - {name: Back, position: [0.5, 0.5, 0], components: [GUITexture: {panel: {}, color: [0.5, 0.5, 0.5, 0.25]}]}
    )");
    RenderFrame();
    EXPECT_THAT(Pixel(20, 20), LooksLike(Color::green));
    EXPECT_THAT(Pixel(20, 160), LooksLike(Color::white));
    EXPECT_THAT(Pixel(60, 90), LooksLike(Color::blue));
    // A GUITexture's colour counts double: Front's 0.5, 0.25, 0 at alpha 0.5 comes out as an
    // opaque 1, 0.5, 0. Front is centred on the left edge and so ends at x 160, and its higher z
    // puts it over Back, which is alone at x 200.
    EXPECT_THAT(Pixel(120, 90), LooksLike({1, 0.5f, 0}));
    EXPECT_THAT(Pixel(200, 90), LooksLike(Color::gray));
}

TEST_F(UiDrawingTest, AGroupInsideAGroupIsCutToBoth) {
    const Ref<Texture2D> green = New<Texture2D>(1, 1);
    green->SetPixel(0, 0, Color::green);
    green->Apply();
    AddGui([&] {
        GUI::BeginGroup({0, 0, 100, 100});
        GUI::BeginGroup({50, 50, 200, 200});
        // The offset cancels the inner group's origin, so the texture would fill the screen and
        // only the two groups cut it.
        GUI::DrawTexture({-50, -50, 320, 180}, green);
        GUI::EndGroup();
        GUI::EndGroup();
    });
    RenderFrame();
    // From the bottom, the groups meet at x 50 to 100 and y 80 to 130.
    EXPECT_EQ(CountPixels([](Color pixel) { return pixel.g > 0.5f; }), 50 * 50);
    EXPECT_THAT(Pixel(75, 105), LooksLike(Color::green));
}

TEST_F(UiDrawingTest, ASquarePanelIsTheLargestSquareInItsRectangle) {
    AddObjects(R"(
        - name: Stick
          position: [0.5, 0.5, 0]
          scale: [0.5, 0.5, 1]
          components: [GUITexture: {panel: {fill: [1, 1, 1], square: true}}]
    )");
    RenderFrame();
    // The scaled rectangle is 160 by 90 pixels, so the square has sides of 90 and runs from x 115
    // to 205.
    EXPECT_EQ(CountPixels(IsWhite), 90 * 90);
    EXPECT_THAT(Pixel(116, 90), LooksLike(Color::white));
    EXPECT_THAT(Pixel(114, 90), LooksLike(Color::black));
}

TEST_F(UiDrawingTest, LettersGrowWithTheirSizeAndSurviveAFullAtlas) {
    AddObjects(R"(
        - name: Title
          components: [Canvas: {}, Text: {text: HI, fontSize: 60, outline: 2, outlineColor: [1, 0, 0], wrap: false}]
    )");
    const Ref<Text> title = At<Text>("Title");
    const auto inkAt = [&](int fontSize, std::string text) {
        title->fontSize = fontSize;
        title->text = std::move(text);
        RenderFrame();
        return CountPixels(IsWhite);
    };
    const int ink = inkAt(60, "HI");
    EXPECT_GT(ink, 500);
    EXPECT_GT(CountPixels(IsRed), 200);

    title->outline = 0;
    // Seven sizes of 62 characters ask for 434 large letters, to put the atlas under pressure
    // before HI is drawn again.
    for (int size = 250; size < 257; ++size)
        inkAt(size, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // The outline is off by now, so an equal count shows that HI came back whole and also that the
    // outline had covered none of the letters' white.
    EXPECT_EQ(inkAt(60, "HI"), ink);
    EXPECT_NEAR(inkAt(120, "HI"), 4 * ink, ink);
}

TEST_F(UiDrawingTest, AGuiTextTakesItsMaterialsColour) {
    AddObjects(
        "- {name: Line, position: [0, 1, 0], components: [GUIText: {text: HI, fontSize: 60, color: [1, 0, 0]}]}");
    RenderFrame();
    EXPECT_GT(CountPixels(IsRed), 500);

    // The material starts with the colour given to the text, and changing it recolours the letters
    // without touching the component.
    const Ref<Material> material = At<GUIText>("Line")->material();
    EXPECT_EQ(material->color(), Color::red);
    material->SetColor(Color::white);
    RenderFrame();
    EXPECT_GT(CountPixels(IsWhite), 500);
}

TEST_F(UiDrawingTest, ATextMeshStandsUprightInTheSceneAndShowsAChangeAtOnce) {
    // This character fills its cell except for the lower right quarter, so a mirrored or
    // upside-down letter would fail one of the samples.
    AddObjects("- {name: Sign, position: [0, 0, 5], components: [TextMesh: {text: ▛, fontSize: 30}]}");
    RenderFrame();
    EXPECT_THAT(PixelAt({0.5f, 0.8f, 5}), LooksLike(Color::white));
    EXPECT_THAT(PixelAt({-0.5f, -0.8f, 5}), LooksLike(Color::white));
    EXPECT_THAT(PixelAt({0.5f, -0.8f, 5}), LooksLike(Color::black));

    At<TextMesh>("Sign")->text = "";
    RenderFrame();
    EXPECT_EQ(CountPixels(IsWhite), 0);
}

/// A slider, two toggles and a field, in screen pixels, on a grey ground that shows their shadows.
class ControlDrawingTest : public UiDrawingTest {
protected:
    static constexpr Color ground{0.5f, 0.5f, 0.5f};

    // On the picture the slider covers x 60 to 260 and y 138 to 162, the toggles x 20 to 140
    // around y 90 and y 50, and the field x 160 to 300 and y 35 to 65. The pixel numbers in the
    // tests below come from these, so they have to change with the layout.
    ControlDrawingTest() {
        AddObjects(R"(
            - name: Panel
              components: [Canvas: {}, Image: {color: [0.5, 0.5, 0.5]}]
              children:
                - name: Level
                  components:
                    - RectTransform: {anchoredPosition: [0, 60], sizeDelta: [200, 24]}
                    - Slider: {value: 0.25}
                - name: Fog
                  components:
                    - RectTransform: {anchoredPosition: [-80, 0], sizeDelta: [120, 30]}
                    - Toggle: {isOn: true}
                - name: Rain
                  components:
                    - RectTransform: {anchoredPosition: [-80, -40], sizeDelta: [120, 30]}
                    - Toggle: {}
                - name: Seed
                  components:
                    - RectTransform: {anchoredPosition: [70, -40], sizeDelta: [140, 30]}
                    - InputField: {text: "88", placeholder: seed}
        )");
    }

    /// Of the pixels of [x, x + width) by [y, y + height).
    int CountIn(int x, int y, int width, int height, const std::function<bool(Color)>& matches) const {
        int count = 0;
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) count += matches(Pixel(column, row));
        }
        return count;
    }
    /// The rightmost column of the field's box that holds a light pixel, or -1.
    int RightmostInk() const {
        for (int column = 299; column >= 160; --column) {
            if (CountIn(column, 38, 1, 24, IsWhite)) return column;
        }
        return -1;
    }
};

bool IsAccent(Color pixel) {
    // The channel that is furthest off decides; alpha has no say.
    return Mathf::Max(Mathf::Abs(pixel.r - theme::accent.r), Mathf::Abs(pixel.g - theme::accent.g),
                      Mathf::Abs(pixel.b - theme::accent.b)) < 0.03f;
}

TEST_F(ControlDrawingTest, ASlidersHandleSitsAtItsValueOverAnAccentFillAndCastsAShadow) {
    RenderFrame();
    // The track runs from x 72 to 248 at y 150; the handle is a disc of 24 pixels.
    EXPECT_THAT(Pixel(116, 150), LooksLike(theme::text));
    EXPECT_THAT(Pixel(90, 150), LooksLike(theme::accent));
    EXPECT_FALSE(IsAccent(Pixel(200, 150)));
    EXPECT_LT(Pixel(200, 150).r, ground.r - 0.1f) << "the groove";
    // The handle's lowest row is 138, so this is just outside it, and ten rows down the ground is
    // bare again.
    EXPECT_LT(Pixel(116, 137).r, ground.r - 0.05f) << "the shadow below the handle";
    EXPECT_THAT(Pixel(116, 128), LooksLike(ground));

    At<Slider>("Panel/Level")->SetValue(0.75f);
    RenderFrame();
    EXPECT_THAT(Pixel(204, 150), LooksLike(theme::text));
    EXPECT_THAT(Pixel(116, 150), LooksLike(theme::accent));

    At<Slider>("Panel/Level")->interactable = false;
    RenderFrame();
    // Locked, every layer is dimmed and half clear: the handle shows the groove and the ground through it.
    EXPECT_NEAR(Pixel(204, 150).r, 0.66f, 0.05f);
    EXPECT_LT(Pixel(204, 150).b, 0.55f);
}

TEST_F(ControlDrawingTest, AToggleFillsItsBoxWithTheAccentOnlyWhileOn) {
    const auto accentInBox = [&](int y) { return CountIn(20, y - 11, 23, 22, IsAccent); };
    RenderFrame();
    EXPECT_GT(accentInBox(90), 200);
    EXPECT_EQ(accentInBox(50), 0);

    At<Toggle>("Panel/Rain")->SetIsOn(true);
    At<Toggle>("Panel/Fog")->SetIsOn(false);
    RenderFrame();
    EXPECT_EQ(accentInBox(90), 0);
    EXPECT_GT(accentInBox(50), 200);

    At<Toggle>("Panel/Rain")->asButton = true;
    RenderFrame();
    // The lit area is now the whole control and not only the box at its left: 2500 of the 3360
    // pixels counted.
    EXPECT_GT(CountIn(20, 36, 120, 28, IsAccent), 2500) << "a button that stays lit";
}

TEST_F(ControlDrawingTest, AFieldShowsItsTextAndWhileFocusedARimAndABlinkingCaret) {
    const Ref<InputField> field = At<InputField>("Panel/Seed");
    RenderFrame();
    const int textEnd = RightmostInk();
    const int ink = CountIn(160, 38, 140, 24, IsWhite);
    EXPECT_GT(textEnd, 170);
    EXPECT_LT(textEnd, 200);
    EXPECT_EQ(CountIn(160, 35, 140, 30, IsAccent), 0);

    // Repeating the same digit makes the expected ink exactly double, which other characters would
    // not.
    field->SetText("8888");
    RenderFrame();
    EXPECT_GT(RightmostInk(), textEnd + 5);
    EXPECT_NEAR(CountIn(160, 38, 140, 24, IsWhite), 2 * ink, ink * 0.25);
    field->SetText("");
    RenderFrame();
    EXPECT_EQ(RightmostInk(), -1) << "the placeholder is dim";
    field->SetText("88");

    // The caret shows for the first 0.6 of each second.
    const auto renderAtBlink = [&](float from, float to) {
        // Looks one frame of 1/60 second ahead, because RenderFrame below draws the next frame,
        // not the current one. The windows asked for are at least 0.2 seconds wide, or 12 frames,
        // so stepping frame by frame cannot jump over them.
        while (!(Mathf::Repeat(Time::unscaledTime() + 1 / 60.0f, 1) >= from &&
                 Mathf::Repeat(Time::unscaledTime() + 1 / 60.0f, 1) < to)) {
            RunFrames();
        }
        RenderFrame();
    };
    // The tap lands in the field to the right of its text, which puts the caret behind the last
    // digit.
    Tap({290, 50});
    renderAtBlink(0.1f, 0.5f);
    EXPECT_GT(CountIn(160, 35, 140, 30, IsAccent), 150) << "the rim";
    const int caret = RightmostInk();
    EXPECT_GT(caret, textEnd);
    EXPECT_LT(caret, textEnd + 5);
    EXPECT_GT(CountIn(caret, 38, 1, 24, IsWhite), 10);
    renderAtBlink(0.7f, 0.9f);
    EXPECT_EQ(RightmostInk(), textEnd);
}

// The pages of letters that a scene's texts needed go with the scene, so that one scene's sizes do not stay for good.
TEST_F(UiDrawingTest, TheLettersOfTextsGoWithTheirScene) {
    WriteContent("scenes/plain.yaml", "objects: [{name: Camera, position: [0, 0, -10], components: [Camera]}]");
    WriteContent("scenes/signs.yaml", R"(
        objects:
          - {name: Camera, position: [0, 0, -10], components: [Camera]}
          - {name: Sign, components: [TextMesh: {text: Ag, fontSize: 30}]}
          - {name: Label, components: [GUIText: {text: Ag, fontSize: 40}]}
    )");
    // Counts every live texture, not just pages of letters, so the scene without texts is drawn
    // first to give a baseline.
    const auto pages = [] { return Texture2D::StaticClass().liveCount; };
    LoadScene("plain");
    RenderFrame();
    const int withoutTexts = pages();
    LoadScene("signs");
    RenderFrame();
    EXPECT_GE(pages(), withoutTexts + 2);
    LoadScene("plain");
    RenderFrame();
    EXPECT_EQ(pages(), withoutTexts);
}

}  // namespace
}  // namespace orvenfold
