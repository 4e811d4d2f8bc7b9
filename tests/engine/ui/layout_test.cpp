#include "engine/ui/canvas/layout.h"
#include "engine/ui/canvas/image.h"
#include "ui_test.h"

namespace orvenfold {
namespace {

// A card of 300 by 400 in the middle of the screen (x 330 to 630, y 70 to 470). Inside its padding the stack has x 340
// to 610 and y 110 to 440.
class LayoutTest : public UiTest {
protected:
    LayoutTest() {
        AddObjects(R"(
            - name: Screen
              components: [Canvas]
              children:
                - name: Card
                  components:
                    - RectTransform: {sizeDelta: [300, 400]}
                    - VerticalLayoutGroup: {padding: [10, 20, 30, 40], spacing: 5, childAlignment: UpperCenter}
                  children:
                    - name: Title
                      components: [RectTransform: {anchor: StretchTop, sizeDelta: [0, 50]}, LayoutElement: {ignoreLayout: true}]
                    - {name: A, components: [RectTransform: {anchoredPosition: [-90, 90], sizeDelta: [100, 40]}]}
                    - {name: B, active: false, components: [RectTransform: {sizeDelta: [100, 60]}]}
                    - {name: Plain}
                    - {name: C, components: [RectTransform: {pivot: [0, 1], sizeDelta: [200, 20]}, Image]}
        )");
    }

    Vector2 PositionOf(std::string_view path) { return At(path)->transform()->position().xy(); }
};

TEST_F(LayoutTest, TheActiveChildrenStandOneUnderAnotherAndCloseUpRoundAHiddenOne) {
    // In place before the first frame, as elements are; the child's own position has no say.
    EXPECT_THAT(PositionOf("Screen/Card/A"), IsNear(Vector2(475, 420)));
    EXPECT_THAT(PositionOf("Screen/Card/C"), IsNear(Vector2(375, 395)));
    EXPECT_THAT(PositionOf("Screen/Card/Title"), IsNear(Vector2(480, 470)));

    At("Screen/Card/B")->SetActive(true);
    RunFrames();
    EXPECT_THAT(PositionOf("Screen/Card/B"), IsNear(Vector2(475, 365)));
    EXPECT_THAT(PositionOf("Screen/Card/C"), IsNear(Vector2(375, 330)));
    EXPECT_THAT(FindOnScreen("Card/C"), testing::Optional(IsNear(Vector2(475, 320))));

    At("Screen/Card/B")->SetActive(false);
    At<VerticalLayoutGroup>("Screen/Card")->spacing = 15;
    RunFrames();
    EXPECT_THAT(PositionOf("Screen/Card/C"), IsNear(Vector2(375, 385)));

    // A group that is switched off leaves its children where it put them.
    At<VerticalLayoutGroup>("Screen/Card")->SetEnabled(false);
    At<RectTransform>("Screen/Card/C")->SetAnchoredPosition({0, 0});
    RunFrames();
    EXPECT_THAT(PositionOf("Screen/Card/C"), IsNear(Vector2(480, 270)));
}

TEST_F(LayoutTest, TheAlignmentPlacesTheStackInTheRoomToSpare) {
    const struct {
        TextAnchor alignment;
        Vector2 a;
    } cases[] = {
        {TextAnchor::UpperLeft, {390, 420}},
        {TextAnchor::MiddleLeft, {390, 287.5f}},  // the stack of A and C is 65 high
        {TextAnchor::LowerRight, {560, 155}},
    };
    for (const auto& [alignment, a] : cases) {
        At<VerticalLayoutGroup>("Screen/Card")->childAlignment = alignment;
        RunFrames();
        EXPECT_THAT(PositionOf("Screen/Card/A"), IsNear(a)) << static_cast<int>(alignment);
    }
}

TEST_F(LayoutTest, AFitterGivesTheCardTheHeightOfItsStackAroundItsPivot) {
    const Ref<ContentSizeFitter> fitter = At("Screen/Card")->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    RunFrames();
    EXPECT_EQ(At<RectTransform>("Screen/Card")->rect(), Rect(-150, -67.5f, 300, 135));  // 30 + 40 + 5 + 20 + 40
    EXPECT_THAT(PositionOf("Screen/Card/A"), IsNear(Vector2(475, 287.5f)));

    At("Screen/Card/B")->SetActive(true);
    RunFrames();
    EXPECT_EQ(At<RectTransform>("Screen/Card")->rect().height, 200);
    EXPECT_THAT(PositionOf("Screen/Card/Title"), IsNear(Vector2(480, 370)));

    fitter->horizontalFit = FitMode::PreferredSize;  // the widest child and the padding
    EXPECT_EQ(At<RectTransform>("Screen/Card")->rect().width, 230);
}

}  // namespace
}  // namespace orvenfold
