#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace orvenfold {

class Collider;

/// One live particle. It is always described in world space, also when it moves along with its object.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float lifetime = 0;          // seconds left
    float startLifetime = 0;     // seconds
    float size = 0;              // metres across, before `sizeOverLifetime`
    float rotation = 0;          // degrees
    float angularVelocity = 0;   // degrees a second
    Color color = Color::white;  // before `colorOverLifetime`

    /// From 0 at its birth to 1 at its death.
    float age() const { return Mathf::InverseLerp(startLifetime, 0, lifetime); }
};

/// A particle striking a collider.
struct ParticleCollisionEvent {
    Vector3 intersection;
    Vector3 normal;
    Vector3 velocity;  // the particle's, before it bounced
    Ref<Collider> collider;
};

}  // namespace orvenfold
