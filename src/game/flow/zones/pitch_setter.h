#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioSource;

/// Makes its sound rise and fall with a value that a mover writes, usually its speed.
class PitchSetter : public MonoBehaviour {
public:
    int startPitch = 1;
    float value = 1;
    float factor = 0.2f;
    float minimumPitch = 0.2f, maximumPitch = 1;

    Ref<AudioSource> source;  // taken at start

    void FollowValue();

    REFLECT(PitchSetter, MonoBehaviour, startPitch, value, factor, minimumPitch, maximumPitch, source, FollowValue)

private:
    void Start();
    void Update() { FollowValue(); }
};

}  // namespace orvenfold
