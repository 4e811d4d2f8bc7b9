#pragma once

#include <memory>

#include "engine/engine.h"

namespace orvenfold {

class CanvasGroup;
class PlayerAvatarController;
class RandomWanderInBounds;

// What works a `NamedTagTrigger`: a collider with this tag, or one on an object of this name.
inline constexpr std::string_view swapTag = "Swap";
inline constexpr std::string_view swapObjectName = "Swapper";

/// A whirlpool: draws what comes near toward a target, and defeats the avatar behind a panel when it gets there.
class PanelFadeMover : public MonoBehaviour {
public:
    // The pull; distances in metres, speeds in metres a second
    Ref<Transform> mover, moveTarget;
    float moveRadius = 32;
    float moverBaseSpeed = 0;
    bool scaleSpeedByDistance = false;  // the nearer the faster, by the next two
    float moverSpeedFactor = 1;
    float maxSpeed = 100;
    Ref<Collider> moverCollider;  // switched off for good within `colliderOffRadius`
    float colliderOffRadius = 16;

    // The arrival; times in seconds
    float arrivalDistance = 0;
    Ref<PlayerAvatarController> playerAvatar;  // optional; without it an arrival does nothing
    List<Ref<GameObject>> arrivalObjects;
    Ref<CanvasGroup> arrivalGroup;
    float fadeDelay = 0, fadeDuration = 3;
    Ref<Behaviour> pausedBehaviour;
    float pauseSeconds = 5;
    float pauseSpeedFactor = 32;

    // State
    float moverSpeed = 0, currentDistance = 0;
    float savedSpeedFactor = 32;
    float arrivalObjectCount = 0;
    bool arrived = false;  // until the pause is over

    void PrepareMover();
    void UpdateMover();
    void BeginArrival() { StartCoroutine(ArrivalRoutine()); }
    Routine ArrivalRoutine();
    Routine FadeGroupIn(Ref<CanvasGroup> group, float duration);

    REFLECT(PanelFadeMover, MonoBehaviour, mover, moveTarget, moveRadius, moverBaseSpeed, scaleSpeedByDistance,
            moverSpeedFactor, maxSpeed, moverCollider, colliderOffRadius, arrivalDistance, playerAvatar, arrivalObjects,
            arrivalGroup, fadeDelay, fadeDuration, pausedBehaviour, pauseSeconds, pauseSpeedFactor, moverSpeed,
            currentDistance, savedSpeedFactor, arrivalObjectCount, arrived, BeginArrival, ArrivalRoutine)

private:
    void Start() { PrepareMover(); }
    void Update() { UpdateMover(); }

    void Arrive();
    void Pull();
};

/// Swaps a pair of objects at each visit, the last pair first, and holds a wanderer still meanwhile.
class NamedTagTrigger : public MonoBehaviour {
public:
    Ref<RandomWanderInBounds> heldWanderer;  // held for good after the last pair
    List<Ref<GameObject>> hideList, showList;
    List<Ref<GameObject>> finalHideList;
    Ref<GameObject> finalShowObject;  // optional
    float swapWait = 1;               // seconds

    int swapCounter = 1;  // the next pair, counted from the end
    bool sequenceDone = false;

    void OnSwapTriggerEnter(const Ref<Collider>& other);
    Routine SwapRoutine();

    REFLECT(NamedTagTrigger, MonoBehaviour, heldWanderer, hideList, showList, finalHideList, finalShowObject, swapWait,
            swapCounter, sequenceDone, SwapRoutine)

private:
    void OnTriggerEnter(const Ref<Collider>& other) { OnSwapTriggerEnter(other); }

    bool PairsRemain() const { return hideList.size() >= swapCounter; }
    Routine HoldWanderer();
    void Complete();

    std::weak_ptr<float> heldLimit_;  // the wanderer's own, kept between them by the holds that overlap
};

}  // namespace orvenfold
