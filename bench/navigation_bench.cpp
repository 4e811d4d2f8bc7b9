/*
 * Times navigation on a hilly terrain strewn with boulders: whole frames of many walking agents,
 * and a single path asked of a new world. Both benchmarks create a `Runtime`, fill it with
 * `BuildWorld` and place their agents through `AddAgent`. The time for 200 agents may be 4.5 times
 * that for 50, a little above the 4 that a cost in proportion to their number would give.
 */
#include <benchmark/benchmark.h>

#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/terrain_collider.h"
#include "engine/scene/runtime.h"
#include "engine/terrain/terrain_data.h"

namespace orvenfold {
namespace {

constexpr float worldSize = 1024;

/// Rolling hills, a kilometre square, with two thousand boulders.
void BuildWorld() {
    // 513 samples to a side leave 512 intervals, so neighbours are 1024 / 512 = 2 metres apart.
    constexpr int resolution = 513;
    Grid<float> heights(resolution, resolution);
    for (int z = 0; z < resolution; ++z) {
        for (int x = 0; x < resolution; ++x) heights(z, x) = Mathf::PerlinNoise(x * 0.02f, z * 0.02f);
    }
    const Ref<TerrainData> data = New<TerrainData>();
    data->SetHeightmapResolution(resolution);
    data->SetSize({worldSize, 30, worldSize});
    data->SetHeights(0, 0, heights);
    GameObject::Create()->AddComponent<TerrainCollider>()->SetTerrainData(data);

    for (int i = 0; i < 2000; ++i) {
        const float x = Random::value();
        const float z = Random::value();
        const Ref<GameObject> boulder = GameObject::Create();
        // `x` and `z` are fractions of the terrain's side; they are scaled to metres only for the
        // position.
        boulder->transform()->SetPosition({x * worldSize, data->GetInterpolatedHeight(x, z), z * worldSize});
        boulder->AddComponent<BoxCollider>()->SetSize({2, 4, 2});
    }
}

Ref<NavMeshAgent> AddAgent(Vector3 position) {
    Ref<NavMeshAgent> agent = GameObject::Create()->AddComponent<NavMeshAgent>();
    agent->Warp(position);
    return agent;
}

/// Agents ten metres apart pace to and fro across each other's ground, and are sent to their goals every frame.
void AgentFrame(benchmark::State& state) {
    constexpr int framesOneWay = 400;
    Runtime runtime(ProjectRuntimeOptions());
    BuildWorld();
    std::vector<std::pair<Ref<NavMeshAgent>, Vector3>> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        const int row = i / 10, column = i % 10;
        const Vector3 home(300 + column * 10.0f, 0, 300 + row * 10.0f);
        walkers.emplace_back(AddAgent(home), home);
    }
    int frame = 0;
    const auto runFrame = [&] {
        // Integer division gives the leg of the walk: frames 0 to 399 give 0 and the positive
        // side, 400 to 799 give 1 and the negative one, and 800 starts over.
        const float side = frame++ / framesOneWay % 2 == 0 ? 15 : -15;
        // The angle starts from 0 in every frame, so an agent keeps its own direction and its goal
        // only flips between two points 30 metres apart.
        for (float angle = 0; const auto& [agent, home] : walkers) {
            agent->SetDestination(home + Vector3(Mathf::Cos(angle), 0, Mathf::Sin(angle)) * side);
            angle += 2.4f;
        }
        runtime.RunFrame();
    };
    while (frame < 2 * framesOneWay) runFrame();
    // The count goes on from the 800 untimed frames, in which the goals have been on both sides
    // once.
    for (auto _ : state) runFrame();
}
BENCHMARK(AgentFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

TARGET(.what = "200 navigation agents against 50", .of = "AgentFrame/200", .over = "AgentFrame/50", .atMost = 4.5);

/// The first path in a fresh world, of so many metres, with all the tiles that it needs.
void FirstPath(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Runtime runtime(ProjectRuntimeOptions());
        BuildWorld();
        runtime.RunFrame();
        state.ResumeTiming();
        const Vector3 start(100, 0, 100);
        NavMeshPath path;
        // (0.8, 0, 0.6) has length 1, so the argument is the distance in metres: 1000 leads from
        // (100, 100) to (900, 700), still inside the world.
        AddAgent(start)->CalculatePath(start + Vector3(0.8f, 0, 0.6f) * static_cast<float>(state.range(0)), path);
        if (path.status != NavMeshPathStatus::PathComplete) state.SkipWithError("no path");
    }
}
BENCHMARK(FirstPath)->Arg(30)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvenfold
