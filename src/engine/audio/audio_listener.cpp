/*
 * Listeners are on the audio system's roster from being enabled until they are disabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(AudioListener)

void AudioListener::OnEnable() { Global<AudioSystem>().listeners.Add(*this); }

void AudioListener::OnDisable() { Global<AudioSystem>().listeners.Remove(*this); }

}  // namespace orvenfold
