#pragma once

#include <string>

#include "engine/engine.h"

namespace orvenfold {

class Animation;
class AnimationClip;
class AudioSource;
class AvatarMovementController;
class CanvasGroup;
class ClipSetHolder;
class Text;

/// The space around a friendly creature. While the player is in it the creature greets, and a panel shows its words.
class GreetingZone : public MonoBehaviour {
public:
    bool slowPlayer = false;      // the player walks slowly while inside
    Ref<GameObject> showOnEnter;  // optional; shown while inside, unless `secondPanel`
    bool secondPanel = false;     // `panel2` shows, in place of `showOnEnter`
    std::string greetLine1, greetLine2;
    Ref<GameObject> panel2, panel1;        // each carries the `Text` of its line
    bool silent = false;                   // silences its own clip, but not one from `soundSet`
    Ref<GameObject> playerObject;          // found at start
    Ref<GameObject> hideWhileInside;       // when unset, the object with the greeting-hide tag
    Ref<Text> text1, text2;                // found at start
    Ref<AvatarMovementController> walker;  // the player's, found at start
    Ref<CanvasGroup> fadeGroup;
    bool shown = false;
    Ref<AudioSource> greetSound;       // its own, found at start
    Ref<Animation> creatureAnimation;  // optional
    Ref<AnimationClip> greetClip;
    Ref<AnimationClip> defaultClip;  // the creature's own clip at start
    bool useFirstSoundSet = false, useSecondSoundSet = false;
    Ref<ClipSetHolder> soundSet;  // optional
    Ref<Behaviour> enableInside;  // optional; on while the player is inside

    // Each fade gives way at once when `shown` changes.
    Routine fadeIn(float duration) { return Fade(true, duration); }
    Routine fadeOut(float duration) { return Fade(false, duration); }

    REFLECT(GreetingZone, MonoBehaviour, slowPlayer, showOnEnter, secondPanel, greetLine1, greetLine2, panel2, panel1,
            silent, playerObject, hideWhileInside, text1, text2, walker, fadeGroup, shown, greetSound,
            creatureAnimation, greetClip, defaultClip, useFirstSoundSet, useSecondSoundSet, soundSet, enableInside,
            fadeIn, fadeOut)

private:
    void Start();
    void OnTriggerEnter(const Ref<Collider>& other);
    void OnTriggerExit(const Ref<Collider>& other);
    void OnDisable();

    void PlayFromSoundSet();
    Routine Fade(bool in, float duration);
};

}  // namespace orvenfold
