#pragma once

#include "engine/engine.h"

// A toggle's listeners hear of these settings as they would of a tap: whenever the state changes.

namespace orvenfold {

class Toggle;

/// Has a toggle show whether an object is active, each time that the mirror is enabled.
class ToggleMirror : public MonoBehaviour {
public:
    Ref<Toggle> toggle;
    Ref<GameObject> watchedObject;

    void MirrorState();

    REFLECT(ToggleMirror, MonoBehaviour, toggle, watchedObject, MirrorState)

private:
    void Start() { MirrorState(); }
    void OnEnable() { MirrorState(); }
};

/// Switches toggles off as it starts.
class ToggleInitialiser : public MonoBehaviour {
public:
    List<Ref<Toggle>> toggles;

    REFLECT(ToggleInitialiser, MonoBehaviour, toggles)

private:
    void Start();
};

/// Gives toggles one state as it starts.
class ToggleInitialiser2 : public MonoBehaviour {
public:
    List<Ref<Toggle>> toggles;
    bool value = false;

    REFLECT(ToggleInitialiser2, MonoBehaviour, toggles, value)

private:
    void Start();
};

/// In the list's order.
void SetToggles(const List<Ref<Toggle>>& toggles, bool on);

}  // namespace orvenfold
