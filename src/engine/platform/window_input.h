#pragma once

#include <optional>

#include "engine/input/input_feed.h"

struct SDL_Window;
union SDL_Event;

namespace orvenfold {

/// Reports what happens in the window to `InputFeed`. The left mouse button is a finger. Keys that the project's
/// `standInKeys` name tilt the device, and add a second finger that mirrors the mouse's about the screen's middle.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window) : window_(window) {}

    /// Call it before each frame. Closing the window quits the application.
    void Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleMouseMotion(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void UpdateSecondFinger();
    /// From the window's coordinates, whose y runs down, to the picture's.
    Vector2 ToScreen(int x, int y) const;

    SDL_Window* window_;
    std::optional<Vector2> mouseFinger_;
    bool secondFingerDown_ = false;
};

}  // namespace orvenfold
