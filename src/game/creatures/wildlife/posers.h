#pragma once

#include "engine/engine.h"

// Components that pose a body beyond what its clips do.

namespace orvenfold {

class Animation;
class AnimationClip;
class AudioClip;
class FollowCameraRig;
class FollowMover;
class NavMeshAgent;
class TouchThumbstick;

/// Tilts its object to the ground below, by a degree a frame.
class AlignToGroundNormal : public MonoBehaviour {
    REFLECT(AlignToGroundNormal, MonoBehaviour)

private:
    void Update();
};

/// Bobs and leans a body about its starting pose, the more the faster it travels.
class BodyLeanByVelocity : public MonoBehaviour {
public:
    Ref<FollowMover> speedSource;
    Ref<NavMeshAgent> agent;  // used when there is no speed source
    // Amplitudes are metres for the bob and degrees for the lean, at a drive of 1. Frequencies are radians a second.
    float bobAmplitudeX = 10, bobAmplitudeY = 5, bobAmplitudeZ = 0.1f;
    float bobFrequencyX = 1, bobFrequencyY = 5, bobFrequencyZ = 5;
    float leanAmplitudeX = 10, leanAmplitudeY = 5, leanAmplitudeZ = 0.1f;
    float leanFrequencyX = 1, leanFrequencyY = 5, leanFrequencyZ = 5;
    float drive = 0;                   // this frame's
    float agentSpeedFactor = 1;        // drive for each metre a second of the agent's
    float phase = 0;                   // seconds
    Vector3 basePosition, baseAngles;  // the local pose at start
    float frequencyScale = 1;          // of the two along y, and of the sway
    float phaseScale = 1;              // bodies at different depths start out of step
    float swayX = 0, swayY = 0;
    int swayDirX = 1, swayDirY = 1;
    float swayLimitX = 1, swayLimitY = 1;

    /// One step of a to-and-fro in x and y, for a scene to call.
    void sway();

    REFLECT(BodyLeanByVelocity, MonoBehaviour, speedSource, agent, bobAmplitudeX, bobAmplitudeY, bobAmplitudeZ,
            bobFrequencyX, bobFrequencyY, bobFrequencyZ, leanAmplitudeX, leanAmplitudeY, leanAmplitudeZ, leanFrequencyX,
            leanFrequencyY, leanFrequencyZ, drive, agentSpeedFactor, phase, basePosition, baseAngles, frequencyScale,
            phaseScale, swayX, swayY, swayDirX, swayDirY, swayLimitX, swayLimitY, sway)

private:
    void Start();
    void Update();
    static float ease(float x) { return x * (2 - x); }
    Vector3 Wave(Vector3 amplitude, Vector3 frequency) const;
    void StepSway(float& offset, int& direction, float limit, float leastStep) const;
};

/// Leans a mount and turns its head with the stick, and gives it a voice.
class HeadLookAndVoice : public MonoBehaviour {
public:
    Ref<FollowCameraRig> cameraRig;  // its signs say which way the stick turns things
    Ref<GameObject> head;
    Ref<Animation> animation;
    float lookX = 0;  // this frame's
    Ref<TouchThumbstick> inputStick, magnitudeStick;
    float stickMagnitude = 0, lookY = 0;  // this frame's
    float pitchVariation = 0.05f;
    List<Ref<AudioClip>> voiceClips;
    float maxLookY = 45, maxRoll = 45;
    Ref<AnimationClip> lookUpClip, lookDownClip, idleClip;
    Ref<AnimationClip> overrideClip;  // optional; stands in for the up and idle clips
    float roll = 0;                   // this frame's
    bool overrideActive = false;
    float rollScale = 1;
    float rollFactor = 0.1f, pitchFactor = 0.1f, headYawFactor = 0.1f;

    void setOverrideActive(bool active) { overrideActive = active; }
    void playVoice();

    REFLECT(HeadLookAndVoice, MonoBehaviour, cameraRig, head, animation, lookX, inputStick, magnitudeStick,
            stickMagnitude, lookY, pitchVariation, voiceClips, maxLookY, maxRoll, lookUpClip, lookDownClip, idleClip,
            overrideClip, roll, overrideActive, rollScale, rollFactor, pitchFactor, headYawFactor, setOverrideActive,
            playVoice)

private:
    void Update();
    void FadeUnlessOverridden(const Ref<AnimationClip>& clip) const;
};

}  // namespace orvenfold
