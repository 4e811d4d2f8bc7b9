#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// One frame's part of a turn toward a point. `damping` is the share of the turn made in a second.
void EaseLookAt(Transform& turned, Vector3 point, float damping);

/// Stops physics from turning the component's object, if it has a rigid body.
void FreezeBodyRotation(const Component& looker);

/// Turns the player's camera toward its target, when it has one.
class SmoothLookAtCamera : public MonoBehaviour {
public:
    Ref<Transform> target;  // optional
    float damping = 6;
    bool smooth = true;

    void SetLookTarget(const Ref<GameObject>& object) { target = object->transform(); }

    REFLECT(SmoothLookAtCamera, MonoBehaviour, target, damping, smooth, SetLookTarget)

private:
    void Start() { FreezeBodyRotation(*this); }
    void LateUpdate();
};

/// The base of the turners that always have a target.
class LookAtTurner : public MonoBehaviour {
public:
    Ref<Transform> target;
    int damping = 1;

    REFLECT(LookAtTurner, MonoBehaviour, target, damping)

protected:
    LookAtTurner() = default;

    void LateUpdate() { Turn(*transform()); }
    void Turn(Transform& turned) const { EaseLookAt(turned, target->position(), static_cast<float>(damping)); }
};

/// Can turn another object than its own.
class SmoothLookAtTarget : public LookAtTurner {
public:
    Ref<Transform> turnedTransform;  // its own when unset

    REFLECT(SmoothLookAtTarget, LookAtTurner, turnedTransform, target, damping)

private:
    void Start();
    void LateUpdate() { Turn(*turnedTransform); }
};

/// A quick one.
class SmoothLookAtTarget2 : public LookAtTurner {
public:
    SmoothLookAtTarget2() { damping = 16; }
    REFLECT(SmoothLookAtTarget2, LookAtTurner)
};

class SmoothLookAtTarget3 : public LookAtTurner {
    REFLECT(SmoothLookAtTarget3, LookAtTurner)
};

class SmoothLookAtTarget4 : public LookAtTurner {
    REFLECT(SmoothLookAtTarget4, LookAtTurner)
};

}  // namespace orvenfold
