#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Texture;

/// Fades for whoever holds it. A target is a `Material` or a `GUITexture`; the latter gets half of every value, since
/// 0.5 is its neutral. Durations are seconds.
class ScreenFader : public MonoBehaviour {
public:
    // The ease types. Any other number is a smooth step.
    static constexpr int linear = 0, easeIn = 1, easeOut = 2;

    /// The first one to wake, for as long as it lives.
    static Ref<ScreenFader> instance();
    void RegisterInstance();

    // The two without an ease type run their fade on the fader, whoever hosts them.
    Routine FadeAlpha(Ref<Object> target, float from, float to, float duration);
    Routine FadeAlphaEased(Ref<Object> target, int ease, float from, float to, float duration);
    Routine FadeColor(Ref<Object> target, Color from, Color to, float duration);
    Routine FadeColorEased(Ref<Object> target, int ease, Color from, Color to, float duration);
    /// Through all the colours and back to the first in `duration`.
    Routine CycleColors(Ref<Object> target, List<Color> colors, float duration, bool loop);

    /// `easeOut` turns back beyond 1, so a fade with it stops a little short.
    static float Ease(int type, float t);
    /// Logs an error when it is not.
    bool IsFadeTarget(const Ref<Object>& target) const;

    REFLECT(ScreenFader, MonoBehaviour, RegisterInstance)

private:
    void Awake() { RegisterInstance(); }
};

/// Covers the screen with a texture that clears as the scene begins.
class GuiOverlayFader : public MonoBehaviour {
public:
    Ref<Texture> overlayTexture;
    float fadeSpeed = 0.3f;  // alpha a second, in every GUI pass of the frame
    int drawDepth = -1000;
    float overlayAlpha = 1;
    int fadeDirection = -1;  // -1 clears, +1 covers

    void DrawOverlay();
    void BeginFadeIn() { fadeDirection = -1; }
    void BeginFadeOut() { fadeDirection = 1; }
    void RestartFadeIn();

    REFLECT(GuiOverlayFader, MonoBehaviour, overlayTexture, fadeSpeed, drawDepth, overlayAlpha, fadeDirection,
            BeginFadeIn, BeginFadeOut, RestartFadeIn)

private:
    void OnGUI() { DrawOverlay(); }
};

}  // namespace orvenfold
