#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioClip;
class AudioSource;

/// Beats two wings to random heights, with a rustle now and then. It rests until the scene starts its first cycle.
class WingFlapper : public MonoBehaviour {
public:
    Ref<Transform> wingA, wingB;
    Ref<Transform> toggledObject;  // held active or inactive
    float flapAmount = 0;          // 0 to 1
    float flapInterval = 1;        // seconds; the shorter, the quicker the wings and the higher the sound
    float flapScale = 0;
    bool toggledActive = false;
    float baseAngle = 45;      // degrees
    float soundThreshold = 5;  // the sum of flap amounts that makes a sound
    float lastPitch = 1;
    Ref<AudioSource> audioSource;  // taken at start
    List<Ref<AudioClip>> sounds;
    float slerpRate = 2;         // worked out again every frame
    float repeatThreshold = 50;  // a roll of 0 to 99 above this adds a second one
    float pitchBase = 1;
    float flapAccumulator = 0;

    /// Starts a cycle and waits for it.
    Routine RunNamedRoutine();
    /// Ends whichever cycle is waiting, and so the flapping.
    void stopNamedRoutine();
    void pickSound();
    void playSound();
    Routine SoundBurst();
    void stopFlapping() { stopNamedRoutine(); }
    void startNamedRoutine() { StartCoroutine(RunNamedRoutine()); }
    void startFlapCycle();
    /// One beat, which starts the next.
    Routine FlapCycle();

    REFLECT(WingFlapper, MonoBehaviour, wingA, wingB, toggledObject, flapAmount, flapInterval, flapScale, toggledActive,
            baseAngle, soundThreshold, lastPitch, audioSource, sounds, slerpRate, repeatThreshold, pitchBase,
            flapAccumulator, RunNamedRoutine, stopNamedRoutine, pickSound, playSound, SoundBurst, stopFlapping,
            startNamedRoutine, startFlapCycle, FlapCycle)

private:
    void Start();
    void Update();

    void EaseWing(Transform& wing, float angle) const;
};

}  // namespace orvenfold
