#pragma once

#include "engine/engine.h"
#include "game/lightning/ranges.h"

namespace orvenfold {

class AudioClip;
class AudioSource;
class BoltParameters;
class Camera;
class LightningEmitterBase;
class LightningStorm;
class Material;

/// Times a storm's strikes and carries them out, as coroutines on the storm.
class LightningStormScheduler {
public:
    LightningStormScheduler() = default;
    /// Schedules the first strike.
    explicit LightningStormScheduler(const Ref<LightningStorm>& storm);

    void Tick();
    Routine Strike(bool intense, bool inView);

private:
    /// What the bolts of one strike have in common.
    struct StrikePlan {
        bool intense;
        bool inView;
        float intensity;
        int boltCount;
        float boltDuration;  // seconds
    };

    void EndStrike();
    Routine EndAfter(float seconds);
    void SetSkyExposure(float exposure) const;
    void CreateStormBolts(const StrikePlan& plan) const;
    Shared<BoltParameters> NewRecord(const StrikePlan& plan, int generations) const;
    void PlayThunder(const List<Ref<AudioClip>>& clips, float volume);

    Ref<LightningStorm> storm;

public:
    RECORD(LightningStormScheduler, storm)
};

/// A thunderstorm round the camera: distant bolts, a flash in the sky, and thunder that comes the sooner and louder
/// the more intense the strike is.
class LightningStorm : public MonoBehaviour {
public:
    Ref<LightningEmitterBase> BoltEmitter;  // optional
    Ref<Camera> StormCamera;                // unset, the main camera

    FloatRange LightDurationRange{0.2f, 0.5f};  // seconds
    FloatRange StrikeIntervalRange{10, 25};     // seconds from the end of one strike to the next
    float IntenseProbability = 0.2f;            // of a strike that is near, bright and loud
    List<Ref<AudioClip>> NormalThunderSounds;
    List<Ref<AudioClip>> IntenseThunderSounds;
    bool AlwaysInView = true;
    float CloudOnlyChance = 0.5f;       // of a flash without a visible bolt
    bool ModifySkyboxExposure = false;  // flashes the sky, and keeps it dim in between

    // Of the bolts; `BoltParameters` describes them
    float GlowIntensity = 0.1f;
    float GlowWidthMultiplier = 4;
    float Forkedness = 0.5f;
    float ChaosFactor = 0.2f;
    int Generations = 6;

    // State
    float nextStrikeTime = 0;  // seconds of game time
    bool strikeInProgress = false;
    Ref<AudioClip> lastThunderClip;

    // Each strikes at once and in view, whatever the schedule
    void CallNormalLightning() { StartCoroutine(scheduler->Strike(false, true)); }
    void CallIntenseLightning() { StartCoroutine(scheduler->Strike(true, true)); }

    /// As it was found at the start.
    float InitialSkyboxExposure() const { return InitialSkyboxExposure_; }

    REFLECT(LightningStorm, MonoBehaviour, BoltEmitter, StormCamera, LightDurationRange, StrikeIntervalRange,
            IntenseProbability, NormalThunderSounds, IntenseThunderSounds, AlwaysInView, CloudOnlyChance,
            ModifySkyboxExposure, GlowIntensity, GlowWidthMultiplier, Forkedness, ChaosFactor, Generations,
            InitialSkyboxExposure_, baseSkyboxExposure, nextStrikeTime, strikeDuration, strikeInProgress, thunderSource,
            scheduler, skyboxMaterial, lastThunderClip, CallNormalLightning, CallIntenseLightning)

private:
    friend class LightningStormScheduler;

    void Start();
    void Update();

    float InitialSkyboxExposure_ = 0;
    float baseSkyboxExposure = 0;  // what the sky returns to after a strike
    float strikeDuration = 0;      // seconds
    Ref<AudioSource> thunderSource;
    Shared<LightningStormScheduler> scheduler;
    Ref<Material> skyboxMaterial;  // a copy, so that the asset stays as it is
};

}  // namespace orvenfold
