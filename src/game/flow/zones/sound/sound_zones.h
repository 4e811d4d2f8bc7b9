#pragma once

#include "game/common/tag_zone.h"

namespace orvenfold {

class AudioSource;
class NavCreatureAI2;
class SoundSwitch;

inline constexpr std::string_view switchTag = "Switch";

/// The base of the zones that play a sound as the player enters, and perhaps as the player leaves.
class SoundZone : public TagZoneWithExit {
public:
    Ref<AudioSource> sound;
    bool playOnExit = false;

    REFLECT(SoundZone, TagZoneWithExit, sound, playOnExit)

protected:
    SoundZone() = default;

private:
    void Left() override;
};

/// Sounds on every entry.
class TagSoundTrigger : public SoundZone {
    REFLECT(TagSoundTrigger, SoundZone)

private:
    void Entered() override;
};

/// Sounds on entry only while a creature roams freely.
class TagSoundTrigger2 : public SoundZone {
public:
    Ref<NavCreatureAI2> creature;

    REFLECT(TagSoundTrigger2, SoundZone, creature)

private:
    void Entered() override;
};

/// A lever: a touch flips it, and then it ignores touches for a while.
class TagSoundSequence : public TagZone {
public:
    TagSoundSequence() : TagZone(switchTag) {}

    bool state = false;
    Ref<GameObject> stateObject;          // what it switches
    Ref<GameObject> offObject, onObject;  // its two looks
    float lockTime = 1;                   // seconds
    bool busy = false;

    REFLECT(TagSoundSequence, TagZone, state, stateObject, offObject, onObject, lockTime, busy)

private:
    void Entered() override;

    Routine Flip();
};

/// Plays its own sound, and destroys an object a little later.
class TagSoundDestroy : public TagZone {
public:
    Ref<GameObject> target;

    REFLECT(TagSoundDestroy, TagZone, target)

private:
    void Entered() override { StartCoroutine(SoundAndDestroy()); }

    Routine SoundAndDestroy();
};

/// Starts the music of a place and fades all other tracks out. A track that is fading out counts as playing, and goes
/// on fading when the player comes back.
class MusicCrossFader : public TagZone {
public:
    Ref<SoundSwitch> trackSwitch;  // optional; its tracks replace `tracks` at start
    Ref<GameObject> zoneMusicObject;
    List<Ref<GameObject>> tracks;
    Ref<AudioSource> zoneSource;  // taken at start

    Routine FadeOut(Ref<AudioSource> source);

    REFLECT(MusicCrossFader, TagZone, trackSwitch, zoneMusicObject, tracks, zoneSource, FadeOut)

private:
    void Start();
    void Entered() override;
};

}  // namespace orvenfold
