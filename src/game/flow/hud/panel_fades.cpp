/*
 * Fades canvas panels in and out in two ways. Three of the classes start coroutines that run for a
 * number of seconds, while `CanvasGroupShowHide` keeps its own alpha and moves it once per update.
 * Fades started with `StartCoroutine` are not awaited here, so whatever has to follow one waits
 * for the same duration by itself.
 */
#include "game/flow/hud/panel_fades.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "game/common/canvas_fade.h"

namespace orvenfold {

REGISTER(PanelFader3, PanelFader2, PanelSequence4, CanvasGroupShowHide)

namespace {

// The alpha goes first, so that anything enabled along with the object already finds the new
// value.
void ShowAt(const Ref<CanvasGroup>& group, float alpha) {
    group->alpha = alpha;
    group->gameObject()->SetActive(true);
}

}  // namespace

// With the fade-out, a `startDelay` of 2 and a `fadeDuration` of 5, the panel stands full for 2
// seconds and is gone at 7. `hideAtStart` sets just the alpha and leaves the object active.
Routine PanelFader3::ApplyStartOptions() {
    if (hideAtStart) {
        panelGroup->alpha = 0;
        co_return;
    }
    if (showAtStart) ShowAt(panelGroup, 1);
    if (fadeInAfterDelay && panelGroup) {
        co_await WaitForSeconds(startDelay);
        StartCoroutine(FadeGroupIn(panelGroup, fadeDuration));
    } else if (fadeOutAfterDelay && panelGroup) {
        ShowAt(panelGroup, 1);
        co_await WaitForSeconds(startDelay);
        StartCoroutine(FadeGroupOut(panelGroup, fadeDuration));
    }
}

Routine PanelFader3::FadeGroupIn(Ref<CanvasGroup> group, float duration) {
    return ShowAndFadeCanvasGroup(group, 0, 1, duration);
}

Routine PanelFader3::FadeGroupOut(Ref<CanvasGroup> group, float duration) {
    return ShowAndFadeCanvasGroup(group, 1, 0, duration);
}

void PanelFader2::ApplyStartFades() {
    if (fadeOutAtStart) {
        panelGroup->alpha = 1;
        StartCoroutine(FadeOwnGroupOut(fadeDuration));
    }
    if (fadeInAtStart) {
        panelGroup->alpha = 0;
        StartCoroutine(FadeOwnGroupIn(fadeDuration));
    }
}

Routine PanelFader2::FadeOwnGroupIn(float duration) { return FadeCanvasGroup(panelGroup, 0, 1, duration); }
Routine PanelFader2::FadeOwnGroupOut(float duration) { return FadeCanvasGroup(panelGroup, 1, 0, duration); }

// With the default times the panel appears at 2 seconds, is full at 3, starts to fade at 8 and is
// off at 9. The text is copied into the routine because it has to last through these waits.
Routine PanelSequence4::ShowTextRoutine(std::string text) {
    panelText->text = text;
    co_await WaitForSeconds(textDelay);
    panelObject->SetActive(true);
    StartCoroutine(FadeGroupIn(panelGroup, fadeDuration));
    StartCoroutine(HideRoutine());
}

Routine PanelSequence4::HideRoutine() {
    co_await WaitForSeconds(holdTime + fadeDuration);
    StartCoroutine(FadeGroupOut(panelGroup, fadeDuration));
    // Matches the length of the fade started above; a shorter wait would switch the panel off in
    // the middle of it.
    co_await WaitForSeconds(fadeDuration);
    panelObject->SetActive(false);
    panelText->text.clear();
}

Routine PanelSequence4::FadeGroupIn(Ref<CanvasGroup> group, float duration) {
    return FadeCanvasGroup(group, 0, 1, duration);
}

Routine PanelSequence4::FadeGroupOut(Ref<CanvasGroup> group, float duration) {
    return FadeCanvasGroup(group, 1, 0, duration);
}

void CanvasGroupShowHide::ResetFade() {
    currentAlpha = fadeOut ? 1 : 0;
    ShowAt(panelGroup, currentAlpha);
}

// The end is tested before the step, so the panel is switched off one update after its alpha
// reaches 0: with a step of 0.25, on the fifth. The sum is not clamped: steps of 0.3 upwards end
// at 1.2.
void CanvasGroupShowHide::StepFade() {
    if (fadeOut && currentAlpha <= 0) return panelGroup->gameObject()->SetActive(false);
    if (!fadeOut && currentAlpha >= 1) return;
    currentAlpha += fadeOut ? -alphaStep : alphaStep;
    panelGroup->alpha = currentAlpha;
}

}  // namespace orvenfold
