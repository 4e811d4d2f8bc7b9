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
    Ref<GameObject> travellerObject, destinationObject;
    Ref<SmoothLookAtTarget3> pointerComponent;  // optional; aimed at the destination
    List<std::string> promptLines;              // at least one
    Ref<GameObject> promptPanel;                // carries the `Text`
    Ref<CanvasGroup> promptGroup;
    bool compressedBands = false;  // the later lines come nearer to the destination
    float nearHideFactor = 0.2f;   // the margin before a band's near edge, as a share of its threshold

    // Taken at start
    Ref<Transform> travellerTransform;
    Ref<Text> promptText;
    float lineCount = 1;
    float bandWidth = 0;
    List<float> lineThresholds;  // each band's far edge

    // State
    float currentDistance = 0;
    int lineIndex = 0;
    float nearHideRadius = 16, farHideRadius = 1024;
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

    REFLECT(InfoPoint, MonoBehaviour, travellerObject, destinationObject, pointerComponent, promptLines, promptPanel,
            promptGroup, compressedBands, nearHideFactor, lineCount, bandWidth, lineThresholds, currentDistance,
            lineIndex, nearHideRadius, farHideRadius, lineShown, lineArmed, SetUpPrompt, AimPointer, ComputeThresholds,
            FadePromptOut, FadePromptIn, ShowCurrentLine, HideCurrentLine)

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
