/*
 * Pushes a state into toggles as components start or are enabled: the mirror copies one object's
 * active flag, and both initialisers go through `SetToggles`.
 */
#include "game/flow/hud/toggle_setters.h"

#include "engine/ui/controls/toggle.h"

namespace orvenfold {

REGISTER(ToggleMirror, ToggleInitialiser, ToggleInitialiser2)

void SetToggles(const List<Ref<Toggle>>& toggles, bool on) {
    for (const auto& toggle : toggles) toggle->SetIsOn(on);
}

void ToggleMirror::MirrorState() { toggle->SetIsOn(watchedObject->activeSelf()); }

void ToggleInitialiser::Start() { SetToggles(toggles, false); }

void ToggleInitialiser2::Start() { SetToggles(toggles, value); }

}  // namespace orvenfold
