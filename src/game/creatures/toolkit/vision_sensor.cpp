/*
 * Decides whether an eye transform can see the tagged player, and offers vectors and distances to
 * that player. Start looks up the target and keeps its transform, collider and body; the queries
 * use them unchecked, so Start has to run first. A sight check goes through ViewConeTest for range
 * and angle, and casts a ray only for a target that passes. ViewConeTest keeps no state and works
 * on whatever bounds and eye it is given.
 */
#include "engine/physics/physics.h"
#include "engine/render/gizmos.h"
#include "game/common/tags.h"
#include "game/creatures/toolkit/ai_agent.h"
#include "game/creatures/toolkit/damageable.h"

namespace orvenfold {

REGISTER(VisionSensor)

namespace {

// The angle has no sign, so the view is a round cone about the forward axis. The limit itself is
// outside: with a half of 30, a point 29 degrees off passes and one at 30 does not.
bool WithinHalfAngle(Vector3 forward, Vector3 point, const Transform& eye, float half) {
    return Vector3::Angle(forward, point - eye.position()) < half;
}

}  // namespace

void VisionSensor::Start() {
    if (!eye) eye = transform();
    target = GameObject::FindWithTag(playerTag)->transform();
    targetCollider = target->GetComponent<Collider>();
    targetBody = target->GetComponent<Rigidbody>();
}

bool VisionSensor::canSee() {
    // The cone is tested against the collider's bounds, but the ray below aims at the transform's
    // own position, so where that point lies on the body decides what can block the view.
    if (!ViewConeTest::inCone(targetCollider->bounds(), *eye, fieldOfView, minDistance, maxDistance)) return false;
    const Vector3 from = eye->position(), to = target->position();
    // The ray ends at the target's position, so hitting nothing on the way counts as unseen.
    if (!Physics::Raycast(from, to - from, lastSightHit, Vector3::Distance(from, to))) return false;
    // The collider's own transform must be the target: a hit on a child of it is blocked too.
    return lastSightHit.collider->transform() == target;
}

Vector3 VisionSensor::targetDirection() { return targetCollider->bounds().center - eye->position(); }
// Not normalised: the length left is the horizontal distance to the centre of the bounds.
Vector3 VisionSensor::flatTargetDirection() { return targetDirection().WithY(0); }
Vector3 VisionSensor::targetVelocity() { return targetBody->velocity; }

bool VisionSensor::isTargetNear() {
    // Squares are compared to spare a root: a radius of 5 admits squared distances below 25.
    return (eye->position() - target->position()).sqrMagnitude() < nearRadius * nearRadius;
}

void VisionSensor::OnDrawGizmos() {
    // Drawing runs the real test, so it casts a ray and overwrites lastSightHit too.
    Gizmos::SetColor(canSee() ? Color::green : Color::red);
    // A square frustum (aspect 1) along the eye's forward axis, from the near distance to the far one.
    const float slope = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 corners[2][4];
    for (int end = 0; end < 2; ++end) {
        const float distance = end == 0 ? minDistance : maxDistance;
        // At a field of view of 90 the slope is 1, so 10 metres out the square reaches 10 to each
        // side. Its corners lie outside the round cone that is tested.
        const float half = distance * slope;
        const Vector3 square[] = {
            {-half, -half, distance}, {half, -half, distance}, {half, half, distance}, {-half, half, distance}};
        for (int corner = 0; corner < 4; ++corner) corners[end][corner] = eye->TransformPoint(square[corner]);
    }
    for (int corner = 0; corner < 4; ++corner) {
        // The remainder joins corner 3 back to corner 0.
        const int next = (corner + 1) % 4;
        Gizmos::DrawLine(corners[0][corner], corners[0][next]);
        Gizmos::DrawLine(corners[1][corner], corners[1][next]);
        Gizmos::DrawLine(corners[0][corner], corners[1][corner]);
    }
}

bool VisionSensor::isTargetDead() { return target->GetComponent<Damageable>()->dead; }

bool ViewConeTest::inCone(const Bounds& bounds, const Transform& eye, float fieldOfView, float minDistance,
                          float maxDistance) {
    const Vector3 centre = bounds.center;
    // Still squared, hence the squared limits: 2 and 10 admit values from 4 to 100, ends included.
    const float distance = (centre - eye.position()).sqrMagnitude();
    if (distance > maxDistance * maxDistance || distance < minDistance * minDistance) return false;
    const float half = fieldOfView * 0.5f;
    const Vector3 forward = eye.forward();
    // Centre, top and bottom on the vertical midline: a tall target counts when only its head or
    // feet are within the angle.
    return WithinHalfAngle(forward, centre, eye, half) ||
           WithinHalfAngle(forward, centre.WithY(bounds.max().y), eye, half) ||
           WithinHalfAngle(forward, centre.WithY(bounds.min().y), eye, half);
}

// Wider than inCone, since a corner off to the side is enough. The range is still measured to the
// centre alone.
bool ViewConeTest::inConeAnyCorner(const Bounds& bounds, const Transform& eye, float fieldOfView, float minDistance,
                                   float maxDistance) {
    const float distance = (bounds.center - eye.position()).sqrMagnitude();
    if (distance > maxDistance * maxDistance || distance < minDistance * minDistance) return false;
    const float half = fieldOfView * 0.5f;
    const Vector3 forward = eye.forward();
    const Vector3 low = bounds.min(), high = bounds.max();
    const Vector3 points[] = {bounds.center,
                              low,
                              high,
                              {high.x, low.y, low.z},
                              {low.x, low.y, high.z},
                              {high.x, low.y, high.z},
                              {low.x, high.y, low.z},
                              {low.x, high.y, high.z},
                              {high.x, high.y, low.z}};
    for (const Vector3 point : points) {
        if (WithinHalfAngle(forward, point, eye, half)) return true;
    }
    return false;
}

}  // namespace orvenfold
