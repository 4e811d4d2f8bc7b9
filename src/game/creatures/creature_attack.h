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
    Ref<GameObject> model;  // carries the `Animation`
    Ref<GameObject> target;
    Ref<AnimationClip> reviveClip, walkClip, runClip, attackClip, deathClip, lieClip;
    Ref<Animation> animation;  // the model's, taken at start
    float speedBonus = 0;      // metres a second, drawn at start
    bool dead = false;
    float distance = 100;    // metres to the target
    float attackRange = 20;  // metres
    Ref<CharacterController> controller;
    float turnRate = 1;
    float moveSpeed = 3;  // metres a second, backward
    float homeTurnRate = 0.1f;
    float drainPerStep = 0.1f;  // degrees of its ring
    Ref<PlayerAvatarController> playerController;
    List<Ref<AudioClip>> attackSounds;  // the first is used
    Ref<ParticleSystem> attackParticles;
    List<Ref<ParticleSystem>> deathParticles;  // the first four are used
    Ref<Material> deathMaterial;
    Ref<GameObject> materialTarget;
    Ref<GreetingZone> caption;
    Ref<GameObject> deathSoundObject;
    Ref<GameObject> hideOnDeath;
    float approachRange = 64;            // metres
    Ref<Material> savedMaterial;         // `materialTarget`'s at start, given back by `revive`
    std::string savedLine1, savedLine2;  // the caption's at start, likewise
    Ref<GameObject> home;                // optional; where it goes while the target is out of range
    Ref<AudioSource> audio;
    Ref<Renderer> ringRenderer;

    void turnTowards(Vector3 point);
    /// Twenty steps a second, for as long as it is enabled.
    Routine stepLoop();
    /// Moves for one frame's time only, so it is slower than its speeds say.
    void step();
    /// Whole and living again, whatever its death had come to.
    void revive();
    Routine dieSequence();

    REFLECT(CreatureAttack, MonoBehaviour, model, target, reviveClip, walkClip, runClip, attackClip, deathClip, lieClip,
            animation, speedBonus, dead, distance, attackRange, controller, turnRate, moveSpeed, homeTurnRate,
            drainPerStep, playerController, attackSounds, attackParticles, deathParticles, deathMaterial,
            materialTarget, caption, deathSoundObject, hideOnDeath, approachRange, savedMaterial, savedLine1,
            savedLine2, home, audio, ringRenderer, turnTowards, stepLoop, step, revive, dieSequence)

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
