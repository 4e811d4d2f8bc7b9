/*
 * Keeps to one track by silencing the whole list before it starts the chosen one.
 */
#include "game/common/sound_switch.h"

#include "engine/audio/audio_source.h"

namespace orvenfold {

REGISTER(SoundSwitch)

void SoundSwitch::StopAllTracks() {
    for (const Ref<GameObject>& track : tracks) track->GetComponent<AudioSource>()->Stop();
}

void SoundSwitch::PlayTrack(int index) {
    // Tested before the stop, so that a missing track leaves the others sounding.
    if (!tracks[index]) return;
    StopAllTracks();
    tracks[index]->GetComponent<AudioSource>()->Play();
}

}  // namespace orvenfold
