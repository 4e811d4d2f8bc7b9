#pragma once

#include "engine/engine.h"
#include "game/terrain/run/run_results.h"

namespace orvenfold {

class TerrainGenerator;

/// The name by which the driver finds the generator's object.
inline constexpr std::string_view terrainGeneratorName = "Terrain Generator";

/// Generates the scene's landscape while the scene starts: stage by stage, each on a fresh clone of the generator.
/// Neither it nor the terrains may sit on or under the generator's object, which is cloned whole.
class RuntimeTerrainGenerationDriver : public MonoBehaviour {
public:
    Ref<GameObject> generatorObject;  // found by its name as the driver starts, and cloned for each stage
    Ref<TerrainGenerator> templateGenerator;
    Ref<GameObject> cloneObject;  // of the stage under way
    Ref<TerrainGenerator> cloneGenerator;
    int stageIndex = 0;  // how many stages have had their turn

    bool runOnStart = true;
    bool buildGridFirst = false;  // of the generator's `wantedGridSize`
    int targetFrameRate = 90;     // a step takes at most such a frame's time

    // The stages, in the order in which they run
    bool heightmapStage = false, splatStage = false, treeStage = false, grassStage = false, objectStage = false;

    // New noise offsets for the height layers
    int offsetSeed = 10;
    bool randomOffsetSeed = false;  // taken from the real time
    bool randomizeHeightOffsets = false;
    Vector2 heightOffsetRange{0, 1000};  // least and most

    Routine RunStages();
    Routine StepEachFrame();
    /// Starts the next stage that is switched on; false when none is left.
    bool AdvanceStage();
    StartResult SpawnGeneratorClone();
    void DestroyClone() { Destroy(cloneObject); }
    void FlushAllTiles();
    void GroupTilesUnderParent();

    REFLECT(RuntimeTerrainGenerationDriver, MonoBehaviour, generatorObject, templateGenerator, cloneObject,
            cloneGenerator, stageIndex, runOnStart, buildGridFirst, targetFrameRate, heightmapStage, splatStage,
            treeStage, grassStage, objectStage, offsetSeed, randomOffsetSeed, randomizeHeightOffsets, heightOffsetRange,
            RunStages, StepEachFrame, AdvanceStage, SpawnGeneratorClone, DestroyClone, FlushAllTiles,
            GroupTilesUnderParent)

private:
    void Start();
    void BuildGrid();

    StartResult stageStart_ = StartResult::Started;
};

}  // namespace orvenfold
