#pragma once

#include "engine/engine.h"

namespace orvenfold {

class CanvasGroup;
class SmoothLookAtTarget3;
class Text;

/// Tells a story on the way to a place. The distance at the start is cut into a band for each line; a line shows as the
/// traveller enters its band and fades before the band ends. One whose band is narrower than its margin is shown and
/// hidden in one frame, or not at all. Distances are metres.
class InfoPoint : public MonoBehaviour {
public:
    bool compressedBands = false;       // the later lines come nearer to the destination
    Ref<Transform> travellerTransform;  // taken at start from `travellerObject`
    Ref<GameObject> travellerObject, destinationObject;
    Ref<SmoothLookAtTarget3> pointerComponent;  // optional; aimed at the destination
    float currentDistance = 0;
    List<std::string> promptLines;  // at least one
    float bandWidth = 0;            // set at start
    float lineCount = 1;            // set at start
    float nearHideFactor = 0.2f;    // the margin before a band's near edge, as a share of its threshold
    float farHideRadius = 1024;
    int lineIndex = 0;
    List<float> lineThresholds;  // each band's far edge, set at start
    float nearHideRadius = 16;
    Ref<GameObject> promptPanel;  // carries the `Text`
    Ref<Text> promptText;         // taken at start from `promptPanel`
    Ref<CanvasGroup> promptGroup;
    bool lineShown = false;
    bool lineArmed = true;  // the current line has not been hidden yet

    void SetUpPrompt();
    void AimPointer();
    void UpdatePrompt();
    void ComputeThresholds();
    // Each fade gives way at once when `lineShown` changes. The fade-out starts from 1, whatever the panel showed.
    Routine FadePromptOut(float duration) { return Fade(false, duration); }
    Routine FadePromptIn(float duration) { return Fade(true, duration); }
    void ShowCurrentLine();
    void HideCurrentLine();

    REFLECT(InfoPoint, MonoBehaviour, compressedBands, travellerTransform, travellerObject, destinationObject,
            pointerComponent, currentDistance, promptLines, bandWidth, lineCount, nearHideFactor, farHideRadius,
            lineIndex, lineThresholds, nearHideRadius, promptPanel, promptText, promptGroup, lineShown, lineArmed,
            SetUpPrompt, AimPointer, UpdatePrompt, ComputeThresholds, FadePromptOut, FadePromptIn, ShowCurrentLine,
            HideCurrentLine)

protected:
    InfoPoint() = default;

    void Start() { SetUpPrompt(); }
    void Update() { UpdatePrompt(); }

private:
    void MeasureDistance();
    void ArmNextLine();
    Routine Fade(bool in, float duration);
};

class InfoPointPrompt : public InfoPoint {
    REFLECT(InfoPointPrompt, InfoPoint)
};

class InfoPointPrompt2 : public InfoPoint {
    REFLECT(InfoPointPrompt2, InfoPoint)
};

}  // namespace orvenfold
