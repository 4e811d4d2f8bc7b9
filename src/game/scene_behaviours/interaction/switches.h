#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that switch objects on and off: by a trigger, the platform, a button or the viewer's distance.

class GUIText;

enum class TriggerAction {
    BroadcastToTarget,
    SwapForReplacement,
    ShowTarget,
    EnableTarget,
    PlayTargetAnimation,
    HideTarget
};

/// Acts on a target when anything enters its trigger, whatever the tag.
class TriggerRelay : public MonoBehaviour {
public:
    static constexpr std::string_view broadcastMessage = "Trigger";

    TriggerAction action = TriggerAction::ShowTarget;
    Ref<Object> target;  // an object or a behaviour; without one, the relay's own object
    Ref<GameObject> replacement;
    int triggersLeft = 1;  // it acts on the trigger that brings this to 0
    bool repeatable = false;

    void fire();

    REFLECT(TriggerRelay, MonoBehaviour, action, target, replacement, triggersLeft, repeatable, fire)

protected:
    enum class WhenTargetIsGone { ActOnSelf, DoNothing };

    explicit TriggerRelay(WhenTargetIsGone policy) : policy_(policy) {}

private:
    void OnTriggerEnter() { fire(); }
    void ActOn(const Ref<GameObject>& object) const;

    WhenTargetIsGone policy_;
};

/// Falls back to its own object once its target is gone.
class TriggerActionRelay : public TriggerRelay {
public:
    TriggerActionRelay() : TriggerRelay(WhenTargetIsGone::ActOnSelf) {}

    REFLECT(TriggerActionRelay, TriggerRelay)
};

/// Does nothing once its target is gone, nor with a target that is neither an object nor a behaviour.
class TriggerActionRelay2 : public TriggerRelay {
public:
    TriggerActionRelay2() : TriggerRelay(WhenTargetIsGone::DoNothing) {}

    REFLECT(TriggerActionRelay2, TriggerRelay)
};

enum class ContentPlatform { Desktop, Touch };

/// Switches on what is meant for touch devices, as this game is, and switches off what is not.
class PlatformContentSwitch : public MonoBehaviour {
public:
    ContentPlatform contentPlatform = ContentPlatform::Desktop;
    List<Ref<GameObject>> contentObjects;  // gaps are allowed
    List<Ref<MonoBehaviour>> contentBehaviours;
    bool includeChildren = false;

    void applyContent(bool on);

    REFLECT(PlatformContentSwitch, MonoBehaviour, contentPlatform, contentObjects, contentBehaviours, includeChildren,
            applyContent)

private:
    void Start() { applyContent(contentPlatform == ContentPlatform::Touch); }
};

/// Shows one object of a list at a time, with its name on a label.
class ObjectCycleMenu : public MonoBehaviour {
public:
    Ref<GUIText> label;
    List<Ref<GameObject>> objects;
    int current = 0;

    void showNext();

    REFLECT(ObjectCycleMenu, MonoBehaviour, label, objects, current, showNext)

private:
    void Start();
};

/// Hides its object while the viewer is far. It looks only now and then, and copies spread their looks.
class DistanceSwitch : public MonoBehaviour {
public:
    int maxDistance = 1000;  // metres
    Ref<Transform> viewer;
    bool useMainCamera = false;
    float firstInterval = 10;  // seconds between looks while it is shown
    float secondInterval = 1;  // and while it is hidden
    bool hideAtStart = false;

    void hideIfFlagged();
    void hideWhenFar();
    void showWhenNear();

    REFLECT(DistanceSwitch, MonoBehaviour, maxDistance, viewer, useMainCamera, firstInterval, secondInterval,
            hideAtStart, hideIfFlagged, hideWhenFar, showWhenNear)

protected:
    DistanceSwitch() = default;

private:
    void Start();
    /// Above 0 beyond the limit, below 0 within it.
    float Excess() const;
};

// clang-format off
class DistanceVisibilityToggler     : public DistanceSwitch { REFLECT(DistanceVisibilityToggler,     DistanceSwitch) };
class DistanceVisibilityTogglerCopy : public DistanceSwitch { REFLECT(DistanceVisibilityTogglerCopy, DistanceSwitch) };
// clang-format on

}  // namespace orvenfold
