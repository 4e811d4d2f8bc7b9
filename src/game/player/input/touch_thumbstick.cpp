/*
 * Turns one finger's touches into a stick's angle and magnitude, and draws the base and knob to
 * match. `Start` finds the textures and `Layout` derives the pixel values that everything later
 * relies on. In each frame `Update` examines the touches one by one: a free stick is claimed by a
 * touch in its zone, and the claimed finger then moves the knob until it lifts or leaves the zone.
 * `fingerId` holds that claim between frames, while `trackedTouchSeen` tells within a frame
 * whether the finger is still there. Fades and the knob's return run as coroutines beside this.
 */
#include "game/player/input/touch_thumbstick.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/overlay/gui_texture.h"

namespace orvenfold {
namespace {

constexpr std::string_view unknownCurveMessage = "Unknown thumbstick response curve: ";
constexpr float fadeStepSeconds = 0.01f;
constexpr float verticalOffsetShare = 0.2f;

/// Fades are never cancelled: of several on one texture, the one that ends last has the last word.
template <class Wait>
Routine Fade(Ref<GUITexture> texture, float duration, float targetAlpha, Wait betweenSteps) {
    const float startAlpha = texture->color.a;
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::deltaTime();
        texture->color.a = Mathf::LerpUnclamped(startAlpha, targetAlpha, elapsed / duration);
        co_await betweenSteps;
    }
    // The steps are unclamped and may overshoot: at 0.41 of 0.4 seconds the alpha is 1.025 of the
    // way. This puts it exactly on the target.
    texture->color.a = targetAlpha;
}

}  // namespace

void TouchThumbstick::Start() {
    stickTextures = GetComponentsInChildren<GUITexture>();
    baseTexture = stickTextures[0];
    knobTexture = stickTextures[1];
    baseShownAlpha = knobShownAlpha = shownAlpha;
    Layout();
}

void TouchThumbstick::Layout() {
    const Vector2 screen = Screen::size();
    baseTransform = baseTexture->transform();
    knobTransform = knobTexture->transform();
    touchZonePixels = {Vector2::Scale(touchZone.position(), screen), Vector2::Scale(touchZone.size(), screen)};
    screenOffsetPixels = Vector2::Scale(screenOffset, screen);
    radiusPixels = radius * screen.x;
    // A base scaled to 0.2 on a screen 1000 pixels wide gives a radius of 100.
    if (radiusPixels <= 0) radiusPixels = baseTransform->localScale().x * screen.x * 0.5f;
    centre = Vector2::Scale(baseTransform->position().xy(), screen);

    if (!baseAlwaysVisible) baseTexture->color.a = 0;
    if (!knobAlwaysVisible) knobTexture->color.a = 0;
}

void TouchThumbstick::Update() {
    if (!knobTexture) return;  // it could not start

    if (Input::touchCount() == 0) {
        // The flag lets the release run once, not in every frame without touches, which would keep
        // restarting its coroutines.
        if (!released) Release();
        return;
    }
    released = false;
    trackedTouchSeen = false;
    for (const Touch& touch : Input::touches()) {
        currentTouch = touch;
        ExamineCurrentTouch();
    }
    // A foreign finger therefore restarts the release, and its fades, in every frame.
    if (!trackedTouchSeen) Release();
}

void TouchThumbstick::ExamineCurrentTouch() {
    touchPoint = currentTouch.position - screenOffsetPixels;
    // The zone is tested with the raw position, while the stick itself works with the offset one.
    touchInZone = touchZonePixels.Contains(currentTouch.position);

    // The order matters: a free stick is claimed first, then its own finger moves it, and the last
    // branch is reached by that finger only once it is outside the zone. Touches of other fingers
    // fall through.
    if (touchInZone && fingerId == noFinger) {
        Claim();
    } else if (touchInZone && fingerId == currentTouch.fingerId) {
        trackedTouchSeen = true;
        UpdateKnob(touchPoint.x, touchPoint.y);
    } else if (fingerId == currentTouch.fingerId) {
        Release();
    }
}

void TouchThumbstick::Claim() {
    trackedTouchSeen = true;
    fingerId = currentTouch.fingerId;
    if (!baseAlwaysVisible) StartCoroutine(FadeTextureStepped(baseTexture, baseFadeInTime, baseShownAlpha));
    if (!knobAlwaysVisible) StartCoroutine(FadeTextureStepped(knobTexture, knobFadeInTime, knobShownAlpha));
    if (recentreOnTouch) {
        // The centre moves under the finger, so the push is zero and there is no knob offset to
        // work out yet.
        Recentre(touchPoint.x, touchPoint.y);
    } else {
        UpdateKnob(touchPoint.x, touchPoint.y);
    }
}

void TouchThumbstick::Release() {
    StartCoroutine(ReturnKnob(knobReturnTime));
    ResetOutputs();
    fingerId = noFinger;
    released = true;
    if (!baseAlwaysVisible) StartCoroutine(FadeTexture(baseTexture, baseFadeOutTime, 0));
    if (!knobAlwaysVisible) StartCoroutine(FadeTexture(knobTexture, knobFadeOutTime, 0));
}

void TouchThumbstick::Recentre(float x, float y) {
    // Transforms are placed in fractions of the screen but `centre` in pixels: x = 250 on a width
    // of 1000 becomes 0.25.
    const Vector2 onViewport{x / Screen::size().x, y / Screen::size().y};
    baseTransform->SetPosition({onViewport, baseTransform->position().z});
    knobTransform->SetPosition({onViewport, knobTransform->position().z});
    centre = {x, y};
}

void TouchThumbstick::UpdateKnob(float x, float y) {
    const Vector2 push = Vector2(x, y) - centre;
    const float distance = push.magnitude();
    const bool beyondRim = distance > radiusPixels;

    // With x passed first the angle counts clockwise from up: a push straight right gives pi / 2.
    // It must be set before `direction()` is used below.
    angle = Mathf::Atan2(push.x, push.y);
    magnitude = beyondRim ? 1 : Response(distance);
    offsetX = push.x;
    offsetY = verticalOffsetShare * push.y;
    // Past the rim the knob stays on the circle, in the finger's direction.
    PlaceKnob(beyondRim ? direction() * radiusPixels : push);
}

// Each curve runs from 0 at the centre to 1 at the rim, so the output does not jump where
// `UpdateKnob` takes over with 1. Half the radius gives 0.5, 0.25 and about 0.38 in turn. An
// unknown curve is logged and keeps the last magnitude.
float TouchThumbstick::Response(float distance) const {
    switch (responseCurve) {
        case ThumbstickResponseCurve::Linear: return distance / radiusPixels;
        case ThumbstickResponseCurve::Quadratic: return distance * distance / (radiusPixels * radiusPixels);
        case ThumbstickResponseCurve::Exponential:
            return (Mathf::Exp(distance / radiusPixels) - 1) / (Mathf::Exp(1) - 1);
    }
    Debug::Log(Format("{}{}", unknownCurveMessage, static_cast<int>(responseCurve)));
    return magnitude;
}

void TouchThumbstick::PlaceKnob(Vector2 inset) { knobTexture->pixelInset.SetPosition(inset); }

Routine TouchThumbstick::ReturnKnob(float duration) {
    const Vector2 start = knobTexture->pixelInset.position();
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::deltaTime();
        // The last pass has `elapsed` beyond the duration, so the clamped share is 1 and the inset
        // ends at exactly zero.
        PlaceKnob(start - start * Mathf::Clamp01(elapsed / duration));
        co_await NextFrame();
    }
}

Routine TouchThumbstick::FadeTexture(Ref<GUITexture> texture, float duration, float targetAlpha) {
    return Fade(texture, duration, targetAlpha, NextFrame());
}

Routine TouchThumbstick::FadeTextureStepped(Ref<GUITexture> texture, float duration, float targetAlpha) {
    return Fade(texture, duration, targetAlpha, WaitForSeconds(fadeStepSeconds));
}

REGISTER(TouchThumbstick)

}  // namespace orvenfold
