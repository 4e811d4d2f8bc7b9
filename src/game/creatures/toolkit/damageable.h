#pragma once

#include <string_view>

#include "engine/engine.h"

// The toolkit's own damage model, apart from the game's health ring.
namespace orvenfold {

class Animator;

inline constexpr std::string_view hitXParameter = "HitX";
inline constexpr std::string_view hitZParameter = "HitZ";
inline constexpr std::string_view hitTrigger = "Hit";

/// Health that damage lowers and that comes back after a pause. Disabled while it is not regenerating.
class Damageable : public MonoBehaviour {
public:
    float maxHealth = 100;
    float health = 100;
    float regeneration = 0;  // health a step brings back; 0 brings none
    bool invulnerable = false;
    bool dead = false;
    float lastHitTime = 0;   // seconds, of the game's clock
    Ref<Animator> animator;  // its own, fetched at start

    /// Takes `amount` of health; `direction` is the hit's, in the world, and goes to the animator in local space.
    virtual void takeDamage(float amount, Vector3 direction);
    virtual void onDeath() {}
    virtual void onRegenerationStart() {}

    REFLECT(Damageable, MonoBehaviour, maxHealth, health, regeneration, invulnerable, dead, lastHitTime, animator)

private:
    void Start();
    void OnEnable();
    Routine Regenerate();
};

}  // namespace orvenfold
