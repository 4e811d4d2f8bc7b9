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
    Ref<PlayerAvatarController> playerController;
    Ref<GameObject> playerObject;
    float walkSpeed = 3, runSpeed = 10, attackMoveSpeed = 1;  // metres a second
    int turnSpeed = 1;

    // Follow mode
    bool followMode = false;
    Ref<GameObject> followTarget;
    float sideOffset = 0;                                   // metres to the right of the leader
    float followWalkDistance = 10, followRunDistance = 40;  // metres; between the two it keeps its speed
    bool useAnimations = true;
    Ref<CreatureBrain> companion;  // optional; alarmed by this one's death

    // The route
    List<Ref<GameObject>> waypoints;
    Ref<Object> waypointsByTag;  // when set to anything, the route is the scene's tagged waypoints, by name
    bool startAtFirstWaypoint = false;
    int waypointIndex = 0;      // it heads for the waypoint after this one, so never for the first
    int lastWaypointIndex = 1;  // at most the number of waypoints less 2
    float waypointReach = 32;   // metres

    // Character
    float alertDistance = 30, nearDistance = 15, aggressiveDistance = 5, loseDistance = 50;  // metres to the player
    bool reacting = false;  // until this is set, as by a strike, it only turns along its route
    bool awake = false;     // it turns aggressive when the player comes close
    bool shy = false;
    bool approachWhenAlert = false;
    bool keepChasing = false;   // it is `lost` instead of calming down when the player gets away
    Ref<Transform> faceTarget;  // what it turns to while chasing

    // Animation
    Ref<AnimationClip> idleClip, walkClip, runClip, threatClip, attackClip1, attackClip2, attackClip3, hitClip,
        deathClip;
    float walkAnimSpeed = 1, runAnimSpeed = 1, attack1AnimSpeed = 1, attack2AnimSpeed = 1, deathAnimSpeed = 1;
    bool attackClipsOnce = true;

    // What it acts on
    List<Ref<AudioClip>> sounds;
    List<Ref<Behaviour>> behaviours;
    List<Ref<GameObject>> companionObjects;       // activated when it wakes
    Ref<GameObject> hitEffect;                    // a prefab
    Ref<Behaviour> hitBehaviour1, hitBehaviour2;  // optional; switched off by a strike
    Ref<GameObject> deathSoundObject;             // optional
    List<Ref<Object>> destroyOnDeath;

    // State
    Ref<CharacterController> controller;
    float speed = 0;  // metres a second
    Ref<GameObject> currentWaypoint;
    float waypointDistance = 100;  // metres
    bool alert = false, near = false, aggressive = false, alarmed = false, chasing = false, lost = false;
    bool running = false, fleeing = false, dead = false;
    float hitCount = 0;  // strikes since it last fled
    float halfHits = 0;  // how many of them it stands

    /// Sorted as text whatever the case, so W10 comes before W2. Objects that share a name are listed once for each.
    static List<Ref<GameObject>> findObjectsWithTagByName(std::string_view tag);

    void enableBehaviours() { SetBehavioursEnabled(true); }
    void disableBehaviours() { SetBehavioursEnabled(false); }
    void disableHitBehaviours();
    void setAwake(bool value) { awake = value; }
    void wake();

    void approachPlayer();
    void threaten();
    /// Starts the first or the second attack clip, unless an attack is playing.
    void attack();
    void fleeToRandomWaypoint();

    void facePlayer();
    void faceBesideTarget(const Ref<GameObject>& target);
    void turnTowards(Vector3 point);
    void moveForward();

    /// For every clip.
    void setAnimationSpeed(float value);
    void playRandomSound();

    // The steps of a strike that a hit zone (`AttackHit`) takes too.
    /// Wakes it, and sends it fleeing once it has had enough. True when that was the doing of the second weapon, of
    /// which it stands half as much.
    bool CountStrike(const Ref<Collider>& weapon);
    void ShowStrike(const Ref<Collider>& weapon);
    /// Plays the death clip and takes the living parts off the body, this component among them.
    void Collapse();

    REFLECT(CreatureBrain, MonoBehaviour, playerController, playerObject, walkSpeed, runSpeed, attackMoveSpeed,
            turnSpeed, followMode, followTarget, sideOffset, followWalkDistance, followRunDistance, useAnimations,
            companion, waypoints, waypointsByTag, startAtFirstWaypoint, waypointIndex, lastWaypointIndex, waypointReach,
            alertDistance, nearDistance, aggressiveDistance, loseDistance, reacting, awake, shy, approachWhenAlert,
            keepChasing, faceTarget, idleClip, walkClip, runClip, threatClip, attackClip1, attackClip2, attackClip3,
            hitClip, deathClip, walkAnimSpeed, runAnimSpeed, attack1AnimSpeed, attack2AnimSpeed, deathAnimSpeed,
            attackClipsOnce, sounds, behaviours, companionObjects, hitEffect, hitBehaviour1, hitBehaviour2,
            deathSoundObject, destroyOnDeath, speed, currentWaypoint, waypointDistance, alert, near, aggressive,
            alarmed, chasing, lost, running, fleeing, dead, hitCount, halfHits, enableBehaviours, disableBehaviours,
            disableHitBehaviours, setAwake, wake, approachPlayer, threaten, attack, fleeToRandomWaypoint, facePlayer,
            faceBesideTarget, turnTowards, moveForward, setAnimationSpeed, playRandomSound)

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
