#pragma once

#include "engine/engine.h"
#include "engine/math/layer_mask.h"

// What a `SpawnAttack` typically releases. A projectile flies until it touches something solid or outlives its time
// or distance, then leaves an impact, lets its trail and particles play out, and switches itself off for its pool.
namespace orvenfold {

class Collider;
class ParticleSystem;
class Renderer;

/// Flies straight ahead.
class GuidedProjectile : public MonoBehaviour {
public:
    float speed = 10;              // metres a second
    float lifeTime = 0.5f;         // seconds
    float maxTravel = 10000;       // metres
    float heldA = 5, heldB = 5;    // settings that scenes may hold; nothing reads them
    float hitRadius = 1;           // metres
    LayerMask ignoreLayers;        // the hit test looks at every other layer
    Ref<GameObject> impactPrefab;  // placed where the flight ends
    Ref<GameObject> effectRoot;    // the trail and particles; the projectile is done once this is off

    // State, from the latest launch
    float launchTime = 0;  // seconds
    Ref<Transform> self;
    Ref<Renderer> bodyRenderer;
    float travelled = 0;  // metres
    bool stopped = false;
    List<Ref<Collider>> overlaps;         // of the last hit test
    List<Ref<ParticleSystem>> particles;  // under `effectRoot`

    /// Stops at anything solid within `hitRadius`, once it has flown a metre clear of whoever released it.
    void checkHit();
    /// Ends the flight, and switches the projectile off when its effects have.
    Routine finish();

    REFLECT(GuidedProjectile, MonoBehaviour, speed, lifeTime, maxTravel, heldA, heldB, hitRadius, ignoreLayers,
            impactPrefab, effectRoot, launchTime, self, bodyRenderer, travelled, stopped, overlaps, particles, finish)

protected:
    /// Each launch begins here: it runs whenever the projectile is enabled.
    virtual void reset();
    /// One frame of flight.
    virtual void move();

private:
    void OnEnable() { reset(); }
    void Update();
};

/// Turns toward the player as it speeds up, wobbling from side to side.
class HomingProjectile : public GuidedProjectile {
public:
    float acceleration = 1;                 // share of the gap to `speed` closed a second
    float turnRate = 1.3f;                  // share of the turn made a second; twice as much while the player is ahead
    float wobble = 0;                       // metres of sideways swing of the aim, to and fro every 2 seconds
    float heldC = 5, heldD = 5, heldE = 5;  // settings that scenes may hold; nothing reads them

    // State
    Vector3 heading;
    Ref<GameObject> homingTarget;  // the player
    Ref<Collider> targetCollider;  // the player's, whose centre it aims at
    float currentSpeed = 0;        // metres a second

    REFLECT(HomingProjectile, GuidedProjectile, acceleration, turnRate, wobble, heldC, heldD, heldE, heading,
            homingTarget, targetCollider, currentSpeed)

protected:
    void reset() override;
    void move() override;
};

}  // namespace orvenfold
