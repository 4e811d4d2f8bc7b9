#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/render/light.h"
#include "game/lightning/bolts/seeded_random.h"

namespace orvenfold {

class BoltSubdivider;

enum class BoltQualitySetting { UseEmitterValues, LimitByQualityLevel };

/// The most that a bolt may cost at one quality level.
struct BoltQualityLimits {
    int MaxGenerations = 0;
    float MaxLightPercent = 0;
    float MaxShadowPercent = 0;

    /// Those of the current level, if the setting asks for any. A level without a row logs an error and gives none.
    static std::optional<BoltQualityLimits> For(BoltQualitySetting setting);

    RECORD(BoltQualityLimits, MaxGenerations, MaxLightPercent, MaxShadowPercent)
};

/// How bolts light their surroundings. An emitter shares one among all of its records.
struct BoltLightParameters {
    LightRenderMode RenderMode = LightRenderMode::Auto;
    Color LightColor = Color::white;
    float LightPercent = 0.000001f;  // the share of a trunk's segments that get a light
    float LightShadowPercent = 0;    // the share of those lights that cast shadows
    float LightIntensity = 0.5f;
    float BounceIntensity = 0;
    float ShadowStrength = 1;
    float ShadowBias = 0.05f;
    float ShadowNormalBias = 0.4f;
    float LightRange = 0;  // metres; there are no lights until it is set
    LayerMask LightCullingMask = -1;

    bool IsUsable() const {
        return LightColor.a > 0 && LightIntensity >= 0.01f && LightPercent >= 1e-7f && LightRange > 0.01f;
    }

    RECORD(BoltLightParameters, RenderMode, LightColor, LightPercent, LightShadowPercent, LightIntensity,
           BounceIntensity, ShadowStrength, ShadowBias, ShadowNormalBias, LightRange, LightCullingMask)
};

/// The request for one bolt. It is shared, since its maker may still change it while it waits in a batch.
class BoltParameters {
public:
    static constexpr float Scale = 1;  // of line widths and turbulence
    static constexpr int mostGenerations = 8;

    BoltQualitySetting QualitySetting = BoltQualitySetting::UseEmitterValues;  // set it before the generations
    BoltSubdivider* Generator;  // the shared one of its kind: the subdivider, or the path builder for a path
    Vector3 Start;
    Vector3 End;
    float LifeTime = 0;  // seconds, after the delay
    float Delay = 0;     // seconds

    float ChaosFactor = 0;  // how far the first midpoint strays, as a share of the length
    float TrunkWidth = 0;   // metres
    float EndWidthMultiplier = 0.5f;
    float GlowIntensity = 0;  // 0 to 1
    float GlowWidthMultiplier = 0;
    float Forkedness = 0;         // 0 to 1: the chance of a fork, and the share of the passes that may make one
    int ForkableGenerations = 5;  // keeps forks to the coarsest passes
    Shared<SeededRandom> Random;  // unset, one is seeded from the clock
    float FadePercent = 0;        // the share of the life spent fading in, and again fading out

    float ForkLengthMultiplier = 0.6f;  // the least length, relative to the half segment that the fork continues
    float ForkLengthVariance = 0.2f;
    float ForkEndWidthMultiplier = 1;
    Shared<BoltLightParameters> LightParameters;  // optional

    // Worked out when the bolt is built
    int forkGenerationFloor = 0;
    int forkGenerationSpan = 0;

    BoltParameters();
    virtual ~BoltParameters() = default;

    /// How often the trunk is halved. With none the bolt is only a flash of light.
    int Generations() const { return generations_; }
    /// Keeps it within 0 to 8 and the quality limits; 0 also clears the trunk's width.
    void SetGenerations(int generations);
    /// At 0 all segments appear at once; toward 1 they appear one after another.
    float GrowthMultiplier() const { return growthMultiplier_; }
    void SetGrowthMultiplier(float growth) { growthMultiplier_ = Mathf::Clamp(growth, 0, 0.999f); }

    /// Draws the relative length of a fork.
    float ForkMultiplier() const { return Random->Next() * ForkLengthVariance + ForkLengthMultiplier; }

private:
    int generations_ = 0;
    float growthMultiplier_ = 0;
};

/// The request for a bolt that runs through a list of points.
class PathBoltParameters : public BoltParameters {
public:
    Shared<List<Vector3>> Points;
    int pointsPerControlSegment = 1;  // to each segment of the path as it was before smoothing

    PathBoltParameters();

    /// Raises `InvalidCastError` for a record of another kind.
    static PathBoltParameters& From(BoltParameters& record);
};

using BoltBatch = List<Shared<BoltParameters>>;

}  // namespace orvenfold
