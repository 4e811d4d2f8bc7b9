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
    float agentSpeedFactor = 1;

    // Frequencies are in radians a second.
    float bobAmplitudeX = 10, bobAmplitudeY = 5, bobAmplitudeZ = 0.1f;
    float bobFrequencyX = 1, bobFrequencyY = 5, bobFrequencyZ = 5;
    float leanAmplitudeX = 10, leanAmplitudeY = 5, leanAmplitudeZ = 0.1f;
    float leanFrequencyX = 1, leanFrequencyY = 5, leanFrequencyZ = 5;
    float frequencyScale = 1;  // of the two along y, and of the sway
    float phaseScale = 1;      // bodies at different depths start out of step
    float swayLimitX = 1, swayLimitY = 1;

    // State
    float drive = 0;
    float phase = 0;  // seconds
    Vector3 basePosition, baseAngles;
    float swayX = 0, swayY = 0;
    int swayDirX = 1, swayDirY = 1;

    /// One step of a to-and-fro in x and y, for a scene to call.
    void sway();

    REFLECT(BodyLeanByVelocity, MonoBehaviour, speedSource, agent, agentSpeedFactor, bobAmplitudeX, bobAmplitudeY,
            bobAmplitudeZ, bobFrequencyX, bobFrequencyY, bobFrequencyZ, leanAmplitudeX, leanAmplitudeY, leanAmplitudeZ,
            leanFrequencyX, leanFrequencyY, leanFrequencyZ, frequencyScale, phaseScale, swayLimitX, swayLimitY, drive,
            phase, swayX, swayY, swayDirX, swayDirY, sway)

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
    Ref<TouchThumbstick> inputStick, magnitudeStick;
    float maxLookY = 45, maxRoll = 45;
    float rollScale = 1;
    float rollFactor = 0.1f, pitchFactor = 0.1f, headYawFactor = 0.1f;

    Ref<Animation> animation;
    Ref<AnimationClip> lookUpClip, lookDownClip, idleClip;
    Ref<AnimationClip> overrideClip;  // optional; stands in for the up and idle clips
    bool overrideActive = false;

    List<Ref<AudioClip>> voiceClips;
    float pitchVariation = 0.05f;

    // State
    float stickMagnitude = 0, lookX = 0, lookY = 0, roll = 0;

    void setOverrideActive(bool active) { overrideActive = active; }
    void playVoice();

    REFLECT(HeadLookAndVoice, MonoBehaviour, cameraRig, head, inputStick, magnitudeStick, maxLookY, maxRoll, rollScale,
            rollFactor, pitchFactor, headYawFactor, animation, lookUpClip, lookDownClip, idleClip, overrideClip,
            overrideActive, voiceClips, pitchVariation, stickMagnitude, lookX, lookY, roll, setOverrideActive,
            playVoice)

private:
    void Update();
    void Pose(float pitch, float bank, float headYaw) const;
    void FadeUnlessOverridden(const Ref<AnimationClip>& clip) const;
};

}  // namespace orvenfold
