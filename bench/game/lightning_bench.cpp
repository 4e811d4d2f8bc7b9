#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "game/lightning/bolts/bolt_instance.h"
#include "game/lightning/emitters/lightning_emitter_base.h"
#include "game/lightning/lightning_storm.h"

namespace orvenfold {
namespace {

Ref<LightningEmitterBase> MakeEmitter() {
    auto emitter = GameObject::Create("Emitter")->AddComponent<LightningEmitterBase>();
    emitter->LightningMaterial = emitter->LightningMaterialNoGlow = New<Material>();
    return emitter;
}

/// Forked bolts of that many generations through their whole life: shaped, meshed, shown and given back. It takes
/// many seeds for the number of forks to even out.
void BoltLife(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    const Ref<LightningEmitterBase> emitter = MakeEmitter();
    runtime.RunFrame();
    for (auto _ : state) {
        for (int seed = 0; seed < 200; ++seed) {
            const auto record = MakeShared<BoltParameters>();
            record->End = {0, 100, 0};
            record->SetGenerations(static_cast<int>(state.range()));
            record->LifeTime = 2.5f * Runtime::fixedFrameSeconds;
            record->ChaosFactor = 0.075f;
            record->Forkedness = 0.25f;
            record->Random = MakeShared<SeededRandom>(seed);
            emitter->SpawnBolt(record);
            while (!emitter->activeBolts().empty()) runtime.RunFrame();
        }
    }
}
BENCHMARK(BoltLife)->Arg(6)->Arg(8);
TARGET(.what = "a bolt of 8 generations, to one of 6", .of = "BoltLife/8", .over = "BoltLife/6", .atMost = 5);

struct Footprint {
    double objects = 0, heapBytes = 0;
};

/// The most that there was at any time in a minute.
Footprint RunMinute(Runtime& runtime) {
    Footprint peak;
    for (int frame = 0; frame < 3600; ++frame) {
        runtime.RunFrame();
        peak.objects = Mathf::Max(peak.objects, FindObjectsOfType<GameObject>(true).size());
        peak.heapBytes = Mathf::Max(peak.heapBytes, mallinfo2().uordblks);
    }
    return peak;
}

/// It strikes without pause, so that two minutes are enough for the caches to meet the largest strikes.
void LongStorm(benchmark::State& state) {
    for (auto _ : state) {
        Runtime runtime(ProjectRuntimeOptions());
        const auto storm = GameObject::Create("Storm")->AddComponent<LightningStorm>();
        storm->StormCamera = storm->gameObject()->AddComponent<Camera>();
        storm->StormCamera->farClipPlane = 10000;
        storm->BoltEmitter = MakeEmitter();
        storm->StrikeIntervalRange = {0.3f, 0.3f};

        RunMinute(runtime);
        const Footprint early = RunMinute(runtime);
        for (int minute = 3; minute <= 10; ++minute) RunMinute(runtime);
        state.counters["objects"] = FindObjectsOfType<GameObject>(true).size() / early.objects;
        state.counters["memory"] = static_cast<double>(mallinfo2().uordblks) / early.heapBytes;
    }
}
BENCHMARK(LongStorm)->Iterations(1);
TARGET(.what = "objects after ten minutes of storm, to the second minute's", .of = "LongStorm", .counter = "objects",
       .atMost = 1);
TARGET(.what = "memory after ten minutes of storm, to the second minute's", .of = "LongStorm", .counter = "memory",
       .atMost = 1);

}  // namespace
}  // namespace orvenfold
