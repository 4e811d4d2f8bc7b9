#include "app/window_loop.h"

#include <chrono>
#include <thread>

#include "app/session.h"
#include "engine/platform/application.h"
#include "engine/platform/window_input.h"
#include "engine/render/display.h"

namespace orvenfold {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// A display that waits for its refresh at the target rate must stay the one that sets the pace.
constexpr Seconds slack{0.0003f};

void KeepToTargetFrameRate(Steady::time_point frameStart) {
    const int rate = Application::targetFrameRate();
    if (rate > 0) std::this_thread::sleep_for(Seconds(1.0f / rate) - slack - (Steady::now() - frameStart));
}

}  // namespace

void RunWindowLoop(Session& session) {
    Display& display = *session.display();
    WindowInput input(display.window());
    Seconds lastFrame(Runtime::fixedFrameSeconds);
    while (!Application::isQuitting()) {
        const Steady::time_point start = Steady::now();
        input.Poll();
        session.RunFrame(lastFrame.count());
        display.Present();
        KeepToTargetFrameRate(start);
        lastFrame = Steady::now() - start;
    }
}

}  // namespace orvenfold
