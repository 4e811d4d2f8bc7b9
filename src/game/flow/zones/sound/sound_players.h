#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioClip;
class AudioSource;
class ClipSetHolder;
class PlayerAvatarController;

// Sounds for buttons and animation events to play. A spread is how far the pitch may stray, either way.

/// Tunes another object's sound as the scene starts.
class AudioSourceSetup : public MonoBehaviour {
public:
    Ref<GameObject> soundObject;
    float volume = 1, pitch = 1;
    bool loop = true;

    REFLECT(AudioSourceSetup, MonoBehaviour, soundObject, volume, pitch, loop)

private:
    void Start();
};

/// Plays its own object's sound at a pitch near 1.
class RandomPitchPlay : public MonoBehaviour {
public:
    float spread = 0.05f;

    void PlayVaried();

    REFLECT(RandomPitchPlay, MonoBehaviour, spread, PlayVaried)
};

/// Footsteps, which sound different where the avatar raises its other dust.
class RandomClipPlayer : public MonoBehaviour {
public:
    List<Ref<AudioClip>> clips, alternateClips;
    float volume = 1;
    float pitchSpread = 0.05f;
    Ref<PlayerAvatarController> avatar;
    bool alternateInUse = false;
    Ref<AudioSource> extraSource;  // optional

    void PlayExtra();
    void PlayRandomClip();

    REFLECT(RandomClipPlayer, MonoBehaviour, clips, alternateClips, volume, pitchSpread, avatar, alternateInUse,
            extraSource, PlayExtra, PlayRandomClip)
};

/// Plays from one of two shared sets.
class RandomClipPlayer2 : public MonoBehaviour {
public:
    bool useFirstSet = false, useSecondSet = false;  // the first goes before the second
    Ref<ClipSetHolder> clipSets;                     // optional
    Ref<AudioSource> source;                         // its own, if it has one

    void PlayRandomClip();

    REFLECT(RandomClipPlayer2, MonoBehaviour, useFirstSet, useSecondSet, clipSets, source, PlayRandomClip)
};

/// Drops an effect at one of two points, such as a pair of feet, with a sound.
class SpawnSoundAtPoint : public MonoBehaviour {
public:
    Ref<GameObject> pointA, pointB;
    Ref<GameObject> prefab;
    Ref<GameObject> soundObject;
    float spread = 0.05f, basePitch = 1;
    Ref<AudioSource> soundSource;  // taken at start

    void SpawnAtA();
    void SpawnAtB();

    REFLECT(SpawnSoundAtPoint, MonoBehaviour, pointA, pointB, prefab, soundObject, spread, basePitch, soundSource,
            SpawnAtA, SpawnAtB)

private:
    void Start();

    void SpawnAt(const Ref<GameObject>& point);
};

}  // namespace orvenfold
