#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioClip;
class AudioSource;
class FlyerAgent;

/// The voice of the `FlyerAgent` beside it.
class AmbientSoundPlayer : public MonoBehaviour {
public:
    List<Ref<AudioClip>> perchCalls;
    float perchCallChance = 0.05f;  // in each second
    List<Ref<AudioClip>> flightCalls;
    float flightCallChance = 0.05f;      // in each second
    List<Ref<AudioClip>> takeOffSounds;  // heard only from a bird that called on its perch
    float minPitch = 0.85f, maxPitch = 1;
    float minVolume = 0.6f, maxVolume = 0.8f;

    // State
    Ref<FlyerAgent> flyer;         // the one beside it, taken at start
    Ref<AudioSource> audioSource;  // likewise
    bool calledWhilePerched = false;

    void callTick();
    void takeOffTick();

    REFLECT(AmbientSoundPlayer, MonoBehaviour, perchCalls, perchCallChance, flightCalls, flightCallChance,
            takeOffSounds, minPitch, maxPitch, minVolume, maxVolume, flyer, audioSource, calledWhilePerched, callTick,
            takeOffTick)

private:
    void Start();
    bool FeelsLikeCalling(const List<Ref<AudioClip>>& calls, float chance) const;
    void Call(const List<Ref<AudioClip>>& calls);
};

}  // namespace orvenfold
