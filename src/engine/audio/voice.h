#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"

namespace orvenfold {

/// One playing of a clip. It runs on the game's clock, and holds a channel of the device only while it is heard.
struct Voice {
    Ref<AudioClip> clip;
    float volume = 1;
    float delay = 0;      // seconds until it starts
    double position = 0;  // seconds into the clip
    bool oneShot = false;
    std::optional<int> channel;

    bool ended() const { return !clip || !(position < clip->length()); }
};

}  // namespace orvenfold
