/*
 * Builds a closed route through waypoints and leads a target along it ahead of a moving object.
 * The loop caches positions and running distances, and turns any distance into a point by finding
 * the leg it falls on. The tracker holds its progress as such a distance, places the target from
 * it and then advances it as the object passes the route point. In its other mode it sets the
 * target on one waypoint after another. The cache must be filled before a position is asked for.
 */
#include "game/scene_behaviours/motion/waypoint_route.h"

#include "engine/render/gizmos.h"

namespace orvenfold {

REGISTER(WaypointLoop, RouteProgressTracker)

void WaypointLoop::CacheRoute() {
    pointCount = transforms().size();
    if (pointCount < 2) return;

    // The extra entry repeats the first waypoint and closes the loop. A square with sides of 10
    // gets the distances 0, 10, 20, 30 and 40, so the last entry is the whole length.
    positions = List<Vector3>(pointCount + 1);
    cumulativeDistances = List<float>(pointCount + 1);
    float distance = 0;
    for (int i = 0; i <= pointCount; ++i) {
        const Ref<Transform>&from = transforms()[i % pointCount], &to = transforms()[(i + 1) % pointCount];
        if (!from || !to) continue;
        positions[i] = from->position();
        cumulativeDistances[i] = distance;
        distance += Vector3::Distance(from->position(), to->position());
    }
}

Vector3 WaypointLoop::positionAt(float distance) {
    if (positions.empty()) throw NullReferenceError("a route needs at least two waypoints");
    // Zero means not yet measured. Once set, the length is kept here, so a rebuilt cache needs it
    // refreshed, as DrawRoute does.
    if (totalLength == 0) totalLength = cumulativeDistances.Last();
    distance = Mathf::Repeat(distance, totalLength);

    int ahead = 0;
    while (ahead < pointCount && cumulativeDistances[ahead] < distance) ++ahead;
    const auto around = [&](int steps) { return Remainder(ahead + steps + pointCount, pointCount); };
    // On that square, 35 stops the search at entry 4 with 3 behind, so t is 0.5 on the closing
    // leg. Distance 0 gives entry 0 with 3 behind, and t comes out as 1, which is still the first
    // waypoint.
    const int behind = around(-1);
    const float t = Mathf::InverseLerp(cumulativeDistances[behind], cumulativeDistances[ahead], distance);

    if (!curved) return Vector3::Lerp(positions[behind], positions[ahead], t);
    return catmullRom(positions[around(-2)], positions[behind], positions[around(0)], positions[around(1)], t);
}

RouteSample WaypointLoop::sampleAt(float distance) {
    constexpr float lookAhead = 0.1f;
    const Vector3 position = positionAt(distance);
    // The direction is the chord to a point slightly farther on, so it also works on the curve
    // without a derivative.
    return {position, (positionAt(distance + lookAhead) - position).normalized()};
}

Vector3 WaypointLoop::catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The curve passes through p1 at t 0 and p2 at t 1, while p0 and p3 only shape the bend
    // between them.
    return 0.5f *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
}

void WaypointLoop::DrawRoute(bool selected) {
    waypointSet.loop = this;
    if (transforms().size() < 2) return;
    // Rebuilt on each draw, so the drawing follows waypoints that have been moved.
    CacheRoute();
    totalLength = cumulativeDistances.Last();

    Gizmos::SetColor(selected ? Color::yellow : Color(1, 1, 0, 0.5f));
    const Vector3 start = transforms()[0]->position();
    Vector3 pen = start;
    const auto lineTo = [&pen](Vector3 point) { Gizmos::DrawLine(std::exchange(pen, point), point); };
    if (curved) {
        const float step = totalLength / gizmoSteps;
        // A step count below zero would step backwards for ever; it draws the closing line alone.
        for (float along = 0; step > 0 && along < totalLength; along += step) lineTo(positionAt(along + 1));
    } else {
        for (int i = 1; i < pointCount; ++i) lineTo(transforms()[i]->position());
    }
    lineTo(start);
}

void RouteProgressTracker::Start() {
    // The target must exist before the restart, which may place it on a waypoint at once.
    if (!target) target = GameObject::Create(name() + " target")->transform();
    restartProgress();
}

void RouteProgressTracker::restartProgress() {
    progressDistance = 0;
    waypointIndex = 0;
    if (trackingMode == RouteTrackingMode::WaypointToWaypoint) PutTargetOnWaypoint();
}

void RouteProgressTracker::Update() {
    if (trackingMode == RouteTrackingMode::AlongRoute) {
        LeadAlongRoute();
        CatchUp(0.5f);
    } else {
        const bool hasArrived = Vector3::Distance(transform()->position(), target->position()) < arrivalRadius;
        // The distance is measured to where the target was last put. After the last waypoint the
        // index wraps to 0.
        if (hasArrived) waypointIndex = Remainder(waypointIndex + 1, route->transforms().size());
        PutTargetOnWaypoint();
        CatchUp(1);
    }
    // Stored last, because LeadAlongRoute measures the next frame's speed from it.
    lastPosition = transform()->position();
}

void RouteProgressTracker::LeadAlongRoute() {
    if (const float seconds = Time::deltaTime(); seconds > 0) {
        // The frame time is also the blend weight, so the measured speed is smoothed over about a
        // second. The guard avoids dividing by zero when time stands still.
        speed = Mathf::Lerp(speed, Vector3::Distance(lastPosition, transform()->position()) / seconds, seconds);
    }
    target->SetPosition(route->positionAt(progressDistance + targetLeadDistance + targetLeadPerSpeed * speed));
    const RouteSample heading = route->sampleAt(progressDistance + headingLeadDistance + headingLeadPerSpeed * speed);
    target->SetForward(heading.direction);
}

void RouteProgressTracker::PutTargetOnWaypoint() const {
    const Transform& waypoint = *route->transforms()[waypointIndex];
    target->SetPosition(waypoint.position());
    target->SetRotation(waypoint.rotation());
}

void RouteProgressTracker::CatchUp(float share) {
    progressSample = route->sampleAt(progressDistance);
    const Vector3 gap = progressSample.position - transform()->position();
    // A negative dot product means the route point lies behind the object. With a gap of 4 and a
    // share of 0.5 progress grows by 2. It never shrinks here and may exceed the route's length,
    // since positionAt wraps it.
    if (Vector3::Dot(gap, progressSample.direction) < 0) progressDistance += gap.magnitude() * share;
}

void RouteProgressTracker::OnDrawGizmos() const {
    Gizmos::SetColor(Color::green);
    Gizmos::DrawLine(transform()->position(), target->position());
    Gizmos::DrawWireSphere(route->positionAt(progressDistance), 1);
    Gizmos::SetColor(Color::yellow);
    Gizmos::DrawLine(target->position(), target->position() + target->forward());
}

}  // namespace orvenfold
