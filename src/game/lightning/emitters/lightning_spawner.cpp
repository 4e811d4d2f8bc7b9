/*
 * Emits batches of bolts on a random timer or on demand. For each batch it fills records, hands
 * each to the virtual SpawnBolt to be placed and queued, then builds the queue into one bolt and
 * empties it. Timing and shapes draw on one shared random sequence, so an added or reordered draw
 * changes all that follow. The subclass at the end runs its bolts between two objects.
 */
#include "game/lightning/emitters/lightning_spawner.h"

#include "game/lightning/bolts/bolt_lights.h"

namespace orvenfold {
namespace {

/// The timing and the shapes of all spawners come from this one sequence.
struct SpawnerState {
    Shared<SeededRandom> sharedRandom = MakeShared<SeededRandom>();
};

const Shared<SeededRandom>& SharedRandom() { return Global<SpawnerState>().sharedRandom; }

}  // namespace

REGISTER(LightningSpawner, SourceDestinationLightningEmitter)

void LightningSpawner::Start() {
    LightningEmitterBase::Start();
    NextInterval(0);
    // Without a lifetime the countdown starts at the largest float, which is too big for a frame's
    // time to change it.
    remainingLife = LifeTime > 0 ? LifeTime : std::numeric_limits<float>::max();
}

void LightningSpawner::Update() {
    LightningEmitterBase::Update();
    remainingLife -= Time::deltaTime();
    if (remainingLife < 0) return Destroy(gameObject());

    intervalTimer -= Time::deltaTime();  // in manual mode too
    if (intervalTimer < 0) {
        // The timer is below zero by the overshoot, which shortens the next wait: at -0.01, a
        // drawn 0.07 s becomes 0.06 s. A long frame still gives one batch, and a timer left
        // negative fires again in the next frame.
        NextInterval(intervalTimer);
        if (!ManualMode) Trigger();
    }
}

void LightningSpawner::NextInterval(float carry) {
    intervalTimer = IntervalRange.Minimum + (SharedRandom()->Next() * IntervalRange.spread() + carry);
}

void LightningSpawner::EmitBatch(std::optional<Vector3> start, std::optional<Vector3> end) {
    const int count = SharedRandom()->NextBetween(CountRange.Minimum, CountRange.Maximum);
    try {
        for (int i = 0; i < count; ++i) {
            Shared<BoltParameters> record = NewRecord();
            SpawnBolt(record);
            // The ends are replaced after SpawnBolt because an override may set its own there. The
            // queue shares the record, so the change reaches it.
            if (start) record->Start = *start;
            if (end) record->End = *end;
        }
    } catch (...) {
        batch.Clear();  // the records queued before the failure would otherwise join the next batch
        throw;
    }
    SpawnBatch();
}

Shared<BoltParameters> LightningSpawner::NewRecord() const {
    Shared<BoltParameters> record = CreateParameters();
    record->QualitySetting = QualitySetting;
    FillParameters(*record);
    return record;
}

void LightningSpawner::FillParameters(BoltParameters& record) const {
    const float forLife = SharedRandom()->Next();
    const float forWidth = SharedRandom()->Next();
    record.SetGenerations(Generations);
    // With a range of 0.06 to 0.12 and a draw of 0.5 this gives 0.12 + 0.03 = 0.15 s.
    record.LifeTime = DurationRange.Maximum + forLife * DurationRange.spread();
    record.TrunkWidth = TrunkWidthRange.Maximum + forWidth * TrunkWidthRange.spread();
    record.ChaosFactor = ChaosFactor;
    record.GlowIntensity = GlowIntensity;
    record.GlowWidthMultiplier = GlowWidthMultiplier;
    record.Forkedness = Forkedness;
    record.ForkLengthMultiplier = ForkLengthMultiplier;
    record.ForkLengthVariance = ForkLengthVariance;
    record.FadePercent = FadePercent;
    record.EndWidthMultiplier = EndWidthMultiplier;
    record.ForkEndWidthMultiplier = ForkEndWidthMultiplier;
    record.SetGrowthMultiplier(GrowthMultiplier);
    record.Random = SharedRandom();
    record.Delay = DelayRange.Draw();
    record.LightParameters = LightParameters;
}

void LightningSpawner::QueueBetween(const Shared<BoltParameters>& record, Vector3 start, Vector3 end) {
    record->Start = start;
    record->End = end;
    // Named with its class to bypass the override: an override that calls this method would
    // otherwise call itself without end.
    LightningSpawner::SpawnBolt(record);
}

void LightningSpawner::SpawnBatch() {
    int& lightsPerBatch = Global<BoltLights>().MaximumLightsPerBatch;
    const int usual = std::exchange(lightsPerBatch, MaximumLightsPerBatch);
    try {
        SpawnBolts(batch);
    } catch (...) {
        // Every emitter's bolts share the budget, and the records would otherwise join the next batch
        lightsPerBatch = usual;
        batch.Clear();
        throw;
    }
    lightsPerBatch = usual;
    batch.Clear();
}

void SourceDestinationLightningEmitter::SpawnBolt(const Shared<BoltParameters>& record) {
    // With an end missing the record is dropped; a batch left empty builds nothing.
    if (!Source || !Destination) return;
    QueueBetween(record, Source->transform()->position(), Destination->transform()->position());
}

}  // namespace orvenfold
