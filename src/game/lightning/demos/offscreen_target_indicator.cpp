/*
 * Draws a sprite over a target in the camera's view, or at the edge of the view while the target
 * is outside it. While active, Update first settles visibility and then steps the fade, the
 * distance scale and the pulse, whose results PlaceMarker combines into a position, size, colour
 * and angle. In canvas mode Update passes that to an Image, and in immediate mode OnGUI draws it.
 * All indicators share one camera and one canvas. The spawner at the end creates balls that carry
 * indicators and calls one operation on all of them.
 */
#include "game/lightning/demos/offscreen_target_indicator.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/shapes/primitives.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/immediate/gui.h"

namespace orvenfold {
namespace {

constexpr std::string_view canvasName = "Indicator Canvas";
constexpr std::string_view imageNameSuffix = " Indicator";
constexpr std::string_view layerName = "UI";

constexpr float pulseTurningPoint = 0.95f;  // of the amount
/// Between this far outside the view and a whole view outside, the plain projection gives way to that by angle.
constexpr float blendStart = 0.3f;
constexpr float blendSpan = -0.7f;   // from there to a whole view outside, negated
constexpr float scatterRadius = 10;  // metres

struct IndicatorState {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
};

Ref<GameObject> CreateUiObject(std::string_view name) {
    Ref<GameObject> object = GameObject::Create(name);
    object->SetLayer(LayerMask::NameToLayer(layerName));
    return object;
}

Ref<Canvas> CreateCanvas(int sortingOrder) {
    Ref<Canvas> canvas = CreateUiObject(canvasName)->AddComponent<Canvas>();
    canvas->gameObject()->AddComponent<CanvasGroup>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

/// 0 in the low margin, 2 in the high one and 1 between them.
int Zone(float place, float margin, float extent) {
    // Both bounds are inclusive, so with a margin of 0 a place at exactly 0 or at the full extent
    // still falls in an edge zone.
    if (place <= margin) return 0;
    return place >= extent - margin ? 2 : 1;
}

/// Clockwise from straight up.
float EdgeAngle(Vector2 point, Vector2 margin, Vector2 view) {
    // Rows run from the bottom of the view upwards, columns from left to right. The middle cell is
    // a full turn, so a target inside the margins gives the same heading as one straight up.
    constexpr float fromBottomLeft[3][3] = {{225, 180, 135}, {270, 360, 90}, {315, 0, 45}};
    return fromBottomLeft[Zone(point.y, margin.y, view.y)][Zone(point.x, margin.x, view.x)];
}

/// Takes a centre that lies in a margin just far enough inward for the whole marker to clear it.
Vector2 ClampIntoMargins(Vector2 point, Vector2 size, Vector2 margin, Vector2 view) {
    // With a view 1000 wide, a margin of 100 and a marker 80 wide, low is 140 and high 860, so a
    // centre at 50 moves to 140 and one at 950 to 860.
    const Vector2 low = size / 2 + margin, high = view - low;
    if (point.x <= margin.x) {
        point.x = low.x;
    } else if (point.x >= view.x - margin.x) {
        point.x = high.x;
    }
    if (point.y <= margin.y) point.y = low.y;
    if (point.y >= view.y - margin.y) point.y = high.y;
    return point;
}

}  // namespace

REGISTER(OffscreenTargetIndicator, IndicatorDemoSpawner)

Ref<Camera>& OffscreenTargetIndicator::sharedCamera() { return Global<IndicatorState>().camera; }

Ref<Canvas>& OffscreenTargetIndicator::sharedCanvas() { return Global<IndicatorState>().canvas; }

void OffscreenTargetIndicator::Awake() {
    target = transform();
    if (!sharedCamera()) sharedCamera() = Camera::main();
}

void OffscreenTargetIndicator::Start() {
    if (renderMode == IndicatorRenderMode::CanvasImage) CreateImage();
    hideImmediately();
    if (showOnStart) show();
}

void OffscreenTargetIndicator::OnDestroy() {
    // The image hangs under the shared canvas and not under this object, so it has to be destroyed
    // separately.
    if (image) Destroy(image->gameObject());
}

void OffscreenTargetIndicator::CreateImage() {
    if (!sharedCanvas()) sharedCanvas() = CreateCanvas(sortingOrder);
    image = CreateUiObject(name() + std::string(imageNameSuffix))->AddComponent<Image>();
    image->transform()->SetParent(sharedCanvas()->transform(), false);
    rectTransform = image->rectTransform();
    // Parks the image outside the screen until UpdateImage places it. Positions count from the
    // middle, so on 1920 by 1080 pixels it waits at (-1920, -1080), well beyond the corner at
    // (-960, -540).
    rectTransform->SetAnchoredPosition(-Screen::size());
}

void OffscreenTargetIndicator::show() {
    active = true;
    BeginFade(IndicatorFade::In);
    enableImage();
}

void OffscreenTargetIndicator::hideImmediately() {
    active = false;
    disableImage();
}

void OffscreenTargetIndicator::SetImageEnabled(bool enabled) {
    imageEnabled = enabled;
    if (image) image->SetEnabled(enabled);
}

void OffscreenTargetIndicator::Update() {
    if (!active) return;
    // This has to come first: it sets onScreen, which the pulse and the placement read, and it may
    // switch the image off, which ends the work of this frame. A fade then takes no step, though
    // its clock runs on.
    CheckVisibility();
    if (!imageEnabled) return;
    Fade();
    ScaleByDistance();
    Pulse();
    if (renderMode == IndicatorRenderMode::CanvasImage) UpdateImage();
}

void OffscreenTargetIndicator::CheckVisibility() {
    viewportPosition = sharedCamera()->WorldToViewportPoint(target->position());
    const auto [x, y, depth] = viewportPosition;
    onScreen = depth > 0 && x >= edgeMarginX && x <= 1 - edgeMarginX && y >= edgeMarginY && y <= 1 - edgeMarginY;
    // This is set anew on each update of an active indicator, so a call of enableImage or
    // disableImage holds only until the next one.
    SetImageEnabled(!IsSideHidden());
}

void OffscreenTargetIndicator::BeginFade(IndicatorFade fade) {
    fadeState = fade;
    fadeStartTime = Time::time();
}

/// Each step starts from the present alpha, so most of a fade is over long before its time is.
void OffscreenTargetIndicator::Fade() {
    if (fadeState == IndicatorFade::Idle) return;
    const bool fadesIn = fadeState == IndicatorFade::In;
    const float seconds = fadesIn ? fadeInTime : fadeOutTime;
    const float goal = fadesIn ? 1 : 0;
    // With a fade of 2 seconds, a step at 0.5 seconds covers a quarter of what is left, so 0.4
    // becomes 0.55. A time of 0 goes straight to the goal and avoids a division by zero.
    alpha = Mathf::Lerp(alpha, goal, seconds > 0 ? (Time::time() - fadeStartTime) / seconds : 1);
    if (alpha != goal) return;
    fadeState = IndicatorFade::Idle;
    // A hidden indicator has to stay active until its alpha reaches 0, because Update would
    // otherwise return before the fade could run.
    if (!fadesIn) hideImmediately();
}

void OffscreenTargetIndicator::ScaleByDistance() {
    const float distance = Vector3::Distance(target->position(), sharedCamera()->transform()->position());
    // With the default settings a distance of 11 gives 10 * 0.75 / 20 = 0.375, and so a scale of
    // 0.625. From 21 metres on the scale stays at minScale.
    const float shrinkage = (distance - scaleNearDistance) * (maxScale - minScale) / scaleDistanceRange;
    distanceScale = Mathf::Clamp(maxScale - shrinkage, minScale, maxScale);
}

bool OffscreenTargetIndicator::IsPulsing() const {
    using enum IndicatorPulseMode;
    return forcePulse || pulseMode == Always || pulseMode == (onScreen ? OnScreen : OffScreen);
}

void OffscreenTargetIndicator::Pulse() {
    const auto approach = [this](float goal) {
        pulseScale = Mathf::SmoothDamp(pulseScale, goal, pulseVelocity, pulseSmoothTime);
    };
    if (!IsPulsing()) {
        if (pulseScale != 1) approach(1);
    } else if (pulseGrowing) {
        approach(1 + pulseAmount);
        // SmoothDamp slows down near its goal, so the pulse turns shortly before it. With an
        // amount of 0.5 the scale heads for 1.5 and turns at 1.475, then heads for 0.5 and turns
        // at 0.525.
        pulseGrowing = pulseScale < 1 + pulseTurningPoint * pulseAmount;
    } else {
        approach(1 - pulseAmount);
        pulseGrowing = pulseScale <= 1 - pulseTurningPoint * pulseAmount;
    }
}

void OffscreenTargetIndicator::UpdateImage() const {
    const Marker marker = PlaceMarker();
    if (marker.sprite) {
        image->color = marker.color;
        image->sprite = marker.sprite;
    }
    const int halfWidth = Screen::width() / 2, halfHeight = Screen::height() / 2;  // in whole pixels
    const Vector2 middle(static_cast<float>(halfWidth), static_cast<float>(halfHeight));
    rectTransform->SetSizeDelta(marker.size);
    rectTransform->SetAnchoredPosition(marker.centre - middle);
    image->transform()->SetEulerAngles({0, 0, marker.angle});
}

void OffscreenTargetIndicator::OnGUI() {
    if (renderMode != IndicatorRenderMode::ImmediateGui || !imageEnabled || IsSideHidden()) return;
    const Marker marker = PlaceMarker();
    // Here y counts down from the top, so 100 from the bottom of 1080 becomes 980. The angle is
    // negated below for the same reason.
    const Vector2 centre = marker.centre.WithY(Screen::size().y - marker.centre.y);
    GUIUtility::RotateAroundPivot(-marker.angle, centre);
    GUI::SetColor(marker.color);
    if (marker.sprite) GUI::DrawTexture({centre - marker.size / 2, marker.size}, marker.sprite->texture);
}

OffscreenTargetIndicator::Marker OffscreenTargetIndicator::PlaceMarker() const {
    Marker marker;
    marker.sprite = onScreen ? onScreenSprite : offScreenSprite;
    if (!marker.sprite) {
        Debug::LogError(Format("there is no {} sprite for {}", onScreen ? "on-screen" : "off-screen", name()));
    }
    const Camera& camera = *sharedCamera();
    const Vector2 view(static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight()));
    Vector2 margin;
    if (marker.sprite) {
        marker.color = (onScreen ? onScreenColor : offScreenColor).WithAlpha(alpha);
        const Texture& texture = *marker.sprite->texture;
        const float shorterSide = Mathf::Min(Screen::size().x, Screen::size().y);
        const float width = shorterSide * (onScreen ? onScreenSize : offScreenSize) * distanceScale * pulseScale;
        marker.size = {width, width * static_cast<float>(texture.height()) / static_cast<float>(texture.width())};
        // In view the margin stays zero, so a centre is moved only when it lies on the edge or
        // beyond it.
        if (!onScreen) margin = Vector2::Scale({edgeMarginX, edgeMarginY}, view);
        marker.angle = onScreen ? onScreenRotation : offScreenRotation;
    }

    const Vector2 place = AdjustedViewportPosition();
    const Vector2 point(Mathf::Lerp(0, view.x, place.x), Mathf::Lerp(0, view.y, place.y));
    marker.centre = ClampIntoMargins(point, marker.size, margin, view);
    // The unclamped point is needed here, as the clamped centre has left the margin and could
    // count as the middle. EdgeAngle runs clockwise and the marker's angle the other way, hence
    // the subtraction. With an offset of 90 the right edge gives 0 and the top edge 90, which
    // suits a sprite that points right.
    if (rotateTowardsTarget) marker.angle += static_cast<float>(rotationOffset) - EdgeAngle(point, margin, view);
    return marker;
}

/// The plain projection runs wild to the side of the camera and is mirrored behind it.
Vector2 OffscreenTargetIndicator::AdjustedViewportPosition() const {
    if (viewportPosition.z < 0) return AngleProjection();
    const Vector2 plain = viewportPosition.xy();
    for (const int axis : {0, 1}) {
        const float outside = Mathf::Max(-plain[axis], plain[axis] - 1);
        if (outside <= blendStart) continue;
        // The weight of the angle projection grows from 0 at blendStart to 1 at a whole view
        // outside. A place of 1.65 is 0.65 outside, and 0.35 / -0.7 + 1 gives an even mix of 0.5.
        return Vector2::Lerp(plain, AngleProjection(), (1 - outside) / blendSpan + 1);
    }
    return plain;
}

/// Places the target by how far the camera would have to turn to face it.
Vector2 OffscreenTargetIndicator::AngleProjection() const {
    const Camera& camera = *sharedCamera();
    const Vector3 facing = camera.transform()->eulerAngles();
    const Vector3 wanted = Quaternion::LookRotation(target->position() - camera.transform()->position()).eulerAngles();
    const float halfHeight = camera.fieldOfView / 2, halfWidth = halfHeight * camera.aspect();
    // DeltaAngle takes the short way round, so headings of 350 and 10 differ by 20. A target
    // straight ahead lands on 0.5. The limits are swapped for the pitch, which grows downwards
    // while places grow upwards.
    return {Mathf::InverseLerp(-halfWidth, halfWidth, Mathf::DeltaAngle(facing.y, wanted.y)),
            Mathf::InverseLerp(halfHeight, -halfHeight, Mathf::DeltaAngle(facing.x, wanted.x))};
}

void IndicatorDemoSpawner::addIndicator() {
    Vector3 position;
    for (const int axis : {0, 1, 2}) position[axis] = Random::Range(-scatterRadius, scatterRadius);
    const Ref<GameObject> ball = CreatePrimitive(PrimitiveType::Sphere);
    ball->transform()->SetPosition(position);

    OffscreenTargetIndicator& indicator = *indicators.Add(ball->AddComponent<OffscreenTargetIndicator>());
    // Start reads the render mode and the sorting order, so these have to be set before it runs.
    indicator.sortingOrder = sortingOrder;
    indicator.onScreenSprite = onScreenSprite;
    indicator.offScreenSprite = offScreenSprite;
    indicator.rotationOffset = rotationOffset;
    indicator.renderMode = renderMode;
    indicator.hideOnScreen = false;
    indicator.hideOffScreen = false;
}

void IndicatorDemoSpawner::removeLastIndicator() {
    if (indicators.empty()) return;
    const Ref<OffscreenTargetIndicator> last = indicators.Last();
    // The indicator leaves the list before it is destroyed, so that CallAll does not reach it
    // afterwards.
    indicators.RemoveAt(indicators.size() - 1);
    Destroy(last->gameObject());
}

void IndicatorDemoSpawner::CallAll(void (OffscreenTargetIndicator::*operation)()) const {
    for (const Ref<OffscreenTargetIndicator>& indicator : indicators) (*indicator.*operation)();
}

}  // namespace orvenfold
