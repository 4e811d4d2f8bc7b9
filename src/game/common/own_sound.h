#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace orvenfold {

/// Plays the `AudioSource` beside a component, if its object has one.
inline void PlayOwnSound(const Component& owner) {
    if (const Ref<AudioSource> sound = owner.GetComponent<AudioSource>()) sound->Play();
}

}  // namespace orvenfold
