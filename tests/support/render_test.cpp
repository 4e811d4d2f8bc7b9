/*
 * Draws test scenes off screen and reads back their pixels. RenderFrame has to come before the
 * calls that read pixels, as it captures the picture they look at. They keep seeing that picture
 * until the next RenderFrame, whatever has changed in the scene since.
 */
#include "support/render_test.h"

#include "engine/render/display.h"
#include "engine/render/picture.h"

namespace orvenfold {
namespace {

/// One for the whole process, so that each shader is compiled once. It is never closed: at exit the driver may have
/// gone first.
Display& SharedDisplay() {
    static Display* const display = new Display({.windowed = false});
    return *display;
}

}  // namespace

RenderTest::RenderTest(int width, int height)
    : EngineTest([=](RuntimeOptions& options) {
          options.width = width;
          options.height = height;
      }) {
    SharedDisplay().Attach();
}

Ref<Camera> RenderTest::MakeCamera(Vector3 position) {
    const Ref<GameObject> object = MakeObject("Camera", position);
    object->SetTag(Camera::mainTag);
    Ref<Camera> camera = object->AddComponent<Camera>();
    camera->backgroundColor = Color::black;
    return camera;
}

Ref<Texture2D> RenderTest::RenderFrame() {
    RunFrames();
    return picture_ = Picture::Capture();
}

Color RenderTest::Pixel(int x, int y) const {
    CheckIndex(x, picture_->width());
    CheckIndex(y, picture_->height());
    return picture_->GetPixel(x, y);
}

Color RenderTest::PixelAtViewport(float x, float y) const {
    // At 320 by 180, the centre (0.5, 0.5) is pixel (160, 90). An x of 1 gives 320, one past the
    // last column.
    return Pixel(ToInt(x * picture_->width()), ToInt(y * picture_->height()));
}

Color RenderTest::PixelAt(Vector3 point) const {
    // Uses the camera as it is now, so it must not have moved since the picture was taken.
    const Vector3 place = Camera::main()->WorldToScreenPoint(point);
    return Pixel(ToInt(place.x), ToInt(place.y));
}

int RenderTest::CountPixels(const std::function<bool(Color)>& matches) const {
    return static_cast<int>(std::ranges::count_if(picture_->GetPixels32().items(), matches));
}

}  // namespace orvenfold
