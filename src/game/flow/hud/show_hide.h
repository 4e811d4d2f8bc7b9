#pragma once

#include "engine/engine.h"
#include "game/common/set_all_active.h"

namespace orvenfold {

class Selectable;

// Switches for buttons, messages and animation events to work.

/// Shows or hides one object.
class ShowHideButtons : public MonoBehaviour {
public:
    Ref<GameObject> shownObject;

    void ShowTarget() { shownObject->SetActive(true); }
    void HideTarget() { shownObject->SetActive(false); }

    REFLECT(ShowHideButtons, MonoBehaviour, shownObject, ShowTarget, HideTarget)
};

/// For an object that may be gone by the time that it is to be hidden.
class ShowHideIfExists : public MonoBehaviour {
public:
    Ref<GameObject> shownObject;

    void ShowTarget() { shownObject->SetActive(true); }
    void HideTargetIfAlive();

    REFLECT(ShowHideIfExists, MonoBehaviour, shownObject, ShowTarget, HideTargetIfAlive)
};

/// Shows one object in place of another.
class ShowHideButtons2 : public MonoBehaviour {
public:
    Ref<GameObject> hideObject, showObject;

    void SwapObjects();

    REFLECT(ShowHideButtons2, MonoBehaviour, hideObject, showObject, SwapObjects)
};

/// Hides its own object.
class ShowHideSelf3 : public MonoBehaviour {
public:
    void HideSelf() { gameObject()->SetActive(false); }

    REFLECT(ShowHideSelf3, MonoBehaviour, HideSelf)
};

/// Switches several objects together.
class ShowHideGroup : public MonoBehaviour {
public:
    List<Ref<GameObject>> groupObjects;
    bool groupActive = true;
    bool allowRevert = true;

    void ApplyGroup() { SetAllActive(groupObjects, groupActive); }
    void RevertGroup();

    REFLECT(ShowHideGroup, MonoBehaviour, groupObjects, groupActive, allowRevert, ApplyGroup, RevertGroup)
};

/// The base of the switches that act after a wait. They pass over entries that are gone. Each lists `runAtStart`
/// again after its own fields, where it declares it.
class DelayedSwitch : public MonoBehaviour {
public:
    float delaySeconds = 0;
    bool runAtStart = false;

    void RunDelayed() { StartCoroutine(DelayedRoutine()); }
    Routine DelayedRoutine();
    void RunAtStartIfSet();

    REFLECT(DelayedSwitch, MonoBehaviour, delaySeconds, runAtStart, RunDelayed, DelayedRoutine, RunAtStartIfSet)

protected:
    DelayedSwitch() = default;

    void Start() { RunAtStartIfSet(); }

private:
    virtual void Switch() = 0;
};

/// Shows or hides objects after a wait.
class TimedShowHide2 : public DelayedSwitch {
public:
    List<Ref<GameObject>> delayedObjects;
    bool deactivate = false;

    REFLECT(TimedShowHide2, DelayedSwitch, delayedObjects, deactivate, runAtStart)

private:
    void Switch() override;
};

/// Unlocks or locks controls after a wait.
class DelayedUiUpdate : public DelayedSwitch {
public:
    List<Ref<Selectable>> firstSelectables, secondSelectables;
    bool lockSelectables = false;

    REFLECT(DelayedUiUpdate, DelayedSwitch, firstSelectables, secondSelectables, lockSelectables, runAtStart)

private:
    void Switch() override;
};

}  // namespace orvenfold
