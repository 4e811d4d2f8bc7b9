#pragma once

#include <functional>

#include "engine/particles/particle.h"
#include "game/lightning/field_attributes.h"
#include "game/lightning/spells/spell_base.h"

namespace orvenfold {

using ParticleHits = List<ParticleCollisionEvent>;

/// Something that a `ParticleCollisionForwarder` can report to.
class ICollisionHandler {
public:
    /// Particles have hit `obj`. Only the first `count` events are valid.
    virtual void HandleCollision(const Ref<GameObject>& obj, const ParticleHits& events, int count) = 0;

protected:
    ~ICollisionHandler() = default;
};

/// Sits beside a particle system and passes its collisions on.
class ParticleCollisionForwarder : public MonoBehaviour {
public:
    Ref<Component> CollisionHandler;  // ignored unless it is an `ICollisionHandler`

    REFLECT(ParticleCollisionForwarder, MonoBehaviour, CollisionHandler, forwardedParticleSystem)

private:
    void Start();
    void OnParticleCollision(const Ref<GameObject>& other);

    Ref<ParticleSystem> forwardedParticleSystem;
    ParticleHits collisionEvents = ParticleHits(16);
};

/// Shoots particles, each with a light of its own, that push what they hit.
class ParticleSpell : public SpellBase, public ICollisionHandler {
public:
    static constexpr ClampedInlineFieldAttribute particleLightRangeField{
        {"Possible range for particle lights"}, 0.001, 100};
    static constexpr ClampedInlineFieldAttribute particleLightIntensityField{
        {"Possible range of intensity for particle lights"}, 0.01, 8};

    Ref<ParticleSystem> SpellParticleSystem;  // optional
    float CollisionInterval = 0;              // seconds after a collision in which others are ignored
    std::function<void(const Ref<GameObject>&, const ParticleHits&, int)> CollisionCallback;  // optional

    // Lights, for the first 512 particles
    bool EnableParticleLights = true;
    FloatRange ParticleLightRange{2, 5};  // metres
    FloatRange ParticleLightIntensity{0.2f, 0.3f};
    Color ParticleLightColorA = Color::white;  // each channel is drawn between these two
    Color ParticleLightColorB = Color::white;
    LayerMask ParticleLightCullingMask = -1;

    void HandleCollision(const Ref<GameObject>& obj, const ParticleHits& events, int count) override;

    REFLECT(ParticleSpell, SpellBase, SpellParticleSystem, CollisionInterval, collisionTimer, EnableParticleLights,
            ParticleLightRange, ParticleLightIntensity, ParticleLightColorA, ParticleLightColorB,
            ParticleLightCullingMask)

private:
    void Update();
    void OnDestroy() { KeepLights(0); }
    void OnCastSpell() override;
    void OnStopSpell() override;

    void AimIfPlaying(const Ref<ParticleSystem>& particles) const;
    void UpdateParticleLights();
    Ref<GameObject> CreateParticleLight() const;
    void KeepLights(int count);

    float collisionTimer = 0;  // seconds
    List<Particle> particleBuffer = List<Particle>(512);
    List<Ref<GameObject>> particleLights;  // one for each live slot of the buffer
};

}  // namespace orvenfold
