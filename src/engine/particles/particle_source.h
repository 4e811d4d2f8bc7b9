#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/layer_mask.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_shape.h"
#include "engine/scene/component.h"

namespace orvenfold {

class ParticleRenderer;

enum class ParticleSimulationSpace {
    World,  ///< Particles stay behind when their object moves.
    Local,  ///< They move and turn with it.
};

/// What happens when a particle meets a solid collider.
struct ParticleCollision {
    bool enabled = false;
    LayerMask collidesWith = -1;
    float bounce = 0.4f;       // the share of the speed into the surface that comes back
    float dampen = 0.2f;       // the share of all speed that is lost
    float lifetimeLoss = 0;    // as a share of the particle's whole life: 1 ends it
    bool sendMessages = true;  // `OnParticleCollision`, to both objects

    RECORD(ParticleCollision, enabled, collidesWith, bounce, dampen, lifetimeLoss, sendMessages)
};

/// The particles of a `ParticleSystem` or a `ParticleEmitter` and their life after birth. The two differ only in when
/// particles are born and what they start with. Deactivating the object removes its particles.
class ParticleSource : public Component {
public:
    using Required = Classes<ParticleRenderer>;

    ParticleShape shape;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
    int maxParticles = 1000;
    float playbackSpeed = 1;

    float gravityModifier = 0;  // the share of the world's gravity that acts
    Vector3 force;              // metres a second squared, in world space
    float drag = 0;             // per second
    float turbulence = 0;       // metres a second of wandering
    float turbulenceSize = 4;   // metres across one eddy
    ParticleCollision collision;

    Color startColor = Color::white;
    std::optional<Color> otherStartColor;  // set, each particle gets a mix of the two
    /// Tints spread evenly over a particle's life.
    List<Color> colorOverLifetime{Color::white, Color::white, Color::white.WithAlpha(0)};
    /// Multiplies the size; time runs from 0 to 1. Without keys the size stays.
    AnimationCurve sizeOverLifetime;

    /// Makes particles at once, where the object is now, even while emission is off or stopped.
    void Emit(int count);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    /// Fills the buffer from its start, as far as it reaches, and gives the number written.
    int GetParticles(List<Particle>& buffer) const;
    /// Replaces the live particles with the first `count` of the buffer.
    void SetParticles(const List<Particle>& buffer, int count);
    /// Like `GetParticles`, for the latest frame's hits on `other`.
    int GetCollisionEvents(const Ref<GameObject>& other, List<ParticleCollisionEvent>& buffer) const;

    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;

    REFLECT(ParticleSource, Component, shape, simulationSpace, maxParticles, playbackSpeed, gravityModifier, force,
            drag, turbulence, turbulenceSize, collision, startColor, otherStartColor, colorOverLifetime,
            sizeOverLifetime, Emit)

protected:
    void OnEnable();
    void OnDisable();

    /// All particles draw on one generator of their own, so that they never disturb the game's draws.
    static RandomGenerator& random();

    /// Lets time pass, for the particles and their emission.
    void Simulate(float seconds);
    /// Spreads births evenly over the step of `seconds` that has just passed, and along the way the object came.
    void EmitSteadily(float perSecond, float seconds);
    void RemoveParticles() { particles_.clear(); }

private:
    friend class ParticleWorld;

    /// Gives a newborn everything but its position and colour. `direction` is the shape's, in world space.
    virtual Particle NewParticle(Vector3 direction) const = 0;
    /// Makes the particles that are due in a step.
    virtual void EmitDue(float seconds) = 0;

    void RunFrame();
    void FollowObject();
    int Room() const;
    /// An `earliness` of 1 puts it where the object was a frame ago.
    void AddParticle(float earliness);
    void RemoveDead();
    void Move(std::span<Particle> particles, float seconds);
    Vector3 Wander(const Particle& particle) const;
    void Collide(Particle& particle, Vector3 from);
    void SendCollisionMessages();

    std::vector<Particle> particles_;
    std::vector<ParticleCollisionEvent> collisionEvents_;
    float unborn_ = 0;  // the fraction of a particle that emission owes

    Vector3 position_;  // the object's pose when the particles last followed it
    Quaternion rotation_;
    std::optional<Vector3> framePosition_;  // where it was a frame ago; unset in its first frame
    Vector3 wake_;                          // the way back there, for particles that stay behind
};

}  // namespace orvenfold
