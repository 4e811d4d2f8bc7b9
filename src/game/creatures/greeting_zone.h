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
    // The words
    std::string greetLine1, greetLine2;
    Ref<GameObject> panel1, panel2;  // each carries the `Text` of its line
    bool secondPanel = false;        // `panel2` shows, in place of `showOnEnter`
    Ref<CanvasGroup> fadeGroup;

    // The creature
    Ref<Animation> creatureAnimation;  // optional
    Ref<AnimationClip> greetClip;
    bool silent = false;          // silences its own clip, but not one from `soundSet`
    Ref<ClipSetHolder> soundSet;  // optional
    bool useFirstSoundSet = false, useSecondSoundSet = false;

    // While the player is inside; each reference is optional
    bool slowPlayer = false;
    Ref<GameObject> showOnEnter;
    Ref<GameObject> hideWhileInside;  // when unset, the object with the greeting-hide tag
    Ref<Behaviour> enableInside;

    // Taken at start
    Ref<GameObject> playerObject;
    Ref<AvatarMovementController> walker;
    Ref<Text> text1, text2;
    Ref<AudioSource> greetSound;
    Ref<AnimationClip> defaultClip;

    bool shown = false;

    // Each fade gives way at once when `shown` changes.
    Routine fadeIn(float duration) { return Fade(true, duration); }
    Routine fadeOut(float duration) { return Fade(false, duration); }

    REFLECT(GreetingZone, MonoBehaviour, greetLine1, greetLine2, panel1, panel2, secondPanel, fadeGroup,
            creatureAnimation, greetClip, silent, soundSet, useFirstSoundSet, useSecondSoundSet, slowPlayer,
            showOnEnter, hideWhileInside, enableInside, shown, fadeIn, fadeOut)

private:
    void Start();
    void OnTriggerEnter(const Ref<Collider>& other);
    void OnTriggerExit(const Ref<Collider>& other);
    void OnDisable();

    void ShowPanels();
    void PlayFromSoundSet();
    Routine Fade(bool in, float duration);
};

}  // namespace orvenfold
