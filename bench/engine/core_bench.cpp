/*
 * Times whole frames of the engine under three loads: components that turn in every frame, objects
 * that only wait, and objects that are cloned and destroyed. Each benchmark makes its own Runtime
 * first, fills the scene, and then times RunFrame. The bounds on time are ratios to another
 * benchmark, not absolute times.
 */
#include <benchmark/benchmark.h>

#include "bench/harness/heap.h"
#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/engine.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

constexpr float degreesPerSecond = 20;

class BenchTurner : public MonoBehaviour {
    void Update() { transform()->Rotate(0, degreesPerSecond * Time::deltaTime(), 0); }

    REFLECT(BenchTurner, MonoBehaviour)
};

class BenchSleeper : public MonoBehaviour {
public:
    Routine Sleep() { co_await WaitForSeconds(1e9f); }
    void Wake() {}

    REFLECT(BenchSleeper, MonoBehaviour, Wake)
};

REGISTER(BenchTurner, BenchSleeper)

void TurningFrame(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    for (int i = 0; i < state.range(); ++i) GameObject::Create("Turner")->AddComponent<BenchTurner>();
    // Untimed frames, so that what the components do in their first frames is not counted.
    for (int i = 0; i < 3; ++i) runtime.RunFrame();

    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = HeapAllocations();
        runtime.RunFrame();
        allocations += HeapAllocations() - before;
    }
    // The sum over all timed frames, not an average: with a bound of 0, one allocation in any of
    // them misses the target.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(TurningFrame)->Arg(1000)->Arg(10000)->Arg(100000);
TARGET(.what = "a frame of 10,000 turning components", .of = "TurningFrame/10000", .over = plainLoop, .atMost = 1.5);
TARGET(.what = "heap allocations in that frame", .of = "TurningFrame/10000", .counter = "allocations", .atMost = 0);
// A hundred times the components may well take a hundred times as long, so the ratio is scaled by
// 0.01: a frame 150 times as long gives 1.5, within the bound.
TARGET(.what = "a turning component among 100,000, to one among 1,000", .of = "TurningFrame/100000",
       .over = "TurningFrame/1000", .times = 0.01, .atMost = 2);

void IdleFrame(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    const auto make = [] { return GameObject::Create("Sleeper")->AddComponent<BenchSleeper>(); };
    // Three objects a round, 30,000 in all. The wait of 1e9 seconds keeps the coroutines and the
    // calls pending through the whole run.
    for (int i = 0; i < 10000; ++i) {
        make();
        const Ref<BenchSleeper> sleeper = make();
        sleeper->StartCoroutine(sleeper->Sleep());
        make()->Invoke("Wake", 1e9f);
    }
    runtime.RunFrame();
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(IdleFrame);
TARGET(.what = "10,000 each of idle components, sleeping coroutines and invokes", .of = "IdleFrame", .over = plainLoop,
       .atMost = 0.05);

/// A hundred at a time, with the frame that takes them away.
void CloneAndDestroy(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    const Ref<GameObject> original = GameObject::Create("Spark");
    original->AddComponent<BenchSleeper>();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) Destroy(Instantiate(original));
        runtime.RunFrame();
    }
}
BENCHMARK(CloneAndDestroy);
TARGET(.what = "cloning and destroying an object, in Rotate calls", .of = "CloneAndDestroy", .over = plainLoop,
       .times = 100, .atMost = 30);

}  // namespace
}  // namespace orvenfold
