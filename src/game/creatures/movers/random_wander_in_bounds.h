#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Bobbing;
class WingFlapper;

/// Stirs up a group of fliers as two objects draw close: they flap and bob faster, and the group takes to the air.
class RandomWanderInBounds : public MonoBehaviour {
public:
    List<Ref<WingFlapper>> groupA;  // found under `partsRoot` at start
    List<Ref<Bobbing>> groupB;      // likewise
    Ref<GameObject> partsRoot;      // holds the flappers and the bobbers
    MemberRef proximityReceiver;    // a float field, given `proximity`
    MemberRef inverseReceiver;      // a float field, given range x factor / distance when there is an observer
    // The distance is from `subject` to this object, or from `observer` to `subject` when there is an observer.
    Ref<GameObject> subject, observer;
    Ref<Transform> fromTransform;
    float proximity = 0;
    float range = 32;  // metres; `proximity` is this less the distance
    float inverseFactor = 1;
    float proximityMin = 0, proximityMax = 32;
    float valueA = 0.1f;   // the flappers' interval, in seconds
    float valueB = 0.2f;   // the bobbers' frequency
    float jitterB = 0.3f;  // its spread while excited
    float lift = 5;        // metres that it rises each time it is stirred up; it never comes down
    float excitedValueA = 0.1f;
    Ref<Transform> toTransform;
    bool calm = false;

    void applyValueA();
    void applyValueB();
    /// Takes up a change of `observer` or `subject`.
    void retarget();

    REFLECT(RandomWanderInBounds, MonoBehaviour, groupA, groupB, partsRoot, proximityReceiver, inverseReceiver, subject,
            observer, fromTransform, proximity, range, inverseFactor, proximityMin, proximityMax, valueA, valueB,
            jitterB, lift, excitedValueA, toTransform, calm, applyValueA, applyValueB, retarget)

private:
    void Start();
    void Update();

    void SetCalm(bool isCalm);
};

}  // namespace orvenfold
