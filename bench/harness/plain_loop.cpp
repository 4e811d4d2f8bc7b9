/*
 * Times one pass of `Rotate` calls over an array of transforms that is built before the clock
 * starts, so the figure holds the calls and the walk along the array, not the creation of objects.
 */
#include <benchmark/benchmark.h>

#include "bench/harness/project_runtime.h"
#include "engine/engine.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

void PlainRotateLoop(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    std::vector<Transform*> transforms;
    transforms.reserve(state.range());
    for (int i = 0; i < state.range(); ++i) transforms.push_back(GameObject::Create()->transform().get());
    for (auto _ : state) {
        for (Transform* const transform : transforms) transform->Rotate(0, 20 * Runtime::fixedFrameSeconds, 0);
    }
}
BENCHMARK(PlainRotateLoop)->Arg(10000);

}  // namespace
}  // namespace orvenfold
