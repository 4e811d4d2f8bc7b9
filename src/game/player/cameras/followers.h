#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// Puts a camera `distance` behind `target` and `height` above it, having closed these shares of the way in heading and
/// in height this frame, and turns it to look at the target.
void FollowBehind(Transform& camera, const Transform& target, float distance, float height, float yawShare,
                  float heightShare);

/// The base of what goes wherever a target goes.
class TargetFollower : public MonoBehaviour {
public:
    Ref<Transform> target;
    bool alignForward = false;  // it also faces the way the target does

    REFLECT(TargetFollower, MonoBehaviour, target, alignForward)

protected:
    TargetFollower() = default;

    void AlignIfAsked(Transform& follower) const;
};

/// Stays at the target's position.
class PositionCopier : public TargetFollower {
    REFLECT(PositionCopier, TargetFollower)

private:
    void LateUpdate();
};

/// Stays as far from the target as it started from the world's origin.
class OffsetFollower : public TargetFollower {
public:
    Vector3 startPosition;

    REFLECT(OffsetFollower, TargetFollower, startPosition)

private:
    void Start() { startPosition = transform()->position(); }
    void LateUpdate();
};

/// Eases after a target along x and one further axis.
class PlanarChaser : public MonoBehaviour {
public:
    Ref<Transform> target;
    float smoothTime = 0.3f;                      // seconds
    float firstVelocity = 0, secondVelocity = 0;  // metres a second along x and the further axis

    REFLECT(PlanarChaser, MonoBehaviour, target, smoothTime, firstVelocity, secondVelocity)

protected:
    explicit PlanarChaser(float Vector3::*secondAxis) : secondAxis_(secondAxis) {}

    void LateUpdate();

private:
    float Vector3::*secondAxis_;
};

/// Chases in x and y, as for a view from the side.
class TargetChaser : public PlanarChaser {
public:
    TargetChaser() : PlanarChaser(&Vector3::y) {}
    REFLECT(TargetChaser, PlanarChaser)
};

/// Chases in x and z, as for a view from above.
class TargetChaser2 : public PlanarChaser {
public:
    TargetChaser2() : PlanarChaser(&Vector3::z) {}
    REFLECT(TargetChaser2, PlanarChaser)
};

/// Trails a target from behind and above. With a damping of 0 it keeps its own yaw or height.
class SmoothChaseCamera : public MonoBehaviour {
public:
    Ref<Transform> target;            // optional
    float distance = 10, height = 5;  // metres
    float turnDamping = 0, heightDamping = 0;

    REFLECT(SmoothChaseCamera, MonoBehaviour, target, distance, height, turnDamping, heightDamping)

private:
    void LateUpdate();
};

/// Flies straight ahead while it keeps facing an object.
class FollowAndLookAt : public MonoBehaviour {
public:
    float speed = 20;  // metres a second
    Ref<GameObject> lookTarget;

    REFLECT(FollowAndLookAt, MonoBehaviour, speed, lookTarget)

private:
    void Update();
};

}  // namespace orvenfold
