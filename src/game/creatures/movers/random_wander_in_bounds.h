#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Bobbing;
class WingFlapper;

/// Stirs up a group of fliers as two objects draw close: they flap and bob faster, and the group takes to the air.
class RandomWanderInBounds : public MonoBehaviour {
public:
    // The distance is from `subject` to `observer`, or to this object when there is none.
    Ref<GameObject> subject, observer;
    float range = 32;  // metres; `proximity` is this less the distance
    float proximityMin = 0, proximityMax = 32;
    MemberRef proximityReceiver;  // a float field, given `proximity`
    MemberRef inverseReceiver;    // a float field, given range x factor / distance when there is an observer
    float inverseFactor = 1;

    Ref<GameObject> partsRoot;  // holds the flappers and the bobbers
    float valueA = 0.1f;        // the flappers' interval, in seconds
    float excitedValueA = 0.1f;
    float valueB = 0.2f;   // the bobbers' frequency
    float jitterB = 0.3f;  // its spread while excited
    float lift = 5;        // metres that it rises each time it is stirred up; it never comes down

    // State
    List<Ref<WingFlapper>> groupA;
    List<Ref<Bobbing>> groupB;
    Ref<Transform> fromTransform, toTransform;
    float proximity = 0;
    bool calm = false;

    void applyValueA();
    void applyValueB();
    /// Takes up a change of `observer` or `subject`.
    void retarget();

    REFLECT(RandomWanderInBounds, MonoBehaviour, subject, observer, range, proximityMin, proximityMax,
            proximityReceiver, inverseReceiver, inverseFactor, partsRoot, valueA, excitedValueA, valueB, jitterB, lift,
            proximity, calm, applyValueA, applyValueB, retarget)

private:
    void Start();
    void Update();

    void SetCalm(bool isCalm);
};

}  // namespace orvenfold
