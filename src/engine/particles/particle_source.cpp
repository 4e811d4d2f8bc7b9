/*
 * Simulates the particles of each enabled source once a frame. `RunFrame` first carries them along
 * with their object, then simulates in steps of at most 0.1 seconds, and last sends the collision
 * messages. Within a step the old particles move, the dead go, and new ones are born and moved by
 * their own share of the step. Derived sources decide through `NewParticle` and `EmitDue` what is
 * born and when. The sources share one random generator, so the draws of one shift those of the
 * next.
 */
#include "engine/particles/particle_source.h"

#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/particles/particle_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/register.h"
#include "engine/scene/roster.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

constexpr float longestStep = 0.1f;      // seconds
constexpr float longestSimulation = 30;  // seconds in one go, however high the playback speed
constexpr float surfaceGap = 0.01f;      // metres that a bounced particle keeps from what it struck

/// Copies as many of the items that it keeps as fit the buffer, and counts them.
template <class Items, class T, class Keeps>
int FillBuffer(const Items& items, List<T>& buffer, Keeps keeps) {
    // The buffer never grows, and whatever lies past the returned count is left from before.
    int count = 0;
    for (const T& item : items) {
        if (count == buffer.size()) break;
        if (keeps(item)) buffer[count++] = item;
    }
    return count;
}

}  // namespace

/// Runs the active particle sources once a frame.
class ParticleWorld {
public:
    ParticleWorld() {
        Global<Stages>().Schedule(Stage::Effects, [this] {
            sources.ForEach([](ParticleSource& source) { Guard(&source, [&] { source.RunFrame(); }); });
        });
    }

    Roster<ParticleSource> sources;
    RandomGenerator random{~Runtime::options().seed};
};

REGISTER(ParticleSource)

void ParticleSource::Emit(int count) {
    if (!gameObject()->activeInHierarchy()) return;
    // Newborns are placed by the object's present transform, so the stored one must catch up
    // first, or the next frame would carry them along a second time.
    FollowObject();
    for (int left = Mathf::Min(count, Room()); left > 0; --left) AddParticle(0);
}

int ParticleSource::GetParticles(List<Particle>& buffer) const {
    return FillBuffer(particles_, buffer, [](const Particle&) { return true; });
}

void ParticleSource::SetParticles(const List<Particle>& buffer, int count) {
    FollowObject();
    particles_.assign(buffer.items().begin(), buffer.items().begin() + Mathf::Clamp(count, 0, buffer.size()));
}

int ParticleSource::GetCollisionEvents(const Ref<GameObject>& other, List<ParticleCollisionEvent>& buffer) const {
    const auto isOnOther = [&](const ParticleCollisionEvent& event) {
        return event.collider && event.collider->gameObject() == other;
    };
    return FillBuffer(collisionEvents_, buffer, isOnOther);
}

float ParticleSource::CurrentSize(const Particle& particle) const {
    return sizeOverLifetime.length() == 0 ? particle.size : particle.size * sizeOverLifetime.Evaluate(particle.age());
}

Color ParticleSource::CurrentColor(const Particle& particle) const {
    if (colorOverLifetime.empty()) return particle.color;
    const int last = colorOverLifetime.size() - 1;
    const float place = particle.age() * static_cast<float>(last);
    // With three colours, an age of 0.75 gives place 1.5, halfway from the second to the third. At
    // age 1 `before` is already the last, so `after` is held there too.
    const int before = ToInt(place), after = std::min(before + 1, last);
    const float share = place - static_cast<float>(before);
    return particle.color * Color::Lerp(colorOverLifetime[before], colorOverLifetime[after], share);
}

void ParticleSource::OnEnable() { Global<ParticleWorld>().sources.Add(*this); }

void ParticleSource::OnDisable() {
    Global<ParticleWorld>().sources.Remove(*this);
    particles_.clear();
    collisionEvents_.clear();
    // Forgotten, so that a move made while disabled does not count as travel in the next frame
    // that runs.
    framePosition_.reset();
}

RandomGenerator& ParticleSource::random() { return Global<ParticleWorld>().random; }

void ParticleSource::RunFrame() {
    FollowObject();
    const Vector3 travelled = position_ - framePosition_.value_or(position_);
    framePosition_ = position_;
    // World particles stay behind when the object moves, so births are spread back along the
    // frame's path. Particles that move with the object need no such trail.
    wake_ = simulationSpace == ParticleSimulationSpace::World ? -travelled : Vector3::zero;

    collisionEvents_.clear();
    Simulate(Time::deltaTime() * playbackSpeed);
    SendCollisionMessages();
}

void ParticleSource::FollowObject() {
    // Stored in world space too, as `RunFrame` needs the new position and `AddParticle` the new
    // rotation.
    const Vector3 oldPosition = std::exchange(position_, transform()->position());
    const Quaternion oldRotation = std::exchange(rotation_, transform()->rotation());
    if (simulationSpace == ParticleSimulationSpace::World) return;
    if (position_ == oldPosition && rotation_.Equals(oldRotation)) return;

    const Quaternion turn = rotation_ * Quaternion::Inverse(oldRotation);
    for (Particle& particle : particles_) {
        particle.position = position_ + turn * (particle.position - oldPosition);
        particle.velocity = turn * particle.velocity;
    }
}

void ParticleSource::Simulate(float seconds) {
    if (!(seconds > 0)) return;
    seconds = Mathf::Min(seconds, longestSimulation);
    // For example, 0.25 seconds make 3 steps of 0.083. The check for positive time keeps `steps`
    // from being 0.
    const int steps = Mathf::CeilToInt(seconds / longestStep);
    const float step = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        Move(particles_, step);
        // The dead go before the births to free their room, and once more after the loop for
        // particles that died in the step of their birth.
        RemoveDead();
        EmitDue(step);
    }
    RemoveDead();
}

void ParticleSource::EmitSteadily(float perSecond, float seconds) {
    if (!(perSecond > 0 && seconds > 0)) return;
    // The fraction carries over: 25 a second for 0.05 seconds is 1.25, so one is born and 0.25
    // waits. A full source has room 0, which also clears what waits, so no burst follows.
    const float due = Mathf::Min(unborn_ + perSecond * seconds, Room());
    const int count = ToInt(due);
    unborn_ = due - static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // The share of the step that the particle has already lived. `AddParticle` sets it back
        // along the wake by this share, and `Move` then catches up on its flight.
        const float earliness = random().value();
        AddParticle(earliness);
        Move(std::span(particles_).last(1), earliness * seconds);
    }
}

// Stays at 0, not below, when `maxParticles` is lowered under the live count.
int ParticleSource::Room() const { return std::max(maxParticles, particleCount()) - particleCount(); }

void ParticleSource::AddParticle(float earliness) {
    const ParticleShape::Launch launch = shape.Pick(random());
    Particle& particle = particles_.emplace_back(NewParticle(rotation_ * launch.direction));
    particle.position = transform()->TransformPoint(launch.position) + wake_ * earliness;
    particle.lifetime = particle.startLifetime;
    particle.color = otherStartColor ? Color::Lerp(startColor, *otherStartColor, random().value()) : startColor;
}

void ParticleSource::RemoveDead() {
    std::erase_if(particles_,
                  [](const Particle& particle) { return !(particle.lifetime > 0 && particle.position.IsFinite()); });
}

void ParticleSource::Move(std::span<Particle> particles, float seconds) {
    const Vector3 gain = (force + Physics::gravity() * gravityModifier) * seconds;
    // Exponential, so that drag does not hang on the step length: two half steps keep as much as
    // one whole.
    const float kept = Mathf::Exp(-drag * seconds);
    for (Particle& particle : particles) {
        const Vector3 from = particle.position;
        const Vector3 oldVelocity = std::exchange(particle.velocity, (particle.velocity + gain) * kept);
        // The mean of both velocities is exact under a steady pull without drag: from rest at 10
        // metres per second squared, 0.1 seconds give speed 1 and 0.05 metres.
        particle.position += (oldVelocity + particle.velocity) * (seconds / 2);
        if (turbulence != 0) particle.position += Wander(particle) * seconds;
        particle.rotation += particle.angularVelocity * seconds;
        particle.lifetime -= seconds;
        if (collision.enabled) Collide(particle, from);
    }
}

Vector3 ParticleSource::Wander(const Particle& particle) const {
    // No axis depends on its own coordinate, so the eddies neither gather nor thin out the particles.
    const Vector3 at = particle.position * (2 * Mathf::PI / turbulenceSize);
    // The remaining life serves as the clock, so the eddies shift as the particle ages.
    const float phase = particle.lifetime;
    return turbulence * Vector3(Mathf::Sin(at.y + 0.6f * at.z + 1.3f * phase),
                                Mathf::Sin(at.z + 0.7f * at.x + 1.7f * phase),
                                Mathf::Sin(at.x + 0.8f * at.y + 0.9f * phase));
}

void ParticleSource::Collide(Particle& particle, Vector3 from) {
    RaycastHit hit;
    if (!Physics::Linecast(from, particle.position, hit, collision.collidesWith, QueryTriggerInteraction::Ignore))
        return;
    if (collision.sendMessages) collisionEvents_.push_back({hit.point, hit.normal, particle.velocity, hit.collider});

    const Vector3 inward = Vector3::Project(particle.velocity, hit.normal);
    // With `bounce` 0.5 and `dampen` 0.2, a velocity of (4, -2, 0) on a level floor becomes (4, 1,
    // 0) and then (3.2, 0.8, 0).
    particle.velocity = (particle.velocity - inward * (1 + collision.bounce)) * (1 - collision.dampen);
    // The next line then starts clear of the surface, not on it, where it could strike again at
    // once.
    particle.position = hit.point + hit.normal * surfaceGap;
    particle.lifetime -= particle.startLifetime * collision.lifetimeLoss;
}

void ParticleSource::SendCollisionMessages() {
    List<Ref<GameObject>> struck;
    // The objects are gathered first, each one once however often it was hit, because a handler
    // that disables this source clears the events.
    for (const ParticleCollisionEvent& event : collisionEvents_) {
        if (!struck.Contains(event.collider->gameObject())) struck.Add(event.collider->gameObject());
    }
    const Ref<GameObject> own = gameObject();
    for (const Ref<GameObject>& other : struck) {
        if (own && other) own->Notify(&Messages::OnParticleCollision, Audience::Awake, other);
        // Tested afresh, since the first message may have ended either object.
        if (own && other) other->Notify(&Messages::OnParticleCollision, Audience::Awake, own);
    }
}

}  // namespace orvenfold
