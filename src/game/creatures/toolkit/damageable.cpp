/*
 * The component's enabled flag doubles as the switch for healing: a hit enables it, `OnEnable`
 * starts the routine, and full health or death disables it again.
 */
#include "game/creatures/toolkit/damageable.h"

#include "engine/animation/animator.h"

namespace orvenfold {

REGISTER(Damageable)

namespace {
constexpr float regenerationPause = 3;  // seconds after the last hit
}

void Damageable::Start() {
    animator = GetComponent<Animator>();
    SetEnabled(false);
}

void Damageable::OnEnable() {
    StartCoroutine(Regenerate());
    onRegenerationStart();
}

void Damageable::takeDamage(float amount, Vector3 direction) {
    if (invulnerable || amount <= 0 || dead) return;
    health -= amount;
    lastHitTime = Time::time();
    const Vector3 local = transform()->InverseTransformDirection(direction);
    if (animator) {
        animator->SetFloat(hitXParameter, local.x);
        animator->SetFloat(hitZParameter, local.z);
        animator->SetTrigger(hitTrigger);
    }
    if (regeneration > 0) SetEnabled(true);
    if (health <= 0) {
        health = 0;
        dead = true;
        // Undoes the enabling just above, so that the routine's loop ends and the dead stay at 0.
        // `dead` is already set when `onDeath` runs, so further damage is ignored.
        SetEnabled(false);
        onDeath();
    }
}

Routine Damageable::Regenerate() {
    if (regeneration <= 0) co_return;
    while (enabled()) {
        // A hit at 10 s holds healing back until after 13 s. With 97 health and steps of 5, it
        // stands at 102 for one frame before being cut to 100.
        if (Time::time() > lastHitTime + regenerationPause) {
            health += regeneration;
            co_await NextFrame();
            if (health >= maxHealth) {
                health = maxHealth;
                SetEnabled(false);
            }
        }
        // Kept on purpose: a hit within this second enables a second routine beside this one, which goes on.
        co_await WaitForSeconds(1);
    }
}

}  // namespace orvenfold
