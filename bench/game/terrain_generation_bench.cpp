/*
 * Times the height stage and the tree stage of the terrain generator, each at two sizes, and a
 * bare noise loop to hold the height stage against. A benchmark makes a GeneratorRun, loads a
 * scene written for its stage, runs one untimed frame, and then times RunStage, which drives the
 * stage's coroutine frame by frame until it is done. The scene's objects are found again by name,
 * so the names in the scene text and in the lookups have to agree.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/harness/project_runtime.h"
#include "bench/harness/target.h"
#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/run/generation_driver.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_request.h"

namespace orvenfold {
namespace {

namespace fs = std::filesystem;

// The height stage's one curve
constexpr float noiseFeature = 200;  // metres
// Shared by the scene's curve and PlainNoiseLoop, so that both sides of their ratio sum the same
// number of octaves.
constexpr int noiseOctaves = 7;

/// One square tile under a generator, and the driver that runs its stages.
bool LoadGeneratedLand(float side, int heightResolution, std::string_view tileArea, std::string_view stack,
                       std::string_view stage) {
    const fs::path file = fs::temp_directory_path() / "orvenfold_terrain_generation.yaml";
    // Doubled braces come out as single ones. The texts for {3} and {4} are put in as they are, so
    // they need their final braces already, and the stack has to bring its own indentation to line
    // up under the tiles.
    std::ofstream(file) << Format(R"(objects:
  - name: Ground
    components:
      - Terrain: {{terrainData: {{size: [{0}, 40, {0}], resolution: {1}, base: 20, noise: [{{height: 4, wavelength: 90}}]}}}}
  - name: {2}
    components:
      - TerrainGenerator:
          tiles:
            - terrain: /Ground
              area: {{areaRect: [0, 0, {0}, {0}], {3}}}
              treeEntries: [{{prefab: prefabs/nature/oak}}]
{4}
  - name: Driver
    components:
      - RuntimeTerrainGenerationDriver: {{runOnStart: false, {5}: true}}
)",
                                  side, heightResolution, terrainGeneratorName, tileArea, stack, stage);
    const bool loaded = Global<SceneLoader>().LoadFileNow(file.string());
    // Removed before the result is looked at, so that a failed load leaves no file behind either.
    fs::remove(file);
    if (!loaded) return false;
    // As a front end does once it has the terrain: the tile takes its size, resolutions and pixel steps, and the
    // terrain the tile's kind of tree.
    TerrainGenerator& generator = *GameObject::Find(terrainGeneratorName)->GetComponent<TerrainGenerator>();
    generator.ReadBackAllTiles(allKeyword);
    TerrainGenerator::ApplyTreePrototypes(*generator.tiles[0]);
    return true;
}

/// A height for every metre, from one noise curve.
bool LoadHeightStage(int resolution) {
    // Samples lie on both edges, so 513 of them a side span 512 metres, one metre apart.
    return LoadGeneratedLand(static_cast<float>(resolution - 1), resolution, "resolutionKind: Heightmap",
                             Format(R"(          filters:
            - inputKind: Constant
              curves: [{{mode: Noise, curve: [[0, 0.6]], oneSided: true, noiseOctaves: {}, noiseResolution: {}}}]
          groups:
            - area: {{useOwnArea: false}}
              layers: [{{kind: Heightmap, filters: {{filterIndices: [0]}}}}])",
                                    noiseOctaves, noiseFeature),
                             "heightmapStage");
}

/// A candidate tree every four metres, which keeps three metres from those already standing.
bool LoadTreeStage(float side) {
    // A side of 512 metres gives 128 pixels a side and 16,384 candidates; 1024 gives 256 and
    // 65,536, four times as many. The height resolution stays at 257 for both, so only the trees'
    // share grows.
    return LoadGeneratedLand(side, 257, Format("resolutionKind: PixelCount, pixelCount: {}", ToInt(side / 4)),
                             R"(          filters: [{inputKind: Constant, constantValue: 1}]
          groups:
            - area: {useOwnArea: false}
              layers:
                - kind: Trees
                  filters: {filterIndices: [0]}
                  treeSettings: {treeEntries: [{spacing: [3, 3, 3], scaleSpacingBySize: false}]})",
                             "treeStage");
}

struct GeneratorRun {
    GeneratorRun() { runtime.emplace(ProjectRuntimeOptions()); }

    /// One whole stage, as the scene's start would run it.
    void RunStage() {
        RuntimeTerrainGenerationDriver& driver =
            *GameObject::Find("Driver")->GetComponent<RuntimeTerrainGenerationDriver>();
        // The driver is set not to run on start, so the stage begins here and can be repeated in
        // every iteration. A set cloneObject is taken as the sign that it still runs: it has to be
        // set once StartCoroutine returns, or the loop would end without a frame.
        driver.StartCoroutine(driver.RunStages());
        while (driver.cloneObject) runtime->RunFrame();
    }

    std::optional<Runtime> runtime;
};

// Needs a loaded scene, as the results of the lookups are used without a check.
TerrainData& Ground() { return *GameObject::Find("Ground")->GetComponent<Terrain>()->terrainData; }

void HeightStage(benchmark::State& state) {
    GeneratorRun run;
    if (!LoadHeightStage(static_cast<int>(state.range()))) return state.SkipWithError("the land did not load");
    run.runtime->RunFrame();
    for (auto _ : state) run.RunStage();
    // Read once the timing is over. No target uses it; it shows beside the time what the stage
    // left in the terrain.
    state.counters["height"] = Ground().GetHeight(100, 100);
}
BENCHMARK(HeightStage)->Arg(513)->Arg(1025)->Unit(benchmark::kMillisecond);

/// The noise calls of the height stage's curve, for each of its pixels.
void PlainNoiseLoop(benchmark::State& state) {
    const int side = static_cast<int>(state.range());
    // Comes to 10,000 metres, so the first octave is sampled from 50 upwards: column 100 reads it
    // at 50.5.
    constexpr float origin = 50 * noiseFeature;
    for (auto _ : state) {
        float sum = 0;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const float x = origin + static_cast<float>(column), z = origin + static_cast<float>(row);
                sum += Mathf::PerlinNoise(x / noiseFeature, z / noiseFeature);
                float fineness = 2;
                // Each octave halves the feature size and the weight: the first pass has 100
                // metres and 1/2, the last 3.125 metres and 1/64. With the first call above that
                // makes seven calls a pixel, about 1.84 million for a side of 513.
                for (int octave = 1; octave < noiseOctaves; ++octave) {
                    const float size = noiseFeature / fineness;
                    sum += (Mathf::PerlinNoise(x / size, z / size) - 0.5f) / fineness;
                    fineness *= 2;
                }
            }
        }
        // Without this the compiler could drop the whole loop, since nothing else reads the sum.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(PlainNoiseLoop)->Arg(513)->Unit(benchmark::kMillisecond);

void TreeStage(benchmark::State& state) {
    GeneratorRun run;
    if (!LoadTreeStage(static_cast<float>(state.range()))) return state.SkipWithError("the land did not load");
    run.runtime->RunFrame();
    for (auto _ : state) run.RunStage();
    state.counters["trees"] = Ground().treeInstances().size();
}
BENCHMARK(TreeStage)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

// At the bound of 2, everything in the stage besides the noise may cost as much as the noise
// itself.
TARGET(.what = "a 513 x 513 height stage of seven octaves, over its noise alone", .of = "HeightStage/513",
       .over = "PlainNoiseLoop/513", .atMost = 2);
// There are 3.99 times the pixels, so 4.5 leaves about an eighth for costs that grow faster than
// the land.
TARGET(.what = "a 1025 x 1025 height stage against 513 x 513", .of = "HeightStage/1025", .over = "HeightStage/513",
       .atMost = 4.5);
// Twice the side is four times the area, so 5 lets the cost for each candidate grow by a quarter.
TARGET(.what = "four times the spaced trees", .of = "TreeStage/1024", .over = "TreeStage/512", .atMost = 5);

}  // namespace
}  // namespace orvenfold
