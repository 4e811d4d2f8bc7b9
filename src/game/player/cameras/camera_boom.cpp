/*
 * Moves a camera along its viewing axis, each frame, to a distance that depends on whether
 * something blocks the target. A `LateUpdate` sets `desiredDistance` from `distance` and the
 * result of `FindObstruction`, then `SlideToDesiredDistance` brings `currentDistance` to it and
 * places the transform. `Start` must run first, since every placement is measured from the resting
 * position it records.
 */
#include "game/player/cameras/camera_boom.h"

#include "engine/physics/physics.h"

namespace orvenfold {
namespace {

/// All but the layer that casts ignore and the player's own.
constexpr LayerMask obstructingLayers = ~(1 << 2 | 1 << 8);

}  // namespace

void CameraBoom::Start() {
    ownTransform = transform();
    restingLocalPosition = ownTransform->localPosition();
    currentDistance = distance;
}

Vector3 CameraBoom::LocalPositionAt(float length) const {
    return restingLocalPosition + ownTransform->parent()->InverseTransformDirection(ownTransform->forward() * length);
}

std::optional<Vector3> CameraBoom::FindObstruction() const {
    // Tests the place at `distance`, not where the camera is now, so sliding forward does not by
    // itself clear the obstruction.
    const Vector3 goal = ownTransform->parent()->TransformPoint(LocalPositionAt(distance));
    RaycastHit hit;
    if (!Physics::Linecast(target->position(), goal, hit, obstructingLayers)) return std::nullopt;
    return hit.point;
}

void CameraBoom::SlideToDesiredDistance() {
    // A larger value lies further forward: -7 to -5 jumps at once, while -5 back to -7 is eased.
    if (!alwaysSmooth && desiredDistance > currentDistance) {
        currentDistance = desiredDistance;
    } else {
        currentDistance = Mathf::SmoothDamp(currentDistance, desiredDistance, smoothingVelocity, smoothTime);
    }
    ownTransform->SetLocalPosition(LocalPositionAt(currentDistance));
}

void CameraCollisionFollow::LateUpdate() {
    distance = WithinReach(distance);
    if (FindObstruction()) {
        desiredDistance = blockedDistance;
    } else {
        desiredDistance = distance;
        if (distance > closestDistance && limitClosest) desiredDistance = distance = closestDistance;
        desiredDistance = WithinReach(desiredDistance);
    }
    // `desiredDistance` is already chosen, so a cut made here first shows in the next frame.
    if (distance > distanceCap) distance = distanceCap;
    desiredDistance *= distanceFactor;
    SlideToDesiredDistance();
}

void CameraZoomRig::LateUpdate() {
    distance = WithinReach(distance);
    if (const std::optional<Vector3> obstruction = FindObstruction()) {
        // A length, so a blocked camera always goes in front of its resting place.
        const Vector3 restingPlace = transform()->parent()->TransformPoint(restingLocalPosition);
        // Adding `forward` shifts the hit point one metre along the view before the length is
        // taken.
        desiredDistance = Vector3::Distance(*obstruction + transform()->forward(), restingPlace);
    } else {
        desiredDistance = distance;
    }
    desiredDistance = WithinReach(desiredDistance);
    SlideToDesiredDistance();
}

REGISTER(CameraBoom, CameraCollisionFollow, CameraZoomRig)

}  // namespace orvenfold
