#pragma once

#include "engine/engine.h"
#include "engine/navigation/nav_mesh.h"

namespace orvenfold {

class Animation;
class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class NavCreatureAI2;
class NavMeshAgent;

/// An animal on the navigation mesh: it wanders, follows the player, is provoked by hits, and dies. Scenes steer it by
/// sending its operations as messages. This is what `NavCreatureAI` and `NavCreatureAI2` share.
class NavCreature : public MonoBehaviour {
public:
    // Where it goes
    Ref<GameObject> player;
    Ref<Transform> target;
    float walkSpeed = 3, runSpeed = 6;  // metres a second
    float runDistance = 20;             // metres from its target beyond which it runs

    // Wandering
    Ref<GameObject> wanderMarker;              // optional; moved to each new wander point
    bool wandering = false;                    // a `NavCreatureAI2` heads for the wander point instead of `target`
    bool wanderAroundCurrentPosition = false;  // instead of around its home
    float wanderRadius = 256, defaultWanderRadius = 256;  // metres
    float wanderClockStep = 0.1f;                         // a frame
    float wanderClockLimit = 1000;                        // where the clock turns and the wander centre changes

    // The player's company
    Ref<GameObject> followIndicator;     // shown while it follows
    float followStoppingDistance = 0;    // metres
    float nearTargetDistance = 6;        // metres within which a follower stands
    float playerNearDistance = 16;       // metres within which it stops wandering
    Ref<Behaviour> nearPlayerBehaviour;  // optional; switched off when the player comes near
    bool leashEnabled = false;           // it waits for a player who lags
    float leashDistance = 10;            // metres
    Ref<Behaviour> waitBehaviour;        // optional; on while it waits
    Ref<GameObject> companion;           // optional; carries a `NavCreatureAI2`
    bool linkedToCompanion = false;      // it takes the companion along, and does not roam by itself
    bool isFollower = false;             // strikes pass it by

    // Temper
    int anger = 10;              // 10 more for each hit; from 100 on hits are ignored
    float scatterFactor = 0.5f;  // scales how far and for how long a hit scatters it
    int turnRate = 1;            // how fast it faces its target while provoked

    // Animation
    bool useLegacyAnimation = false, useAnimator = false;
    Ref<GameObject> animationHolder;  // optional; carries the `Animation` in the creature's place
    Ref<AnimationClip> idleClip, walkClip, runClip, hurtClip, nearTargetClip, provokedMoveClip, deathClip,
        provokedIdleClip;
    float idleSpeedThreshold = 0.1f;  // metres a second up to which it counts as standing
    float animationSpeedScale = 1;

    // Sounds
    List<Ref<AudioClip>> hurtSounds, ambientSounds, deathSounds;
    float soundPitch = 1;

    // Trappings
    List<Ref<GameObject>> attachments;
    Ref<GameObject> growObject;              // optional
    float growWidth = 100, growHeight = 10;  // its final scale
    float growTime = 5;                      // seconds

    // Fetched as it wakes
    Ref<NavMeshAgent> agent;
    Ref<Animation> animation;
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    Ref<NavCreatureAI2> companionAI;
    // The clips' names, read once as it wakes; the clips are played by them
    std::string idleClipName, walkClipName, runClipName, hurtClipName, nearTargetClipName, provokedMoveClipName,
        deathClipName, provokedIdleClipName;

    // State
    Vector3 homePosition;
    Ref<Transform> originalTarget;
    Vector3 destinationPoint;
    NavMeshHit wanderHit;
    bool wanderActive = false, wanderPathComplete = false;
    float wanderClock = 0;
    bool provoked = false, following = false, hitReactionActive = false, playerNear = false;
    float distanceToTarget = 0, distanceToPlayer = 0;  // metres
    float agentSpeed = 0;                              // metres a second, as measured
    float speedBasis = 1;                              // the speed at which its gait plays at its natural rate
    float animationSpeedFactor = 1;

    void initialise();
    /// Takes its present place as its home, and its present target as the one to come back to.
    virtual void begin();
    virtual void step() = 0;

    void wander();
    void pickWanderPoint();
    void startWandering() { wandering = true; }
    void stopWandering() { wandering = false; }
    void wanderAroundHere() { wanderAroundCurrentPosition = true; }
    void wanderAroundHome() { wanderAroundCurrentPosition = false; }
    void toggleWanderCentre() { wanderAroundCurrentPosition ? wanderAroundHome() : wanderAroundHere(); }
    void halt();
    /// Whether there is a complete way from where the agent stands, whatever `from` is.
    bool canReach(Vector3 from, Vector3 to);

    void startFollow();
    /// Leaves `target` on the player, as `calmDown` does.
    void stopFollow();
    /// Provokes the companion of a linked creature and has it follow too.
    static void startCompanionFollow(NavCreature& creature);

    /// The first hit scatters it; later ones set it on the player.
    Routine hitReaction(Ref<GameObject> source);
    /// A short wander, the wider the angrier it is.
    Routine scatter();
    void calmDown();
    /// Removes this component; the body and its agent stay.
    void die();

    /// For every clip but the hurt one.
    void setAnimationSpeed(float speed);
    void playAmbientSound();
    void playDeathSound() { PlayAnyOf(deathSounds); }
    void hideAttachments() { SetAttachmentsActive(false); }
    /// Swells `growObject` from nothing.
    void grow();

    REFLECT(NavCreature, MonoBehaviour, player, companion, wanderMarker, animationHolder, nearPlayerBehaviour,
            attachments, animator, waitBehaviour, animation, agent, linkedToCompanion, useLegacyAnimation, useAnimator,
            leashEnabled, leashDistance, soundPitch, nearTargetDistance, anger, scatterFactor, playerNearDistance,
            followStoppingDistance, walkSpeed, runSpeed, runDistance, homePosition, turnRate, wanderClockStep,
            wanderClockLimit, wanderRadius, defaultWanderRadius, distanceToTarget, distanceToPlayer, wanderClock,
            destinationPoint, wanderHit, speedBasis, target, originalTarget, agentSpeed, animationSpeedFactor,
            idleSpeedThreshold, animationSpeedScale, provoked, following, hitReactionActive, isFollower, playerNear,
            wanderActive, wandering, wanderAroundCurrentPosition, hurtSounds, ambientSounds, deathSounds, audioSource,
            followIndicator, idleClip, walkClip, runClip, hurtClip, nearTargetClip, provokedMoveClip, deathClip,
            provokedIdleClip, idleClipName, walkClipName, runClipName, hurtClipName, nearTargetClipName,
            provokedMoveClipName, deathClipName, provokedIdleClipName, companionAI, wanderPathComplete, growObject,
            growWidth, growHeight, growTime, initialise, begin, step, wander, pickWanderPoint, startWandering,
            stopWandering, wanderAroundHere, wanderAroundHome, toggleWanderCentre, halt, startFollow, stopFollow,
            hitReaction, scatter, calmDown, die, setAnimationSpeed, playAmbientSound, playDeathSound, hideAttachments,
            grow)

protected:
    enum class Pace { Walk, Run };

    NavCreature() = default;

    /// Whether the legacy clips show its gait and its death.
    virtual bool PlaysClips() const = 0;
    virtual void FetchAnimation() = 0;

    /// Reads the name of every clip, the alternate idle clip's second when it is given; a missing clip stops it there.
    void CacheClipNames(const Ref<AnimationClip>* alternateIdle = nullptr, std::string* alternateIdleName = nullptr);
    void SetPace(Pace pace);
    void MeasureSpeed();
    /// The idle, walk or run clip, by the measured speed.
    const std::string& GaitClip() const;
    void SetAttachmentsActive(bool active);

private:
    void TakeOffence();
    void PlayAnyOf(const List<Ref<AudioClip>>& sounds);

    bool startingFollow_ = false;
};

/// The plain navigation creature: it always heads for `target`, so it wanders only while that is its `wanderMarker`.
class NavCreatureAI : public NavCreature {
public:
    bool useAlternateIdle = false;
    Ref<AnimationClip> alternateIdleClip;  // required even when it is not used
    std::string alternateIdleClipName;     // read as it wakes

    void step() override;

    // Its own two fields stand first and among the clips, so it gives the order of all of them.
    REFLECT(NavCreatureAI, NavCreature, useAlternateIdle, player, companion, wanderMarker, animationHolder,
            nearPlayerBehaviour, attachments, animator, waitBehaviour, animation, agent, linkedToCompanion,
            useLegacyAnimation, useAnimator, leashEnabled, leashDistance, soundPitch, nearTargetDistance, anger,
            scatterFactor, playerNearDistance, followStoppingDistance, walkSpeed, runSpeed, runDistance, homePosition,
            turnRate, wanderClockStep, wanderClockLimit, wanderRadius, defaultWanderRadius, distanceToTarget,
            distanceToPlayer, wanderClock, destinationPoint, wanderHit, speedBasis, target, originalTarget, agentSpeed,
            animationSpeedFactor, idleSpeedThreshold, animationSpeedScale, provoked, following, hitReactionActive,
            isFollower, playerNear, wanderActive, wandering, wanderAroundCurrentPosition, hurtSounds, ambientSounds,
            deathSounds, audioSource, followIndicator, idleClip, walkClip, runClip, hurtClip, nearTargetClip,
            provokedMoveClip, deathClip, provokedIdleClip, alternateIdleClip, idleClipName, walkClipName, runClipName,
            hurtClipName, nearTargetClipName, provokedMoveClipName, deathClipName, provokedIdleClipName,
            alternateIdleClipName, companionAI, wanderPathComplete, growObject, growWidth, growHeight, growTime)

private:
    void Awake() { initialise(); }
    void Start() { begin(); }
    void Update() { step(); }

    bool PlaysClips() const override { return true; }
    void FetchAnimation() override;
};

/// The livelier navigation creature: it roams from point to point by itself, turns to `target` when the player comes
/// near, stands beside whom it follows, and can wait for a player who lags.
class NavCreatureAI2 : public NavCreature {
public:
    void begin() override;
    void step() override;

    REFLECT(NavCreatureAI2, NavCreature)

private:
    void Awake() { initialise(); }
    void Start() { begin(); }
    void Update() { step(); }

    bool PlaysClips() const override { return useLegacyAnimation; }
    void FetchAnimation() override;

    void AdvanceWanderClock();
    void MeasureDistances();
    void StandBesideTarget();
    void Travel();
    void ObeyLeash();
    const std::string& TravelClip() const;
    void NoticePlayer();
};

}  // namespace orvenfold
