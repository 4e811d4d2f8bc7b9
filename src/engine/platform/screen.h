#pragma once

#include "engine/math/vector2.h"

namespace orvenfold {

/// The size of the picture in pixels, in which touches are measured too. A window of another size stretches it.
class Screen {
public:
    static constexpr int largestSide = 8192;

    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }

    /// Changes the picture's size from the next frame on. The window stays as it is, whatever `fullScreen` says.
    static void SetResolution(int width, int height, bool fullScreen);

    /// While it is set, the window hides the pointer and keeps it in place; the mouse axes still move.
    static bool lockCursor();
    static void SetLockCursor(bool locked);
};

}  // namespace orvenfold
