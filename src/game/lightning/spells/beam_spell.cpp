/*
 * During a cast, sends a ray from `SpellStart` along `Direction` in each frame and moves
 * `SpellEnd` to where it ends. A hit also brings the sound, the particles, the push and the
 * callback; a miss stops the particles. The emitter's `ManualMode` is the switch between casts: on
 * from `Start`, off while casting.
 */
#include "game/lightning/spells/beam_spell.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "game/lightning/emitters/lightning_spawner.h"

namespace orvenfold {

REGISTER(BeamSpell)

void BeamSpell::Start() {
    SpellBase::Start();
    BeamEmitter->ManualMode = true;
}

void BeamSpell::Update() {
    SpellBase::Update();
    if (Casting) CheckCollision();
}

void BeamSpell::OnCastSpell() { BeamEmitter->ManualMode = false; }

void BeamSpell::OnStopSpell() { BeamEmitter->ManualMode = true; }

void BeamSpell::CheckCollision() const {
    const Vector3 start = SpellStart->transform()->position();
    if (RaycastHit hit; Physics::Raycast(start, Direction, hit, MaxDistance, CollisionMask)) return Strike(hit);
    if (CollisionParticleSystem) CollisionParticleSystem->Stop();
    MoveEndNear(start + Direction * MaxDistance);
}

void BeamSpell::Strike(const RaycastHit& hit) const {
    MoveEndNear(hit.point);
    // The end has just been jittered, so the sound comes from the jittered place, while the
    // particles and the push use the exact hit point.
    PlayCollisionSound(SpellEnd->transform()->position());
    if (CollisionParticleSystem) {
        CollisionParticleSystem->transform()->SetPosition(hit.point);
        CollisionParticleSystem->Play();
    }
    ApplyCollisionForce(hit.point);
    if (CollisionCallback) CollisionCallback(hit);
}

void BeamSpell::MoveEndNear(Vector3 point) const {
    SpellEnd->transform()->SetPosition(point + Random::insideUnitSphere() * EndPointRandomization);
}

}  // namespace orvenfold
