#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/roster.h"

namespace orvenfold {

/// Runs the sources' voices on the game's clock, and gives the device's channels to the loudest of them.
class AudioSystem {
public:
    Roster<AudioSource> sources;
    Roster<AudioListener> listeners;

    AudioSystem();

    /// Plays into memory from now on, for the caller to read with `SoundDevice::Mix`. Call it before anything plays.
    SoundDevice& UseLoopback();

    /// Takes a voice's channel away; it gets another if it is still heard at the frame's end.
    void Silence(Voice& voice);
    void LetRingOut(Voice& voice);

private:
    struct HeardVoice {
        Voice* voice;
        Hearing hearing;
    };

    void Advance();
    void Output();
    Ref<Transform> Ears();
    void Hear(AudioSource& source, const Transform* ears);
    void KeepLoudest();

    std::unique_ptr<SoundDevice> device_;  // null when the game runs silent
    std::vector<HeardVoice> heard_;
};

}  // namespace orvenfold
