#pragma once

#include <string>

#include "engine/engine.h"

namespace orvenfold {

class Animation;
class AnimationClip;
class AudioClip;
class AudioSource;
class CharacterController;
class GreetingZone;
class Material;
class ParticleSystem;
class PlayerAvatarController;
class Renderer;

/// A creature that closes in on its target. While the player, close by, is slowed from using the item, it rears and
/// backs off, and its own ring drains. When that is empty it falls, and gets up again harmless, with something to say.
class CreatureAttack : public MonoBehaviour {
public:
    Ref<GameObject> target;
    Ref<GameObject> home;  // optional; where it goes while the target is out of range
    Ref<PlayerAvatarController> playerController;
    float approachRange = 64, attackRange = 20;  // metres
    float homeTurnRate = 0.1f;
    float drainPerStep = 0.1f;  // degrees of its ring

    Ref<GameObject> model;  // carries the `Animation`
    Ref<AnimationClip> walkClip, runClip, attackClip, deathClip, lieClip, reviveClip;
    List<Ref<AudioClip>> attackSounds;  // the first is used
    Ref<ParticleSystem> attackParticles;

    // Its death
    List<Ref<ParticleSystem>> deathParticles;  // the first four are used
    Ref<Material> deathMaterial;
    Ref<GameObject> materialTarget;
    Ref<GreetingZone> caption;
    Ref<GameObject> deathSoundObject;
    Ref<GameObject> hideOnDeath;

    // Taken at start
    Ref<Animation> animation;
    Ref<CharacterController> controller;
    Ref<AudioSource> audio;
    Ref<Renderer> ringRenderer;
    Ref<Material> savedMaterial;
    std::string savedLine1, savedLine2;
    float speedBonus = 0;  // metres a second

    // State
    bool dead = false;
    float distance = 100;  // metres to the target
    float turnRate = 1;
    float moveSpeed = 3;  // metres a second, backward

    /// Twenty steps a second, for as long as it is enabled.
    Routine stepLoop();
    /// Moves for one frame's time only, so it is slower than its speeds say.
    void step();
    void turnTowards(Vector3 point);
    Routine dieSequence();
    void revive();

    REFLECT(CreatureAttack, MonoBehaviour, target, home, playerController, approachRange, attackRange, homeTurnRate,
            drainPerStep, model, walkClip, runClip, attackClip, deathClip, lieClip, reviveClip, attackSounds,
            attackParticles, deathParticles, deathMaterial, materialTarget, caption, deathSoundObject, hideOnDeath,
            speedBonus, dead, distance, turnRate, moveSpeed, stepLoop, step, turnTowards, dieSequence, revive)

private:
    void OnEnable() { StartCoroutine(stepLoop()); }
    void Start();

    void CloseIn();
    void GoHome();
    /// True when the ring has emptied.
    bool DrainRing();
    void StartAttack();
    void StopAttack();
    void SetCaption(std::string_view line1, std::string_view line2);

    bool ready_ = false;  // `Start` has run
    Coroutine deathSequence_;
};

}  // namespace orvenfold
