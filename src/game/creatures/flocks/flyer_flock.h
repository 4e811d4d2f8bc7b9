#pragma once

#include "game/creatures/flocks/flock.h"

namespace orvenfold {

class FlyerAgent;

/// A flock of birds that flap, soar and dive, and that perches can call down.
class FlyerFlockSpawner : public FlockOf<FlyerAgent, float> {
public:
    /// For `roamZ` and `targetBoxZ`, which it starts with.
    static constexpr float sameAsX = -1;

    FlyerFlockSpawner();

    Ref<FlyerAgent> memberPrefab;
    bool spawnGradually = false;  // one a frame
    float waypointInterval = 10;  // seconds

    // Flight actions
    std::string flapClip = "flap", soarClip = "soar", perchClip = "perch";
    float flapChance = 0;                                                  // at each choice of action, when not diving
    float diveChance = 0.5f;                                               // when it does not flap
    float diveDepth = 7;                                                   // metres
    float maxFlapTime = 0;                                                 // seconds; 0 sets no limit
    bool levelModelWhileSoaring = false, levelModelWhileFlapping = false;  // in a climb

    // Avoidance
    float minRayLength = 4.5f, maxRayLength = 5;  // metres
    bool useGroundRay = false, useCeilingRay = false;
    int sideTurnStrength = 1000, verticalTurnStrength = 300;  // degrees a second for each unit of turn speed

    void moveWaypoint();
    void removeMembers(int count);
    void destroyAllMembers();
    void OnDrawGizmos();

    // Every field again, in the order in which this flock's settings are documented, the shared ones among its own.
    REFLECT(FlyerFlockSpawner, Flock, memberPrefab, memberCount, spawnGradually, targetBoxX, targetBoxY, targetBoxZ,
            minSpeed, maxSpeed, minScale, maxScale, flapChance, flapClip, soarClip, perchClip, diveDepth, diveChance,
            minTurnSpeed, maxTurnSpeed, arrivalDistance, minAnimationSpeed, maxAnimationSpeed, waypointInterval, roamX,
            roamY, roamZ, moveWaypointOnArrival, replanOnWaypointMove, replanDelay, levelModelWhileSoaring,
            levelModelWhileFlapping, useAvoidanceRays, sideTurnStrength, useGroundRay, useCeilingRay,
            verticalTurnStrength, minRayLength, maxRayLength, maxFlapTime, rayMask, members, waypoint, updateGroups,
            stepTime, currentGroup, activeMembers, useContainer, container, containerName, parentToSpawner,
            waypointOffset, spawnMembers, keepMemberCount, moveWaypoint, removeMembers, destroyAllMembers)

private:
    void Start();
    void Update();
    void ResolveBoxDepths();
    Ref<FlyerAgent> PickPrefab() const override { return memberPrefab; }
};

/// A bird of a `FlyerFlockSpawner`. At each arrival it chooses whether to flap, soar or dive to its next target.
class FlyerAgent : public FlockMember {
public:
    using Spawner = FlyerFlockSpawner;

    Ref<FlyerFlockSpawner> spawner;
    Ref<GameObject> modelObject;  // has the `Animation`; the model child unless set
    bool useRays = true;

    // State
    bool diving = true;  // the next action is a soar
    bool flapping = true;
    bool perched = false;  // claimed by a perch, though it may still be on its way there
    bool flying = true;    // it moves itself
    float flapTime = 0;    // seconds
    int speedBlendFrames = 0;
    float raySpread = 0, rayReach = 0;

    /// Draws new speeds now, and chooses an action after `delay` seconds.
    void newSpeed(float delay);
    void chooseAction();
    void soar();
    void flap();
    void dive();
    Animation& animation() const;

    REFLECT(FlyerAgent, FlockMember, spawner, target, speed, diving, arrivalSlack, turnSpeed, flapping, perched,
            speedBlendFrames, targetSpeed, flying, modelObject, model, raySpread, rayReach, flapTime, initialised,
            updateGroup, useRays, newSpeed, chooseAction, soar, flap, dive)

private:
    void Start();
    void Update();
    void OnEnable();
    void OnDisable() { Retire(spawner.get()); }

    void findModel();
    void randomiseRayShape();
    Vector3 pointNearWaypoint() const { return spawner->RandomTarget(); }

    void flapTimer();
    void checkArrival();
    void steerToTarget();
    void castAvoidanceRays();
    void levelModel();
    void updateAnimationSpeed();
};

/// Makes a bird change its mind at a steady interval of its own.
class FlyerFlockTrigger : public MonoBehaviour {
public:
    float interval = 1;     // seconds at least, and a third of the most
    Ref<FlyerAgent> flyer;  // the parent's unless set

    void replanTick() { flyer->newSpeed(0); }

    REFLECT(FlyerFlockTrigger, MonoBehaviour, interval, flyer, replanTick)

private:
    void Start();
};

}  // namespace orvenfold
