#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that hand their own settings to others as the scene starts, so that a group is tuned in one place.

class ControlSwitchZone;
class FollowMover;
class SmoothLookAtCamera;
class TargetChaser;
class TargetChaser2;
class TrailRenderer;
class WingFlapper;

/// Sets up a follower (A: a look-at and a `FollowMover`) and a second look-at (B).
class ComponentConfigurator : public MonoBehaviour {
public:
    Ref<GameObject> objectA, objectB;
    Ref<Transform> lookTargetB;
    Ref<Transform> sharedTarget;  // A looks at it and goes to it
    float moverMaxSpeed = 9, lookDamping = 3, moverSpeedFactor = 1;

    // What it found on the two objects.
    Ref<SmoothLookAtCamera> lookA;
    Ref<FollowMover> moverA;
    Ref<SmoothLookAtCamera> lookB;

    REFLECT(ComponentConfigurator, MonoBehaviour, objectA, objectB, lookTargetB, sharedTarget, moverMaxSpeed,
            lookDamping, moverSpeedFactor, lookA, moverA, lookB)

private:
    void Start();
};

/// Sets up a `WingFlapper`.
class ComponentConfigurator2 : public MonoBehaviour {
public:
    Ref<GameObject> target;
    float flapAmount = 0, flapInterval = 1, flapScale = 0;
    bool showExtra = false;
    float flapSpeed = 8, pitchBase = 1, baseAngle = 45;

    Ref<WingFlapper> flapper;  // found on the target

    REFLECT(ComponentConfigurator2, MonoBehaviour, target, flapAmount, flapInterval, flapScale, showExtra, flapSpeed,
            pitchBase, baseAngle, flapper)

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
    float chaseSmoothTime = 1;  // seconds
    float lookDamping = 1;
    float trailTime = 1;  // seconds
    float trailStartWidth = 0.3f;

    // The group's components, as last gathered.
    List<Ref<TargetChaser2>> chasers2;
    List<Ref<TargetChaser>> chasers;
    List<Ref<SmoothLookAtCamera>> looks;
    List<Ref<TrailRenderer>> trails;

    void applyTrails();

    REFLECT(TrailGroupTuner, MonoBehaviour, chaseSmoothTime, lookDamping, trailTime, trailStartWidth, chasers2, chasers,
            looks, trails, applyTrails)

protected:
    TrailGroupTuner() = default;

    void Gather(const GameObject& group);
    void Tune();
};

/// Tunes what is below it.
class TrailRendererSetup : public TrailGroupTuner {
public:
    void collect() { Gather(*gameObject()); }
    void apply() { Tune(); }

    REFLECT(TrailRendererSetup, TrailGroupTuner, collect, apply)

private:
    void Awake() { collect(); }
    void Start() { apply(); }
};

/// Switches and tunes another group, whose first look-at leads it.
class TrailToggle : public TrailGroupTuner {
public:
    Ref<Component> root;
    bool active = true;
    float translatorSpeed = 4;  // metres a second: the leader's forward speed once it has a first look target
    float firstLookDamping = 2;
    Ref<Transform> firstLookTarget;  // optional; the leader heads for it

    REFLECT(TrailToggle, TrailGroupTuner, root, active, chaseSmoothTime, lookDamping, trailTime, trailStartWidth,
            translatorSpeed, firstLookDamping, firstLookTarget, chasers2, chasers, looks, trails)

private:
    void Start();
};

}  // namespace orvenfold
