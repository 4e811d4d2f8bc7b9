#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

class GroundSpawner;
class NavCreatureAI;
class SimpleWalker2;

// Zones that wake, lure, gather, start and stop creatures.

inline constexpr std::string_view lureTag = "Lure";
inline constexpr std::string_view retagExitTag = "IdleSpawnGroup";

/// Hands its objects to a spawner, by their tag, while the player is inside.
class TagRetagger : public TagZoneWithExit {
public:
    List<Ref<GameObject>> objects;  // those that are gone are passed over
    Vector3 spawnCentre;            // not a place: the scale that the spawner gives them
    Ref<GroundSpawner> spawner;

    REFLECT(TagRetagger, TagZoneWithExit, objects, spawnCentre, spawner)

private:
    void Entered() override;
    void Left() override { Retag(retagExitTag); }

    void Retag(std::string_view newTag);
};

/// The sphere around a `NavCreatureAI2`, which runs only while the player is in it.
class CreatureAwarenessZone : public TagZoneWithExit {
public:
    List<Ref<GameObject>> objects;  // switched with the creature; without any, nothing is
    bool value = true;              // their state while the player is inside
    float worldRadius = 32;         // metres, whatever the creature's scale

    void FitRadius();

    REFLECT(CreatureAwarenessZone, TagZoneWithExit, objects, value, worldRadius, FitRadius)

private:
    void Start() { FitRadius(); }
    void Entered() override { Switch(value); }
    void Left() override { Switch(!value); }

    void Switch(bool on);
};

/// Gives a creature another target, from the start or while a lure is inside.
class TagTriggerHooks : public TagZoneWithExit {
public:
    TagTriggerHooks() : TagZoneWithExit(lureTag) {}

    Ref<NavCreatureAI> creature;
    Ref<Transform> lureTarget;
    bool lureIdleFlag = false;  // the lured creature uses its alternate idle
    bool zoneDriven = false;
    Ref<Transform> savedChaseTarget;

    /// A second one in a row saves the lure itself as the target to go back to.
    void ApplyLure();
    void RestoreTarget();

    REFLECT(TagTriggerHooks, TagZoneWithExit, creature, lureTarget, lureIdleFlag, zoneDriven, savedChaseTarget,
            ApplyLure, RestoreTarget)

private:
    void Start();
    void Entered() override;
    void Left() override;
};

/// The base of the zones that set a walking creature going while the player is inside. Each zone lists these
/// settings itself, after its own that come first.
class WalkerStartZone : public TagZoneWithExit {
public:
    Ref<SimpleWalker2> walkerCreature;  // optional; not started while its speed is locked
    bool stopOnExit = false;
    float zoneSpeed = 7;            // metres a second
    Ref<Component> notifiedScript;  // optional; has the operations `StartMoving` and `StopMoving`

    REFLECT(WalkerStartZone, TagZoneWithExit)

protected:
    WalkerStartZone() = default;

private:
    void Entered() final;
    void Left() final;

    virtual void Board() {}
    virtual void Alight() {}
};

/// Sets a walking creature going while the player is inside.
class TagEnterExitFlags : public WalkerStartZone {
public:
    Ref<GameObject> heldObjectA, heldObjectB;  // settings that scenes may hold; nothing reads them

    REFLECT(TagEnterExitFlags, WalkerStartZone, heldObjectA, heldObjectB, walkerCreature, stopOnExit, zoneSpeed,
            notifiedScript)
};

/// Also takes a rider along on a seat.
class SnapAndReparentTrigger : public WalkerStartZone {
public:
    Ref<GameObject> rider, seat;

    REFLECT(SnapAndReparentTrigger, WalkerStartZone, rider, seat, walkerCreature, stopOnExit, zoneSpeed, notifiedScript)

private:
    void Board() override;
    void Alight() override { rider->transform()->SetParent(nullptr); }
};

/// Locks a walking creature's speed, until a `HitCounter` frees it.
class TagEnableTrigger2 : public TagZone {
public:
    bool active = false;
    Ref<SimpleWalker2> walkerCreature;  // optional
    float lockedSpeed = 0;              // metres a second
    Ref<Behaviour> behaviour;           // optional; switched off with the lock

    REFLECT(TagEnableTrigger2, TagZone, active, walkerCreature, lockedSpeed, behaviour)

private:
    void Entered() override;
};

/// Gathers objects at its own place, and shows them while something that arrives is inside.
class TeleportOnTag : public TagZoneWithExit {
public:
    TeleportOnTag() : TagZoneWithExit(arrivalTag) {}

    List<Ref<GameObject>> objects;
    bool value = true;  // false hides them instead

    void GatherObjects();

    REFLECT(TeleportOnTag, TagZoneWithExit, objects, value, GatherObjects)

private:
    void Start() { GatherObjects(); }
    void Entered() override;
    void Left() override;
};

}  // namespace orvenfold
