#include "game/flow/device/mixer_settings.h"

#include "engine/audio/audio_mixer.h"
#include "game/common/mixer_parameters.h"

namespace orvenfold {

REGISTER(MixerSnapshotSwitch, MixerVolumeControls)

void MixerSnapshotSwitch::Start() { snapshot->TransitionTo(transitionTime); }

void MixerVolumeControls::Start() { SetVolumes(muted ? AudioMixer::silence : volume); }

void MixerVolumeControls::Update() {
    if (muted) return;
    // The bound that `fadeUp` names is tested, and so is the one that the step moves towards: a negative step (the
    // default) would otherwise raise or lower the gain for ever.
    const auto hasRoom = [this](bool upward) { return upward ? volume < 0 : volume > AudioMixer::silence; };
    const float change = fadeUp ? step : -step;
    if (hasRoom(fadeUp) && hasRoom(change > 0)) volume += change;
    SetVolumes(volume);
}

void MixerVolumeControls::SetVolumes(float decibels) {
    mixer->SetFloat(mixerVolumeParameterA, decibels);
    mixer->SetFloat(mixerVolumeParameterB, decibels);
}

}  // namespace orvenfold
