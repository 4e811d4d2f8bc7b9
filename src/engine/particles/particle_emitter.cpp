/*
 * Draws a new particle's velocity, life, size and spin from the emitter's ranges, ignoring the
 * shape's direction; `AddParticle` in the base class adds position, remaining life and colour.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/math/random.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(ParticleEmitter)

Particle ParticleEmitter::NewParticle(Vector3) const {
    const Vector3 scatter = Vector3::Scale(rndVelocity, random().insideUnitSphere());
    return {
        .velocity = worldVelocity + transform()->TransformDirection(localVelocity + scatter),
        .startLifetime = random().Range(minEnergy, maxEnergy),
        .size = random().Range(minSize, maxSize),
        .rotation = rndRotation ? random().Range(0.0f, 360.0f) : 0,
        .angularVelocity = angularVelocity + random().Range(-rndAngularVelocity, rndAngularVelocity),
    };
}

void ParticleEmitter::EmitDue(float seconds) {
    // The rate is drawn anew for each simulated step, so emission wavers between its two bounds.
    if (emit) EmitSteadily(random().Range(minEmission, maxEmission), seconds);
}

}  // namespace orvenfold
