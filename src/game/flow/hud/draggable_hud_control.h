#pragma once

#include "engine/engine.h"

namespace orvenfold {

class RectTransform;
class Selectable;

/// Lets a finger move a control of the HUD, whose place is saved under its object's name.
class DraggableHudControl : public MonoBehaviour {
public:
    // All but `editing` are taken at start
    float homeX = 0, homeY = 0;  // the scene's anchored position
    Ref<Transform> ownTransform;
    bool editing = true;  // a finger on any canvas element drags every control that is editing
    Ref<RectTransform> rect;
    Ref<Selectable> button;  // dead from the drag until the save
    int dragFinger = 0;

    void SaveHudPosition();
    void TrackFinger();
    void FollowFinger();
    void StopEditing() { editing = false; }
    void StartEditing() { editing = true; }
    void ResetHudPosition();

    REFLECT(DraggableHudControl, MonoBehaviour, homeX, homeY, ownTransform, editing, rect, button, dragFinger,
            SaveHudPosition, TrackFinger, FollowFinger, StopEditing, StartEditing, ResetHudPosition)

private:
    void Start();
    void Update();

    std::string KeyOf(std::string_view prefix) const { return std::string(prefix) + name(); }
};

}  // namespace orvenfold
