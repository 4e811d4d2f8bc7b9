#pragma once

#include "engine/engine.h"

namespace orvenfold {

class RectTransform;
class Selectable;

/// Lets a finger move a control of the HUD, whose place is saved under its object's name.
class DraggableHudControl : public MonoBehaviour {
public:
    bool editing = true;  // a finger on any canvas element drags every control that is editing

    // Taken at start
    Ref<Transform> ownTransform;
    Ref<RectTransform> rect;
    Ref<Selectable> button;      // dead from the drag until the save
    float homeX = 0, homeY = 0;  // the scene's anchored position

    int dragFinger = 0;

    void StartEditing() { editing = true; }
    void StopEditing() { editing = false; }
    void TrackFinger();
    void FollowFinger();
    void SaveHudPosition();
    void ResetHudPosition();

    REFLECT(DraggableHudControl, MonoBehaviour, editing, ownTransform, rect, button, homeX, homeY, dragFinger,
            StartEditing, StopEditing, TrackFinger, FollowFinger, SaveHudPosition, ResetHudPosition)

private:
    void Start();
    void Update();

    std::string KeyOf(std::string_view prefix) const { return std::string(prefix) + name(); }
};

}  // namespace orvenfold
