/*
 * Scales a value into a pitch each frame; with the default fields, 3 gives 0.6 and 8 is capped at
 * 1.
 */
#include "game/flow/zones/pitch_setter.h"

#include "engine/audio/audio_source.h"

namespace orvenfold {

REGISTER(PitchSetter)

void PitchSetter::Start() {
    source = GetComponent<AudioSource>();
    source->pitch = static_cast<float>(startPitch);
}

void PitchSetter::FollowValue() { source->pitch = Mathf::Min(Mathf::Max(value * factor, minimumPitch), maximumPitch); }

}  // namespace orvenfold
