/*
 * Carries weapon contacts to the health rings and handles launched shots. Weapon zones and
 * projectiles first exempt the player's colliders from collisions with their own. A launcher
 * creates a shot at its muzzle; the shot then moves itself each frame until it touches a first
 * target and sticks to it.
 */
#include "game/creatures/combat/weapons.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/common/tags.h"
#include "game/creatures/health_ring.h"

namespace orvenfold {
namespace {

void PassThroughPlayer(const Ref<Collider>& own) {
    // Covers the colliders that the tagged object itself has at this moment; one added later would
    // still collide.
    for (const Ref<Collider>& collider : GameObject::FindGameObjectWithTag(playerTag)->GetComponents<Collider>())
        Physics::IgnoreCollision(collider, own);
}

}  // namespace

REGISTER(WeaponZone, DamageZone, DamageZone2, Projectile, ProjectileLauncher)

bool IsPlayerWeapon(const Ref<Collider>& collider) {
    return collider->CompareTag(weaponTag) || collider->CompareTag(secondWeaponTag);
}

void WeaponZone::Start() { PassThroughPlayer(GetComponent<Collider>()); }

void WeaponZone::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other->CompareTag(firstTargetTag) && !other->CompareTag(secondTargetTag)) return;
    // A weapon that is not drawn deals no hit, though its trigger still reports contacts.
    if (!weapon->GetComponent<Renderer>()->enabled()) return;
    GetComponent<AudioSource>()->Play();
    if (const Ref<GameObject> ring = FindRing(other->transform())) ringHit(ring, FullHit(ring));
}

void Projectile::Start() { PassThroughPlayer(GetComponent<Collider>()); }

void Projectile::Update() {
    // The template is known by name alone, so a copy given exactly that name would stay still too.
    if (name() != projectileTemplateName) transform()->Translate(Vector3::forward * Time::deltaTime() * speed);
}

void Projectile::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other->CompareTag(firstTargetTag)) return;
    transform()->SetParent(other->transform());
    // Removes the component and not the object: the flight ends, and the shot goes on moving with
    // its target as a child.
    Destroy(this);
}

void ProjectileLauncher::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->CompareTag(playerTag)) Fire();
    // Outside the tag test, so a touch by anything else uses this up without a shot.
    Destroy(destroyOnContact);
}

void ProjectileLauncher::Fire() {
    Instantiate(launchEffect, muzzle->position(), muzzle->rotation());
    const Ref<Transform> shot = Instantiate(projectilePrefab, muzzle->position(), muzzle->rotation())->transform();
    shot->SetParent(muzzle);
    // Relative to the muzzle, so it must follow the parenting; it replaces the spawn position with
    // one unit up the muzzle's own axis.
    shot->SetLocalPosition(Vector3::up);
    launchSound->Play();
}

}  // namespace orvenfold
