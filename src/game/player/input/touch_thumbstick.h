#pragma once

#include "engine/engine.h"
#include "engine/input/touch.h"

namespace orvenfold {

class GUITexture;

/// How the finger's distance from the centre becomes the stick's `magnitude`.
enum class ThumbstickResponseCurve { Linear = 0, Quadratic = 1, Exponential = 2 };

/// The on-screen analog stick: follows one finger in its zone and tells where it points and how far it is pushed.
/// Its object and children carry two `GUITexture`s, first the base ring and then the knob.
class TouchThumbstick : public MonoBehaviour {
public:
    // Found at start: the base ring and the knob
    List<Ref<GUITexture>> stickTextures;
    Ref<GUITexture> baseTexture, knobTexture;
    Ref<Transform> baseTransform, knobTransform;

    // Placement, in fractions of the screen, and in pixels as derived at layout. A later change of the screen's size
    // is not followed.
    bool recentreOnTouch = true;  // the stick jumps to where a finger lands
    Vector2 screenOffset;         // taken off every touch
    Vector2 screenOffsetPixels;
    Rect touchZone{0, 0, 0.5f, 1};
    Rect touchZonePixels;

    // Fades, in seconds
    bool baseAlwaysVisible = false;
    bool knobAlwaysVisible = false;
    float baseFadeInTime = 0.4f;
    float baseFadeOutTime = 0.4f;
    float knobFadeInTime = 0.4f;
    float knobFadeOutTime = 0.4f;
    float knobReturnTime = 0.2f;

    float radius = 0;  // of the screen's width; 0 or less means half the base's width
    float radiusPixels = 0;
    Vector2 centre;  // pixels
    ThumbstickResponseCurve responseCurve = ThumbstickResponseCurve::Linear;

    // Outputs
    float angle = 0;      // radians, clockwise from the screen's up, -pi to pi
    float magnitude = 0;  // 0 to 1
    float offsetX = 0;    // pixels from the centre; their readers zero these two while the stick rests
    float offsetY = 0;    // a fifth of the pixels from the centre

    // Tracking
    int fingerId = noFinger;
    bool released = true;  // since the last frame with touches
    float baseShownAlpha = shownAlpha;
    float knobShownAlpha = shownAlpha;
    Touch currentTouch;  // the one being examined
    Vector2 touchPoint;  // its position less the offset
    bool touchInZone = false;
    bool trackedTouchSeen = false;

    /// The unit vector of `angle`: x is the share to the right and y the share upward. A resting stick points up.
    Vector2 direction() const { return {Mathf::Sin(angle), Mathf::Cos(angle)}; }
    /// `direction` laid on the ground, up being forward.
    Vector3 groundDirection() const { return {Mathf::Sin(angle), 0, Mathf::Cos(angle)}; }

    /// Derives the pixel values from the screen's present size, and hides the textures that fade.
    void Layout();
    void Hide() { gameObject()->SetActive(false); }
    void ResetOutputs() { angle = magnitude = 0; }

    REFLECT(TouchThumbstick, MonoBehaviour, stickTextures, baseTexture, knobTexture, baseTransform, knobTransform,
            recentreOnTouch, screenOffset, screenOffsetPixels, touchZone, touchZonePixels, baseAlwaysVisible,
            knobAlwaysVisible, baseFadeInTime, baseFadeOutTime, knobFadeInTime, knobFadeOutTime, knobReturnTime, radius,
            radiusPixels, centre, responseCurve, angle, magnitude, offsetX, offsetY, fingerId, released, baseShownAlpha,
            knobShownAlpha, currentTouch, touchPoint, touchInZone, trackedTouchSeen, Layout, Hide, ResetOutputs)

private:
    static constexpr int noFinger = -1;
    static constexpr float shownAlpha = 0.253f;

    void Start();
    void Update();

    void ExamineCurrentTouch();
    void Claim();
    void Release();
    void Recentre(float x, float y);
    void UpdateKnob(float x, float y);
    float Response(float distance) const;
    void PlaceKnob(Vector2 inset);

    Routine ReturnKnob(float duration);
    Routine FadeTexture(Ref<GUITexture> texture, float duration, float targetAlpha);
    Routine FadeTextureStepped(Ref<GUITexture> texture, float duration, float targetAlpha);
};

}  // namespace orvenfold
