#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioSource;

/// A projectile of this name stays where it is, for others to be cloned from.
inline constexpr std::string_view projectileTemplateName = "ProjectileTemplate";

/// Whether it has either of the tags of the player's weapons.
bool IsPlayerWeapon(const Ref<Collider>& collider);

/// A trigger on the player's weapon that wounds the targets it touches while the weapon is shown. It never kills.
class WeaponZone : public MonoBehaviour {
public:
    Ref<Transform> weapon;  // shown while its renderer is enabled

    REFLECT(WeaponZone, MonoBehaviour, weapon)

protected:
    WeaponZone() = default;

    void Start();
    void OnTriggerEnter(const Ref<Collider>& other);
};

// Exact twins of the base, under the names that scenes use.

class DamageZone : public WeaponZone {
    REFLECT(DamageZone, WeaponZone)
};

class DamageZone2 : public WeaponZone {
    REFLECT(DamageZone2, WeaponZone)
};

/// Flies straight ahead, through the player, and sticks in the first target that it touches. One that misses flies on
/// for good.
class Projectile : public MonoBehaviour {
public:
    float speed = 0;  // metres a second

    REFLECT(Projectile, MonoBehaviour, speed)

private:
    void Start();
    void Update();
    void OnTriggerEnter(const Ref<Collider>& other);
};

/// Keeps facing its target, and fires when the player walks into its zone.
class ProjectileLauncher : public MonoBehaviour {
public:
    Ref<Object> destroyOnContact;  // optional; whatever touches the zone
    Ref<AudioSource> launchSound;
    Ref<GameObject> launchEffect, projectilePrefab;
    Ref<Transform> muzzle;  // becomes the parent of what it fires
    Ref<Transform> aimTarget;

    REFLECT(ProjectileLauncher, MonoBehaviour, destroyOnContact, launchSound, launchEffect, projectilePrefab, muzzle,
            aimTarget)

private:
    void Update() { transform()->LookAt(aimTarget); }
    void OnTriggerEnter(const Ref<Collider>& other);

    void Fire();
};

}  // namespace orvenfold
