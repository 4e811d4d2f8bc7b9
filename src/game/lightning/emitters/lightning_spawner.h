#pragma once

#include <optional>

#include "game/lightning/emitters/lightning_emitter_base.h"
#include "game/lightning/field_attributes.h"
#include "game/lightning/ranges.h"

namespace orvenfold {

/// Emits batches of bolts, at random intervals or on demand. Subclasses say where each bolt runs.
class LightningSpawner : public LightningEmitterBase {
public:
    static constexpr ClampedInlineFieldAttribute intervalRangeField{
        {"Seconds between batches"}, 0.001, std::numeric_limits<double>::max()};
    static constexpr ClampedInlineFieldAttribute countRangeField{{"Bolts in a batch"}, 0, 100};
    static constexpr ClampedInlineFieldAttribute delayRangeField{{"Seconds before a bolt shows"}, 0, 30};
    static constexpr ClampedInlineFieldAttribute durationRangeField{{"Seconds that a bolt stays"}, 0.01, 10};
    static constexpr ClampedInlineFieldAttribute trunkWidthRangeField{{"Width of a trunk"}, 0.0001, 100};

    FloatRange IntervalRange{0.05f, 0.1f};  // seconds
    IntRange CountRange{1, 1};              // both ends included
    FloatRange DelayRange;                  // seconds
    // These two give values from their maximum up to the maximum plus their spread; tuned scenes rely on it.
    FloatRange DurationRange{0.06f, 0.12f};  // seconds
    FloatRange TrunkWidthRange{0.1f, 0.2f};  // metres
    float LifeTime = 0;                      // seconds until it destroys its object; 0 for never

    // Copied into each record; `BoltParameters` describes them
    int Generations = 6;
    float ChaosFactor = 0.075f;
    float GlowIntensity = 0.1f;
    float GlowWidthMultiplier = 4;
    float Forkedness = 0.25f;
    float ForkLengthMultiplier = 0.6f;
    float ForkLengthVariance = 0.2f;
    float FadePercent = 0.15f;
    float GrowthMultiplier = 0;
    float EndWidthMultiplier = 0.5f;
    float ForkEndWidthMultiplier = 1;
    Shared<BoltLightParameters> LightParameters = MakeShared<BoltLightParameters>();

    int MaximumLightsPerBatch = 8;
    bool ManualMode = false;  // batches come only from `Trigger`

    /// Emits a batch now.
    void Trigger() { EmitBatch(std::nullopt, std::nullopt); }
    /// Likewise; a point that is given replaces that end of every bolt.
    void EmitBatch(std::optional<Vector3> start, std::optional<Vector3> end);

    /// Queues the record for the next batch.
    void SpawnBolt(const Shared<BoltParameters>& record) override { batch.Add(record); }
    /// Builds what is queued into one bolt, and empties the queue even when the build raises.
    void SpawnBatch();

    REFLECT(LightningSpawner, LightningEmitterBase, IntervalRange, CountRange, DelayRange, DurationRange,
            TrunkWidthRange, LifeTime, Generations, ChaosFactor, GlowIntensity, GlowWidthMultiplier, Forkedness,
            ForkLengthMultiplier, ForkLengthVariance, FadePercent, GrowthMultiplier, EndWidthMultiplier,
            ForkEndWidthMultiplier, LightParameters, MaximumLightsPerBatch, ManualMode, intervalTimer, remainingLife,
            Trigger, SpawnBatch)

protected:
    void Start();
    void Update();

    virtual Shared<BoltParameters> CreateParameters() const { return MakeShared<BoltParameters>(); }
    /// A record of the subclass's kind, with everything but its ends.
    Shared<BoltParameters> NewRecord() const;
    void QueueBetween(const Shared<BoltParameters>& record, Vector3 start, Vector3 end);

private:
    void FillParameters(BoltParameters& record) const;
    void NextInterval(float carry);

    BoltBatch batch;          // empty between emissions, so it has no place in the member list
    float intervalTimer = 0;  // seconds
    float remainingLife = 0;  // seconds
};

/// Bolts from one object to another.
class SourceDestinationLightningEmitter : public LightningSpawner {
public:
    // Without both there are no bolts
    Ref<GameObject> Source;
    Ref<GameObject> Destination;

    void SpawnBolt(const Shared<BoltParameters>& record) override;

    REFLECT(SourceDestinationLightningEmitter, LightningSpawner, Source, Destination)
};

}  // namespace orvenfold
