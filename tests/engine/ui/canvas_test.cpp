/*
 * Sets up canvases, sprites and overlay elements from scene text and checks where they are placed,
 * what they show and which object hears a finger. CanvasTest lays out a small Hud, and a
 * PointerLog on its Pad writes down the pointer events that arrive there. Tests feed touches or
 * run frames, then compare positions in screen pixels or empty the log with Heard.
 */
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/event_system.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/overlay/gui_text.h"
#include "engine/ui/overlay/gui_texture.h"
#include "ui_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the pointer events it hears as lines of text in order of arrival, such as "down 0 at 840",
// so that a test can compare a whole sequence at once. An event that comes ahead of Start is
// marked as such.
class PointerLog : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    std::vector<std::string> heard;

    REFLECT(PointerLog, MonoBehaviour)

private:
    void Start() { started_ = true; }
    void Note(std::string_view what, const PointerEventData& pointer) {
        heard.push_back(
            Format("{} {} at {}{}", what, pointer.pointerId, pointer.position.x, started_ ? "" : " before Start"));
    }
    void OnPointerDown(const PointerEventData& pointer) override { Note("down", pointer); }
    void OnDrag(const PointerEventData& pointer) override { Note("drag", pointer); }
    void OnPointerUp(const PointerEventData& pointer) override { Note("up", pointer); }
    void OnPointerClick(const PointerEventData& pointer) override { Note("click", pointer); }

    bool started_ = false;
};

// The scene text below names this component, so the type has to be registered.
REGISTER(PointerLog)

class CanvasTest : public UiTest {
protected:
    CanvasTest() {
        AddObjects(R"(
            - name: Hud
              components: [Canvas: {referenceResolution: [960, 540]}]
              children:
                - name: Pad
                  components:
                    - Image: {}
                    - RectTransform: {anchor: BottomRight, anchoredPosition: [-20, 30], sizeDelta: [200, 100]}
                    - PointerLog: {}
                    - CanvasGroup: {}
                  children:
                    - {name: Knob, components: [RectTransform: {sizeDelta: [40, 40]}, Image: {}]}
                    - {name: Caption, components: [Text: {text: Move}]}
                - name: Bar
                  active: false
                  components: [RectTransform: {anchor: StretchTop, sizeDelta: [-40, 50]}]
        )");
    }

    Vector2 PositionOf(std::string_view path) { return At(path)->transform()->position().xy(); }
    // Empties the log as it returns it, so each check sees just the events since the one before.
    std::vector<std::string> Heard() { return std::exchange(At<PointerLog>("Hud/Pad")->heard, {}); }
};

TEST_F(CanvasTest, ElementsAreInPlaceFromTheStartAndFollowTheScreen) {
    EXPECT_THAT(PositionOf("Hud/Pad"), IsNear(Vector2(940, 30)));
    // The Pad spans 740 to 940 across and 30 to 130 up, and the Knob sits in its middle.
    EXPECT_THAT(PositionOf("Hud/Pad/Knob"), IsNear(Vector2(840, 80)));
    EXPECT_THAT(PositionOf("Hud/Bar"), IsNear(Vector2(480, 540)));
    // Stretching takes the parent's width of 960 and adds -40. The rectangle is relative to the
    // pivot at the top middle, hence -460 and -50. It holds although the Bar is inactive.
    EXPECT_EQ(At<RectTransform>("Hud/Bar")->rect(), Rect(-460, -50, 920, 50));
    EXPECT_EQ(At<RectTransform>("Hud/Pad/Caption")->rect().size(), Vector2(200, 100));

    Screen::SetResolution(1920, 1440, false);  // twice as wide, and higher still
    RunFrames();
    // The scale is the smaller of 1920 / 960 = 2 and 1440 / 540 = 2.67. The Knob's middle is 120
    // units from the right edge, so x is 1920 - 240 = 1680.
    EXPECT_THAT(PositionOf("Hud/Pad/Knob"), IsNear(Vector2(1680, 160)));
    EXPECT_EQ(At<RectTransform>("Hud/Pad")->anchoredPosition(), Vector2(-20, 30));
}

TEST_F(CanvasTest, TheTransformAndTheAnchoredPositionFollowEachOther) {
    Screen::SetResolution(1920, 1080, false);
    RunFrames();
    const Ref<RectTransform> pad = At<RectTransform>("Hud/Pad");
    pad->transform()->SetPosition({1000, 60, 0});
    // The canvas scale is 2 here: (1000 - 1920) / 2 = -460 from the right edge, and 60 / 2 = 30.
    EXPECT_THAT(pad->anchoredPosition(), IsNear(Vector2(-460, 30)));
    // Later layouts must keep the moved position and not put the old one back.
    RunFrames(2);
    EXPECT_THAT(PositionOf("Hud/Pad"), IsNear(Vector2(1000, 60)));

    pad->transform()->SetPosition({5, 5, 0});
    // When both are set before a layout, the later call wins: 1920 - 2 * 100 = 1720 and 2 * 100 =
    // 200.
    pad->SetAnchoredPosition({-100, 100});
    EXPECT_THAT(PositionOf("Hud/Pad"), IsNear(Vector2(1720, 200)));
}

TEST_F(CanvasTest, AnElementMadeAtRunTimeIsPlacedFromItsParentsMiddle) {
    const Ref<Image> image = MakeObject()->AddComponent<Image>();
    image->transform()->SetParent(At("Hud")->transform(), false);
    image->rectTransform()->SetAnchoredPosition({10, -20});
    image->rectTransform()->SetSizeDelta({30, 30});
    RunFrames();
    // The parent's middle is (480, 270), to which the anchored position is added.
    EXPECT_THAT(image->transform()->position(), IsNear(Vector3(490, 250, 0)));
}

TEST_F(CanvasTest, AFingerStaysWithTheHandlerAboveTheGraphicThatItLandedOn) {
    // The Knob has no handler of its own, so its events go up to the Pad.
    TapOn("Knob");
    EXPECT_THAT(Heard(), ElementsAre("down 0 at 840", "up 0 at 840", "click 0 at 840"));

    // Pointer ids follow the order of landing and not the finger numbers: finger 7 is pointer 0,
    // on bare screen, and the next finger is pointer 1.
    TouchDown({100, 100}, 7);
    TouchDown({800, 80});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));
    TouchMove({810, 80}, 7);
    // The finger leaves the Pad, which still hears the drag and the up, but no click.
    TouchMove({300, 80});
    RunFrames();
    TouchUp();
    TouchUp(7);
    EXPECT_THAT(Heard(), ElementsAre("down 1 at 800", "drag 1 at 300", "up 1 at 300"));

    TouchDown({800, 80});
    // A cancelled touch ends with an up and without a click, even though it is still over the Pad.
    InputFeed::FingerCancel(0);
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("down 0 at 800", "up 0 at 800"));
}

// As when a finger is on the screen while a scene comes in: a handler may count on what its Start set up.
TEST_F(CanvasTest, AFingerInTheFirstFrameReachesHandlersAfterTheirStart) {
    TouchDown({840, 80});
    EXPECT_THAT(Heard(), ElementsAre("down 0 at 840"));
}

TEST_F(CanvasTest, WhatIsInFrontTakesTheFingerUnlessItIsFadedOut) {
    AddObjects(R"(
        - name: Veil
          components: [Canvas: {sortingOrder: 1}, Image: {}, CanvasGroup: {}]
    )");
    // The list runs from front to back: the higher sortingOrder first, then a child before its
    // parent. The Caption covers this point too but is not listed.
    EXPECT_EQ(EventSystem::RaycastAll({840, 80}),
              (List<Ref<GameObject>>{At("Veil"), At("Hud/Pad/Knob"), At("Hud/Pad")}));
    TapOn("Knob");
    EXPECT_THAT(Heard(), IsEmpty());

    // An alpha below zero counts as faded out too, so the tap passes through to the Pad as down,
    // up and click.
    At<CanvasGroup>("Veil")->alpha = -0.1f;
    TapOn("Knob");
    EXPECT_EQ(Heard().size(), 3u);

    EXPECT_THAT(TextsOnScreen(), ElementsAre("Move"));
    At<CanvasGroup>("Hud/Pad")->alpha = 0;
    EXPECT_THAT(TextsOnScreen(), IsEmpty());
    EXPECT_FALSE(FindOnScreen("Pad/Knob"));
}

TEST_F(CanvasTest, AnElementMayBeDestroyedUnderAFinger) {
    TouchDown({840, 80});
    Destroy(At("Hud"));
    // The pointer's handler is gone by now, and the moves and the up have to cope without it.
    TouchMove({850, 80});
    TouchMove({860, 80});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    TouchUp();
}

TEST_F(CanvasTest, ACrossFadeCanRunWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    const Ref<Image> image = At<Image>("Hud/Pad");
    image->CrossFadeColor(Color::clear, 1, true, true);
    RunFrames(30);
    // Thirty frames are half of the one-second fade, so white is halfway to clear in all four
    // channels. The fade works on the tint and leaves the colour alone.
    EXPECT_THAT(image->tint(), IsNear(Color(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(image->color, Color::white);
}

TEST_F(UiTest, ASpriteIsSpeltOrNamedLikeATextureAndAMissingOneIsMagenta) {
    WriteContent("textures/leaf.yaml", "{size: 4, layers: [{fill: {color: [0, 1, 0]}}]}");
    AddObjects(R"(
        - {name: Spelt, components: [Image: {sprite: {size: 2, layers: [{fill: {color: [0, 0, 1]}}]}}]}
        - {name: Named, components: [Image: {sprite: textures/leaf}]}
        - {name: Lost, components: [Image: {sprite: textures/lost}]}
    )");
    const auto pixelOf = [&](std::string_view image) {
        return At<Image>(image)->sprite->texture.As<Texture2D>()->GetPixel(1, 1);
    };
    EXPECT_EQ(pixelOf("Spelt"), Color::blue);
    EXPECT_EQ(pixelOf("Named"), Color::green);
    // A sprite given by name shares the loaded texture and does not make one of its own.
    EXPECT_EQ(At<Image>("Named")->sprite->texture, Resources::Load<Texture>("textures/leaf"));
    EXPECT_EQ(pixelOf("Lost"), Color::magenta);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("textures/lost")));
}

TEST_F(UiTest, OverlayElementsSitAtViewportCoordinatesPlusPixels) {
    AddObjects(R"(
        - name: Stick
          position: [0.25, 0.5, 0]
          scale: [0.1, 0.2, 1]
          components: [GUITexture: {pixelInset: [10, -6, 4, 2]}]
        - name: Score
          position: [1, 0, 0]
          components: [GUIText: {text: "12", anchor: LowerRight, pixelOffset: [-10, 5]}]
    )");
    const Ref<GUITexture> stick = At<GUITexture>("Stick");
    // The middle is at (240, 270) and the scaled size is 96 by 108. The left edge is 240 - 48 + 10
    // = 202 and the bottom 270 - 54 - 6 = 210, while the inset's 4 and 2 enlarge the size.
    EXPECT_THAT(stick->GetScreenRect().min(), IsNear(Vector2(202, 210)));
    EXPECT_THAT(stick->GetScreenRect().size(), IsNear(Vector2(100, 110)));
    EXPECT_TRUE(stick->HitTest(FindOnScreen("Stick").value()));
    EXPECT_FALSE(stick->HitTest({200, 250}));

    const Rect score = At<GUIText>("Score")->GetScreenRect();
    // The anchor puts the text's lower right corner at (960, 0), and the offset moves it to (950,
    // 5).
    EXPECT_THAT(Vector2(score.xMax(), score.y), IsNear(Vector2(950, 5)));
}

}  // namespace
}  // namespace orvenfold
