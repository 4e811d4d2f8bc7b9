/*
 * Shows a series of text lines one by one as a traveller nears a destination. `SetUpPrompt` must
 * run first: it splits the starting distance into one band for each line, and `UpdatePrompt` then
 * compares the current distance with those bands. `lineArmed` says that the current line may be
 * shown, and `lineShown` that it is, which also steers the fades.
 */
#include "game/flow/hud/info_point_prompt.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/text.h"
#include "game/common/canvas_fade.h"
#include "game/player/cameras/smooth_look_at.h"

namespace orvenfold {

REGISTER(InfoPoint, InfoPointPrompt, InfoPointPrompt2)

namespace {

constexpr std::string_view nextLineLogText = "next line of the info point";
constexpr float farHideFactor = 1.3f;
constexpr float leastNearHideRadius = 12;
constexpr float fadeSeconds = 0.5f;

}  // namespace

void InfoPoint::SetUpPrompt() {
    // Taken before `ComputeThresholds`, which measures from it.
    travellerTransform = travellerObject->transform();
    promptText = promptPanel->GetComponent<Text>();
    ComputeThresholds();
    AimPointer();
}

void InfoPoint::AimPointer() {
    if (pointerComponent) pointerComponent->target = destinationObject->transform();
}

void InfoPoint::ComputeThresholds() {
    MeasureDistance();
    lineCount = static_cast<float>(promptLines.size());
    // Needs at least one line, as the count divides.
    bandWidth = currentDistance / lineCount;
    farHideRadius = currentDistance * farHideFactor;
    lineThresholds.Clear();
    for (int i = 0; i < promptLines.size(); ++i) {
        const float travelled = static_cast<float>(i) * bandWidth;
        const float compression = compressedBands ? travelled / static_cast<float>(i + 1) : 0;
        // From 100 units with 4 lines, the plain thresholds are 100, 75, 50 and 25; the compressed
        // ones are 100, 62, 33 and 6.
        lineThresholds.Add(Mathf::Floor(currentDistance - travelled - compression));
    }
}

void InfoPoint::UpdatePrompt() {
    MeasureDistance();
    // With a threshold of 100 and a band of 25, the next line is armed below 75. One call advances
    // by one line at most, and the last line stays.
    if (currentDistance < lineThresholds[lineIndex] - bandWidth && static_cast<float>(lineIndex) < lineCount - 1) {
        ArmNextLine();
    }
    // A hidden line stays disarmed, so it does not return when the traveller turns back.
    if (!lineArmed) return;

    const float farEdge = lineThresholds[lineIndex];
    const float nearEdge = farEdge - bandWidth;
    if (currentDistance < farEdge && currentDistance > nearEdge) ShowCurrentLine();

    // For edges of 75 and 50 and a factor of 0.1, the line hides below 57.5; beyond, it hides past
    // 97.5 with plain bands.
    nearHideRadius = Mathf::Max(nearEdge + nearHideFactor * farEdge, leastNearHideRadius);
    farHideRadius = compressedBands ? bandWidth + farEdge : farEdge * farHideFactor;
    if (currentDistance < nearHideRadius || currentDistance > farHideRadius) {
        lineArmed = false;
        HideCurrentLine();
    }
}

void InfoPoint::ShowCurrentLine() {
    // `UpdatePrompt` calls this in each frame inside the band; without the test the fade would
    // restart every time.
    if (lineShown || !lineArmed) return;
    promptText->text.clear();
    lineShown = true;
    promptPanel->SetActive(false);  // so that whatever else is on the panel starts over
    promptText->text = promptLines[lineIndex];
    promptPanel->SetActive(true);
    StartCoroutine(FadePromptIn(fadeSeconds));
}

void InfoPoint::HideCurrentLine() {
    // Cleared before the fade starts, since the fade out is wanted only while this is false.
    lineShown = false;
    StartCoroutine(FadePromptOut(fadeSeconds));
}

void InfoPoint::MeasureDistance() {
    currentDistance = Vector3::Distance(travellerTransform->position(), destinationObject->transform()->position());
}

void InfoPoint::ArmNextLine() {
    ++lineIndex;
    Debug::Log(nextLineLogText, this);
    lineShown = false;
    lineArmed = true;
}

Routine InfoPoint::Fade(bool in, float duration) {
    // Reads the flag anew at each call, so a change of `lineShown` makes the opposite fade
    // unwanted.
    const std::function<bool()> stillWanted = [this, in] { return lineShown == in; };
    co_await FadeCanvasGroupWhile(promptGroup, in ? 0 : 1, in ? 1 : 0, duration, stillWanted);
}

}  // namespace orvenfold
