#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/physics/raycast_hit.h"
#include "game/creatures/toolkit/agent_interfaces.h"
#include "game/creatures/toolkit/prefab_pool.h"

// The attacks of a toolkit creature: one of them sits on the creature's root, and its behaviours ask `canAttack` of
// the target they sense before they call `attack`. Damage goes to the struck object's `Damageable`.
namespace orvenfold {

class Animator;
class Damageable;
class EmitterAttack;
class LineRenderer;
class Rigidbody;

inline constexpr std::string_view attackTrigger = "Attack";

/// Reach, cooldown and the routine of one attack. Placed as it is, an attack only takes a frame.
class AttackBase : public MonoBehaviour, public AgentAttack {
public:
    Ref<Transform> origin;   // where attacks start and reach is measured from; its own transform when unset
    float cooldown = 2;      // seconds from the start of one attack to the earliest next one
    Ref<Animator> animator;  // optional; gets the attack trigger
    // The four below are what `AgentAttack` reads; scenes name them without the underscore.
    float coneAngle_ = 1000;   // degrees, the full cone of `canAttack`; 1000 admits every direction
    float minDistance_ = 1;    // metres
    float maxDistance_ = 180;  // metres; also the radius of a trigger zone and the rays of an emitter
    bool attacking_ = false;   // a routine is under way
    float lastAttackTime = 0;  // seconds; minus `cooldown` at start, so that the first may come at once

    float coneAngle() const override { return coneAngle_; }
    float minDistance() const override { return minDistance_; }
    float maxDistance() const override { return maxDistance_; }
    bool attacking() const override { return attacking_; }
    /// Whether the target's collider stands within the reach and cone seen from `origin`.
    bool canAttack(const Ref<Transform>& target) override;
    /// Starts the routine, unless cooling down or `canBegin` forbids it.
    void attack() final;
    bool isCoolingDown() const;

    REFLECT(AttackBase, MonoBehaviour, origin, cooldown, animator, coneAngle_, minDistance_, maxDistance_, attacking_,
            lastAttackTime, attack)

protected:
    virtual void onStart() {}
    virtual bool canBegin() { return !attacking_; }
    /// Clears `attacking_` at its end.
    virtual Routine attackRoutine();

private:
    void Start();
};

/// One muzzle of an `EmitterAttack`: a ray along its forward direction, with flashes.
struct PooledBurstEmitter {
    Ref<Transform> muzzle;
    Ref<GameObject> flashA, flashB;  // switched on at each burst
    RaycastHit hit;                  // of the last ray

    /// Casts one ray; what it meets is damaged and gets an impact effect from the pool.
    void emit(const EmitterAttack& attack, PrefabPool& pool);

    RECORD(PooledBurstEmitter, muzzle, flashA, flashB, hit)
};

/// Instant bursts of rays from its muzzles, with an impact effect where each one lands.
class EmitterAttack : public AttackBase {
public:
    float damage = 1;      // for each ray that meets a `Damageable`
    float spread = 0.01f;  // how far each ray may stray, as a share of its unit direction
    Ref<GameObject> impactPrefab;
    List<PooledBurstEmitter> emitters;

    PrefabPool impactPool;  // made at start

    REFLECT(EmitterAttack, AttackBase, damage, spread, impactPrefab, emitters, impactPool)

protected:
    void onStart() override;
    Routine attackRoutine() override;
};

/// A line that damages what it shines on. Its end point is in the line's own space.
struct DamageBeam {
    Ref<LineRenderer> line;    // its object is switched on and off
    Ref<Transform> endMarker;  // placed at the beam's end
    float damage = 0;          // a tick
    float damageInterval = 0;  // seconds between ticks

    RaycastHit hit;
    Ref<Damageable> lastVictim;
    float nextDamageTime = 0;  // seconds

    void setOn(bool on);
    /// Finds the beam's end, and damages a body there. Only while the line is shown.
    void update();
    void damageBody(const Ref<Rigidbody>& body);
    void releaseMaterial();

    RECORD(DamageBeam, line, endMarker, damage, damageInterval, hit, lastVictim, nextDamageTime)
};

/// Beams that shine for a while. Enabled while they shine, so that they follow the creature; disabled between attacks.
class BeamAttack : public AttackBase {
public:
    List<DamageBeam> beams;
    float beamDuration = 1;  // seconds

    REFLECT(BeamAttack, AttackBase, beams, beamDuration)

protected:
    Routine attackRoutine() override;

private:
    void Update();
    void OnDestroy();
};

/// Releases a pooled object, typically a projectile, at its spawn points in turn, after a short show at the point.
class SpawnAttack : public AttackBase {
public:
    Ref<GameObject> prefab;
    PrefabPool pool;  // made at start
    List<Ref<Transform>> spawnPoints;
    Ref<GameObject> spawnEffect;  // optional; moved to the spawn point and switched on before the release
    float spawnDelay = 0.3f;      // seconds from the effect to the release
    int spawnIndex = 0;           // the next spawn point

    REFLECT(SpawnAttack, AttackBase, prefab, pool, spawnPoints, spawnEffect, spawnDelay, spawnIndex)

protected:
    void onStart() override;
    bool canBegin() override { return !attacking_ && !isCoolingDown(); }
    Routine attackRoutine() override;
};

/// Damage over time to a target that is within `maxDistance` of `origin`, whatever their heights.
class AttackTriggerZone : public AttackBase {
public:
    Ref<Damageable> victim;    // found by `canAttack`
    float damage = 0;          // a tick
    float damageInterval = 0;  // seconds between ticks
    float lastDamageTime = 0;  // seconds

    /// Takes the target as the victim when it is near enough and has a `Damageable`.
    bool canAttack(const Ref<Transform>& target) override;
    void OnDrawGizmos() const;

    REFLECT(AttackTriggerZone, AttackBase, victim, damage, damageInterval, lastDamageTime)

private:
    void Update();
};

}  // namespace orvenfold
