/*
 * Enabling the object is the launch: `reset` restores all that the last flight's `finish` changed,
 * so a pooled copy can fly again. Each frame then moves, looks for a hit and checks the limits of
 * time and distance. Whichever ends the flight starts `finish`, and `stopped` keeps later frames
 * from moving it or ending it twice.
 */
#include "game/creatures/toolkit/projectiles.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/common/tags.h"

namespace orvenfold {
namespace {

constexpr float armingDistance = 1;  // metres flown before it can hit anything
constexpr float closeDistance = 1;   // metres from the aim within which it also dips
constexpr float closeDip = 0.25f;

}  // namespace

REGISTER(GuidedProjectile, HomingProjectile)

void GuidedProjectile::reset() {
    self = transform();
    bodyRenderer = GetComponent<Renderer>();
    launchTime = Time::time();
    travelled = 0;
    stopped = false;
    bodyRenderer->SetEnabled(true);
    // The effects go on before their particle systems are gathered, because the search below does
    // not ask for inactive objects.
    effectRoot->SetActive(true);
    particles = effectRoot->GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : particles) system->loop = true;
}

void GuidedProjectile::Update() {
    if (stopped) return;
    move();
    checkHit();
    // `checkHit` may have started `finish` in this same frame; without the test of `stopped` a
    // second impact would be placed.
    if (!stopped && (Time::time() > launchTime + lifeTime || travelled > maxTravel)) StartCoroutine(finish());
}

void GuidedProjectile::move() {
    const float step = speed * Time::deltaTime();
    self->SetPosition(self->position() + self->forward() * step);
    travelled += step;
}

void GuidedProjectile::checkHit() {
    if (travelled < armingDistance) return;
    stopped = false;
    overlaps = Physics::OverlapSphere(self->position(), hitRadius, ~ignoreLayers);
    for (const Ref<Collider>& overlap : overlaps) {
        if (!overlap->isTrigger()) stopped = true;
    }
    if (stopped) StartCoroutine(finish());
}

// This class waits for `effectRoot` to go off but never switches it off here. Something else must
// do so, or the projectile stays active and its pool counts it as in use.
Routine GuidedProjectile::finish() {
    stopped = true;
    bodyRenderer->SetEnabled(false);
    for (const Ref<ParticleSystem>& system : particles) system->loop = false;
    Instantiate(impactPrefab, self->position(), self->rotation());
    while (effectRoot->activeInHierarchy()) co_await NextFrame();
    gameObject()->SetActive(false);
}

void HomingProjectile::reset() {
    // Must come first, as it sets `self`, which the heading is read from.
    GuidedProjectile::reset();
    heading = self->forward();
    currentSpeed = 0;
    homingTarget = GameObject::FindGameObjectWithTag(playerTag);
    targetCollider = homingTarget ? homingTarget->GetComponent<Collider>() : nullptr;
}

void HomingProjectile::move() {
    // Without a player it flies straight at full `speed`, with no gradual speeding up.
    if (!homingTarget) {
        GuidedProjectile::move();
        return;
    }
    const float now = Time::time();
    const float deltaTime = Time::deltaTime();
    // The swing runs from -0.5 to 0.5, so a wobble of 2 moves the aim up to 1 m to either side.
    const Vector3 aim = targetCollider->bounds().center + self->right() * ((Mathf::PingPong(now, 1) - 0.5f) * wobble);
    const Vector3 toAim = aim - self->position();
    Vector3 direction = toAim.normalized();
    if (toAim.magnitude() < closeDistance) direction += Vector3::down * closeDip;

    const float turnFactor = Vector3::Angle(self->forward(), direction) > 90 ? 1 : 2;
    heading = Vector3::Slerp(heading, direction, turnFactor * deltaTime * turnRate);
    self->SetRotation(Quaternion::LookRotation(heading));

    // Speed builds up from 0 by a share of the gap: with `speed` 10, acceleration 1 and a frame of
    // 0.02 s, the first frame reaches 0.2 metres a second.
    currentSpeed = Mathf::Lerp(currentSpeed, speed, deltaTime * acceleration);
    self->SetPosition(self->position() + heading * (currentSpeed * deltaTime));
    travelled += currentSpeed * deltaTime;
}

}  // namespace orvenfold
