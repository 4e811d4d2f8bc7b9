#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that put an object where another one is: every frame, gradually, or once. Positions are the world's.

class LineRenderer;
class PitchSetter;
class PositionCopier;
class SmoothLookAtCamera;

// ---- Every frame

/// Takes another object along with this one.
class FollowPosition : public MonoBehaviour {
public:
    Ref<GameObject> follower;

    REFLECT(FollowPosition, MonoBehaviour, follower)

private:
    void Update() { follower->transform()->SetPosition(transform()->position()); }
};

/// The base of those that stand on their target.
class PositionFollower : public MonoBehaviour {
    REFLECT(PositionFollower, MonoBehaviour)

protected:
    PositionFollower() = default;

    void StandAt(const Ref<Transform>& target, Vector3 offset = {}) const {
        transform()->SetPosition(target->position() + offset);
    }
};

/// Stands a height above its target.
class FollowPosition2 : public PositionFollower {
public:
    Ref<GameObject> target;
    float heightOffset = 1;
    Ref<Transform> targetTransform;  // what is followed: the target's, until someone sets another

    REFLECT(FollowPosition2, PositionFollower, target, heightOffset, targetTransform)

private:
    void Start() { targetTransform = target->transform(); }
    void Update() { StandAt(targetTransform, {0, heightOffset, 0}); }
};

/// Stands on its target.
class FollowPosition3 : public PositionFollower {
public:
    Ref<GameObject> target;

    REFLECT(FollowPosition3, PositionFollower, target)

private:
    void Update() { StandAt(target->transform()); }
};

/// Stands on its target, raised or lowered by a height.
class PositionSetters2 : public PositionFollower {
public:
    Ref<Transform> target;
    float heightOffset = 0;

    Ref<Transform> self;  // taken at start

    REFLECT(PositionSetters2, PositionFollower, target, heightOffset, self)

private:
    void Start() { self = transform(); }
    void Update() { self->SetPosition(target->position() + Vector3(0, heightOffset, 0)); }
};

class FixedOffsetFollower : public PositionFollower {
public:
    Ref<Transform> target;
    Vector3 offset{0, 7.5f, 0};

    REFLECT(FixedOffsetFollower, PositionFollower, target, offset)

private:
    void LateUpdate() { StandAt(target, offset); }
};

/// Follows on the level and keeps its own height.
class PositionSetters3 : public MonoBehaviour {
public:
    Ref<Transform> target;

    REFLECT(PositionSetters3, MonoBehaviour, target)

private:
    void Update() { transform()->SetPosition(target->position().WithY(transform()->position().y)); }
};

/// Lays its line through up to four transforms. The line must have four points.
class LineToTarget : public MonoBehaviour {
public:
    Ref<Transform> start;
    Ref<Transform> point1, point2, end;  // optional

    Ref<LineRenderer> line;  // its own, taken at start

    REFLECT(LineToTarget, MonoBehaviour, start, point1, point2, end, line)

private:
    void Start();
    void Update();
};

// ---- Gradually

/// Takes an object to a target at a steady speed, with a camera watching the target.
class MoveTowardsTarget : public MonoBehaviour {
public:
    Ref<Transform> target;
    Ref<Behaviour> disableA;           // optional; switched off at the start
    Ref<SmoothLookAtCamera> follower;  // optional
    Ref<Transform> mover;
    float speed = 0;          // metres a second
    Ref<Behaviour> disableB;  // optional; switched off at the start

    REFLECT(MoveTowardsTarget, MonoBehaviour, target, disableA, follower, mover, speed, disableB)

private:
    void Start();
    void Update();
};

/// Follows on a critically damped spring, and can report its speed to a sound.
class SpeedChaser : public MonoBehaviour {
public:
    Ref<Transform> target;
    float smoothTime = 0.3f;  // seconds
    bool reportSpeed = false;
    Ref<PitchSetter> speedReceiver;  // optional

    Ref<Transform> self;  // taken at start
    Vector3 velocity;

    REFLECT(SpeedChaser, MonoBehaviour, target, smoothTime, reportSpeed, speedReceiver, self, velocity)

protected:
    SpeedChaser() = default;

private:
    void Start() { self = transform(); }
    void Update();
};

// clang-format off
class ChaseTargetSpeed  : public SpeedChaser { REFLECT(ChaseTargetSpeed,  SpeedChaser) };
class ChaseTargetSpeed2 : public SpeedChaser { REFLECT(ChaseTargetSpeed2, SpeedChaser) };
// clang-format on

// ---- Once

/// Puts an object on an anchor, at the start or when told.
class SnapToTarget : public MonoBehaviour {
public:
    Ref<GameObject> mover;  // optional
    Ref<GameObject> anchor;
    bool manual = false;

    void snap();
    void setMoverAndSnap(const Ref<GameObject>& newMover);

    REFLECT(SnapToTarget, MonoBehaviour, mover, anchor, manual, snap, setMoverAndSnap)

private:
    void Start();
};

/// Puts an object on an anchor at the start, and has a copier follow that anchor from then on.
class SnapToTarget2 : public MonoBehaviour {
public:
    Ref<GameObject> mover, anchor;
    Ref<PositionCopier> follower;  // optional

    REFLECT(SnapToTarget2, MonoBehaviour, mover, anchor, follower)

private:
    void Start();
};

/// Buttons that move a screen element up and down the viewport in tenths.
class PositionOffsetButtons : public MonoBehaviour {
public:
    float restHeight = 0;

    void raise();
    void lower();
    void reset() { SetHeight(restHeight); }

    REFLECT(PositionOffsetButtons, MonoBehaviour, restHeight, raise, lower, reset)

private:
    void Start() { restHeight = height(); }
    float height() const { return transform()->position().y; }
    void SetHeight(float y) const { transform()->SetPosition(transform()->position().WithY(y)); }
};

}  // namespace orvenfold
