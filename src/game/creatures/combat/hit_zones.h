#pragma once

#include "engine/engine.h"

// Triggers on a creature that answer the player's weapon.
namespace orvenfold {

class AnimationClip;
class CanvasGroup;
class CreatureBrain;
class NavCreatureAI2;
class PlayerAvatarController;

/// A part of a `CreatureBrain`'s body that takes the player's strikes.
class AttackHit : public MonoBehaviour {
public:
    Ref<CreatureBrain> creature;  // optional, so that the zone may outlive it
    Ref<GameObject> ringObject;   // optional; without it the creature cannot die
    Ref<PlayerAvatarController> player;

    REFLECT(AttackHit, MonoBehaviour, creature, ringObject, player)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
};

/// Something that one strike fells, the player's or an enemy's. It is cleared away a while later.
class AttackHitDelayed : public MonoBehaviour {
public:
    Ref<GameObject> hitEffect;  // a prefab
    Ref<GameObject> soundObject;
    Ref<AnimationClip> hitClip;
    Ref<PlayerAvatarController> player;

    REFLECT(AttackHitDelayed, MonoBehaviour, hitEffect, soundObject, hitClip, player)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
};

/// Where a navigation creature is struck. Every touch of the weapon counts: it hides the weapon, jolts the camera and
/// slows time for a moment.
class StrikeWithSlowMotion : public MonoBehaviour {
public:
    Ref<NavCreatureAI2> victim;
    Ref<GameObject> hideOnStrike;   // optional; a strike hides it and fades `fadeOnStrike`
    Ref<CanvasGroup> fadeOnStrike;  // needed with `hideOnStrike`, unused without it
    Ref<GameObject> ringObject;     // optional; without it the victim cannot die
    int hits = 50;                  // strikes to a full ring; with 0 they take nothing
    Ref<GameObject> strikeEffect;   // a prefab

    /// Takes away this zone, the ring and all that moves the victim. Its body stays.
    void removeVictim();

    REFLECT(StrikeWithSlowMotion, MonoBehaviour, victim, hideOnStrike, fadeOnStrike, ringObject, hits, strikeEffect,
            removeVictim)

private:
    Routine OnTriggerEnter(Ref<Collider> other);
};

/// A spot where one touch of the weapon kills. It is the child of an object with a collider.
class WeakSpot : public MonoBehaviour {
public:
    Ref<Object> destroyOnKill;
    List<Ref<GameObject>> effects;  // activated by the kill

    REFLECT(WeakSpot, MonoBehaviour, destroyOnKill, effects)

protected:
    WeakSpot() = default;

    /// False, with nothing done, when `other` is not the weapon.
    bool KillBy(const Ref<Collider>& other);
};

/// Kills in slow motion, and later removes the creature: the object two levels up.
class KillZone : public WeakSpot {
    Routine OnTriggerEnter(Ref<Collider> other);

    REFLECT(KillZone, WeakSpot)
};

/// Kills and leaves the body.
class KillZone2 : public WeakSpot {
    void OnTriggerEnter(const Ref<Collider>& other) { KillBy(other); }

    REFLECT(KillZone2, WeakSpot)
};

/// Sets off an effect at its anchor when the player touches it.
class HitEffectSpawner : public MonoBehaviour {
public:
    int storedX = 0, storedY = 0, storedZ = 0;  // whole metres
    Ref<Transform> effect;
    Ref<Transform> anchor;         // optional; without it the stored place is used again
    Ref<GameObject> followObject;  // put well behind the effect
    Ref<GameObject> burstObject;

    REFLECT(HitEffectSpawner, MonoBehaviour, storedX, storedY, storedZ, effect, anchor, followObject, burstObject)

private:
    void OnTriggerEnter(const Ref<Collider>& other);
};

}  // namespace orvenfold
