#pragma once

#include <memory>
#include <optional>

#include "app/console.h"
#include "app/keyboard_fingers.h"
#include "app/options.h"

namespace orvenfold {

class Display;

/// One run of the game, from its first scene to the files that are written at its end.
class Session {
public:
    /// Opens the window, unless the run is unattended. Raises `DisplayError` or `ContentError`.
    Session(const Options& options, Console& console);
    ~Session();

    /// The scene of the options, else the suggested one, else the project's first. Raises `ContentError`.
    void LoadFirstScene(const std::string& suggested = {});

    const Controls& controls() const { return controls_; }
    /// Null in a headless run.
    Display* display() const { return display_.get(); }

    void RunFrame(float realSeconds = Runtime::fixedFrameSeconds);
    /// Everything happens but the pixels, which take most of the time, unless a screenshot is waiting for them.
    void RunUnseenFrame();
    /// Writes the screenshot and the dump that were asked for and ends the runtime.
    /// False when an error has been logged at any time.
    bool Finish();

private:
    void SendLogTo(Console& console);

    Options options_;
    int errors_ = 0;
    std::unique_ptr<Display> display_;
    std::optional<Runtime> runtime_;
    Controls controls_;
    KeyboardFingers keyboard_;
};

}  // namespace orvenfold
