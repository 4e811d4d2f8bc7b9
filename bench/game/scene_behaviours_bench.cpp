/*
 * Times two scene behaviours: a frame of 10,000 rotators, and one rebuild of a bent ribbon at two
 * sizes. The rotators are driven by RunFrame, while the bender is refreshed directly, without a
 * frame. Ribbon makes the flat mesh that the bender starts from.
 */
#include <benchmark/benchmark.h>

#include "bench/harness/heap.h"
#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "game/scene_behaviours/meshes/bending/mesh_bend_path.h"
#include "game/scene_behaviours/meshes/bending/mesh_bender.h"
#include "game/scene_behaviours/motion/rotators.h"

namespace orvenfold {
namespace {

void FrameRotators(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    for (int i = 0; i < 10000; ++i) GameObject::Create("Rotator")->AddComponent<FrameRotator>()->speed = 20;
    for (int i = 0; i < 3; ++i) runtime.RunFrame();
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(FrameRotators);
TARGET(.what = "a frame of 10,000 FrameRotators", .of = "FrameRotators", .over = plainLoop, .atMost = 1.5);

// Two vertices a row, with each new row joined to the one before by two triangles. A count of 6
// gives rows at z 0, 3.33 and 6.67, and i = 2 adds the triangles 0 2 1 and 1 2 3. The count has to
// be even: 5 would still make 6 vertices.
Ref<Mesh> Ribbon(int vertexCount) {
    List<Vector3> vertices;
    List<int> triangles;
    for (int i = 0; i < vertexCount; i += 2) {
        const float z = 10 * static_cast<float>(i) / static_cast<float>(vertexCount);
        vertices.AddRange({{-1, 0, z}, {1, 0, z}});
        if (i > 0) triangles.AddRange({i - 2, i, i - 1, i - 1, i, i + 1});
    }
    Ref<Mesh> ribbon = New<Mesh>();
    ribbon->SetVertices(std::move(vertices));
    ribbon->SetTriangles(std::move(triangles));
    return ribbon;
}

/// One rebuild of a ribbon along a path of three nodes.
void BendVertices(benchmark::State& state) {
    Runtime runtime(ProjectRuntimeOptions());
    const Ref<GameObject> object = GameObject::Create("Ribbon");
    object->AddComponent<MeshFilter>()->SetSharedMesh(Ribbon(static_cast<int>(state.range())));
    const Ref<MeshBender> bender = object->AddComponent<MeshBender>();
    bender->insertNode(0, {4, 1, 5})->transform()->Rotate(0, 0, 30);

    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = HeapAllocations();
        bender->refresh();
        // Overwritten, not summed, so the counter holds the last rebuild alone and its bound of 2
        // is for one refresh.
        allocations = HeapAllocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
// Enough rounds for the quickest of each size to have missed the bursts of other work on the machine.
BENCHMARK(BendVertices)->Arg(15000)->Arg(60000)->Repetitions(9);
// Four times the vertices may take 4.5 times as long, which lets the cost of a vertex grow by an
// eighth.
TARGET(.what = "bending 60,000 vertices, to 15,000", .of = "BendVertices/60000", .over = "BendVertices/15000",
       .atMost = 4.5);
TARGET(.what = "heap allocations in bending them (positions and normals)", .of = "BendVertices/60000",
       .counter = "allocations", .atMost = 2);

}  // namespace
}  // namespace orvenfold
