/*
 * Rescales an object once at start, carries one round the world's origin, or scrolls its texture,
 * the last two on each update. The scaler sorts the screen's ratio into a known shape first, and
 * acts on one pairing of target and screen only.
 */
#include "game/flow/old_front_end/decorations.h"

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"

namespace orvenfold {

REGISTER(ScreenScaler, Spinner, TextureScroller, EmptyMarker)

namespace {

constexpr std::string_view aspectErrorText = "no target aspect ratio is set";
constexpr float threeToTwoRatio = 1.5f, fourToThreeRatio = 4.0f / 3;
constexpr float spinSpeed = 25;  // degrees a second

}  // namespace

void ScreenScaler::Start() {
    if (targetAspect == noAspect) return Debug::LogError(aspectErrorText, this);
    if (axis != noAxis) ScaleToAspect();
}

void ScreenScaler::ScaleToAspect() {
    const float ratio = Screen::size().x / Screen::size().y;
    detectedAspect = ratio == threeToTwoRatio ? threeToTwo : ratio == fourToThreeRatio ? fourToThree : noAspect;
    if (targetAspect != threeToTwo || detectedAspect != fourToThree) return;  // the one pair with a narrower screen

    Vector3 scale = transform()->localScale();
    // The ratio is 4/3 here, so the height is multiplied by 1.333 / 1.5, about 0.889, or the width
    // by 1.5 / 1.333, which is 1.125.
    if (axis == shrinkHeight) scale.y = scale.y * ratio / threeToTwoRatio;
    if (axis == stretchWidth) scale.x = scale.x * threeToTwoRatio / ratio;
    transform()->SetLocalScale(scale);
}

void Spinner::Update() { transform()->RotateAround(Vector3::zero, Vector3::up, spinSpeed * Time::deltaTime()); }

void TextureScroller::Update() {
    // The offset comes from the total time, not from added steps: at speed 0.5 it is 5 after ten
    // seconds.
    GetComponent<Renderer>()->material()->SetMainTextureOffset({Time::time() * speedX, Time::time() * speedY});
}

}  // namespace orvenfold
