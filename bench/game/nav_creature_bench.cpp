#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"

namespace orvenfold {
namespace {

/// Rolling ground with so many deer on it, twenty metres apart.
bool LoadDeerPark(int deer) {
    std::string scene = R"(objects:
  - name: Ground
    components:
      - Terrain: {terrainData: {size: [512, 40, 512], resolution: 257, base: 20, noise: [{height: 4, wavelength: 90}]}}
      - TerrainCollider
  - {name: Player}
)";
    for (int i = 0; i < deer; ++i) {
        scene += Format("  - {{prefab: prefabs/creatures/deer, position: [{}, 0, {}]}}\n", 60 + i % 10 * 20,
                        60 + i / 10 * 20);
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvenfold_deer_park.yaml";
    std::ofstream(file) << scene;
    const bool loaded = Global<SceneLoader>().LoadFileNow(file);
    std::filesystem::remove(file);
    return loaded;
}

/// A frame of wandering, animated deer, once they have roamed long enough for the mesh under them to be made.
void NavCreatureFrame(benchmark::State& state) {
    constexpr int warmUpFrames = 3600;
    Runtime runtime(ProjectRuntimeOptions());
    if (!LoadDeerPark(static_cast<int>(state.range(0)))) return state.SkipWithError("the park did not load");
    for (int frame = 0; frame < warmUpFrames; ++frame) runtime.RunFrame();
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(NavCreatureFrame)->Arg(50)->Arg(200)->Iterations(2000)->Unit(benchmark::kMicrosecond);

TARGET(.what = "200 navigation creatures against 50", .of = "NavCreatureFrame/200", .over = "NavCreatureFrame/50",
       .atMost = 4.5);

}  // namespace
}  // namespace orvenfold
