#pragma once

#include "engine/particles/particle_source.h"

namespace orvenfold {

/// The older kind of particle effect: no cycles, only a switch, and values drawn between a least and a most.
class ParticleEmitter : public ParticleSource {
public:
    bool emit = true;
    float minEmission = 50, maxEmission = 50;  // particles a second
    float minEnergy = 3, maxEnergy = 3;        // seconds of life
    float minSize = 0.1f, maxSize = 0.1f;      // metres

    // The three add up, in metres a second. The shape only says where particles are born.
    Vector3 worldVelocity;
    Vector3 localVelocity;
    Vector3 rndVelocity;  // the half axes of an ellipsoid in the object's space

    float angularVelocity = 0;     // degrees a second
    float rndAngularVelocity = 0;  // added at most, either way
    bool rndRotation = false;      // particles start at any angle

    REFLECT(ParticleEmitter, ParticleSource, emit, minEmission, maxEmission, minEnergy, maxEnergy, minSize, maxSize,
            worldVelocity, localVelocity, rndVelocity, angularVelocity, rndAngularVelocity, rndRotation)

private:
    Particle NewParticle(Vector3 direction) const override;
    void EmitDue(float seconds) override;
};

}  // namespace orvenfold
