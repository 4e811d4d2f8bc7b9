#pragma once

#include "engine/engine.h"

namespace orvenfold {

class WaypointLoop;

/// The waypoints of a route, in order.
struct WaypointSet {
    Ref<WaypointLoop> loop;
    List<Ref<Transform>> transforms;

    RECORD(WaypointSet, loop, transforms)
};

struct RouteSample {
    Vector3 position;
    Vector3 direction;  // a unit vector, or zero where the route stands still

    RECORD(RouteSample, position, direction)
};

/// A closed route through two or more waypoints, as they stood when it woke. Distances along it are measured on the
/// straight lines between them, and wrap.
class WaypointLoop : public MonoBehaviour {
public:
    WaypointSet waypointSet;
    bool curved = true;
    float gizmoSteps = 100;

    int pointCount = 0;
    List<Vector3> positions;  // these two end with the first waypoint again
    List<float> cumulativeDistances;
    float totalLength = 0;  // 0 until the first query

    const List<Ref<Transform>>& transforms() const { return waypointSet.transforms; }
    Vector3 positionAt(float distance);
    RouteSample sampleAt(float distance);
    /// Runs from `p1` to `p2`.
    static Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    // Both measure the route afresh.
    void OnDrawGizmos() { DrawRoute(false); }
    void OnDrawGizmosSelected() { DrawRoute(true); }

    REFLECT(WaypointLoop, MonoBehaviour, waypointSet, curved, gizmoSteps, pointCount, positions, cumulativeDistances,
            totalLength)

private:
    void Awake() { CacheRoute(); }
    void CacheRoute();
    void DrawRoute(bool selected);
};

enum class RouteTrackingMode { AlongRoute, WaypointToWaypoint };

/// Notes how far its object has come along a route, and keeps a target ahead of it for others to steer at.
class RouteProgressTracker : public MonoBehaviour {
public:
    Ref<WaypointLoop> route;
    // Along the route: how far ahead the target's place and heading are taken, in metres plus seconds of travel
    float targetLeadDistance = 5, targetLeadPerSpeed = 0.1f;
    float headingLeadDistance = 10, headingLeadPerSpeed = 0.2f;
    RouteTrackingMode trackingMode = RouteTrackingMode::AlongRoute;
    float arrivalRadius = 4;  // metres; from waypoint to waypoint, nearer the target than this takes the next
    Ref<Transform> target;    // made at the start when unset

    float progressDistance = 0;
    int waypointIndex = 0;
    Vector3 lastPosition;  // starts at the origin, which makes the first speed too high
    float speed = 0;       // metres a second, smoothed
    RouteSample progressSample;

    void restartProgress();
    void OnDrawGizmos() const;

    REFLECT(RouteProgressTracker, MonoBehaviour, route, targetLeadDistance, targetLeadPerSpeed, headingLeadDistance,
            headingLeadPerSpeed, trackingMode, arrivalRadius, target, progressDistance, waypointIndex, lastPosition,
            speed, progressSample, restartProgress)

private:
    void Start();
    void Update();
    void LeadAlongRoute();
    void PutTargetOnWaypoint() const;
    /// Once the object has passed the progress point, that moves on by this share of the gap.
    void CatchUp(float share);
};

}  // namespace orvenfold
