#pragma once

#include <string>

#include "engine/engine.h"

namespace orvenfold {

class Animation;
class AnimationClip;
class AudioClip;
class CharacterController;
class PlayerAvatarController;

/// A large animal that walks without the navigation mesh. In follow mode it trails a leader and dies of one strike. In
/// free mode it walks a route and answers the player by distance: it watches, approaches, threatens, attacks or flees.
class CreatureBrain : public MonoBehaviour {
public:
    bool attackClipsOnce = true;
    bool useAnimations = true;                              // follow mode
    float followRunDistance = 40, followWalkDistance = 10;  // metres; between the two a follower keeps its speed
    Ref<CreatureBrain> companion;                           // optional; alarmed by a follower's death
    Ref<GameObject> deathSoundObject;                       // optional
    bool approachWhenAlert = false;
    bool followMode = false;
    Ref<GameObject> followTarget;
    Ref<CharacterController> controller;
    float sideOffset = 0;      // metres to the right of the leader
    bool awake = false;        // it turns aggressive when the player comes close
    bool alarmed = false;      // by a dying companion; it gives chase
    bool keepChasing = false;  // it is `lost` instead of calming down when the player gets away
    bool lost = false;
    float attackMoveSpeed = 1;   // metres a second
    Ref<Object> waypointsByTag;  // when set to anything, the route is the scene's tagged waypoints, by name
    Ref<PlayerAvatarController> playerController;
    bool shy = false;
    List<Ref<AudioClip>> sounds;
    bool fleeing = false;
    List<Ref<Object>> destroyOnDeath;
    List<Ref<GameObject>> companionObjects;  // activated when it wakes
    Ref<GameObject> hitEffect;               // a prefab
    bool startAtFirstWaypoint = false;
    bool chasing = false;
    Ref<Transform> faceTarget;  // what it turns to while chasing
    bool dead = false;
    float walkSpeed = 3, runSpeed = 10;                                                      // metres a second
    float speed = 0;                                                                         // metres a second
    float alertDistance = 30, nearDistance = 15, aggressiveDistance = 5, loseDistance = 50;  // metres to the player
    float waypointReach = 32;                                                                // metres
    bool reacting = false;  // until this is set, as by a strike, it only turns along its route
    List<Ref<GameObject>> waypoints;
    int lastWaypointIndex = 1;  // at most the number of waypoints less 2
    int waypointIndex = 0;      // it heads for the waypoint after this one, so never for the first
    Ref<GameObject> currentWaypoint;
    Ref<GameObject> playerObject;
    int turnSpeed = 1;
    List<Ref<Behaviour>> behaviours;
    Ref<AnimationClip> idleClip, walkClip, runClip, threatClip, attackClip1, attackClip2, attackClip3, hitClip,
        deathClip;
    float walkAnimSpeed = 1, runAnimSpeed = 1, attack1AnimSpeed = 1, attack2AnimSpeed = 1, deathAnimSpeed = 1;
    bool aggressive = false, running = false;
    float waypointDistance = 100;  // metres
    bool alert = false, near = false;
    float halfHits = 0;                           // how many strikes it stands before it flees
    float hitCount = 0;                           // strikes since it last fled
    Ref<Behaviour> hitBehaviour1, hitBehaviour2;  // optional; switched off by a strike

    /// Sorted as text whatever the case, so W10 comes before W2. Objects that share a name are listed once for each.
    static List<Ref<GameObject>> findObjectsWithTagByName(std::string_view tag);

    void enableBehaviours() { SetBehavioursEnabled(true); }
    void disableBehaviours() { SetBehavioursEnabled(false); }
    void setAwake(bool value) { awake = value; }
    void wake();
    void approachPlayer();
    void facePlayer();
    void moveForward();
    void threaten();
    void playRandomSound();
    /// Starts the first or the second attack clip, unless an attack is playing.
    void attack();
    void faceBesideTarget(const Ref<GameObject>& target);
    void turnTowards(Vector3 point);
    void fleeToRandomWaypoint();
    /// For every clip.
    void setAnimationSpeed(float value);
    void disableHitBehaviours();

    // The steps of a strike that a hit zone (`AttackHit`) takes too.
    /// Wakes it, and sends it fleeing once it has had enough. It stands half as much of the second weapon, which, when
    /// `routCalms`, also ends its alarm before it flees.
    void CountStrike(const Ref<Collider>& weapon, bool routCalms);
    void ShowStrike(const Ref<Collider>& weapon);
    /// Plays the death clip and takes the living parts off the body, this component among them.
    void Collapse();

    REFLECT(CreatureBrain, MonoBehaviour, attackClipsOnce, useAnimations, followRunDistance, followWalkDistance,
            companion, deathSoundObject, approachWhenAlert, followMode, followTarget, controller, sideOffset, awake,
            alarmed, keepChasing, lost, attackMoveSpeed, waypointsByTag, playerController, shy, sounds, fleeing,
            destroyOnDeath, companionObjects, hitEffect, startAtFirstWaypoint, chasing, faceTarget, dead, walkSpeed,
            runSpeed, speed, alertDistance, nearDistance, aggressiveDistance, loseDistance, waypointReach, reacting,
            waypoints, lastWaypointIndex, waypointIndex, currentWaypoint, playerObject, turnSpeed, behaviours, idleClip,
            walkClip, runClip, threatClip, attackClip1, attackClip2, attackClip3, hitClip, deathClip, walkAnimSpeed,
            runAnimSpeed, attack1AnimSpeed, attack2AnimSpeed, deathAnimSpeed, aggressive, running, waypointDistance,
            alert, near, halfHits, hitCount, hitBehaviour1, hitBehaviour2, enableBehaviours, disableBehaviours,
            setAwake, wake, approachPlayer, facePlayer, moveForward, threaten, playRandomSound, attack,
            faceBesideTarget, turnTowards, fleeToRandomWaypoint, setAnimationSpeed, disableHitBehaviours)

private:
    void Start();
    void Update();
    void OnTriggerEnter(const Ref<Collider>& other);

    void FollowLeader();
    void DieAsFollower();
    void Alarm();

    void Roam();
    void SensePlayer();
    void SteerAlongRoute();
    void Decide();
    void Stand();
    void Walk();
    void Run();

    void TakeStrike(const Ref<Collider>& weapon);
    void MarkDead();

    Animation& animation() const;
    bool IsPlaying(const Ref<AnimationClip>& clip) const;
    void CrossFade(const Ref<AnimationClip>& clip, float clipSpeed);
    void SetBehavioursEnabled(bool on);
    float DistanceTo(const Ref<GameObject>& object) const;
};

}  // namespace orvenfold
