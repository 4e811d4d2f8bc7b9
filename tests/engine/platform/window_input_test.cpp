/*
 * Feeds SDL events to a WindowInput and checks what the game sees through Input. Each event is
 * queued, polled and followed by a frame, so its effect can be read as soon as Send returns.
 * Window positions count from the top left at half scale, while the game's count from the bottom
 * left in a picture of 960 by 540.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// A window of half the picture's size that is shown nowhere.
class WindowInputTest : public EngineTest {
protected:
    WindowInputTest() {
        // The hint must precede SDL_Init, which picks the driver; the override priority also beats
        // an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_Init(SDL_INIT_VIDEO);
        // Built here and not as a plain member, because the window can only be made after
        // SDL_Init.
        input.emplace(SDL_CreateWindow("", 0, 0, 480, 270, 0));
    }
    ~WindowInputTest() override { SDL_Quit(); }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        input->Poll();
        RunFrames();
    }
    void Key(Uint32 type, SDL_Keycode key) { Send({.key = {.type = type, .keysym = {.sym = key}}}); }
    void Press(int x, int y, Uint32 mouse = 0) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void Move(int x, int y) { Send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }

    std::optional<WindowInput> input;
};

TEST_F(WindowInputTest, TheMouseIsAFingerInThePicturesPixels) {
    Move(120, 135);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector3(240, 270, 0));
    Press(120, 0);
    // The top row would map to 540, one past the last pixel, and is held at 539.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(240, 539));
    Move(-50, 400);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2::zero);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(WindowInputTest, ARealFingerIsNotCountedAgainAsTheMouse) {
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 9, .x = 0.25f, .y = 0.75f}});
    // SDL also reports a finger as a mouse with this id. Counted, it would add a touch or move the
    // first to y = 540 - 2 * 202 = 136.
    Press(120, 202, SDL_TOUCH_MOUSEID);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(240, 135));
}

TEST_F(WindowInputTest, AKeyAddsASecondFingerThatMirrorsTheFirst) {
    Key(SDL_KEYDOWN, SDLK_LCTRL);
    Press(120, 135);
    Move(60, 135);
    // The first finger is at 2 * 60 = 120, so its mirror image across the centre is at 960 - 120 =
    // 840.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(840, 270));
    Key(SDL_KEYUP, SDLK_LCTRL);
    EXPECT_FALSE(Input::GetTouch(0).lifted());
    EXPECT_TRUE(Input::GetTouch(1).lifted());
}

TEST_F(WindowInputTest, KeysTiltTheDevice) {
    Key(SDL_KEYDOWN, SDLK_j);
    // A unit vector tilted by 30 degrees: sine 0.5, cosine 0.866.
    EXPECT_EQ(Input::acceleration(), Vector3(-0.5f, 0, -0.8660254f));
    Key(SDL_KEYUP, SDLK_j);
    EXPECT_EQ(Input::acceleration(), Vector3::zero);
}

TEST_F(WindowInputTest, ClosingTheWindowQuits) {
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::isQuitting());
}

}  // namespace
}  // namespace orvenfold
