/*
 * Runs landscape generation in play as a series of stages, each producing one kind of output.
 * RunStages asks AdvanceStage for the next wanted stage; that switches a single output on in the
 * template, clones the whole generator object and starts the clone's run. StepEachFrame then
 * advances the clone a step per frame while RunStages waits, the two meeting only through the
 * clone's generating flag. The template's settings must therefore be in place before the clone is
 * made, and a stage that fails to start is reported and passed over.
 */
#include "game/terrain/run/generation_driver.h"

#include "engine/terrain/terrain.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {

REGISTER(RuntimeTerrainGenerationDriver)

namespace {

using Driver = RuntimeTerrainGenerationDriver;

struct Stage {
    std::string_view name;
    bool Driver::*wanted;
    LayerOutputKind output;
};

// The order matters: imported trees take their height from the terrain, so the heightmap stage has
// to have written it before they are placed.
constexpr Stage stages[] = {
    {"heightmap", &Driver::heightmapStage, LayerOutputKind::Heightmap},
    {"splat", &Driver::splatStage, LayerOutputKind::Splat},
    {"tree", &Driver::treeStage, LayerOutputKind::Trees},
    {"grass", &Driver::grassStage, LayerOutputKind::Grass},
    {"object", &Driver::objectStage, LayerOutputKind::Objects},
};

constexpr std::string_view cloneName = "Terrain Generator (running)";
constexpr std::string_view gridParentName = "Terrain Tiles";
// Turns seconds into whole seeds: 3.5 seconds give 7000, and moments half a millisecond apart
// already differ.
constexpr float seedsPerSecond = 2000;

// Asked only about failed starts, so the default case stands for NothingToGenerate.
std::string_view Explain(StartResult result) {
    switch (result) {
        case StartResult::NoGround: return "no tile is selected";
        case StartResult::NoSplatPrototype: return "a tile has no ground texture";
        case StartResult::OneSplatPrototype: return "a tile has only one ground texture";
        case StartResult::FewerSplatPrototypes: return "a tile has fewer ground textures than the first";
        case StartResult::FewerDetailPrototypes: return "a tile has fewer kinds of grass than the first";
        default: return "there is no terrain, or no layer for it";
    }
}

}  // namespace

void RuntimeTerrainGenerationDriver::Start() {
    generatorObject = GameObject::Find(terrainGeneratorName);
    templateGenerator = generatorObject->GetComponent<TerrainGenerator>();
    templateGenerator->heightmapOutputOn = templateGenerator->splatOutputOn = false;
    if (runOnStart) StartCoroutine(RunStages());
}

Routine RuntimeTerrainGenerationDriver::RunStages() {
    stageIndex = 0;
    if (buildGridFirst) BuildGrid();
    while (AdvanceStage()) {
        // AdvanceStage also returns true for a stage that could not start; its clone must not be
        // stepped, and the next stage still gets its turn.
        if (stageStart_ != StartResult::Started) continue;
        // StartGeneration does not set this. It has to be true before StepEachFrame starts, or
        // that routine would end at once.
        cloneGenerator->generating = true;
        StartCoroutine(StepEachFrame());
        while (cloneGenerator && cloneGenerator->generating) co_await NextFrame();
        // Seams need both neighbours finished, so they are stitched once the clone has done all
        // its tiles.
        if (cloneGenerator && cloneGenerator->splatOutputOn) cloneGenerator->StitchAlphamapSeams();
    }
    DestroyClone();
}

Routine RuntimeTerrainGenerationDriver::StepEachFrame() {
    const Ref<TerrainGenerator> clone = cloneGenerator;  // the next stage's clone gets a routine of its own
    while (clone && clone->generating) {
        // The current group is looked up anew for each step, as a step can end by entering a
        // sub-group.
        clone->GenerateStep(*clone->currentGroup);
        if (clone->generating) co_await NextFrame();
    }
}

bool RuntimeTerrainGenerationDriver::AdvanceStage() {
    templateGenerator->ClearOutputFlags();
    if (randomOffsetSeed) offsetSeed = ToInt(Time::realtimeSinceStartup() * seedsPerSecond);

    while (stageIndex >= 0 && stageIndex < std::ssize(stages)) {
        // Counted on before the test, so stages that are off or fail are not tried again. With
        // only splat and object wanted, the first call leaves 2 here, the second 5, and the third
        // returns false.
        const Stage& stage = stages[stageIndex++];
        if (!(this->*stage.wanted)) continue;
        *templateGenerator->outputSwitch(stage.output) = true;
        stageStart_ = SpawnGeneratorClone();
        // Done after the start but before RunStages lets the clone take its first step, so the
        // whole stage uses the new offsets.
        if (stage.output == LayerOutputKind::Heightmap && randomizeHeightOffsets) {
            cloneGenerator->RandomizeLayerOffsets(stage.output, offsetSeed, heightOffsetRange.x, heightOffsetRange.y);
        }
        if (stageStart_ != StartResult::Started) {
            Debug::LogWarning(Format("The {} stage is left out: {}.", stage.name, Explain(stageStart_)), this);
        }
        return true;
    }
    return false;
}

StartResult RuntimeTerrainGenerationDriver::SpawnGeneratorClone() {
    if (cloneGenerator) DestroyClone();
    cloneObject = Instantiate(generatorObject);
    cloneObject->SetName(cloneName);
    cloneGenerator = cloneObject->GetComponent<TerrainGenerator>();
    // Must be set before StartGeneration, which links the clone to its template while validating
    // the stack.
    cloneGenerator->templateGenerator = templateGenerator;
    cloneGenerator->targetFramesPerSecond = targetFrameRate;
    cloneGenerator->runtimeClone = true;
    return cloneGenerator->StartGeneration();
}

void RuntimeTerrainGenerationDriver::FlushAllTiles() {
    for (const auto& tile : templateGenerator->tiles) tile->terrain->Flush();
    Debug::Log("The terrains have been flushed.", this);
}

void RuntimeTerrainGenerationDriver::GroupTilesUnderParent() {
    const Ref<Transform> parent = GameObject::Create(gridParentName)->transform();
    for (const auto& tile : templateGenerator->tiles) tile->terrain->transform()->SetParent(parent);
}

void RuntimeTerrainGenerationDriver::BuildGrid() {
    TerrainGenerator& generator = *templateGenerator;
    const Vector2 size = generator.wantedGridSize;
    // Holds a share of its own, so the tile outlives any change that building the grid makes to
    // the list. The list is read afresh afterwards.
    const Shared<TerrainTile> first = generator.tiles[0];
    generator.CreateTileGrid(*first, size.x, size.y);
    // Positioning knows only squares, and would undo any other grid.
    if (size.x == size.y) generator.PositionTiles(*generator.tiles[0], true);
    GroupTilesUnderParent();
}

}  // namespace orvenfold
