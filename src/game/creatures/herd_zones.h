#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Animation;
class HerdAnimationStop;
class PlayerAvatarController;

// The clips of a herd's animals.
inline constexpr std::string_view herdClip = "idle";
inline constexpr std::string_view herdAfterClip = "call";
inline constexpr std::string_view herdSecondAfterClip = "graze";

/// Fades to a clip from a random point in it, so that neighbours do not move in step.
void CrossFadeAtRandomTime(Animation& animation, std::string_view clip);

/// The ground of a herd, whose animals look up at the player for a while and then settle, even if the player has left.
/// Each herd lists these settings again among its own, in its own order.
class HerdZone : public MonoBehaviour {
public:
    Ref<PlayerAvatarController> player;
    List<Ref<GameObject>> animals;  // each with an `Animation` and a `SmoothLookAtTarget3`
    Ref<GameObject> afterSound, exitSound;
    Ref<GameObject> hideOnEnter;  // comes back only for a player who leaves on foot

    REFLECT(HerdZone, MonoBehaviour, player, animals, afterSound, exitSound, hideOnEnter)

protected:
    HerdZone() = default;

    void LetPlayerIn();
    void LetPlayerOut();
    void SetAnimals(std::string_view clip, bool watching);
    /// Settles the herd with its sound and the after-clip.
    void CallOut();
};

/// A herd that either falls silent and then calls out, or just goes back to grazing.
class HerdAnimationTrigger : public HerdZone {
public:
    Ref<HerdAnimationStop> stopZone;     // optional; its `soundObjects` replace these
    List<Ref<GameObject>> soundObjects;  // what falls silent
    bool stopSounds = false;             // falls silent and calls out, rather than going back to grazing

    REFLECT(HerdAnimationTrigger, HerdZone, player, stopZone, animals, soundObjects, afterSound, exitSound, hideOnEnter,
            stopSounds)

private:
    void Start();
    Routine OnTriggerEnter(Ref<Collider> other);
    void OnTriggerExit(const Ref<Collider>& other);
};

/// A wider zone around a herd, which freezes the animals when the player leaves it.
class HerdAnimationStop : public MonoBehaviour {
public:
    List<Ref<GameObject>> soundObjects;
    Ref<GameObject> soundObject;     // optional; played when the player leaves the herd's own zone
    Ref<HerdAnimationTrigger> herd;  // optional

    REFLECT(HerdAnimationStop, MonoBehaviour, soundObjects, soundObject, herd)

private:
    void OnTriggerExit(const Ref<Collider>& other);
};

/// A herd that also moves an object from one holder to another while the player is among it.
class HerdAnimationAndAttach : public HerdZone {
public:
    Ref<GameObject> stopOnEnter;   // its sound stops
    Ref<GameObject> attachObject;  // optional
    Ref<GameObject> enterHolder, exitHolder;

    REFLECT(HerdAnimationAndAttach, HerdZone, player, animals, stopOnEnter, afterSound, exitSound, hideOnEnter,
            attachObject, enterHolder, exitHolder)

private:
    Routine OnTriggerEnter(Ref<Collider> other);
    void OnTriggerExit(const Ref<Collider>& other);

    void AttachTo(const Ref<GameObject>& holder);
};

}  // namespace orvenfold
