#pragma once

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace orvenfold {

/// An `EngineTest` that really draws, off screen, and reads the picture's pixels.
class RenderTest : public EngineTest {
protected:
    explicit RenderTest(int width = 320, int height = 180);

    /// The main camera, looking along z, with a black background.
    Ref<Camera> MakeCamera(Vector3 position = {});

    /// Runs a frame and keeps its finished picture for the calls below.
    Ref<Texture2D> RenderFrame();

    /// From the bottom left corner.
    Color Pixel(int x, int y) const;
    /// 0 to 1 across the picture.
    Color PixelAtViewport(float x, float y) const;
    Color CentrePixel() const { return PixelAtViewport(0.5f, 0.5f); }
    /// Where the main camera sees that point of the world.
    Color PixelAt(Vector3 point) const;
    int CountPixels(const std::function<bool(Color)>& matches) const;

private:
    Ref<Texture2D> picture_;
};

/// `EXPECT_THAT(CentrePixel(), LooksLike(Color::red))` allows for rounding to bytes.
inline auto LooksLike(Color expected, float tolerance = 0.02f) { return IsNear(expected, tolerance); }

}  // namespace orvenfold
