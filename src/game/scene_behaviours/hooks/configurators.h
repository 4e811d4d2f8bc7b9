#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that hand their own settings to others as the scene starts, so that a group is tuned in one place.

class ControlSwitchZone;
class SmoothLookAtCamera;
class TargetChaser;
class TargetChaser2;
class TrailRenderer;

/// Sets up a follower (A: a look-at and a `FollowMover`) and a second look-at (B).
class ComponentConfigurator : public MonoBehaviour {
public:
    Ref<GameObject> objectA, objectB;
    Ref<Transform> sharedTarget;  // A looks at it and goes to it
    Ref<Transform> lookTargetB;
    float moverMaxSpeed = 9, moverSpeedFactor = 1, lookDamping = 3;

    REFLECT(ComponentConfigurator, MonoBehaviour, objectA, objectB, sharedTarget, lookTargetB, moverMaxSpeed,
            moverSpeedFactor, lookDamping)

private:
    void Start();
};

/// Sets up a `WingFlapper`.
class ComponentConfigurator2 : public MonoBehaviour {
public:
    Ref<GameObject> target;
    float flapAmount = 0, flapInterval = 1, flapScale = 0, flapSpeed = 8, pitchBase = 1, baseAngle = 45;
    bool showExtra = false;

    REFLECT(ComponentConfigurator2, MonoBehaviour, target, flapAmount, flapInterval, flapScale, flapSpeed, pitchBase,
            baseAngle, showExtra)

private:
    void Start();
};

/// Sets up several control zones. A value of -1 or below leaves that setting alone.
class ArrayPropertyApplier : public MonoBehaviour {
public:
    List<Ref<ControlSwitchZone>> targets;
    float valueA = 230, valueB = 13;  // the greatest and the least height
    float valueC = -1, valueD = -1;   // the vertical and the horizontal sensitivity

    REFLECT(ArrayPropertyApplier, MonoBehaviour, targets, valueA, valueB, valueC, valueD)

private:
    void Start();
};

/// The base of those that tune every chaser, look-at and trail of a group, inactive ones too.
class TrailGroupTuner : public MonoBehaviour {
public:
    float chaseSmoothTime = 1, trailTime = 1;  // seconds
    float lookDamping = 1, trailStartWidth = 0.3f;

    void apply();
    void applyTrails();

    REFLECT(TrailGroupTuner, MonoBehaviour, chaseSmoothTime, trailTime, lookDamping, trailStartWidth, apply,
            applyTrails)

protected:
    TrailGroupTuner() = default;

    void Gather(const GameObject& group);

    List<Ref<TargetChaser2>> chasers2;
    List<Ref<TargetChaser>> chasers;
    List<Ref<SmoothLookAtCamera>> looks;
    List<Ref<TrailRenderer>> trails;
};

/// Tunes what is below it.
class TrailRendererSetup : public TrailGroupTuner {
public:
    void collect() { Gather(*gameObject()); }

    REFLECT(TrailRendererSetup, TrailGroupTuner, collect)

private:
    void Awake() { collect(); }
    void Start() { apply(); }
};

/// Switches and tunes another group, whose first look-at leads it.
class TrailToggle : public TrailGroupTuner {
public:
    Ref<Component> root;
    bool active = true;
    float firstLookDamping = 2;
    Ref<Transform> firstLookTarget;  // optional; the leader heads for it
    float translatorSpeed = 4;       // at this speed

    REFLECT(TrailToggle, TrailGroupTuner, root, active, firstLookDamping, firstLookTarget, translatorSpeed)

private:
    void Start();
};

}  // namespace orvenfold
