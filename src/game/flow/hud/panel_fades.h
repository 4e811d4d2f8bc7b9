#pragma once

#include "engine/engine.h"

namespace orvenfold {

class CanvasGroup;
class Text;

/// Hides, shows or fades a panel as the scene starts.
class PanelFader3 : public MonoBehaviour {
public:
    Ref<CanvasGroup> panelGroup;
    bool fadeInAfterDelay = false;  // overrides the fade-out
    bool fadeOutAfterDelay = false;
    bool showAtStart = false;
    bool hideAtStart = false;                // overrides the other three
    float fadeDuration = 5, startDelay = 0;  // seconds

    Routine ApplyStartOptions();
    /// These two activate the group's object first.
    Routine FadeGroupOut(Ref<CanvasGroup> group, float duration);
    Routine FadeGroupIn(Ref<CanvasGroup> group, float duration);

    REFLECT(PanelFader3, MonoBehaviour, panelGroup, fadeInAfterDelay, fadeOutAfterDelay, showAtStart, hideAtStart,
            fadeDuration, startDelay, ApplyStartOptions)

private:
    Routine Start() { return ApplyStartOptions(); }
};

/// Fades a panel out or in as the scene starts. With both flags both fades run, and the fade-in writes last.
class PanelFader2 : public MonoBehaviour {
public:
    Ref<CanvasGroup> panelGroup;
    float fadeDuration = 3;  // seconds
    bool fadeOutAtStart = false, fadeInAtStart = false;

    void ApplyStartFades();
    Routine FadeOwnGroupOut(float duration);
    Routine FadeOwnGroupIn(float duration);

    REFLECT(PanelFader2, MonoBehaviour, panelGroup, fadeDuration, fadeOutAtStart, fadeInAtStart, ApplyStartFades,
            FadeOwnGroupOut, FadeOwnGroupIn)

private:
    void Start() { ApplyStartFades(); }
};

/// A panel that shows a text for a while. Texts that overlap each keep their own timer.
class PanelSequence4 : public MonoBehaviour {
public:
    Ref<GameObject> panelObject;
    Ref<Text> panelText;
    float textDelay = 2, holdTime = 5, fadeDuration = 1;  // seconds
    Ref<CanvasGroup> panelGroup;

    void ShowText(const std::string& text) { StartCoroutine(ShowTextRoutine(text)); }
    Routine ShowTextRoutine(std::string text);
    /// Waits as long as a fade-in and the hold take, then fades out and clears the panel.
    Routine HideRoutine();
    Routine FadeGroupOut(Ref<CanvasGroup> group, float duration);
    Routine FadeGroupIn(Ref<CanvasGroup> group, float duration);

    REFLECT(PanelSequence4, MonoBehaviour, panelObject, panelText, textDelay, holdTime, fadeDuration, panelGroup,
            ShowText, ShowTextRoutine, HideRoutine)
};

/// Fades a panel by a fixed step a frame, whatever the frame time.
class CanvasGroupShowHide : public MonoBehaviour {
public:
    Ref<CanvasGroup> panelGroup;
    bool fadeOut = false;
    float alphaStep = 0.1f;
    float currentAlpha = 0;

    void ResetFade();
    void StepFade();

    REFLECT(CanvasGroupShowHide, MonoBehaviour, panelGroup, fadeOut, alphaStep, currentAlpha, ResetFade, StepFade)

private:
    void Start() { ResetFade(); }
    void Update() { StepFade(); }
};

}  // namespace orvenfold
