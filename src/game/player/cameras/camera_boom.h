#pragma once

#include <optional>

#include "engine/engine.h"

namespace orvenfold {

/// The base of the booms, which slide a camera along its viewing axis from where it rests under its parent.
/// Distances are metres, and negative behind the resting place.
class CameraBoom : public MonoBehaviour {
public:
    Ref<Transform> target;  // what must stay in view
    float distance = 0;
    float minDistance = -5;
    float maxDistance = 5;
    float smoothTime = 1;       // seconds
    bool alwaysSmooth = false;  // otherwise only a move backward is eased

    Vector3 restingLocalPosition;
    Ref<Transform> ownTransform;  // taken at start, with the resting place
    float desiredDistance = 0;
    float currentDistance = 0;
    float smoothingVelocity = 0;

    REFLECT(CameraBoom, MonoBehaviour, target, distance, minDistance, maxDistance, smoothTime, alwaysSmooth,
            restingLocalPosition, desiredDistance, currentDistance)

protected:
    CameraBoom() = default;

    void Start();

    float WithinReach(float length) const { return Mathf::Clamp(length, minDistance, maxDistance); }
    /// The first point at which something stands between the target and the camera's place at `distance`.
    std::optional<Vector3> FindObstruction() const;
    void SlideToDesiredDistance();

private:
    Vector3 LocalPositionAt(float length) const;
};

/// The player's boom: goes to a fixed distance while the view is blocked.
class CameraCollisionFollow : public CameraBoom {
public:
    float blockedDistance = -5;
    bool limitClosest = true;  // with a clear view, no nearer than `closestDistance`
    float closestDistance = -2;
    float distanceCap = 0;     // `distance` is cut to this after each frame
    float distanceFactor = 1;  // 0 holds the camera at its resting place

    REFLECT(CameraCollisionFollow, CameraBoom, target, distance, minDistance, maxDistance, smoothTime, alwaysSmooth,
            desiredDistance, closestDistance, distanceCap, blockedDistance, distanceFactor, limitClosest,
            restingLocalPosition, ownTransform, currentDistance, smoothingVelocity)

private:
    void LateUpdate();
};

/// A boom whose blocked distance is measured to the obstruction.
class CameraZoomRig : public CameraBoom {
    REFLECT(CameraZoomRig, CameraBoom, ownTransform, currentDistance, desiredDistance, smoothingVelocity)

private:
    void LateUpdate();
};

}  // namespace orvenfold
