#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "game/lightning/ranges.h"

namespace orvenfold {

class AudioClip;
class AudioSource;
class Light;
class ParticleSystem;

/// What all spells share: casting and stopping, duration and cooldown, and the sound and push of a hit.
/// A subclass that declares `Start` or `Update` calls this class's from it.
class SpellBase : public MonoBehaviour {
public:
    // Direction and distance
    Ref<GameObject> SpellStart;  // a hand or a muzzle
    Ref<GameObject> SpellEnd;    // an empty object, which some spells move
    Vector3 Direction;           // of unit length; the caster sets it
    float MaxDistance = 15;      // metres

    // Collision
    bool CollisionIsExplosion = false;  // otherwise bodies are pushed along `Direction`
    float CollisionRadius = 1;          // metres
    float CollisionForce = 50;
    ForceMode CollisionForceMode = ForceMode::Impulse;
    Ref<ParticleSystem> CollisionParticleSystem;  // optional; best as one burst that does not loop
    LayerMask CollisionMask = -1;
    Ref<AudioSource> CollisionAudioSource;  // optional
    List<Ref<AudioClip>> CollisionAudioClips;
    FloatRange CollisionVolumeRange{0.4f, 0.6f};

    float Duration = 0;  // seconds; at 0 a cast lasts until it is stopped
    float Cooldown = 0;  // seconds from one cast to the next

    // While it is cast; all optional
    Ref<AudioSource> EmissionSound;
    Ref<ParticleSystem> EmissionParticleSystem;
    Ref<Light> EmissionLight;

    // State
    float DurationRemaining = 0;  // seconds
    float CooldownRemaining = 0;  // seconds
    bool Casting = false;

    bool CanCastSpell() const { return !Casting && CooldownRemaining <= 0; }
    /// False when it cannot be cast now.
    bool CastSpell();
    void StopSpell();
    /// Stops the present cast after that long, unless it has ended by then.
    void StopAfter(float seconds) { StartCoroutine(StopCastAfter(stopCount, seconds)); }

    /// The spell has been selected.
    void ActivateSpell() { OnActivated(); }
    /// The spell has been put away.
    void DeactivateSpell() { OnDeactivated(); }

    /// The first object of that name, depth first from `root` itself; unset when there is none.
    static Ref<GameObject> FindChildByName(const Ref<Transform>& root, std::string_view name);

    REFLECT(SpellBase, MonoBehaviour, SpellStart, SpellEnd, Direction, MaxDistance, CollisionIsExplosion,
            CollisionRadius, CollisionForce, CollisionForceMode, CollisionParticleSystem, CollisionMask,
            CollisionAudioSource, CollisionAudioClips, CollisionVolumeRange, Duration, Cooldown, EmissionSound,
            EmissionParticleSystem, EmissionLight, stopCount, DurationRemaining, CooldownRemaining, Casting, CastSpell,
            StopSpell, StopAfter, ActivateSpell, DeactivateSpell)

protected:
    SpellBase() = default;

    void Start();
    void Update();

    void PlayCollisionSound(Vector3 position) const;
    /// Pushes the bodies within `CollisionRadius`.
    void ApplyCollisionForce(Vector3 position) const;

private:
    virtual void OnCastSpell() = 0;
    virtual void OnStopSpell() = 0;
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    Routine StopCastAfter(int cast, float seconds);

    int stopCount = 0;  // tells one cast from the next
};

}  // namespace orvenfold
