/*
 * Moves a control with the finger and keeps its place between runs. Each frame first picks the
 * finger and then follows it, but nothing is stored until `SaveHudPosition`. The keys end in the
 * object's name, so controls that share a name share a place.
 */
#include "game/flow/hud/draggable_hud_control.h"

#include "engine/input/input.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas/event_system.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/selectable.h"
#include "game/common/progress_keys.h"

namespace orvenfold {

REGISTER(DraggableHudControl)

namespace {

float SavedOr(float fallback, std::string_view key) {
    // `HasKey` tells a saved 0 from no saved place at all.
    return PlayerPrefs::HasKey(key) ? static_cast<float>(PlayerPrefs::GetInt(key)) : fallback;
}

}  // namespace

void DraggableHudControl::Start() {
    ownTransform = transform();
    button = GetComponent<Selectable>();
    rect = GetComponent<RectTransform>();
    // Home is read before the saved place is applied; otherwise a reset would return to the saved
    // place.
    homeX = rect->anchoredPosition().x;
    homeY = rect->anchoredPosition().y;
    rect->SetAnchoredPosition(
        {SavedOr(homeX, KeyOf(hudPositionXKeyPrefix)), SavedOr(homeY, KeyOf(hudPositionYKeyPrefix))});
}

void DraggableHudControl::Update() {
    TrackFinger();
    FollowFinger();
}

void DraggableHudControl::TrackFinger() {
    for (const Touch& touch : Input::touches()) {
        // The last touch over an element wins. The id is kept when the finger slides off, so the
        // drag goes on.
        if (EventSystem::IsPointerOverGameObject(touch.fingerId)) dragFinger = touch.fingerId;
    }
}

void DraggableHudControl::FollowFinger() {
    if (!editing) return;
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != dragFinger) continue;
        button->interactable = false;
        ownTransform->SetPosition({touch.position.x, touch.position.y, ownTransform->position().z});
    }
}

void DraggableHudControl::SaveHudPosition() {
    button->interactable = true;
    const Vector2 position = rect->anchoredPosition();
    // Whole numbers are stored, so a fraction of a unit is lost at the next start.
    PlayerPrefs::SetInt(KeyOf(hudPositionXKeyPrefix), ToInt(position.x));
    PlayerPrefs::SetInt(KeyOf(hudPositionYKeyPrefix), ToInt(position.y));
    Debug::Log(KeyOf(hudPositionXKeyPrefix), this);
}

void DraggableHudControl::ResetHudPosition() {
    rect->SetAnchoredPosition({homeX, homeY});
    SaveHudPosition();
}

}  // namespace orvenfold
