/*
 * Runs one lightning bolt from set-up to reuse. `Setup` copies the emitter's settings, then builds
 * each record into groups of segments, times them, hands them to the mesh pool and places lights
 * along the trunks. `Update` has to be called each frame to fade the lights, and once the longest
 * record is over it calls `Cleanup`, which gives back lights, groups and pool and puts the bolt
 * into a shared cache for `GetOrCreate`. Whatever a record only raises or switches on must be
 * reset there, because the next batch starts from it.
 */
#include "game/lightning/bolts/bolt_instance.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/lightning/bolts/bolt_generators.h"
#include "game/lightning/bolts/bolt_lights.h"
#include "game/lightning/bolts/bolt_mesh_pool.h"
#include "game/lightning/bolts/spares.h"
#include "game/lightning/emitters/lightning_emitter_base.h"

namespace orvenfold {
namespace {

constexpr float flashFadeSeconds = 0.2f;
constexpr float endBurstLag = 1.1f;  // multiplies the record's delay

using BoltCache = Spares<Shared<BoltInstance>>;

/// When lights come and go. All are seconds: the delay from the bolt's start, the others from the end of the delay.
struct LightTimeline {
    float delay, peakStart, peakEnd, end;
};

void FadeLights(const BoltLightParameters& settings, std::span<const Ref<Light>> lights, LightTimeline timeline,
                float elapsed) {
    if (elapsed < timeline.delay) return;
    const float age = elapsed - timeline.delay;
    float intensity = settings.LightIntensity;
    // A peak start of 0 never reaches the division, since age is at least 0. With peaks at 0.1 and
    // 0.9, an end of 1 and an intensity of 2, ages 0.05, 0.5 and 0.95 give 1, 2 and 1.
    if (age < timeline.peakStart) {
        intensity = Mathf::Lerp(0, intensity, age / timeline.peakStart);
    } else if (age > timeline.peakEnd) {
        intensity = Mathf::Lerp(intensity, 0, (age - timeline.peakEnd) / (timeline.end - timeline.peakEnd));
    }
    for (const Ref<Light>& light : lights) {
        if (light) light->intensity = intensity;
    }
}

/// Without an `origin` the point is in world space.
Routine PlayParticlesAfterDelay(Ref<ParticleSystem> particles, Vector3 point, Ref<Transform> origin, float delay) {
    co_await WaitForSeconds(delay);
    // Read after the wait, so the burst follows an origin that has moved meanwhile; its rotation
    // and scale play no part.
    particles->transform()->SetPosition(origin ? origin->position() + point : point);
    particles->Emit(ToInt(particles->emissionRate));
}

}  // namespace

Shared<BoltInstance> BoltInstance::GetOrCreate() {
    const Shared<BoltInstance> spare = TakeSpare(Global<BoltCache>().idle);
    return spare ? spare : MakeShared<BoltInstance>();
}

bool BoltInstance::IsFlat() const { return TargetCamera && TargetCamera->orthographic; }

void BoltInstance::Setup(LightningEmitterBase& emitter, Shared<BoltMeshPool> pool, const BoltBatch& records) {
    Script = &emitter;
    ParentObject = emitter.gameObject();
    TargetCamera = emitter.TargetCamera;
    UseWorldSpace = emitter.UseWorldSpace;
    SortingLayerName = emitter.SortingLayerName;
    SortingOrder = emitter.SortingOrder;
    meshPool = std::move(pool);
    CheckForGlow(records);

    meshPool->Begin(*this);
    MinimumDelay = std::numeric_limits<float>::max();
    // With a maximum of 32 lights, a batch of 4 records gives each trunk up to 8.
    const int lightBudget = Divide(Global<BoltLights>().MaximumLightsPerBatch, records.size());
    for (const Shared<BoltParameters>& record : records) BuildRecord(*record, lightBudget);
    meshPool->End(*this);
}

void BoltInstance::CheckForGlow(const BoltBatch& records) {
    HasGlow = std::any_of(records.begin(), records.end(), [](const Shared<BoltParameters>& record) {
        return record->GlowIntensity > 0 && record->GlowWidthMultiplier > 0;
    });
}

void BoltInstance::BuildRecord(BoltParameters& record, int lightBudget) {
    // The generator may be shared between records, so it has to be pointed at this bolt before
    // every `Generate`.
    record.Generator->currentBolt = this;
    MinimumDelay = Mathf::Min(MinimumDelay, record.Delay);
    lifeTime = Mathf::Max(lifeTime, record.Delay + record.LifeTime);

    const int generations = record.Generations();
    // `ShouldFork` reads both limits, so they must be set before the generator runs.
    record.forkGenerationFloor = generations - record.ForkableGenerations;
    record.forkGenerationSpan = Mathf::CeilToInt(record.Forkedness * static_cast<float>(generations));
    record.GlowIntensity = Mathf::Clamp01(record.GlowIntensity);
    if (!record.Random) record.Random = MakeShared<SeededRandom>();

    const Shared<BoltLightParameters> lights = AdmitLights(record.LightParameters);
    if (generations < 1) return MakeFlash(lights);

    const int first = groups.size();
    record.Generator->Generate(record);
    if (first < groups.size()) TimeGroups(record, first, lights, lightBudget);
}

/// The settings that a record's lights get, if it is to have any. One usable record lets all later ones through.
Shared<BoltLightParameters> BoltInstance::AdmitLights(const Shared<BoltLightParameters>& settings) {
    if (!settings) return nullptr;
    HasLight = HasLight || settings->IsUsable();
    if (!HasLight) return nullptr;
    settings->LightPercent = Mathf::Clamp(settings->LightPercent, Mathf::Epsilon, 1);
    settings->LightShadowPercent = Mathf::Clamp01(settings->LightShadowPercent);
    return settings;
}

/// The light is not moved: it shines from wherever it was last used.
void BoltInstance::MakeFlash(const Shared<BoltLightParameters>& settings) {
    if (!settings) return;
    BoltLights& lights = Global<BoltLights>();
    // A bolt holds one flash light, so a later flash record takes the place of an earlier one.
    lights.ReturnLight(flashLight);
    flashLight = lights.GetOrCreateLight(*settings, *ParentObject);
    flashLightParameters = settings;
}

/// A record's groups appear one after another, and all end together.
void BoltInstance::TimeGroups(BoltParameters& record, int first, const Shared<BoltLightParameters>& lights,
                              int lightBudget) {
    // Above 0.5 the fade in would end after the fade out had begun: at 0.6 of a 1 s life, 0.6
    // against 0.4.
    record.FadePercent = Mathf::Clamp(record.FadePercent, 0, 0.5f);
    StartBurst(Script->StartParticleSystem, record.Start, record.Delay);
    StartBurst(Script->EndParticleSystem, record.End, record.Delay * endBurstLag);
    if (HasGlow) {
        meshPool->GlowIntensity = record.GlowIntensity;
        meshPool->GlowWidthMultiplier = record.GlowWidthMultiplier;
    }

    // For a life of 1 s and 10 groups in the bolt, the even step is 0.1, `low` 0.09 and `spread`
    // 0.02, so each group starts 0.02 to 0.11 s after the last.
    const float evenStep = record.LifeTime / static_cast<float>(groups.size());
    const float low = evenStep * 0.9f;
    const float spread = evenStep * 1.1f - low;
    float lateness = 0;
    for (int i = first; i < groups.size(); ++i) {
        BoltSegmentGroup& group = *groups[i];
        // With a delay of 0.5, a life of 1 and a lateness of 0.2, the group starts at 0.7 and
        // lasts 0.8, so it ends at 1.5 like the rest.
        group.Delay = lateness + record.Delay;
        group.LifeTime = record.LifeTime - lateness;
        group.PeakStart = group.LifeTime * record.FadePercent;
        group.PeakEnd = group.LifeTime - group.PeakStart;
        group.LightParameters = lights;
        meshPool->AddGroup(*this, group, record.GrowthMultiplier());

        lateness += spread + low * record.Random->Next();  // this way round on purpose: 0.2 to 1.1 even steps
        // Forks start at a lower generation, so this holds for the record's first group alone.
        const bool isTrunk = group.Generation == record.Generations();
        if (lights && isTrunk) PlaceLights(groups[i], record.QualitySetting, lightBudget);
    }
}

void BoltInstance::StartBurst(const Ref<ParticleSystem>& particles, Vector3 point, float delay) const {
    if (!particles) return;
    const Ref<Transform> origin = UseWorldSpace ? nullptr : ParentObject->transform();
    Script->StartCoroutine(PlayParticlesAfterDelay(particles, point, origin, delay));
}

/// A trunk gets at least one light, and a shadow on the first if its own settings allow any, whatever the quality.
void BoltInstance::PlaceLights(const Shared<BoltSegmentGroup>& group, BoltQualitySetting quality, int budget) {
    const BoltLights& lights = Global<BoltLights>();
    // This comes before the group is listed, so a trunk without lights is not faded, and it keeps
    // the clamp below from an upper limit under 1.
    if (lights.IsFull() || budget < 1) return;
    lightGroups.Add(group);

    const BoltLightParameters& settings = *group->LightParameters;
    float lightShare = settings.LightPercent, shadowShare = settings.LightShadowPercent;
    if (const std::optional<BoltQualityLimits> limits = BoltQualityLimits::For(quality)) {
        lightShare = Mathf::Min(lightShare, limits->MaxLightPercent);
        shadowShare = Mathf::Min(shadowShare, limits->MaxShadowPercent);
    }

    const int segments = group->SegmentCount();
    // 32 segments, a share of 0.25 and a budget of 8 give 8 lights, 4 segments apart, at 2, 6, 10
    // and so on past `StartIndex`; the half spacing centres them.
    const int count = Mathf::Clamp(ToInt(static_cast<float>(segments) * lightShare), 1, budget);
    const int spacing = Mathf::Max(1, Divide(segments, count));
    // For 8 lights and a shadow share of 0.5 this is 4, so lights 0 and 4 cast shadows; a share of
    // 1 would give 0, which the floor of 1 keeps out of the modulo.
    const int lightsPerShadow = Mathf::Max(1, count - ToInt(shadowShare * static_cast<float>(count)));
    for (int i = 0; i < count && !lights.IsFull(); ++i) {
        const bool castsShadows = settings.LightShadowPercent != 0 && i % lightsPerShadow == 0;
        PlaceLight(*group, group->StartIndex + spacing / 2 + i * spacing, castsShadows);
    }
}

void BoltInstance::PlaceLight(BoltSegmentGroup& group, int segment, bool castsShadows) const {
    Vector3 position = group.Segments[segment].midpoint();
    if (!UseWorldSpace) position += ParentObject->transform()->position();
    if (IsFlat()) position.z = TargetCamera->transform()->position().z;

    Light& light = *group.Lights.Add(Global<BoltLights>().GetOrCreateLight(*group.LightParameters, *ParentObject));
    light.transform()->SetPosition(position);
    // Set both ways, as a reused light may still have its last setting.
    light.shadows = castsShadows ? LightShadows::Soft : LightShadows::None;
}

bool BoltInstance::Update() {
    elapsedTime += Time::deltaTime();
    if (elapsedTime > lifeTime) {
        // The bolt is already in the cache when false is returned, so the caller must let go of
        // it.
        Cleanup();
        return false;
    }
    if (HasLight) UpdateLights();
    return true;
}

void BoltInstance::UpdateLights() const {
    if (flashLight) {
        const LightTimeline timeline{MinimumDelay, flashFadeSeconds, lifeTime - flashFadeSeconds, lifeTime};
        FadeLights(*flashLightParameters, {&flashLight, 1}, timeline, elapsedTime);
    }
    for (const Shared<BoltSegmentGroup>& group : lightGroups) {
        const LightTimeline timeline{group->Delay, group->PeakStart, group->PeakEnd, group->LifeTime};
        FadeLights(*group->LightParameters, group->Lights.items(), timeline, elapsedTime);
    }
}

void BoltInstance::Cleanup() {
    BoltLights& lights = Global<BoltLights>();
    for (const Shared<BoltSegmentGroup>& group : groups) {
        // Lights go back first, because `ReturnGroup` empties the list that holds them.
        for (const Ref<Light>& light : group->Lights) lights.ReturnLight(light);
        BoltSubdivider::ReturnGroup(group);
    }
    groups.Clear();
    lightGroups.Clear();
    lights.ReturnLight(std::exchange(flashLight, nullptr));
    flashLightParameters = nullptr;
    if (meshPool) std::exchange(meshPool, nullptr)->Release(*this);

    HasLight = false;
    // `BuildRecord` only ever raises `lifeTime`, so an old value would keep the next bolt alive
    // too long.
    elapsedTime = lifeTime = 0;
    // This needs the bolt to be owned by a `Shared` already, as those from `GetOrCreate` are.
    Global<BoltCache>().idle.Add(shared_from_this());
}

}  // namespace orvenfold
