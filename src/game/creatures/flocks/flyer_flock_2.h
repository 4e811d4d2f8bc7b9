#pragma once

#include "game/creatures/flocks/flock.h"

namespace orvenfold {

class Animation;
class FlyerAgent2;
class ParticleBurstAtPoint;

/// A swarm whose members feel their way round obstacles and each other with short rays. They never land.
class FlyerFlockSpawner2 : public FlockOf<FlyerAgent2> {
public:
    List<Ref<FlyerAgent2>> memberPrefabs;     // one is drawn for each member
    Ref<ParticleBurstAtPoint> particleBurst;  // optional; told each member's place and speed

    // Speed
    float maxSpeedFactor = 2;                          // a waypoint's, drawn from 1 to this
    AnimationCurve speedCurve{{0, 1}, {1, 1}};         // read at a random time for each target speed
    float slowDownRate = 0.025f, speedUpRate = 0.01f;  // a second: how fast the blend toward a new speed grows

    // The waypoint
    bool moveWaypointOnTimer = false;
    float minWaypointInterval = 4, maxWaypointInterval = 10;  // seconds

    // Avoidance
    float rayLength = 1, frontRayLength = 0.5f;  // metres
    float sideRaySpread = 0.35f;                 // metres aside for each metre ahead
    float avoidTurnStrength = 75;                // degrees a second at full closeness
    float frontBrake = 2;                        // the share of its speed lost a second at full closeness ahead
    bool useProbe = false;  // a further ray, in any direction, that pushes the member back from what it meets
    float probeLength = 0;  // metres
    float probePush = 5;    // metres a second at full closeness

    // State
    float speedFactor = 0;  // drawn with each waypoint

    void moveWaypoint();
    /// Sets itself again for as long as the spawner lives.
    void waypointTimer();
    float nextWaypointInterval() const { return Random::Range(minWaypointInterval, maxWaypointInterval); }

    // Every field again, in the order in which this flock's settings are documented, the shared ones among its own.
    REFLECT(FlyerFlockSpawner2, Flock, memberPrefabs, useContainer, container, containerName, parentToSpawner,
            memberCount, targetBoxX, targetBoxZ, targetBoxY, maxSpeedFactor, minSpeed, maxSpeed, speedCurve, minScale,
            maxScale, minTurnSpeed, maxTurnSpeed, arrivalDistance, minAnimationSpeed, maxAnimationSpeed,
            maxWaypointInterval, minWaypointInterval, slowDownRate, speedUpRate, roamX, roamZ, roamY,
            moveWaypointOnArrival, replanOnWaypointMove, moveWaypointOnTimer, replanDelay, speedFactor, members,
            waypoint, waypointOffset, useAvoidanceRays, sideRaySpread, rayLength, avoidTurnStrength, frontRayLength,
            frontBrake, rayMask, useProbe, probeLength, probePush, particleBurst, updateGroups, stepTime, currentGroup,
            activeMembers, spawnMembers, removeLastMember, keepMemberCount, moveWaypoint, waypointTimer)

private:
    void Start();
    void Update();
    Ref<FlyerAgent2> PickPrefab() const override;
};

/// A member of a `FlyerFlockSpawner2`: it flies from one target near the waypoint to the next.
class FlyerAgent2 : public FlockMember {
public:
    using Spawner = FlyerFlockSpawner2;

    FlyerAgent2() { speed = 10; }

    Ref<FlyerFlockSpawner2> spawner;

    // State
    float speedBlend = 0;                         // the share of the gap to the target speed that a step closes
    float leftAvoidGain = 0, rightAvoidGain = 0;  // they build up while that side's ray keeps hitting
    Ref<Transform> probe;
    bool probeFree = true;  // otherwise it sweeps across an obstacle

    /// Draws new speeds now, and a new target after `delay` seconds.
    void newSpeed(float delay);
    void newTarget();
    void reportBurst();

    REFLECT(FlyerAgent2, FlockMember, spawner, target, speed, arrivalSlack, turnSpeed, model, targetSpeed, speedBlend,
            leftAvoidGain, rightAvoidGain, probe, probeFree, initialised, updateGroup, newSpeed, newTarget, reportBurst)

private:
    void Start();
    void Update();
    void OnEnable();
    void OnDisable() { Retire(spawner.get()); }

    void findModelAndProbe();
    void randomiseAnimationPhase();
    void randomiseRoll();
    void startBurstReports();
    void placeAtTarget();
    void assignUpdateGroup();
    Vector3 pointNearWaypoint() const { return spawner->RandomTarget(); }

    void checkArrival();
    void notifyArrival();
    void steerToTarget();
    /// True when something ahead or beside has turned it.
    bool castAvoidanceRays();
    class Heading;
    /// These change the Euler angles of the heading that they are given, and tell whether a ray hit.
    bool AvoidFloorAndCeiling(Heading& heading, Quaternion pose) const;
    bool AvoidWalls(Heading& heading, Quaternion pose);
    void moveForward();
    void probeStep();
    void turnProbe();
    void castProbe();
    void updateAnimationSpeed();
    /// The model's animation, if it has one.
    Animation* modelAnimation();

    Ref<Animation> modelAnimation_;  // asked for in every step, where a search costs a tenth of a ray
};

}  // namespace orvenfold
