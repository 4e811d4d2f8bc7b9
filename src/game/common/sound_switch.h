#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// The scene's music tracks, of which it plays one at a time.
class SoundSwitch : public MonoBehaviour {
public:
    List<Ref<GameObject>> tracks;  // each carries an `AudioSource`
    Ref<GameObject> currentTrack;  // noted here by the level's `SceneDirector`

    void StopAllTracks();
    /// Does nothing at all when that track is gone.
    void PlayTrack(int index);

    REFLECT(SoundSwitch, MonoBehaviour, tracks, currentTrack, StopAllTracks, PlayTrack)
};

}  // namespace orvenfold
