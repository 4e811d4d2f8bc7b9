/*
 * Checks that writing an unchanged arc to a ring costs neither a mesh change nor a heap
 * allocation. A few untimed frames come first; then the mesh's revision and HeapAllocations are
 * compared across the timed ones.
 */
#include <benchmark/benchmark.h>

#include "bench/harness/heap.h"
#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"

namespace orvenfold {
namespace {

/// A thousand rings whose arc is written in every frame, as the avatar's is, but stays the same.
void UnchangedRings(benchmark::State& state) {
    constexpr float arc = 240;
    Runtime runtime(ProjectRuntimeOptions());
    List<Ref<SectorMeshBuilder>> rings;
    for (int i = 0; i < 1000; ++i) {
        const Ref<GameObject> ring = GameObject::Create("Ring");
        ring->AddComponent<MeshRenderer>();
        rings.Add(ring->AddComponent<SectorMeshBuilder>())->arcAngle = arc;
    }
    for (int i = 0; i < 3; ++i) runtime.RunFrame();

    // Read after the frames above, so that the first build of the mesh does not count as a change.
    const int revision = rings[0]->mesh->revision();
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = HeapAllocations();
        for (const Ref<SectorMeshBuilder>& ring : rings) ring->arcAngle = arc;
        runtime.RunFrame();
        allocations += HeapAllocations() - before;
    }
    // Only the first ring is looked at. The difference spans all timed frames, so a single new
    // revision in any of them misses the bound of 0.
    state.counters["meshChanges"] = rings[0]->mesh->revision() - revision;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(UnchangedRings);
TARGET(.what = "changes to an unchanged ring's mesh", .of = "UnchangedRings", .counter = "meshChanges", .atMost = 0);
TARGET(.what = "heap allocations for unchanged rings", .of = "UnchangedRings", .counter = "allocations", .atMost = 0);

}  // namespace
}  // namespace orvenfold
