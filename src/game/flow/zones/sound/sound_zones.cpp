/*
 * Plays sounds and changes music as something enters or leaves a zone. The simple zones play an
 * assigned source, some under a condition. The lever and the destroying zone play their own sound
 * and finish after a wait in a coroutine. The music zone starts its own track and gives each other
 * playing track a separate fade.
 */
#include "game/flow/zones/sound/sound_zones.h"

#include "engine/audio/audio_source.h"
#include "game/common/own_sound.h"
#include "game/common/sound_switch.h"
#include "game/creatures/nav_creature.h"

namespace orvenfold {

REGISTER(SoundZone, TagSoundTrigger, TagSoundTrigger2, TagSoundSequence, TagSoundDestroy, MusicCrossFader)

namespace {

constexpr float destroyDelay = 3;       // seconds
constexpr float musicFadeRate = 0.1f;   // volume a second
constexpr float musicFadeStep = 0.01f;  // seconds

}  // namespace

void SoundZone::Left() {
    if (playOnExit) sound->Play();
}

void TagSoundTrigger::Entered() { sound->Play(); }

void TagSoundTrigger2::Entered() {
    if (creature->wanderAroundCurrentPosition) sound->Play();
}

void TagSoundSequence::Entered() {
    if (!busy) StartCoroutine(Flip());
}

Routine TagSoundSequence::Flip() {
    // Set before the wait, so entries during the lock time start no second flip.
    busy = true;
    PlayOwnSound(*this);
    state = !state;
    offObject->SetActive(!state);
    onObject->SetActive(state);
    stateObject->SetActive(state);
    co_await WaitForSeconds(lockTime);
    busy = false;
}

Routine TagSoundDestroy::SoundAndDestroy() {
    PlayOwnSound(*this);
    co_await WaitForSeconds(destroyDelay);
    Destroy(target);
}

void MusicCrossFader::Start() {
    zoneSource = zoneMusicObject->GetComponent<AudioSource>();
    if (trackSwitch) tracks = trackSwitch->tracks;
}

void MusicCrossFader::Entered() {
    if (!zoneSource->isPlaying()) {
        // A track that has faded out was stopped with no volume left, so it must be restored
        // before playing.
        zoneSource->SetVolume(1);
        zoneSource->Play();
    }
    for (const Ref<GameObject>& track : tracks) {
        const Ref<AudioSource> source = track->GetComponent<AudioSource>();
        // The zone's own track may be in the list too, and without this check it would fade itself
        // out.
        if (source != zoneSource && source->isPlaying()) StartCoroutine(FadeOut(source));
    }
}

Routine MusicCrossFader::FadeOut(Ref<AudioSource> source) {
    while (source->volume() > 0) {
        // Scaled by the frame's time: with one pass a frame, a fade from volume 1 takes about ten
        // seconds.
        source->SetVolume(source->volume() - Time::deltaTime() * musicFadeRate);
        co_await WaitForSeconds(musicFadeStep);
    }
    source->Stop();
}

}  // namespace orvenfold
