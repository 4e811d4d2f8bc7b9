#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace orvenfold {

class GpuContext;

/// No OpenGL ES 3 context could be had. The message says why, and what to try instead.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The OpenGL ES 3 context and the window that it shows the picture in. A process has one at most.
///
/// The picture is always drawn off screen, at the size that `Screen` gives, so it is the same with and without a
/// window. A runtime that was given no display is headless: it culls, and draws nothing.
class Display {
public:
    struct Options {
        std::string title = "Orvenfold";
        int width = 960;  // of the window, in pixels
        int height = 540;
        bool windowed = true;  // otherwise nothing is shown and no display server is needed
    };

    /// Throws DisplayError, also when a window is asked for and there is nowhere to show one.
    explicit Display(const Options& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Makes the current runtime draw through this display, which must outlive it.
    void Attach();
    /// Between frames: until the next `Attach` the runtime draws nothing, and screenshots wait.
    void Detach();

    /// Shows the finished picture, stretched over the whole window. Off screen it does nothing.
    void Present();

    /// Resizable; its events are the caller's to read.
    SDL_Window* window() const { return window_; }

private:
    void Close();

    bool windowed_;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::unique_ptr<GpuContext> gpu_;
};

}  // namespace orvenfold
