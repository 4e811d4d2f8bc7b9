#pragma once

#include "engine/engine.h"

namespace orvenfold {

class FlyerAgent;
class FlyerFlockSpawner;
class PerchPoint;

/// The settings that the `PerchPoint`s among its children share, and orders to all of them.
class PerchGroup : public MonoBehaviour {
public:
    Ref<FlyerFlockSpawner> spawner;  // the scene's first unless set
    bool fillAtStart = false;
    bool randomiseYaw = true;

    // Choosing a bird
    Vector2 searchDelay{10, 20};                      // seconds, least and most; a least of 0 turns searching off
    float minLandingRange = 5, maxLandingRange = 20;  // metres
    bool preferNearest = false;
    bool onlyFromAbove = false;

    // Landing and leaving
    bool approachClips = true;
    float approachSpeedFactor = 0.5f;
    float landingTurnSpeed = 5;
    Vector2 stayTime{10, 20};     // seconds, least and most
    Ref<Transform> featherBurst;  // optional; has a particle system

    /// Every bird leaves within a second.
    void releaseAll() { releaseAllWithin(0, 1); }
    void releaseAllWithin(float minStay, float maxStay);
    /// Every free perch looks for a bird within two seconds.
    void searchAll();
    /// After the delay, every free perch takes a bird without its flying there.
    Routine FillPerches(float delay);
    Routine FillPerches2(float delay) { return FillPerches(delay); }

    REFLECT(PerchGroup, MonoBehaviour, randomiseYaw, searchDelay, stayTime, maxLandingRange, minLandingRange,
            preferNearest, spawner, fillAtStart, approachClips, onlyFromAbove, approachSpeedFactor, landingTurnSpeed,
            featherBurst, releaseAll, searchAll, FillPerches, FillPerches2)

private:
    void Start();
    List<Ref<PerchPoint>> Perches() const;
};

/// A place to sit. It calls a bird down from the flock, steers it in, holds it for a while and lets it go.
class PerchPoint : public MonoBehaviour {
public:
    Ref<PerchGroup> group;  // the parent's unless set

    // State
    Ref<FlyerAgent> occupant;  // until a moment after it has left
    bool occupied = false;
    bool settled = false;  // it has folded its wings
    int settleFrames = 0;

    Routine SearchForMember(float minWait, float maxWait);
    /// Releases whoever is the occupant when the wait ends, which need not be the one for whom it began.
    Routine HoldMember(float minStay, float maxStay);
    /// Puts a bird on the perch at once.
    void claimNow();
    void randomiseYaw();
    /// Also stands the perch upright.
    void OnDrawGizmos();

    REFLECT(PerchPoint, MonoBehaviour, occupant, occupied, settleFrames, group, settled, claimNow, randomiseYaw)

private:
    void Start();
    void Update();

    void FindGroup();
    bool FlockIsActive() const;
    void SearchLater();
    Ref<FlyerAgent> ChooseMember() const;
    void Take(const Ref<FlyerAgent>& member);
    /// Takes it and holds it for a stay.
    void Claim(const Ref<FlyerAgent>& member);
    void Approach(float distance);
    void Settle(float distance);
    void ShedFeathers() const;
    void TakeOff();
};

}  // namespace orvenfold
