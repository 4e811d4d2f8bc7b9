/*
 * Keeps the picture's size and the cursor lock in one `ScreenState` that the static methods of
 * `Screen` read and write. A new size waits in `nextSize` until the Input stage copies it, so
 * `width` and `height` agree throughout a frame.
 */
#include "engine/platform/screen.h"

#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/core/text.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

struct ScreenState {
    struct Size {
        int width, height;
    };

    Size size{Runtime::options().width, Runtime::options().height};
    Size nextSize = size;
    bool cursorLocked = false;

    ScreenState() {
        Global<Stages>().Schedule(Stage::Input, [this] { size = nextSize; });
    }
};

START_WITH_RUNTIME(ScreenState)

}  // namespace

int Screen::width() { return Global<ScreenState>().size.width; }
int Screen::height() { return Global<ScreenState>().size.height; }

void Screen::SetResolution(int width, int height, bool) {
    // The smaller side is held to the lower bound and the larger to the upper: 8192 x 1 passes,
    // while 0 x 600 throws and leaves `nextSize` as it was.
    if (std::min(width, height) < 1 || std::max(width, height) > largestSide) {
        throw ArgumentError(Format("the screen cannot be {} x {} pixels", width, height));
    }
    Global<ScreenState>().nextSize = {width, height};
}

bool Screen::lockCursor() { return Global<ScreenState>().cursorLocked; }
void Screen::SetLockCursor(bool locked) { Global<ScreenState>().cursorLocked = locked; }

}  // namespace orvenfold
