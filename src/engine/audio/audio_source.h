#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/scene/game_object.h"

namespace orvenfold {

enum class AudioRolloffMode {
    Logarithmic,  ///< Half as loud at twice the distance, and no quieter beyond `maxDistance`.
    Linear,       ///< Fades evenly to silence at `maxDistance`.
};

/// Plays clips at its object's place. It keeps unscaled game time, whether or not there is a device to hear it on.
/// While it is disabled or inactive it is silent and ignores requests to play.
class AudioSource : public Behaviour {
public:
    float pitch = 1;  // the playing speed; at 0 and below the sound stands still
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // at every activation

    float spatialBlend = 0;  // 0 is heard alike everywhere, 1 comes from its place
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;    // metres; full volume within it
    float maxDistance = 500;  // metres

    Ref<AudioMixer> mixer;  // optional
    std::string mixerGroup;

    const Ref<AudioClip>& clip() const { return clip_; }
    /// Another clip stops the one that is playing; the same clip changes nothing.
    void SetClip(const Ref<AudioClip>& clip);
    float volume() const { return volume_; }
    /// Clamps to [0, 1].
    void SetVolume(float volume);
    /// Seconds into the clip.
    float time() const;
    /// Jumps there if it is playing, and holds for a `Play` that follows.
    void SetTime(float seconds);
    /// One-shots and a delayed start count too.
    bool isPlaying() const { return !voices_.empty(); }

    /// Starts the clip over. Without a clip it does nothing.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip once, over whatever else is playing; the scale may be above 1. An unset clip plays nothing.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();

    REFLECT(AudioSource, Behaviour, clip_, volume_, pitch, loop, mute, playOnAwake, spatialBlend, rolloffMode,
            minDistance, maxDistance, mixer, mixerGroup, Play, PlayDelayed, Stop, SetClip, SetVolume)

private:
    friend class AudioSystem;

    void Awake();
    void OnEnable();
    void OnDisable();

    bool CanPlay(const Ref<AudioClip>& clip) const;
    bool Loops(const Voice& voice) const { return loop && !voice.oneShot; }
    /// The voice of its own clip, or null.
    const Voice* MainVoice() const;
    void StopMainVoice();
    void Advance(float seconds);
    float Speed() const;
    /// Its volume as heard from that far away, through its mixer.
    float GainAt(float distance) const;

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float startTime_ = 0;        // where the next `Play` begins
    std::vector<Voice> voices_;  // the main one first
};

}  // namespace orvenfold
