#include "engine/render/material.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/overlay/gui_text.h"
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
    EXPECT_THAT(Pixel(23, 23), LooksLike(Color::black));
}

TEST_F(UiDrawingTest, OverlayElementsThenCanvasesThenImmediateGuiAreDrawn) {
    const Ref<Texture2D> picture = New<Texture2D>(1, 2);
    picture->filterMode = FilterMode::Point;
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
    EXPECT_THAT(Pixel(120, 90), LooksLike({1, 0.5f, 0}));
    EXPECT_THAT(Pixel(200, 90), LooksLike(Color::gray));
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
    for (int size = 250; size < 257; ++size)
        inkAt(size, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(inkAt(60, "HI"), ink);
    EXPECT_NEAR(inkAt(120, "HI"), 4 * ink, ink);
}

TEST_F(UiDrawingTest, AGuiTextTakesItsMaterialsColour) {
    AddObjects(
        "- {name: Line, position: [0, 1, 0], components: [GUIText: {text: HI, fontSize: 60, color: [1, 0, 0]}]}");
    RenderFrame();
    EXPECT_GT(CountPixels(IsRed), 500);

    const Ref<Material> material = At<GUIText>("Line")->material();
    EXPECT_EQ(material->color(), Color::red);
    material->SetColor(Color::white);
    RenderFrame();
    EXPECT_GT(CountPixels(IsWhite), 500);
}

TEST_F(UiDrawingTest, ATextMeshStandsUprightInTheSceneAndShowsAChangeAtOnce) {
    AddObjects("- {name: Sign, position: [0, 0, 5], components: [TextMesh: {text: ▛, fontSize: 30}]}");
    RenderFrame();
    EXPECT_THAT(PixelAt({0.5f, 0.8f, 5}), LooksLike(Color::white));
    EXPECT_THAT(PixelAt({-0.5f, -0.8f, 5}), LooksLike(Color::white));
    EXPECT_THAT(PixelAt({0.5f, -0.8f, 5}), LooksLike(Color::black));

    At<TextMesh>("Sign")->text = "";
    RenderFrame();
    EXPECT_EQ(CountPixels(IsWhite), 0);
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
