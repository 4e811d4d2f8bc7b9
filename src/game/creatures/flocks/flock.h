#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Animation;

/// What the two kinds of flock share: a waypoint that roams about the spawner, the ranges from which the members draw
/// their own ways, and the clock that they fly by.
class Flock : public MonoBehaviour {
public:
    // Members
    int memberCount = 250;  // reached by one member a frame; below 0, any number will do
    float minScale = 0.7f, maxScale = 1;
    float minAnimationSpeed = 2, maxAnimationSpeed = 4;
    bool parentToSpawner = false;  // wins over the container
    bool useContainer = false;
    Ref<Transform> container;   // made on demand
    std::string containerName;  // when empty, it is named after the spawner

    // Flight
    float minSpeed = 6, maxSpeed = 10;  // metres a second
    float minTurnSpeed = 1, maxTurnSpeed = 2;
    float arrivalDistance = 1;  // metres
    bool useAvoidanceRays = false;
    LayerMask rayMask = -1;
    int updateGroups = 1;  // each member moves in one frame out of so many

    // The waypoint
    float roamX = 25, roamY = 5, roamZ = 5;                   // how far it strays from the spawner, in metres
    float targetBoxX = 3, targetBoxY = 1.5f, targetBoxZ = 3;  // how far the members' targets stray from it
    Vector3 waypointOffset;                                   // of the first one
    bool moveWaypointOnArrival = false;
    bool replanOnWaypointMove = false;
    float replanDelay = 1.5f;  // seconds at most

    // State
    Vector3 waypoint;
    float stepTime = 0;  // seconds that a member's update stands for
    int currentGroup = 0;

    void ensureContainer();
    void attachMember(const Ref<Transform>& member) const;
    Vector3 RandomTarget() const { return RandomPointNear(waypoint, {targetBoxX, targetBoxY, targetBoxZ}); }
    void OnDrawGizmos() const;

    REFLECT(Flock, MonoBehaviour, memberCount, minScale, maxScale, minAnimationSpeed, maxAnimationSpeed,
            parentToSpawner, useContainer, container, containerName, minSpeed, maxSpeed, minTurnSpeed, maxTurnSpeed,
            arrivalDistance, useAvoidanceRays, rayMask, updateGroups, roamX, roamY, roamZ, targetBoxX, targetBoxY,
            targetBoxZ, waypointOffset, moveWaypointOnArrival, replanOnWaypointMove, replanDelay, waypoint, stepTime,
            currentGroup, ensureContainer, attachMember)

protected:
    Flock() = default;

    static Vector3 RandomPointNear(Vector3 centre, Vector3 reach);
    /// Sets this frame's group and step.
    void AdvanceClock();
};

/// A flock and the list of its members, with the count of those started and enabled.
template <class Member, class Count = int>
class FlockOf : public Flock {
public:
    List<Ref<Member>> members;  // oldest first
    Count activeMembers = 0;

    void spawnMembers(int count) {
        if (useContainer) ensureContainer();
        for (int i = 0; i < count; ++i) {
            const Ref<Member> member = Instantiate(PickPrefab());
            member->spawner = static_cast<typename Member::Spawner*>(this);
            members.Add(member);
            attachMember(member->transform());
        }
    }

    void removeLastMember() {
        const Ref<Member> member = members.Last();
        members.RemoveAt(members.size() - 1);
        Destroy(member->gameObject());
    }

    /// Adds or removes one member at most.
    void keepMemberCount() {
        if (memberCount >= 0 && members.size() > memberCount) {
            removeLastMember();
        } else if (members.size() < memberCount) {
            spawnMembers(1);
        }
    }

protected:
    FlockOf() = default;

    void RelocateWaypoint() {
        waypoint = RandomPointNear(transform()->position(), {roamX, roamY, roamZ});
        if (!replanOnWaypointMove) return;
        for (const Ref<Member>& member : members) member->newSpeed(Random::value() * replanDelay);
    }

private:
    virtual Ref<Member> PickPrefab() const = 0;
};

/// What the members of both kinds of flock share.
class FlockMember : public MonoBehaviour {
public:
    static constexpr std::string_view modelChildName = "Model";

    Ref<Transform> model;  // the child of that name unless set

    // State
    Vector3 target;
    float speed = 0, targetSpeed = 0;  // metres a second
    float turnSpeed = 0;
    float arrivalSlack = 0;  // metres; it grows on the way, so that a member that keeps missing arrives all the same
    bool initialised = false;
    int updateGroup = -1;

    REFLECT(FlockMember, MonoBehaviour, model, target, speed, targetSpeed, turnSpeed, arrivalSlack, initialised,
            updateGroup)

protected:
    FlockMember() = default;

    static void RandomisePhases(Animation& animation);
    void RandomiseScale(const Flock& flock);
    /// Deals the members into the groups in turn. Group 0 is never dealt: its frame moves nobody.
    void JoinUpdateGroup(const Flock& flock, int& nextUpdateGroup);
    /// Stops its timed calls and takes it out of the flock's count.
    template <class Spawner>
    void Retire(Spawner* flock) {
        CancelInvoke();
        // Kept on purpose: one that never started was never counted, and one without a flock has nothing to leave.
        if (initialised && flock) --flock->activeMembers;
    }

    bool IsDue(const Flock& flock) const { return flock.updateGroups < 2 || flock.currentGroup == updateGroup; }
    bool HasArrived(const Flock& flock) const {
        return Vector3::Distance(transform()->position(), target) < flock.arrivalDistance + arrivalSlack;
    }
};

}  // namespace orvenfold
