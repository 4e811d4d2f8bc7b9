/*
 * Drives a character with one of two demo controllers by key presses and reads back the animator's
 * parameters, a layer weight and the yaw. The fixture writes a small animator, and Character adds
 * an object that joins it to the controller named by the test. Where the two controllers are
 * compared, a loop runs the same keys on both, so that their differences stand in the expected
 * values. The object is looked up by name, which is why a character is destroyed before the next
 * one is added.
 */
#include "game/showcase/animation/animator_demo_controllers.h"
#include "engine/animation/animator.h"
#include "engine/input/input_feed.h"
#include "engine/ui/screen_search.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::Contains;

class AnimatorDemo : public EngineTest {
protected:
    AnimatorDemo() {
        // The states listed first make up layer 0, so Held is the layer that the tests read with
        // index 1. It starts at weight 0, so a later weight of 1 must come from the controller.
        WriteContent("animations/test_demo.yaml", R"(
            parameters: {Forward: 0, Sideways: 0, Action: false, TurnLeft: false, TurnRight: false, Mode: 0}
            states: {Stand: ~}
            layers: {Held: {weight: 0, states: {Rest: ~}}})");
    }

    Ref<Animator> Character(std::string_view controller) {
        AddObjects(Format("- {{name: Character, components: [{{Animator: {{controller: animations/test_demo}}}}, {}]}}",
                          controller));
        RunFrames();
        return At<Animator>("Character");
    }
    float Yaw() { return At<Transform>("Character")->eulerAngles().y; }
    // The keys overlap for the whole time and are let go only after it, so S and D act as a
    // diagonal.
    void Hold(std::initializer_list<KeyCode> keys, float seconds) {
        for (const KeyCode key : keys) KeyDown(key);
        RunSeconds(seconds);
        for (const KeyCode key : keys) KeyUp(key);
    }
};

TEST_F(AnimatorDemo, TurnKeysTurnInPlaceAtAHundredDegreesASecond) {
    struct Case {
        std::initializer_list<KeyCode> keys;
        float yaw;
        bool left, right;
    };
    // Half a second at 100 degrees a second is 50 degrees: Q ends at 360 - 50 = 310 and E at 50.
    // Both together cancel to 0, yet both parameters are set.
    const Case cases[] = {
        {{KeyCode::Q}, 310, true, false},
        {{KeyCode::E}, 50, false, true},
        {{KeyCode::Q, KeyCode::E}, 0, true, true},
    };
    for (const char* controller : {"AnimatorDemoController", "AnimatorDemoController2"}) {
        for (const Case& each : cases) {
            const Ref<Animator> animator = Character(controller);
            // Goes straight to the input feed so that Q and E go down in the same frame; frames
            // between them would leave some yaw over.
            for (const KeyCode key : each.keys) InputFeed::KeyDown(key);
            RunSeconds(0.5f);
            // DeltaAngle takes the short way round, so a yaw of 359.9 is 0.1 away from 0 and not
            // 359.9.
            EXPECT_NEAR(Mathf::DeltaAngle(Yaw(), each.yaw), 0, 0.5f) << controller << " " << each.yaw;
            EXPECT_EQ(animator->GetBool("TurnLeft"), each.left) << controller;
            EXPECT_EQ(animator->GetBool("TurnRight"), each.right) << controller;
            for (const KeyCode key : each.keys) KeyUp(key);
            EXPECT_FALSE(animator->GetBool("TurnLeft") || animator->GetBool("TurnRight"));
            DestroyImmediate(animator->gameObject());
        }
    }
}

TEST_F(AnimatorDemo, TurningWhileMovingKeepsTheTurnParameterAsItWas) {
    const Ref<Animator> animator = Character("AnimatorDemoController2");
    KeyDown(KeyCode::W);
    RunSeconds(0.5f);
    EXPECT_GT(animator->GetFloat("Forward"), 0);
    KeyDown(KeyCode::Q);
    RunSeconds(0.5f);
    EXPECT_FALSE(animator->GetBool("TurnLeft"));
    // The body still turns while it walks: half a second of Q brings the yaw to about 310, though
    // the parameter has stayed false.
    EXPECT_LT(Yaw(), 320);
    KeyUp(KeyCode::W);
    RunSeconds(1);  // until the axis has come back to rest
    EXPECT_TRUE(animator->GetBool("TurnLeft"));
    // Q is still down, and the parameter was set while standing. Moving sideways must now leave it
    // true, just as walking forward left it false before.
    KeyDown(KeyCode::A);
    RunSeconds(0.5f);
    EXPECT_LT(animator->GetFloat("Sideways"), 0);
    EXPECT_TRUE(animator->GetBool("TurnLeft"));
}

TEST_F(AnimatorDemo, OnlyTheFirstControllerStopsTurningOutsideTheOrdinaryMode) {
    for (const auto& [controller, turns] :
         {std::pair("AnimatorDemoController", false), std::pair("AnimatorDemoController2", true)}) {
        const Ref<Animator> animator = Character(controller);
        PressKey(KeyCode::Alpha1);
        EXPECT_EQ(animator->GetInteger("Mode"), 1);
        Hold({KeyCode::Q}, 0.5f);
        // Compared exactly, since the first controller must not have turned at all in this mode.
        EXPECT_EQ(Yaw() != 0, turns) << controller;
        KeyDown(KeyCode::Q);
        EXPECT_EQ(animator->GetBool("TurnLeft"), turns) << controller;
        KeyUp(KeyCode::Q);
        DestroyImmediate(animator->gameObject());
    }
}

TEST_F(AnimatorDemo, ModeKeysToggleTheirModeOnlyFromTheOrdinaryOneAndTheThirdHolds) {
    const Ref<Animator> animator = Character("AnimatorDemoController");
    struct Step {
        KeyCode key;
        bool down;
        int mode;
    };
    // Key 1 sets mode 1, key 2 is ignored while that lasts, and key 1 again goes back to 0. Key 3
    // takes over even from mode 2 and ignores key 1 while held; letting it go gives 0, not the 2
    // it replaced.
    const Step steps[] = {
        {KeyCode::Alpha1, true, 1},  {KeyCode::Alpha1, false, 1}, {KeyCode::Alpha2, true, 1},
        {KeyCode::Alpha2, false, 1}, {KeyCode::Alpha1, true, 0},  {KeyCode::Alpha1, false, 0},
        {KeyCode::Alpha2, true, 2},  {KeyCode::Alpha2, false, 2}, {KeyCode::Alpha3, true, 3},
        {KeyCode::Alpha1, true, 3},  {KeyCode::Alpha1, false, 3}, {KeyCode::Alpha3, false, 0},
    };
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    for (const Step& step : steps) {
        step.down ? KeyDown(step.key) : KeyUp(step.key);
        EXPECT_EQ(animator->GetInteger("Mode"), step.mode) << static_cast<int>(step.key) << " " << step.down;
    }
    EXPECT_EQ(animator->GetLayerWeight(1), 1);  // it stays up once the third mode has been used
}

TEST_F(AnimatorDemo, TheActionIsAPulseOfATenthOfASecondAndTheAxesFollowTheKeys) {
    const Ref<Animator> animator = Character("AnimatorDemoController");
    PressKey(KeyCode::Space);
    EXPECT_TRUE(animator->GetBool("Action"));
    RunSeconds(0.1f);
    EXPECT_FALSE(animator->GetBool("Action"));

    Hold({KeyCode::S, KeyCode::D}, 1);
    // The axes ease towards their ends, so the limits are half way and not exactly -1 and 1.
    EXPECT_LT(animator->GetFloat("Forward"), -0.5f);
    EXPECT_GT(animator->GetFloat("Sideways"), 0.5f);
}

TEST_F(AnimatorDemo, OnlyTheFirstListsItsKeys) {
    Character("AnimatorDemoController");
    const std::vector<std::string> texts = TextsOnScreen();
    EXPECT_THAT(texts, Contains("Hold 3: third mode"));
    EXPECT_EQ(texts.size(), 8);
    // TextsOnScreen covers the whole screen, so the first controller's eight lines must be gone
    // before the second is seen to add none.
    DestroyImmediate(At("Character"));
    Character("AnimatorDemoController2");
    EXPECT_TRUE(TextsOnScreen().empty());
}

TEST_F(AnimatorDemo, ACharacterWithoutAnAnimatorFailsEachFrame) {
    // Added directly, because Character returns an animator and this object has none.
    AddObjects("- {name: Character, components: [AnimatorDemoController2]}");
    RunFrames(3);
    ExpectError("AnimatorDemoController2");
}

}  // namespace
}  // namespace orvenfold
