#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Camera;
class Canvas;
class Image;
class RectTransform;
class Sprite;

enum class IndicatorRenderMode { ImmediateGui, CanvasImage };
enum class IndicatorPulseMode { None, OnScreen, OffScreen, Always };
enum class IndicatorFade { Idle, In, Out };

/// Marks its object on the screen, or points to it from the screen's edge while it is out of view.
/// Sizes are widths, as shares of the screen's shorter side; angles are degrees.
class OffscreenTargetIndicator : public MonoBehaviour {
public:
    int sortingOrder = 0;  // of the shared canvas, if this indicator is the one to make it
    bool showOnStart = true;
    IndicatorRenderMode renderMode = IndicatorRenderMode::ImmediateGui;

    // In view
    bool hideOnScreen = false;
    Ref<Sprite> onScreenSprite;
    Color onScreenColor = Color::white;
    float onScreenSize = 0.1f;
    float onScreenRotation = 0;

    // Out of view
    bool hideOffScreen = false;
    Ref<Sprite> offScreenSprite;
    Color offScreenColor = Color::white;
    float offScreenSize = 0.1f;
    float edgeMarginX = 0;  // shares of the view that count as outside it
    float edgeMarginY = 0;
    float offScreenRotation = 0;
    bool rotateTowardsTarget = true;  // this and the offset also turn the sprite in view
    int rotationOffset = 0;

    float fadeInTime = 2;   // seconds
    float fadeOutTime = 4;  // seconds

    // It shrinks with distance
    float minScale = 0.25f;
    float maxScale = 1;
    float scaleNearDistance = 1;    // metres
    float scaleDistanceRange = 20;  // metres

    IndicatorPulseMode pulseMode = IndicatorPulseMode::None;
    float pulseAmount = 0.5f;
    float pulseSmoothTime = 0.4f;  // seconds
    bool forcePulse = false;       // whatever the mode

    // State
    bool active = false;
    bool imageEnabled = false;
    IndicatorFade fadeState = IndicatorFade::Idle;
    float alpha = 0;
    bool onScreen = true;
    float distanceScale = 0;
    float pulseScale = 1;

    // Shared by all indicators
    static Ref<Camera>& sharedCamera();
    static Ref<Canvas>& sharedCanvas();

    void show();
    void hide() { BeginFade(IndicatorFade::Out); }
    /// Leaves `alpha` as it is, so the next fade-in starts from there.
    void hideImmediately();
    void enableImage() { SetImageEnabled(true); }
    void disableImage() { SetImageEnabled(false); }
    void startForcedPulse() { forcePulse = true; }
    void stopForcedPulse() { forcePulse = false; }

    REFLECT(OffscreenTargetIndicator, MonoBehaviour, sortingOrder, showOnStart, renderMode, hideOnScreen,
            onScreenSprite, onScreenColor, onScreenSize, onScreenRotation, hideOffScreen, offScreenSprite,
            offScreenColor, offScreenSize, edgeMarginX, edgeMarginY, offScreenRotation, rotateTowardsTarget,
            rotationOffset, fadeInTime, fadeOutTime, minScale, maxScale, scaleNearDistance, scaleDistanceRange,
            pulseMode, pulseAmount, pulseSmoothTime, forcePulse, target, active, imageEnabled, fadeState, alpha,
            fadeStartTime, onScreen, viewportPosition, image, rectTransform, distanceScale, pulseGrowing, pulseScale,
            pulseVelocity, show, hide, hideImmediately, enableImage, disableImage, startForcedPulse, stopForcedPulse)

private:
    /// What is to be drawn. Lengths are pixels, from the bottom left. Without a sprite it is placed with no size.
    struct Marker {
        Ref<Sprite> sprite;
        Color color = Color::white;
        Vector2 centre, size;
        float angle = 0;
    };

    void Awake();
    void Start();
    void Update();
    void OnGUI();
    void OnDestroy();

    void CreateImage();
    void SetImageEnabled(bool enabled);
    bool IsSideHidden() const { return onScreen ? hideOnScreen : hideOffScreen; }
    void CheckVisibility();
    void BeginFade(IndicatorFade fade);
    void Fade();
    void ScaleByDistance();
    bool IsPulsing() const;
    void Pulse();
    void UpdateImage() const;

    /// Logs an error when the present side has no sprite.
    Marker PlaceMarker() const;
    Vector2 AdjustedViewportPosition() const;
    Vector2 AngleProjection() const;

    Ref<Transform> target;
    float fadeStartTime = 0;  // seconds
    Vector3 viewportPosition;
    Ref<Image> image;
    Ref<RectTransform> rectTransform;
    bool pulseGrowing = true;
    float pulseVelocity = 0;
};

/// Buttons that scatter balls with indicators, and work all of those at once.
class IndicatorDemoSpawner : public MonoBehaviour {
public:
    // Given to each new indicator
    Ref<Sprite> onScreenSprite;
    Ref<Sprite> offScreenSprite;
    int rotationOffset = 90;
    IndicatorRenderMode renderMode = IndicatorRenderMode::ImmediateGui;
    int sortingOrder = 0;

    List<Ref<OffscreenTargetIndicator>> indicators;  // the oldest first

    void addIndicator();
    void removeLastIndicator();
    void showAll() { CallAll(&OffscreenTargetIndicator::show); }
    void hideAll() { CallAll(&OffscreenTargetIndicator::hide); }
    void pulseAll() { CallAll(&OffscreenTargetIndicator::startForcedPulse); }
    void stopPulseAll() { CallAll(&OffscreenTargetIndicator::stopForcedPulse); }

    REFLECT(IndicatorDemoSpawner, MonoBehaviour, onScreenSprite, offScreenSprite, rotationOffset, renderMode,
            sortingOrder, indicators, addIndicator, removeLastIndicator, showAll, hideAll, pulseAll, stopPulseAll)

private:
    void CallAll(void (OffscreenTargetIndicator::*operation)()) const;
};

}  // namespace orvenfold
