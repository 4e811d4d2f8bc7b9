/*
 * Answers presses on a row of buttons by moving the selected marker, playing a sound and sliding a
 * panel in. `MoveObjectByTween` does it all in one call, while `ActivateOnArrival` splits it in
 * two, with `Invoke` leading to the second half. In both, the row's markers are cleared before the
 * pressed button's own is shown.
 */
#include "game/flow/hud/panel_movers.h"

#include "engine/audio/audio_source.h"
#include "kits/tween/tween_component.h"

namespace orvenfold {

REGISTER(PanelMover, MoveObjectByTween, ActivateOnArrival)

namespace {

constexpr std::string_view arrivalStepMethodName = "ShowPanel";
constexpr std::string_view panelEaseName = "EaseOutExpo";

}  // namespace

// The parent's children include this button, so its own marker goes off too; `ShowOwnMarker` has
// to come later. Markers are looked for among the direct children of each button only.
void PanelMover::HideSiblingMarkers() {
    const Ref<Transform> row = transform()->parent();
    if (!row) return;
    for (const Ref<Transform>& button : row->children()) {
        for (const Ref<Transform>& part : button->children()) {
            if (part->name() == selectedMarkerName) part->gameObject()->SetActive(false);
        }
    }
}

void PanelMover::PlaySound(const Ref<GameObject>& soundObject) {
    if (soundObject) soundObject->GetComponent<AudioSource>()->Play();
}

void PanelMover::PlacePanelAt(const Ref<GameObject>& panel, float x) {
    const Vector3 position = panel->transform()->position();
    panel->transform()->SetPosition({x, position.y, position.z});
}

// The height stays as it is, but the target depth is 0, whatever depth `PlacePanelAt` has kept.
void PanelMover::SlidePanel(const Ref<GameObject>& panel, float targetX, bool realTime) {
    TweenOptions slide;
    slide.xyz = Vector3(targetX, panel->transform()->position().y, 0);
    slide.time = 0.5f;
    slide.ease = EaseCurveNamed(panelEaseName);
    slide.realTime = realTime;
    TweenComponent::TweenPositionTo(panel, slide);
}

void PanelMover::ShowOwnMarker() {
    if (const auto marker = transform()->Find(selectedMarkerName)) marker->gameObject()->SetActive(true);
}

void MoveObjectByTween::Show() {
    if (resetSiblings) HideSiblingMarkers();
    if (messageReceiver) messageReceiver->SendMessage(messageName);
    PlaySound(soundObject);
    if (panel) {
        panel->SetActive(true);
        // One whole screen width to the left or right of 0, so with a `targetX` of 0 the panel
        // crosses a full width.
        PlacePanelAt(panel, enterFromLeft ? -1 : 1);
        SlidePanel(panel, targetX, false);
    }
    ShowOwnMarker();
    if (objectToHide) objectToHide->SetActive(false);
}

void ActivateOnArrival::Arrive() {
    if (resetSiblings) HideSiblingMarkers();
    PlaySound(soundObject);
    if (objectToHide) objectToHide->SetActive(false);
    // The method is found by its name, so renaming `ShowPanel` means changing the constant as
    // well. Until it runs, a row that was reset shows no marker.
    Invoke(arrivalStepMethodName, delay);
}

void ActivateOnArrival::ShowPanel() {
    if (panel) {
        panel->SetActive(true);
        if (!keepPosition) PlacePanelAt(panel, 1);
        SlidePanel(panel, targetX, true);
    }
    ShowOwnMarker();
}

}  // namespace orvenfold
