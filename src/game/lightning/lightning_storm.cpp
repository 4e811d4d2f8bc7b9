/*
 * Runs a thunderstorm as a cycle of waiting and striking. Between strikes, each tick holds the sky
 * at its resting exposure until the next one is due. A strike brightens the sky, hands its bolts
 * to the emitter and starts a second coroutine that ends it and schedules the next, while the
 * first goes on to wait for the thunder. The state lives on the storm, so scheduled strikes and
 * those called by hand share one flag, one schedule and one last clip.
 */
#include "game/lightning/lightning_storm.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/common/random_entry.h"
#include "game/lightning/emitters/lightning_emitter_base.h"

namespace orvenfold {
namespace {

constexpr std::string_view exposureProperty = "exposure";
constexpr float exposureBetweenStrikes = 0.35f;

// Metres
constexpr float neededFarClip = 10000;
constexpr float cloudHeight = 620;
constexpr float groundHeight = -1;
constexpr float shortestBolt = 500;
constexpr FloatRange endScatter{-100, 100};
constexpr FloatRange heightOfEndInAir{groundHeight, 600};

constexpr int mostLengthenings = 16;

/// What tells intense strikes from normal ones.
struct StrikeKind {
    FloatRange intensity;
    FloatRange distance;  // metres
    float thunderDelay;   // seconds, at an intensity of 1
};

constexpr StrikeKind normalStrike{{0, 2}, {2500, 5000}, 30};
constexpr StrikeKind intenseStrike{{2, 8}, {500, 1000}, 5};

const StrikeKind& KindOf(bool intense) { return intense ? intenseStrike : normalStrike; }

int RandomBoltCount() {
    // 0 to 80 gives one bolt, 81 to 95 two, and 96 or more three.
    const int percent = Random::Range(0, 100);
    if (percent >= 96) return 3;
    return percent >= 81 ? 2 : 1;
}

float RandomOffset(FloatRange distance) {
    // Either side of zero with equal chance, but never near it: a normal strike gets -5000 to
    // -2500 or 2500 to 5000.
    return Random::Range(0, 2) == 1 ? distance.Draw() : Random::Range(-distance.Maximum, -distance.Minimum);
}

/// Somewhere along the bottom edge of what the camera would see if it were level.
Vector3 RandomPointInView(const Camera& camera, FloatRange distance) {
    Transform& eye = *camera.transform();
    const Quaternion rotation = eye.rotation();
    // The storm's real camera does the projection, so it is levelled only for the moment and has
    // to get its rotation back before the return.
    eye.SetEulerAngles({0, eye.eulerAngles().y, 0});
    const auto width = static_cast<float>(camera.pixelWidth());
    const float x = Random::Range(0.1f * width, 0.9f * width);
    const float depth = Random::Range(2 * distance.Minimum + camera.nearClipPlane, distance.Maximum);
    const Vector3 point = camera.ScreenToWorldPoint({x, 0, depth});
    eye.SetRotation(rotation);
    return point;
}

/// `zSum` is the sideways drift that the strike's bolts add up between them.
Vector3 RandomEnd(Vector3 start, Vector3 stepAway, float& zSum) {
    const float x = endScatter.Draw();
    const float height = Random::Range(0, 4) != 0 ? groundHeight : heightOfEndInAir.Draw();
    zSum += endScatter.Draw();
    Vector3 end = Vector3(start.x + x, height, start.z + zSum) + stepAway;
    // A bolt to the ground already drops 621 metres, so only ends in the air can need lengthening.
    // The limit matters when the camera looks straight up or down: `stepAway` is then zero, and
    // the distance would never grow.
    for (int i = 0; i < mostLengthenings && Vector3::Distance(start, end) < shortestBolt; ++i) end += stepAway;
    return end;
}

}  // namespace

REGISTER(LightningStorm)

void LightningStorm::Start() {
    if (!StormCamera) StormCamera = Camera::main();
    if (StormCamera->farClipPlane < neededFarClip) {
        Debug::LogWarning("distant lightning needs a far clip plane of 10000 or more", this);
    }
    if (const Ref<Material> sky = RenderSettings::skybox()) {
        skyboxMaterial = New<Material>(*sky);
        RenderSettings::SetSkybox(skyboxMaterial);
    }
    const bool hasExposure = skyboxMaterial && skyboxMaterial->HasProperty(exposureProperty);
    InitialSkyboxExposure_ = baseSkyboxExposure = hasExposure ? skyboxMaterial->GetFloat(exposureProperty) : 1;
    thunderSource = gameObject()->AddComponent<AudioSource>();
    // Comes last, because the constructor runs `EndStrike`, which already applies the resting
    // exposure to the sky material set up above.
    scheduler = MakeShared<LightningStormScheduler>(Ref<LightningStorm>(this));
}

void LightningStorm::Update() { scheduler->Tick(); }

LightningStormScheduler::LightningStormScheduler(const Ref<LightningStorm>& storm) : storm(storm) { EndStrike(); }

void LightningStormScheduler::Tick() {
    if (storm->strikeInProgress) return;
    if (storm->ModifySkyboxExposure) storm->baseSkyboxExposure = exposureBetweenStrikes;
    SetSkyExposure(storm->baseSkyboxExposure);
    if (Time::time() >= storm->nextStrikeTime) {
        storm->StartCoroutine(Strike(Random::value() < storm->IntenseProbability, storm->AlwaysInView));
    }
}

Routine LightningStormScheduler::Strike(bool intense, bool inView) {
    storm->strikeInProgress = true;
    const float intensity = KindOf(intense).intensity.Draw();
    // A copy, because the list is still needed after the wait for the thunder.
    const List<Ref<AudioClip>> clips = intense ? storm->IntenseThunderSounds : storm->NormalThunderSounds;
    storm->strikeDuration = storm->LightDurationRange.Draw();
    // An intensity of 6 gives an exposure of 3. A faint 0.4 would give only 0.2, so the resting
    // exposure wins if it is higher, and a strike never darkens the sky.
    SetSkyExposure(Mathf::Max(intensity * 0.5f, storm->baseSkyboxExposure));

    const int count = RandomBoltCount();
    float duration = storm->strikeDuration;
    // Several bolts split the time, with some overlap: 0.4 seconds over two bolts gives each 0.21
    // to 0.25.
    if (count > 1) duration = Random::Range(1.05f, 1.25f) * (duration / static_cast<float>(count));
    CreateStormBolts({intense, inView, intensity, count, duration});
    // Runs apart from the thunder, which can come long after the flash, even after the next strike
    // has begun.
    storm->StartCoroutine(EndAfter(duration));

    // Strikes below 1 are silent, which also keeps the division below away from zero. Normal
    // thunder thus follows after 15 to 30 seconds, intense thunder after about 0.6 to 2.5.
    if (intensity < 1 || clips.empty()) co_return;
    co_await WaitForSeconds(KindOf(intense).thunderDelay / intensity);
    PlayThunder(clips, intensity * 0.5f);
}

Routine LightningStormScheduler::EndAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    EndStrike();
}

void LightningStormScheduler::EndStrike() {
    storm->nextStrikeTime = Time::time() + storm->StrikeIntervalRange.Draw();
    storm->strikeInProgress = false;
    SetSkyExposure(storm->baseSkyboxExposure);
}

void LightningStormScheduler::SetSkyExposure(float exposure) const {
    const Ref<Material>& sky = storm->skyboxMaterial;
    if (storm->ModifySkyboxExposure && sky && sky->HasProperty(exposureProperty)) {
        sky->SetFloat(exposureProperty, exposure);
    }
}

void LightningStormScheduler::CreateStormBolts(const StrikePlan& plan) const {
    const auto random = MakeShared<SeededRandom>();
    const Camera& camera = *storm->StormCamera;
    const FloatRange distance = KindOf(plan.intense).distance;
    Vector3 offset;
    // Drawn even for a strike in view, because `zSum` below starts from `offset.z` in both cases.
    offset.x = RandomOffset(distance);
    offset.z = RandomOffset(distance);
    const Vector3 below = plan.inView ? RandomPointInView(camera, distance) : camera.transform()->position() + offset;
    const Vector3 start = below.WithY(cloudHeight);
    // Not brought back to full length after flattening: a camera tilted by 60 degrees halves the
    // step, to 250 metres for an intense strike.
    const Vector3 stepAway = camera.transform()->forward().WithY(0) * distance.Minimum;

    int generations = storm->Generations;
    float delay = 0;
    float zSum = offset.z;  // on purpose, though the start has it already: the bolts slant
    for (int toCome = plan.boltCount - 1; toCome >= 0; --toCome) {
        const Vector3 end = RandomEnd(start, stepAway, zSum);
        if (!storm->BoltEmitter) continue;
        // The chance is taken anew for each bolt, so at 0.5 a third bolt keeps its generations
        // about one time in eight.
        if (Random::value() < storm->CloudOnlyChance) generations = 0;  // for the later bolts too

        Shared<BoltParameters> record = NewRecord(plan, generations);
        record->Start = start;
        record->End = end;
        record->Delay = delay;
        record->Random = random;
        storm->BoltEmitter->SpawnBolt(record);
        // Of two bolts lasting 0.2 seconds each, the second starts 0.04 to 0.1 seconds after the
        // first.
        delay += Random::Range(0.2f, 0.5f) * plan.boltDuration / static_cast<float>(toCome);  // infinite after the last
    }
}

Shared<BoltParameters> LightningStormScheduler::NewRecord(const StrikePlan& plan, int generations) const {
    auto record = MakeShared<BoltParameters>();
    record->SetGenerations(generations);
    record->LifeTime = plan.boltDuration;
    record->ChaosFactor = storm->ChaosFactor;
    record->TrunkWidth = 8;
    record->EndWidthMultiplier = 0.25f;
    record->GlowIntensity = storm->GlowIntensity;
    record->GlowWidthMultiplier = storm->GlowWidthMultiplier;
    record->Forkedness = storm->Forkedness;
    record->LightParameters = MakeShared<BoltLightParameters>(
        BoltLightParameters{.LightShadowPercent = 1, .LightIntensity = plan.intensity, .LightRange = 5000});
    return record;
}

/// Never the same clip twice running, as long as there is another.
void LightningStormScheduler::PlayThunder(const List<Ref<AudioClip>>& clips, float volume) {
    const auto isFresh = [this](const Ref<AudioClip>& clip) { return clip != storm->lastThunderClip; };
    // Without this check the loop would never end when every entry is the last clip: after A, the
    // list A, A plays A again, while A, B is redrawn until B comes up. The list must not be empty,
    // which `Strike` sees to.
    const bool hasChoice = std::any_of(clips.begin(), clips.end(), isFresh);
    Ref<AudioClip> clip;
    do {
        clip = RandomEntry(clips);
    } while (hasChoice && !isFresh(clip));
    storm->lastThunderClip = clip;
    storm->thunderSource->PlayOneShot(clip, volume);
}

}  // namespace orvenfold
