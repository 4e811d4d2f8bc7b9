/*
 * Feeds raw device events in and checks what a game sees in each frame. Events wait in the feed
 * until a frame begins, and the snapshot taken then holds for that whole frame. InputFeed calls
 * therefore need RunFrames before they show, while the fixture's helpers such as TouchDown and
 * KeyUp are followed directly by checks. Touches, mouse, keys, buttons and axes are views of the
 * same snapshot.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using InputTest = EngineTest;
using testing::ElementsAre;
using enum TouchPhase;

std::vector<int> FingerIds() {
    std::vector<int> ids;
    for (const Touch& touch : Input::touches()) ids.push_back(touch.fingerId);
    return ids;
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndIsListedOnceMoreWhenItEnds) {
    InputFeed::FingerDown(7, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0) << "the snapshot holds until the next frame";
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, Began);

    // Both moves fall into one frame and are merged: from (10, 20) to (15, 18) is (5, -2).
    InputFeed::FingerMove(7, {12, 20});
    TouchMove({15, 18}, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, -2));

    TouchMove({15, 18}, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);

    TouchUp(7);
    EXPECT_EQ(Input::GetTouch(0).phase, Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 18));
    // A touch that has ended is listed for one frame, and then index 0 no longer exists.
    RunFrames();
    EXPECT_THROW(Input::GetTouch(0), IndexError);
}

TEST_F(InputTest, ANewFingerTakesTheLowestFreeId) {
    for (const int finger : {50, 51, 52}) TouchDown({1, 1}, finger);
    // The finger lifts in the same frame as 53 lands. Id 0 is still taken by the ended touch, so
    // 53 gets 3; one frame later 0 is free for 54, which is listed last because it came last.
    InputFeed::FingerUp(50);
    TouchDown({1, 1}, 53);
    EXPECT_THAT(FingerIds(), ElementsAre(0, 1, 2, 3)) << "an ended touch still holds its id";
    TouchDown({1, 1}, 54);
    EXPECT_THAT(FingerIds(), ElementsAre(1, 2, 3, 0));
}

TEST_F(InputTest, TapsBetweenTwoFramesAreSpreadOutAndCounted) {
    // Three whole taps wait before the first frame. Each has to take two frames, or its beginning
    // and end would fall together and a game would miss it.
    for (const Vector2 point : {Vector2(100, 100), Vector2(105, 100), Vector2(500, 100)}) {
        InputFeed::FingerDown(0, point);
        InputFeed::FingerMove(0, point + Vector2::up);
        InputFeed::FingerUp(0);
    }
    // The second tap is 5 pixels from the first and counts as a double tap. The third is too far
    // off and starts again at 1.
    for (const int tapCount : {1, 2, 1}) {
        RunFrames();
        EXPECT_EQ(Input::GetTouch(0).phase, Began);
        // The move of one pixel belongs to the frame after the landing, so the touch begins
        // exactly where it landed.
        EXPECT_EQ(Input::GetTouch(0).position.y, 100);
        EXPECT_EQ(Input::GetTouch(0).tapCount, tapCount);
        RunFrames();
        EXPECT_EQ(Input::GetTouch(0).phase, Ended);
        EXPECT_EQ(Input::GetTouch(0).position.y, 101);
    }
    // After a second the same place no longer continues the count.
    RunSeconds(1);
    TouchDown({500, 100});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, TouchesAreTheMouse) {
    TouchDown({100, 40}, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetKeyDown("mouse 0") && Input::GetButtonDown("Fire"));
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "landing is no movement";
    TouchDown({300, 60}, 1);
    // With two fingers the mouse is at their mean, and the second finger is no new press.
    EXPECT_EQ(Input::mousePosition(), Vector3(200, 50, 0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    TouchUp(0);
    // The button stays down as long as one finger is left.
    EXPECT_TRUE(Input::GetMouseButton(0));
    TouchMove({330, 60}, 1);
    // The finger moved 30 pixels, and each counts 0.1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    TouchUp(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    RunFrames();
    // With no touch left the mouse stays where it was last.
    EXPECT_EQ(Input::mousePosition(), Vector3(330, 60, 0));
    EXPECT_THROW(Input::GetMouseButton(3), ArgumentError);
}

TEST_F(InputTest, MouseAxesHoldOneFramesMovement) {
    // The first position is only a starting point: arriving at 400 is no movement. The 20 pixels
    // down from there give -2.
    InputFeed::Hover({400, 400});
    InputFeed::Hover({400, 380});
    InputFeed::Scroll(2);
    RunFrames();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Wheel"), 0.2f);
    RunFrames();
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0);
    EXPECT_EQ(Input::GetAxis("Mouse Wheel"), 0);
}

TEST_F(InputTest, AKeyStrokeBetweenTwoFramesIsNotLost) {
    InputFeed::KeyDown(KeyCode::Space);
    InputFeed::KeyUp(KeyCode::Space);
    RunFrames();
    // Press and release are spread over two frames, so the key counts as held for one frame
    // although it was already up.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space) && Input::GetKeyDown("space") && Input::GetButtonDown("Jump"));
    RunFrames();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space) && Input::GetButtonUp("Jump"));
    RunFrames();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space) || Input::GetButton("Jump"));
}

TEST_F(InputTest, AHeldKeyRepeatsItsTextButGoesDownOnce) {
    InputFeed::Type("é");
    KeyDown(KeyCode::Backspace);
    EXPECT_EQ(Input::inputString(), "é\b");
    EXPECT_EQ(Input::keysDown().size(), 1u);
    // A second press without a release is a repeat: it types again, but the key is not newly down.
    KeyDown(KeyCode::Backspace);
    EXPECT_EQ(Input::inputString(), "\b");
    EXPECT_TRUE(Input::keysDown().empty());
}

TEST_F(InputTest, KeysGoByNameAndCode) {
    const std::pair<const char*, int> keys[] = {{"w", 119},   {"1", 49},           {"]", 93},      {"escape", 27},
                                                {"up", 273},  {"left", 276},       {"[+]", 270},   {"mouse 0", 323},
                                                {"F12", 293}, {"left shift", 304}, {"PageUp", 280}};
    for (const auto& [name, code] : keys) EXPECT_EQ(static_cast<int>(KeyNamed(name)), code) << name;
    // An unknown name is a mistake in the script and throws, while an unknown code is just a key
    // that is not held.
    EXPECT_THROW(Input::GetKey("spacebar"), ArgumentError);
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, AnAxisOfKeysIsSmoothedInRealTime) {
    Time::SetTimeScale(0);
    KeyDown(KeyCode::D);
    // With the frame inside KeyDown these are ten frames, each moving the axis by 0.05. The time
    // scale of 0 has no part in it.
    RunFrames(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    RunSeconds(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);

    InputFeed::KeyUp(KeyCode::D);
    KeyDown(KeyCode::LeftArrow);
    // Turning round drops the old value of 1 at once, so the first frame already gives -0.05 and
    // not 0.95.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);

    // The arrow is still held, so the axis builds up again after the reset: ten frames to -0.5,
    // then one step back on release.
    RunFrames(10);
    KeyUp(KeyCode::LeftArrow);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.45f, 1e-4f);
    EXPECT_THAT([] { Input::GetAxis("Horizonal"); },
                testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("did you mean 'Horizontal'")));
}

}  // namespace
}  // namespace orvenfold
