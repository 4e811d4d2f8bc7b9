#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioMixer;
class AudioMixerSnapshot;

/// Fades a mixer to a snapshot as the scene starts.
class MixerSnapshotSwitch : public MonoBehaviour {
public:
    Ref<AudioMixerSnapshot> snapshot;
    float transitionTime = 0;  // seconds

    REFLECT(MixerSnapshotSwitch, MonoBehaviour, snapshot, transitionTime)

private:
    void Start();
};

/// Fades a mixer's two volumes, until they reach or pass silence or 0 decibels.
class MixerVolumeControls : public MonoBehaviour {
public:
    Ref<AudioMixer> mixer;
    float volume = -10;  // decibels
    float step = -0.1f;  // decibels a frame; a negative one turns `fadeUp` round
    bool fadeUp = false;
    bool muted = false;

    REFLECT(MixerVolumeControls, MonoBehaviour, mixer, volume, step, fadeUp, muted)

private:
    void Start();
    void Update();

    void SetVolumes(float decibels);
};

}  // namespace orvenfold
