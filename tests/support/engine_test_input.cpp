/*
 * Turns made-up touches, key presses and tilt into input for the game. Each basic step hands one
 * change to InputFeed and then calls RunFrames, so frames pass before the next change; the longer
 * gestures are chains of these steps.
 */
#include "engine/input/input_feed.h"
#include "support/engine_test.h"

namespace orvenfold {

void EngineTest::TouchDown(Vector2 point, int finger) {
    InputFeed::FingerDown(finger, point);
    RunFrames();
}

void EngineTest::TouchMove(Vector2 point, int finger) {
    InputFeed::FingerMove(finger, point);
    RunFrames();
}

void EngineTest::TouchUp(int finger) {
    InputFeed::FingerUp(finger);
    RunFrames();
}

void EngineTest::KeyDown(KeyCode key) {
    InputFeed::KeyDown(key);
    RunFrames();
}

void EngineTest::KeyUp(KeyCode key) {
    InputFeed::KeyUp(key);
    RunFrames();
}

void EngineTest::Tilt(Vector3 acceleration) {
    InputFeed::SetAcceleration(acceleration);
    RunFrames();
}

void EngineTest::Tap(Vector2 point, int finger) { Drag(point, point, 0, finger); }

void EngineTest::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    TouchDown(from, finger);
    // With 4 frames the moves land at 1/4, 2/4, 3/4 and 4/4 of the way. With 0, as in Tap, nothing
    // is divided.
    for (int step = 1; step <= frames; ++step)
        TouchMove(Vector2::Lerp(from, to, static_cast<float>(step) / frames), finger);
    TouchUp(finger);
    RunFrames();
}

void EngineTest::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

}  // namespace orvenfold
