#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "game/creatures/toolkit/damageable.h"

// What breaks and what breaks it: a creature that falls apart into its broken copy, and a blast.
namespace orvenfold {

class AiAgent;
class Collider;

/// Health that only suffers while the creature's agent is in the active state, alerts the agent when hit, and on
/// death gives way to a broken copy.
class Breakable : public Damageable {
public:
    Ref<GameObject> brokenPrefab;  // has a `BreakApartSwap` on its root
    Ref<AiAgent> agent;            // the first among its children, found on first use

    void takeDamage(float amount, Vector3 direction) override;
    void onDeath() override;

    REFLECT(Breakable, Damageable, brokenPrefab, agent)

private:
    AiAgent& Agent();
};

/// The broken copy of a `Breakable`: it takes over the pose and motion of the intact one, shows an effect, and lets its
/// pieces go after a while. The player touching it clears it away.
class BreakApartSwap : public MonoBehaviour {
public:
    Ref<Rigidbody> body;           // its own unless set
    Ref<GameObject> startEffect;   // switched on as the copy starts
    List<Ref<GameObject>> pieces;  // switched off after `cleanupDelay`
    float cleanupDelay = 0;        // seconds
    bool randomSpin = false;       // spin at random instead of keeping the intact body's spin
    float spinStrength = 1;
    ForceMode spinMode = ForceMode::Force;

    /// Stands in for the intact object, which is switched off.
    void swapFrom(Ref<Transform> intact);
    /// Gives every transform below `destination` the world pose of the first namesake below `source`.
    static void copyPose(const Ref<Transform>& source, const Ref<Transform>& destination);

    REFLECT(BreakApartSwap, MonoBehaviour, body, startEffect, pieces, cleanupDelay, randomSpin, spinStrength, spinMode,
            swapFrom)

private:
    Routine Start();
    void OnTriggerEnter(const Ref<Collider>& other);
};

/// Damages and pushes what lies within a sphere, once, as it starts.
class ExplosionForce : public MonoBehaviour {
public:
    float radius = 5;  // metres
    float damage = 5;  // at the centre, less by squared distance
    float force = 5;   // impulse a metre from the centre
    LayerMask layers;  // searched; none finds nothing

    List<Ref<Collider>> found;  // of the last blast
    Ref<Damageable> lastDamageable;
    Ref<Rigidbody> lastBody;

    void explode();

    REFLECT(ExplosionForce, MonoBehaviour, radius, damage, force, layers, found, lastDamageable, lastBody, explode)

private:
    void Start() { explode(); }
};

}  // namespace orvenfold
