#include "game/flow/device/mixer_settings.h"

#include "engine/audio/audio_mixer.h"
#include "game/common/mixer_parameters.h"

namespace orvenfold {

REGISTER(MixerSnapshotSwitch, MixerVolumeControls)

void MixerSnapshotSwitch::Start() { snapshot->TransitionTo(transitionTime); }

void MixerVolumeControls::Start() { SetVolumes(muted ? AudioMixer::silence : volume); }

void MixerVolumeControls::Update() {
    if (muted) return;
    // Only the bound that `fadeUp` names is tested: a step of the other sign moves away from it without end.
    if (fadeUp && volume < 0) volume += step;
    if (!fadeUp && volume > AudioMixer::silence) volume -= step;
    SetVolumes(volume);
}

void MixerVolumeControls::SetVolumes(float decibels) {
    mixer->SetFloat(mixerVolumeParameterA, decibels);
    mixer->SetFloat(mixerVolumeParameterB, decibels);
}

}  // namespace orvenfold
