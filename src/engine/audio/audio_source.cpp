/*
 * A source keeps a list of voices and moves their positions on by the time that passes, while the
 * audio system gives channels to those that can be heard. The main voice, if there is one, stands
 * at the front and one-shots follow. A voice has to give up its channel before it is erased.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(AudioSource)

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    if (clip == clip_) return;
    StopMainVoice();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) { volume_ = volume > 0 ? Mathf::Min(volume, 1) : 0; }

float AudioSource::time() const {
    const Voice* const voice = MainVoice();
    return voice ? static_cast<float>(voice->position) : startTime_;
}

void AudioSource::SetTime(float seconds) {
    startTime_ = seconds > 0 ? seconds : 0;
    if (!MainVoice()) return;
    // Without its channel the voice is started anew, from the new position, when the system next
    // outputs it.
    Global<AudioSystem>().Silence(voices_.front());
    voices_.front().position = startTime_;
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay(clip_)) return;
    // Clearing the old main voice first keeps the front insertion below from leaving two of them.
    StopMainVoice();
    voices_.insert(voices_.begin(), {.clip = clip_, .delay = seconds > 0 ? seconds : 0, .position = startTime_});
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (CanPlay(clip)) voices_.push_back({.clip = clip, .volume = volumeScale, .oneShot = true});
}

void AudioSource::Stop() {
    // Only a main voice resets this, so a time set on a source that is not playing outlasts
    // `Stop`.
    if (MainVoice()) startTime_ = 0;
    for (Voice& voice : voices_) Global<AudioSystem>().Silence(voice);
    voices_.clear();
}

void AudioSource::Awake() {
    SetVolume(volume_);
    if (mixer && !mixerGroup.empty() && !mixer->HasGroup(mixerGroup)) {
        Debug::LogError(Format("the mixer has no group '{}'", mixerGroup), this);
    }
}

void AudioSource::OnEnable() {
    Global<AudioSystem>().sources.Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Global<AudioSystem>().sources.Remove(*this);
}

/// Does not wait for its own `OnEnable`: a component that wakes before it may already play it.
bool AudioSource::CanPlay(const Ref<AudioClip>& clip) const {
    return clip && clip->length() > 0 && enabled() && gameObject() && gameObject()->activeInHierarchy();
}

const Voice* AudioSource::MainVoice() const {
    return !voices_.empty() && !voices_.front().oneShot ? &voices_.front() : nullptr;
}

void AudioSource::StopMainVoice() {
    if (!MainVoice()) return;
    Global<AudioSystem>().Silence(voices_.front());
    voices_.erase(voices_.begin());
}

void AudioSource::Advance(float seconds) {
    // The start time is used up once its voice has advanced; until then, another `Play` in the
    // same frame begins there too.
    if (MainVoice()) startTime_ = 0;
    for (Voice& voice : voices_) {
        const float waited = Mathf::Min(voice.delay, seconds);
        voice.delay -= waited;
        // A voice that waited at all this frame does not move, so its beginning is not skipped: a
        // delay of 0.01 in a frame of 0.016 ends with the position unchanged.
        if (waited == 0) voice.position += seconds * Speed();
        // Wrapped before the test for the end, with the excess kept: 2.1 in a clip of 2 seconds
        // becomes 0.1.
        if (voice.clip && Loops(voice)) voice.position = std::fmod(voice.position, voice.clip->length());
        if (voice.ended()) Global<AudioSystem>().LetRingOut(voice);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended(); });
}

float AudioSource::Speed() const {
    constexpr float fastest = 10;
    return pitch > 0 ? Mathf::Min(pitch, fastest) : 0;
}

float AudioSource::GainAt(float distance) const {
    if (mute) return 0;
    // At 4 metres with a minimum of 1, the logarithmic mode gives 0.25, and so does the linear one
    // with a maximum of 5. A blend of 0.5 then softens that to 0.625. The first case also spares a
    // minimum of 0 from dividing 0 by 0.
    const float rolloff = distance <= minDistance ? 1
                          : rolloffMode == AudioRolloffMode::Linear
                              ? 1 - Mathf::InverseLerp(minDistance, maxDistance, distance)
                              : Mathf::Clamp01(minDistance / Mathf::Min(distance, maxDistance));
    return volume_ * Mathf::Lerp(1, rolloff, spatialBlend) * (mixer ? mixer->GainOf(mixerGroup) : 1);
}

}  // namespace orvenfold
