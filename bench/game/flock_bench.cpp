#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/terrain/terrain.h"
#include "game/creatures/flocks/flyer_flock.h"
#include "game/creatures/flocks/flyer_flock_2.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

constexpr int warmUpFrames = 600;  // for the flocks to spread out and their waypoints to move
// Every round times the same frames, whatever the machine's speed, so that both sides of a ratio fly the same stretch;
// and there are enough rounds for the quickest of each side to have missed the bursts of other work on the machine.
constexpr int timedFrames = 200;
constexpr int rounds = 9;
constexpr float flightHeight = 3;  // metres above the ground at the spawner, within reach of the rays

/// A folder of content beside the project's: a small bird for each kind of flock.
class FlockContent {
public:
    FlockContent() {
        fs::create_directories(folder_ / "prefabs");
        // A small body that the clip of the player's bird bobs, without wings for it to pose.
        constexpr std::string_view model = R"(
children:
  - name: Model
    components: [{Animation: {clip: animations/bird/fly}}]
    children:
      - name: Trunk
        components: [{MeshFilter: {mesh: {shapes: [{box: {size: [0.5, 0.1, 0.3]}}]}}}, MeshRenderer]
)";
        std::ofstream(folder_ / "prefabs/bench_flyer.yaml") << "name: Flyer\ncomponents: [FlyerAgent2]" << model;
        std::ofstream(folder_ / "prefabs/bench_bird.yaml") << "name: Bird\ncomponents: [FlyerAgent]" << model;
    }
    ~FlockContent() { fs::remove_all(folder_); }

    std::string folder() const { return folder_.string(); }

    /// Rolling ground under the flock that `spawner` spells, which starts three metres above it.
    bool Load(const std::string& spawner) const {
        const fs::path file = folder_ / "flock.yaml";
        std::ofstream(file) << Format(R"(objects:
  - name: Ground
    components:
      - Terrain: {{terrainData: {{size: [512, 40, 512], resolution: 257, base: 20, noise: [{{height: 4, wavelength: 90}}]}}}}
      - TerrainCollider
  - name: Flock
    position: [256, 0, 256]
    components:
      - {}
)",
                                      spawner);
        if (!Global<SceneLoader>().LoadFileNow(file.string())) return false;
        // Before the first frame, in which the flock starts and takes its waypoint.
        const Ref<Transform> flock = GameObject::Find("Flock")->transform();
        const float ground = GameObject::Find("Ground")->GetComponent<Terrain>()->SampleHeight(flock->position());
        flock->SetPosition(flock->position().WithY(ground + flightHeight));
        return true;
    }

private:
    fs::path folder_ = fs::temp_directory_path() / "orvenfold_flock_bench";
};

/// A flock with obstacle rays, which stays within a metre or two of its waypoint's height.
std::string RayFlock(const benchmark::State& state) {
    return Format(
        "FlyerFlockSpawner2: {{memberPrefabs: [prefabs/bench_flyer], memberCount: {}, useAvoidanceRays: true, "
        "rayLength: 3, frontRayLength: 2, moveWaypointOnTimer: true, roamY: 1}}",
        state.range());
}

/// Birds that flap, soar and dive, with their side and ground rays.
std::string BirdFlock(const benchmark::State& state) {
    return Format(
        "FlyerFlockSpawner: {{memberPrefab: prefabs/bench_bird, memberCount: {}, roamY: 1, targetBoxY: 1.5, "
        "useAvoidanceRays: true, useGroundRay: true, flapChance: 0.3, flapClip: fly, soarClip: fly, perchClip: fly}}",
        state.range());
}

struct FlockRun {
    FlockContent content;
    Runtime runtime{ProjectRuntimeOptions({content.folder()})};
};

template <class Spawner>
Spawner& Flock() {
    return *GameObject::Find("Flock")->GetComponent<Spawner>();
}

/// A frame of a flock of obstacle rays, once it has flown for a while.
void RayFlockFrame(benchmark::State& state) {
    FlockRun run;
    if (!run.content.Load(RayFlock(state))) return state.SkipWithError("no flock");
    for (int frame = 0; frame < warmUpFrames; ++frame) run.runtime.RunFrame();
    for (auto _ : state) run.runtime.RunFrame();
    state.counters["members"] = Flock<FlyerFlockSpawner2>().activeMembers;
}
BENCHMARK(RayFlockFrame)
    ->Arg(250)
    ->Arg(1000)
    ->Iterations(timedFrames)
    ->Repetitions(rounds)
    ->Unit(benchmark::kMicrosecond);

/// The casts that the members of that flock make in a frame, where they are, in a plain loop.
void RayFlockCastsAlone(benchmark::State& state) {
    FlockRun run;
    if (!run.content.Load(RayFlock(state))) return state.SkipWithError("no flock");
    for (int frame = 0; frame < warmUpFrames; ++frame) run.runtime.RunFrame();
    const FlyerFlockSpawner2& flock = Flock<FlyerFlockSpawner2>();

    RaycastHit hit;
    const auto cast = [&](Vector3 origin, Vector3 direction, float length) {
        return Physics::Raycast(origin, direction, hit, length, flock.rayMask);
    };
    int casts = 0;
    for (auto _ : state) {
        casts = 0;
        for (const Ref<FlyerAgent2>& member : flock.members) {
            const Transform& body = *member->transform();
            const Vector3 origin = body.position();
            const Vector3 forward = body.forward(), right = body.right();
            cast(origin, Vector3::down + forward * 0.1f, flock.rayLength);
            cast(origin, Vector3::up + forward * 0.1f, flock.rayLength);
            casts += 3;
            if (cast(origin, forward + right * Random::Range(-0.1f, 0.1f), flock.frontRayLength)) continue;
            ++casts;
            if (cast(origin, forward + right * (flock.sideRaySpread + member->rightAvoidGain), flock.rayLength)) {
                continue;
            }
            ++casts;
            cast(origin, forward - right * (flock.sideRaySpread + member->leftAvoidGain), flock.rayLength);
        }
    }
    state.counters["casts"] = casts;
}
BENCHMARK(RayFlockCastsAlone)->Arg(250)->Unit(benchmark::kMicrosecond);

/// A frame of birds, once they have flown for a while.
void BirdFlockFrame(benchmark::State& state) {
    FlockRun run;
    if (!run.content.Load(BirdFlock(state))) return state.SkipWithError("no flock");
    for (int frame = 0; frame < warmUpFrames; ++frame) run.runtime.RunFrame();
    for (auto _ : state) run.runtime.RunFrame();
    state.counters["members"] = static_cast<double>(Flock<FlyerFlockSpawner>().activeMembers);
}
BENCHMARK(BirdFlockFrame)
    ->Arg(250)
    ->Arg(1000)
    ->Iterations(timedFrames)
    ->Repetitions(rounds)
    ->Unit(benchmark::kMicrosecond);

TARGET(.what = "a frame of 250 flyers with obstacle rays, over their casts alone", .of = "RayFlockFrame/250",
       .over = "RayFlockCastsAlone/250", .atMost = 2);
TARGET(.what = "1,000 flyers with obstacle rays against 250", .of = "RayFlockFrame/1000", .over = "RayFlockFrame/250",
       .atMost = 4.5);
TARGET(.what = "1,000 flapping, soaring and diving birds against 250", .of = "BirdFlockFrame/1000",
       .over = "BirdFlockFrame/250", .atMost = 4.5);

}  // namespace
}  // namespace orvenfold
