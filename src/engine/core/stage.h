#pragma once

#include <array>
#include <deque>
#include <functional>

namespace orvenfold {

/// The places in the frame at which engine services do their work, in order. `Runtime::RunFrame` is the frame itself.
enum class Stage {
    Input,        ///< The devices' state is taken for this frame.
    Pointers,     ///< Canvas pointer events and `OnMouseDown`.
    Physics,      ///< Once for each fixed step, after `FixedUpdate`; `Time::deltaTime()` is the step.
    Animation,    ///< After `Update`, invokes and coroutines.
    Navigation,   ///< Before `LateUpdate`.
    Effects,      ///< After `LateUpdate`: particles and trails.
    Cameras,      ///< Culling and drawing.
    Canvas,       ///< What is drawn over the cameras' picture.
    Gui,          ///< `OnGUI`.
    Present,      ///< After the end-of-frame waits: screenshots, and the picture is shown.
    SceneChange,  ///< Only when a scene is replaced: the old one is gone, the new one not yet awake.
    FrameEnd,     ///< Last of all: saved values are written.
};

/// The work that services have asked for. A service schedules its own in its constructor:
/// `Global<Stages>().Schedule(Stage::Physics, [this] { Step(); });`
class Stages {
public:
    void Schedule(Stage stage, std::function<void()> work);
    /// Errors are logged and do not stop the rest of the stage.
    void Run(Stage stage);

private:
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Stage::FrameEnd) + 1> work_;
};

}  // namespace orvenfold
