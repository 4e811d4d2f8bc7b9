/*
 * Switches objects and controls on or off, at once or after a delay. For the delayed ones,
 * `DelayedRoutine` waits and then calls `Switch`, where each kind does its own work.
 */
#include "game/flow/hud/show_hide.h"

#include "engine/ui/controls/selectable.h"

namespace orvenfold {

REGISTER(ShowHideButtons, ShowHideIfExists, ShowHideButtons2, ShowHideSelf3, ShowHideGroup, DelayedSwitch,
         TimedShowHide2, DelayedUiUpdate)

void ShowHideIfExists::HideTargetIfAlive() {
    if (shownObject) shownObject->SetActive(false);
}

void ShowHideButtons2::SwapObjects() {
    hideObject->SetActive(false);
    showObject->SetActive(true);
}

void ShowHideGroup::RevertGroup() {
    // Leaves `groupActive` as it is, so repeated calls give the same state instead of toggling.
    if (allowRevert) SetAllActive(groupObjects, !groupActive);
}

Routine DelayedSwitch::DelayedRoutine() {
    co_await WaitForSeconds(delaySeconds);
    Switch();
}

void DelayedSwitch::RunAtStartIfSet() {
    if (runAtStart) RunDelayed();
}

void TimedShowHide2::Switch() { SetPresentActive(delayedObjects, !deactivate); }

void DelayedUiUpdate::Switch() {
    // The lists are visited through pointers, which avoids copying them; empty entries are
    // skipped.
    for (const auto* controls : {&firstSelectables, &secondSelectables}) {
        for (const Ref<Selectable>& control : *controls) {
            if (control) control->interactable = !lockSelectables;
        }
    }
}

}  // namespace orvenfold
