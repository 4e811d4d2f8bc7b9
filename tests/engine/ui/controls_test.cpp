/*
 * Drives canvas controls with simulated touches and keys and checks the values and callbacks that
 * come out. The fixture builds a fresh menu for each test, in which a button and a toggle switch
 * the inactive Lamp, so their effect is read from that object's state. Within a test the steps
 * build on what earlier ones left behind.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "ui_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    ControlsTest() {
        AddObjects(R"(
            - {name: Lamp, active: false}
            - name: Menu
              components: [Canvas: {}, CanvasGroup: {}]
              children:
                - name: Light
                  components:
                    - RectTransform: {anchoredPosition: [0, 200], sizeDelta: [200, 40]}
                    - Button: {onClick: {call: /Lamp:GameObject.SetActive, with: true}}
                - name: Switch
                  components:
                    - RectTransform: {anchoredPosition: [0, 150], sizeDelta: [200, 40]}
                    - Toggle: {onValueChanged: /Lamp:GameObject.SetActive}
                - name: Choice
                  components: [ToggleGroup: {}]
                  children:
                    - {name: Low, components: [RectTransform: {anchor: Left, sizeDelta: [40, 40]}, Toggle: {isOn: true}]}
                    - {name: High, components: [RectTransform: {anchor: Right, sizeDelta: [40, 40]}, Toggle: {}]}
                - name: Count
                  components:
                    - RectTransform: {sizeDelta: [220, 20]}
                    - Slider: {minValue: 2, maxValue: 12, wholeNumbers: true}
                - name: Lift
                  components: [RectTransform: {anchor: BottomLeft, sizeDelta: [20, 200]}, Slider: {}]
                - name: Seed
                  components:
                    - RectTransform: {anchoredPosition: [0, -100], sizeDelta: [200, 40]}
                    - InputField: {text: "12", characterLimit: 5}
        )");
    }

    bool LampIsLit() { return At("Lamp")->activeSelf(); }
};

TEST_F(ControlsTest, AButtonFiresOnlyWhenInteractableAndReleasedOverIt) {
    TouchDown(FindOnScreen("Light").value());
    TouchMove({10, 500});
    TouchUp();
    At<Button>("Menu/Light")->interactable = false;
    TapOn("Light");
    At<Button>("Menu/Light")->interactable = true;
    At<CanvasGroup>("Menu")->interactable = false;
    TapOn("Light");
    // One check covers the three attempts above, because this button can only pass true: a wrong
    // click would have left the lamp lit.
    EXPECT_FALSE(LampIsLit());

    At<CanvasGroup>("Menu")->interactable = true;
    TapOn("Light");
    EXPECT_TRUE(LampIsLit());
}

TEST_F(ControlsTest, AToggleNotifiesAtOnceAndOnlyOfAChange) {
    const Ref<Toggle> toggle = At<Toggle>("Menu/Switch");
    std::vector<bool> told;
    toggle->onValueChanged.AddListener([&](bool on) { told.push_back(on); });
    // The toggle starts off, so this changes nothing and must not notify, like the repeated true
    // below.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_TRUE(LampIsLit());
    toggle->SetIsOn(true);
    TapOn("Switch");
    EXPECT_FALSE(LampIsLit());
    EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnEvenInAClosedMenu) {
    const Ref<Toggle> low = At<Toggle>("Menu/Choice/Low"), high = At<Toggle>("Menu/Choice/High");
    TapOn("High");
    // A second tap would switch a lone toggle off; in the group it leaves High on.
    TapOn("High");
    EXPECT_TRUE(high->isOn());
    EXPECT_FALSE(low->isOn());

    // The group must keep its rule while inactive too, or two toggles would be on when the menu
    // opens again.
    At("Menu")->SetActive(false);
    low->SetIsOn(true);
    EXPECT_FALSE(high->isOn());
}

TEST_F(ControlsTest, SlidersFollowAFingerWithinTheirRange) {
    const Ref<Slider> slider = At<Slider>("Menu/Count");
    std::vector<float> told;
    slider->onValueChanged.AddListener([&](float value) { told.push_back(value); });
    EXPECT_EQ(slider->value(), 2);
    // The knob's centre runs from x 380 to 580, so 20 pixels make one unit. Three tenths along the
    // bar is x 436, which gives 2 + 56 / 20 = 4.8, rounded to 5.
    TouchDown(FindOnScreen("Count", 0.3f).value());
    TouchMove({482, 100});
    // 482 gives 7.1 and 484 gives 7.2. Both round to 7, so this move tells nothing.
    TouchMove({484, 100});
    TouchMove({900, 100});
    TouchUp();
    EXPECT_THAT(told, ElementsAre(5, 7, 12));

    // Upright, since it is taller than wide: the knob's centre runs from 10 to 190 pixels.
    Tap({10, 125});
    EXPECT_NEAR(At<Slider>("Menu/Lift")->value(), 115.0f / 180, 1e-4f);
}

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    const Ref<InputField> field = At<InputField>("Menu/Seed");
    std::vector<std::string> finished;
    field->onEndEdit.AddListener([&](const std::string& text) { finished.push_back(text); });
    Type("x");
    TapOn("Seed");
    // The backspace removes the whole é, 4 and 5 then fill the limit of five characters, and the
    // rest is dropped.
    Type("3é\b456789");
    EXPECT_EQ(field->text(), "12345");

    // Delete takes the leading 1, and é goes in after the 2. It counts as one character, so the
    // text is at its limit of five again.
    PressKey(KeyCode::Home);
    PressKey(KeyCode::Delete);
    PressKey(KeyCode::RightArrow);
    Type("é");
    // A tap elsewhere ends the edit, so the backspace that follows reaches no field.
    Tap({10, 500});
    Type("\b");
    EXPECT_EQ(field->text(), "2é345");
    EXPECT_THAT(finished, ElementsAre("2é345"));
}

}  // namespace
}  // namespace orvenfold
