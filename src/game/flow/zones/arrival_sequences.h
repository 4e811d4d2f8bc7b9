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
    // Distances in metres, speeds in metres a second, times in seconds
    Ref<PlayerAvatarController> playerAvatar;  // optional; without it an arrival does nothing
    Ref<Behaviour> pausedBehaviour;            // off during the pause after an arrival
    Ref<CanvasGroup> arrivalGroup;             // faded in on an arrival
    List<Ref<GameObject>> arrivalObjects;      // shown on an arrival
    Ref<Collider> moverCollider;               // switched off for good within `colliderOffRadius`
    Ref<Transform> mover, moveTarget;
    bool scaleSpeedByDistance = false;  // the nearer the faster, by `moverSpeedFactor` and up to `maxSpeed`
    float moverBaseSpeed = 0;
    float moverSpeed = 0;  // this frame's
    float currentDistance = 0;
    float moveRadius = 32;
    float colliderOffRadius = 16;
    float moverSpeedFactor = 1;
    float maxSpeed = 100;
    float arrivalDistance = 0;
    float pauseSpeedFactor = 32;  // `moverSpeedFactor` during the pause
    float pauseSeconds = 5;
    float fadeDelay = 0, fadeDuration = 3;
    float savedSpeedFactor = 32;  // `moverSpeedFactor` before the pause
    float arrivalObjectCount = 0;
    bool arrived = false;  // until the pause is over

    void PrepareMover();
    void UpdateMover();
    void BeginArrival() { StartCoroutine(ArrivalRoutine()); }
    Routine ArrivalRoutine();
    Routine FadeGroupIn(Ref<CanvasGroup> group, float duration);

    REFLECT(PanelFadeMover, MonoBehaviour, playerAvatar, pausedBehaviour, arrivalGroup, arrivalObjects, moverCollider,
            mover, moveTarget, scaleSpeedByDistance, moverBaseSpeed, moverSpeed, currentDistance, moveRadius,
            colliderOffRadius, moverSpeedFactor, maxSpeed, arrivalDistance, pauseSpeedFactor, pauseSeconds, fadeDelay,
            fadeDuration, savedSpeedFactor, arrivalObjectCount, arrived, BeginArrival, ArrivalRoutine)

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
