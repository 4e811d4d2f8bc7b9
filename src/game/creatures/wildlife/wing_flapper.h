#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioClip;
class AudioSource;

/// Beats two wings to random heights, with a rustle now and then. It rests until the scene starts its first cycle.
class WingFlapper : public MonoBehaviour {
public:
    Ref<Transform> wingA, wingB;
    float flapInterval = 1;  // seconds; the shorter, the quicker the wings and the higher the sound
    float flapScale = 0;
    float baseAngle = 45;  // degrees

    Ref<Transform> toggledObject;  // held active or inactive
    bool toggledActive = false;

    List<Ref<AudioClip>> sounds;
    float soundThreshold = 5;    // the sum of flap amounts that makes a sound
    float repeatThreshold = 50;  // a roll of 0 to 99 above this adds a second one
    float pitchBase = 1;

    // State
    Ref<AudioSource> audioSource;
    float flapAmount = 0;  // 0 to 1
    float flapAccumulator = 0;
    float slerpRate = 2;
    float lastPitch = 1;

    void startFlapCycle();
    /// Ends whichever cycle is waiting, and so the flapping.
    void stopNamedRoutine();
    void stopFlapping() { stopNamedRoutine(); }
    void startNamedRoutine() { StartCoroutine(RunNamedRoutine()); }
    /// Starts a cycle and waits for it.
    Routine RunNamedRoutine();
    /// One beat, which starts the next.
    Routine FlapCycle();

    Routine SoundBurst();
    void pickSound();
    void playSound();

    REFLECT(WingFlapper, MonoBehaviour, wingA, wingB, flapInterval, flapScale, baseAngle, toggledObject, toggledActive,
            sounds, soundThreshold, repeatThreshold, pitchBase, flapAmount, flapAccumulator, slerpRate, lastPitch,
            startFlapCycle, stopNamedRoutine, stopFlapping, startNamedRoutine, RunNamedRoutine, FlapCycle, SoundBurst,
            pickSound, playSound)

private:
    void Start();
    void Update();

    void EaseWing(Transform& wing, float angle) const;
};

}  // namespace orvenfold
