/*
 * Shows a step's lines of text one by one as the distance to the step's target shrinks, and plays
 * the title card. SpaceLines divides the distance at that moment into one threshold for each line.
 * StepTextLoop then measures again at a short interval, and UpdateLines compares the result with
 * the threshold of the next line. The thresholds, lineIndex and lineShowing carry the state from
 * pass to pass, so the lines must be spaced before the loop can show them.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "game/common/canvas_fade.h"
#include "game/flow/scenario/scenario_director.h"

namespace orvenfold {
namespace {

constexpr float textLoopInterval = 0.1f;  // seconds

}  // namespace

void ScenarioDirector::SpaceLines() {
    lineCount = currentStep->lines.size();
    if (lineCount == 0) return;

    lineThresholds = List<float>(lineCount);
    const float startDistance = DistanceToTarget();
    lineSpacing = startDistance / lineCount;
    // With 4 lines and a distance of 40 the spacing is 10 and the thresholds are 40, 30, 20 and
    // 10, so the first line is due as soon as the distance falls at all.
    for (int i = 0; i < lineCount; ++i) lineThresholds[i] = startDistance - i * lineSpacing;
    if (lineSpacing > 0) hideDistance = lineSpacing * hideFraction;
}

Routine ScenarioDirector::StepTextLoop() {
    distance = DistanceToTarget();
    UpdateLines();
    if (distance < arrivalRadius && !currentStep->noAutoAdvance) AdvanceStep();
    // Asked after AdvanceStep and again after the wait, since the scenario may end at either
    // point.
    if (IsFinished()) co_return;

    co_await WaitForSeconds(textLoopInterval);
    if (!IsFinished()) RestartTextLoop();
}

void ScenarioDirector::UpdateLines() {
    // This close to the target no further line is shown, even if some are left.
    if (distance < hideDistance) return HideStepText();
    if (lineIndex >= lineCount) return;

    const float threshold = lineThresholds[lineIndex];
    // The text is hidden far beyond the line's distance and just outside it; in between it stays as it is.
    if (distance > threshold + farMargin + lineSpacing) {  // NOLINT(bugprone-branch-clone)
        HideStepText();
    } else if (distance < threshold) {
        ShowStepLine();
        ++lineIndex;  // a line that is due while the previous one still shows is passed over
    } else if (distance < threshold + lineSpacing * hideFraction) {
        // With a threshold of 30, a spacing of 10 and a hideFraction of 0.5 this covers 30 up to
        // 35, which clears the previous line before the next is due.
        HideStepText();
    }
}

void ScenarioDirector::ShowStepLine() {
    const std::string line = currentStep->lines[lineIndex];
    // An empty line leaves the panel as it is, but UpdateLines still counts it.
    if (line.empty() || lineShowing) return;

    lineShowing = true;
    lineText->text = line;
    ShowObject(textPanel);
    textGroup->alpha = 0;
    StartCoroutine(FadeInGroup(textGroup, textFadeSeconds));

    const List<Ref<GameObject>>& lineObjects = currentStep->lineObjects;
    // The list of objects may be shorter than the list of lines, and may have empty entries.
    if (lineIndex < lineObjects.size() && lineObjects[lineIndex]) ShowLineObject(lineObjects[lineIndex]);
}

void ScenarioDirector::HideStepText() {
    // UpdateLines calls this on every pass out of range. Without the check each call would start
    // another fade from full alpha, and hidden text would flash up.
    if (!lineShowing) return;
    HideLineObject();
    lineShowing = false;
    StartCoroutine(FadeOutGroup(textGroup, textFadeSeconds));
}

void ScenarioDirector::ShowLineObject(const Ref<GameObject>& object) {
    currentLineObject = object;
    ShowObject(currentLineObject);
}

void ScenarioDirector::HideLineObject() {
    if (currentLineObject) HideObject(currentLineObject);
}

void ScenarioDirector::SetTitleText() { titleText->text = worldTitle; }

Routine ScenarioDirector::StageTitleCard() {
    SetTitleText();
    co_await WaitForSeconds(titleDelay);
    ShowObject(titleCard);
    StartCoroutine(FadeInGroup(titleGroup, titleFade));
    // The fade in runs alongside this wait. With a hold of 3 and a fade of 1 the fade out starts 4
    // seconds after the card appears, and the card is hidden at 5.
    co_await WaitForSeconds(titleHold + titleFade);
    StartCoroutine(FadeOutGroup(titleGroup, titleFade));
    co_await WaitForSeconds(titleFade);
    HideObject(titleCard);
}

Routine ScenarioDirector::FadeInGroup(Ref<CanvasGroup> group, float seconds) {
    return FadeCanvasGroup(group, 0, 1, seconds);
}

Routine ScenarioDirector::FadeOutGroup(Ref<CanvasGroup> group, float seconds) {
    return FadeCanvasGroup(group, 1, 0, seconds);
}

}  // namespace orvenfold
