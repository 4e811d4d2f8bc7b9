// The three ways to start a run, and the opening of each of its passes.

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

// The scan asks no switch, so whatever is off must be pruned first.
constexpr std::string_view runRequest =
    "setUpGroupAreas pruneToOutputs findHeightLayers detectNormalInputs fitImages prepareColumnBuffers "
    "clearPlacedObjects collectSubEntries";

constexpr int colourChannels = 3, layersPerAlphamap = TerrainData::layersPerAlphamapTexture;

// Takes the larger of the lower edges and the smaller of the upper ones: 0 to 500 and 300 to 900
// give 300 to 500. Rectangles that do not meet give a negative size rather than an empty one, as 0
// to 10 and 20 to 30 give 20 to 10.
Rect Intersection(Rect a, Rect b) {
    return Rect::MinMaxRect(Mathf::Max(a.xMin(), b.xMin()), Mathf::Max(a.yMin(), b.yMin()),
                            Mathf::Min(a.xMax(), b.xMax()), Mathf::Min(a.yMax(), b.yMax()));
}

// The condition must match the one by which PrepareTileOutputs picks its imports, or a run could
// start for an import that is then skipped.
template <class Import>
bool AnyActive(const List<Import>& imports) {
    return std::ranges::any_of(imports.items(), [](const Import& entry) { return entry.holder && entry.enabled; });
}

/// The steps of which the starts are made.
class RunStart {
public:
    // Creating this object already resets the generator: group 0 becomes current, its scan returns
    // to the first tile or source, and the random numbers restart from the seed, so equal settings
    // draw equal numbers. The starts rely on that and create it before they read currentGroup.
    explicit RunStart(TerrainGenerator& generator) : generator_(generator) {
        generator_.currentGroup = generator_.groups[0];
        Random::SetSeed(generator_.seed);
        generator_.currentGroup->scanTileIndex = 0;
    }

    /// Group 0 alone: what an earlier run left there would end the first pass as a sub-group's.
    void BeginGroupStack() { generator_.groupStack = {0}; }

    StartResult PrepareTiles() {
        // Comes first because everything below reaches through each tile's terrain to its data
        // without testing for null.
        DropTilesWithoutTerrain();
        generator_.BindAllAlphamapTextures();
        if (generator_.tiles.empty()) return StartResult::NothingToGenerate;
        // PrepareArea shifts areas by the tiles' world positions, so these have to be current by
        // then.
        generator_.RefreshTileRects();

        // There is one set of buffers, so an area across several tiles is generated one tile's share at a time.
        const bool sharesOut = generator_.useGroupArea && generator_.tiles.size() > 1 &&
                               (generator_.heightmapOutputOn || generator_.grassOutputOn || generator_.treeOutputOn);
        // From here on BeginTilePass uses each tile's own area, which the loop below cuts down to
        // the group's.
        if (sharesOut) generator_.useGroupArea = false;
        // A copy, because BeginTilePass later points the group at a tile's area.
        const Rect groupRect = generator_.currentGroup->area->areaRect;

        for (const auto& tile : generator_.tiles) {
            PrepareArea(*tile);
            // Follows PrepareArea, which has brought the tile's area into world space. Leaving
            // aside the half-step margin, a group area from 500 to 1500 over tiles at 0 to 1000
            // and 1000 to 2000 becomes 500 to 1000 and 1000 to 1500.
            if (sharesOut) tile->area->areaRect = Intersection(tile->area->areaRect, groupRect);
            if (const StartResult result = PreparePixelBuffers(*tile); result != StartResult::Started) {
                generator_.currentTile = tile;
                return result;
            }
        }
        SizeBuffers(first());
        return StartResult::Started;
    }

    void ValidateStack() {
        BeginGroupStack();
        generator_.LinkCloneToTemplate();
        // The stack and the link to the template must be in place first, as the request works on
        // the groups found through them.
        generator_.SyncPrototypesAndValidate(runRequest, 0, /*includeInactive=*/false);
    }

    bool OpenFirstTile(bool keepBuffers) {
        if (!generator_.PrepareTileOutputs(keepBuffers)) return false;
        // Read only now, because PrepareTileOutputs may have moved the index past unselected
        // tiles.
        generator_.currentTile = generator_.tiles[generator_.currentGroup->scanTileIndex];
        generator_.CheckStackReferences();
        // The height buffer is all zeros unless a layer fills it. Left on, the output would
        // flatten a terrain for which no height layer exists.
        if (!generator_.heightLayerPresent) generator_.heightmapOutputOn = false;
        return true;
    }

    // Called once the preparations are done, so their time counts neither towards the run nor
    // towards its first step.
    void StartClock() {
        generator_.runStartTime = Time::realtimeSinceStartup();
        generator_.runElapsed = 0;
        generator_.lastStepTime = Time::realtimeSinceStartup();
    }

private:
    const TerrainTile& first() const { return *generator_.tiles[0]; }

    /// For the first tile; opening the first selected tile fits them to that one.
    void SizeBuffers(const TerrainTile& tile) {
        const TerrainData& data = *tile.terrain->terrainData;
        if (generator_.heightmapOutputOn) {
            const int side = data.heightmapResolution();
            generator_.heightBuffer = Grid<float>(side, side);
        }
        if (generator_.grassOutputOn) {
            const int side = ToInt(tile.detailResolution);
            // Made anew, so nothing that an earlier, interrupted run left in the buffers is
            // carried over. FitDetailBuffers enlarges the list for tiles with more kinds of grass.
            generator_.detailBuffers = List<RunStartRecord>(data.detailPrototypes().size());
            for (RunStartRecord& buffer : generator_.detailBuffers) buffer.grid = Grid<int>(side, side);
        }
    }

    void DropTilesWithoutTerrain() {
        List<Shared<TerrainTile>>& tiles = generator_.tiles;
        // Only a kept tile moves the first index on; after a removal the next tile has slid into
        // the same place. If the middle one of three tiles has no terrain, the last ends with a
        // tileIndex of 1 and a liveIndex of 2, its place before the removal.
        for (int kept = 0, examined = 0; kept < tiles.size(); ++examined) {
            TerrainTile& tile = *tiles[kept];
            tile.tileIndex = kept;
            tile.liveIndex = examined;
            if (tile.terrain && tile.terrain->terrainData) {
                ++kept;
            } else {
                tiles.RemoveAt(kept);
            }
        }
    }

    void PrepareArea(TerrainTile& tile) {
        const TerrainData& data = *tile.terrain->terrainData;
        // The output buffers are fitted by these copies, so a terrain whose resolution was changed
        // since the last run would otherwise get grids of the wrong size.
        tile.heightmapResolution = data.heightmapResolution();
        tile.alphamapResolution = data.alphamapResolution();
        tile.detailResolution = data.detailResolution();
        // The scan measures by the record, which a tile written by hand has never had read from its terrain.
        ReadTileMeasures(tile, data);

        GenerationArea& area = *tile.area;
        // Has to precede SetAreaStep, since the step depends on which resolution the area follows.
        // A kind that has been set is left alone.
        if (area.resolutionKind == ResolutionKind::Keep) generator_.ChooseAreaResolutionMode(tile, area);
        generator_.SetAreaStep(tile, area);
        Rect& rect = area.areaRect;
        // Remembers the area before it is shifted and widened below.
        area.localRect = rect;
        // An area that starts at 100 in a tile standing at 1000 becomes one that starts at 1100.
        if (!generator_.worldSpaceAreas) rect.SetPosition(rect.position() + tile.worldRect.position());
        // Object placement gets the exact area, without the margin added below.
        if (generator_.objectOutputOn) return;
        // Half a step to spare, so that rounding never loses the last column or row.
        rect.SetXMax(rect.xMax() + area.pixelStep.x * 0.5f);
        // Rows are scanned from yMax downwards, so the spare half step belongs at the lower edge.
        // With a step of 2, an area from 0 to 100 both ways ends at 101 in x and begins at -1 in
        // y.
        rect.SetYMin(rect.yMin() - area.pixelStep.y * 0.5f);
    }

    // Needs the tiles in order, beginning with the first: its counts, stored here in its own turn,
    // are the measure for the rest. Later tiles may have more prototypes than it has, but not
    // fewer.
    StartResult PreparePixelBuffers(TerrainTile& tile) {
        const TerrainTile& first = this->first();
        const TerrainData& data = *tile.terrain->terrainData;
        if (generator_.colourMapOutputOn) {
            tile.colourChannelCount = colourChannels;
            tile.layerColour = tile.pixelColour = List<float>(colourChannels);
        }
        if (generator_.splatOutputOn) {
            const int count = tile.splatCount = data.alphamapLayers();
            if (count == 0) return StartResult::NoSplatPrototype;
            if (count == 1) return StartResult::OneSplatPrototype;
            if (count < first.splatCount) return StartResult::FewerSplatPrototypes;
            tile.layerSplat = tile.filterSplat = List<float>(count);
            // Rounded up to whole alphamap textures, so that weights can be handed over a full
            // pixel at a time. At four layers to a texture, 5 layers give (5 + 3) / 4 * 4 = 8
            // places.
            tile.pixelSplat = List<float>((count + layersPerAlphamap - 1) / layersPerAlphamap * layersPerAlphamap);
        }
        // One texture, sized by the first tile's area, serves the whole run. One that exists
        // already is reused.
        if (generator_.exportHeightmap && !generator_.exportTexture) {
            const int side = ToInt(first.area->resolution);
            generator_.exportTexture = New<Texture2D>(side, side, TextureFormat::RGB24, /*mipmaps=*/false);
        }
        if (generator_.grassOutputOn) {
            const int count = data.detailPrototypes().size();
            if (count < first.terrain->terrainData->detailPrototypes().size()) {
                return StartResult::FewerDetailPrototypes;
            }
            // This length also tells ApplyOutputsToTile how many detail layers to write.
            tile.pixelGrass = List<float>(count);
        }
        return StartResult::Started;
    }

    TerrainGenerator& generator_;
};

}  // namespace

// Only prepares a run. The caller still has to set generating and call GenerateStep until the run
// ends, as the runtime driver does.
StartResult TerrainGenerator::StartGeneration() {
    if (onlyHeightmapOn()) heightsOnly = true;
    RunStart start(*this);
    // Read before PrepareTiles, which may switch it off again when the area is shared out among
    // tiles.
    useGroupArea = currentGroup->area->useOwnArea;
    if (const StartResult result = start.PrepareTiles(); result != StartResult::Started) return result;
    start.ValidateStack();
    if (!start.OpenFirstTile(/*keepBuffers=*/false)) return StartResult::NoGround;

    // Imports were already taken in when the first tile was opened, so they are worth a run even
    // where the group has no layers.
    const bool imports = (treeOutputOn && HasActiveTreeImport()) || (grassOutputOn && HasActiveGrassImport());
    if (currentGroup->layers.empty() && !imports) return StartResult::NothingToGenerate;
    start.StartClock();
    // Comes last because it takes its area from currentTile, which OpenFirstTile has just set.
    BeginTilePass();
    return StartResult::Started;
}

// Goes over the tiles again with the buffers of an earlier pass. It neither prepares the tiles nor
// validates the stack, so it relies on the areas, resolutions and pruning that a full start has
// left.
StartResult TerrainGenerator::StartHeightsOnly() {
    heightsOnly = true;
    RunStart start(*this);
    useGroupArea = currentGroup->area->useOwnArea;
    start.BeginGroupStack();
    if (!start.OpenFirstTile(/*keepBuffers=*/true)) return StartResult::NoGround;
    start.StartClock();
    BeginTilePass();
    return StartResult::Started;
}

StartResult TerrainGenerator::StartFromMeshSources() {
    RunStart start(*this);
    // Unusable sources are removed from the list itself, since the methods below use the mesh and
    // object of each one without testing them.
    meshSources.RemoveAll([](const Shared<MeshSource>& source) {
        return !(source->sourceObject && source->meshFilter && source->mesh && source->active);
    });
    // The index was reset to 0 just now, so this fails only when no source is left.
    // FitAreaToMeshSources needs at least one.
    if (!HasNextMeshSource()) return StartResult::NoGround;
    StoreMeshSourceFootprints();
    FitAreaToMeshSources();
    MeasureMeshSourceRange();

    start.ValidateStack();
    if (currentGroup->layers.empty()) return StartResult::NothingToGenerate;
    // Called directly here, as no tile is opened that would do it.
    CheckStackReferences();
    start.StartClock();
    BeginMeshSourcePass();
    return StartResult::Started;
}

void TerrainGenerator::ClearOutputFlags() {
    heightmapOutputOn = colourMapOutputOn = splatOutputOn = treeOutputOn = grassOutputOn = objectOutputOn = false;
}

bool TerrainGenerator::HasActiveTreeImport() const { return AnyActive(settings.treeImports); }

bool TerrainGenerator::HasActiveGrassImport() const { return AnyActive(settings.grassImports); }

// Picks the finest resolution among the outputs that are on, so that no output is scanned more
// coarsely than it is stored.
void TerrainGenerator::ChooseAreaResolutionMode(const TerrainTile& tile, GenerationArea& area) const {
    const TerrainData& data = *tile.terrain->terrainData;
    int finest = 0;
    const auto consider = [&](bool isOn, int resolution, ResolutionKind kind) {
        // On a tie the earlier output wins. With heightmap at 513 and grass at 1024 the area
        // follows Detail; with splat at 512 instead of the grass it stays with Heightmap.
        if (!isOn || resolution <= finest) return;
        finest = kind == ResolutionKind::ColourMap ? colourMapResolution : resolution;
        area.resolutionKind = kind;
    };
    consider(heightmapOutputOn, data.heightmapResolution(), ResolutionKind::Heightmap);
    consider(colourMapOutputOn, data.alphamapResolution(), ResolutionKind::ColourMap);
    consider(splatOutputOn, data.alphamapResolution(), ResolutionKind::Alphamap);
    consider(grassOutputOn, data.detailResolution(), ResolutionKind::Detail);
    consider(treeOutputOn, area.pixelCount, ResolutionKind::PixelCount);
    consider(objectOutputOn, area.coarsePixelCount, ResolutionKind::CoarsePixelCount);
    // No output had a resolution to offer, yet the area still needs a definite kind.
    if (finest == 0) area.resolutionKind = ResolutionKind::Detail;
}

void TerrainGenerator::BeginTilePass() {
    if (!useGroupArea) {
        // The group now shares the tile's area object, so a change to one is a change to the
        // other.
        currentGroup->area = currentTile->area;
        for (const auto& tile : tiles) tile->currentMark = false;
        currentTile->currentMark = true;
    }
    // The scan begins at the far edge and works down towards yMin.
    currentGroup->scanStartZ = currentGroup->area->areaRect.yMax();
    PickGroupImages();
}

void TerrainGenerator::BeginMeshSourcePass() {
    currentMeshSource = meshSources[currentGroup->scanTileIndex];
    const Rect footprint = MeshSourceFootprint(currentGroup->scanTileIndex);
    const auto up = [&](float edge) { return Mathf::Ceil(edge / meshPixelStep) * meshPixelStep; };
    const auto down = [&](float edge) { return Mathf::Floor(edge / meshPixelStep) * meshPixelStep; };
    Rect& rect = currentGroup->area->areaRect;
    // Every edge moves inward to a multiple of the step, which keeps samples on the mesh and on
    // one grid for all sources. With a step of 0.5, 0.3 to 9.7 becomes 0.5 to 9.5. A mesh lying
    // between two grid lines gets a maximum below its minimum: 0.1 to 0.4 becomes 0.5 to 0.
    rect = Rect::MinMaxRect(up(footprint.xMin()), up(footprint.yMin()), down(footprint.xMax()), down(footprint.yMax()));
    currentGroup->scanStartZ = rect.yMax();
}

Rect TerrainGenerator::MeshSourceFootprint(int index) const {
    const MeshSource& source = *meshSources[index];
    const Bounds bounds = source.mesh->bounds();
    const Vector3 corner = bounds.min() + source.sourceObject->transform()->position();
    // Areas lie flat on the ground, so the world's z takes the place of the rectangle's y.
    return {corner.x, corner.z, bounds.size().x, bounds.size().z};
}

void TerrainGenerator::StoreMeshSourceFootprints() {
    for (int i = 0; i < meshSources.size(); ++i) meshSources[i]->footprint = MeshSourceFootprint(i);
}

void TerrainGenerator::FitAreaToMeshSources() {
    Rect& all = generatorArea->areaRect;
    // Starts from a real footprint, not an empty rectangle, which would pull the world's origin
    // into the area.
    all = MeshSourceFootprint(0);
    for (int i = 1; i < meshSources.size(); ++i) {
        const Rect footprint = MeshSourceFootprint(i);
        if (footprint.xMin() < all.xMin()) all.SetXMin(footprint.xMin());
        if (footprint.xMax() > all.xMax()) all.SetXMax(footprint.xMax());
        if (footprint.yMin() < all.yMin()) all.SetYMin(footprint.yMin());
        if (footprint.yMax() > all.yMax()) all.SetYMax(footprint.yMax());
    }
}

void TerrainGenerator::SampleMeshSourceAt(const MeshSource& source, float x, float z) {
    // The ray starts this far above the source's position and runs twice as far down, so surfaces
    // outside that band count as misses.
    constexpr float reach = 1000;  // metres above and below the source
    RaycastHit hit;
    // The filter is tested against the layer's number, not its bit, as when the sources are collected.
    heightReference.hit =
        Physics::Raycast({x, source.sourceTransform->position().y + reach, z}, Vector3::down, hit, 2 * reach) &&
        (hit.transform()->gameObject()->layer() & meshSourceLayerFilter) == meshSourceLayerFilter;
    // After a miss the other fields still describe the last hit, so readers must look at hit
    // first.
    if (!heightReference.hit) return;
    heightReference.hitHeight = hit.point.y;
    // Level ground, with a normal.y of 1, gives 0; 0.75 gives 0.5 and 0.5, a slope of 60 degrees,
    // gives 1. Steeper faces go beyond that, up to 2 for a vertical wall.
    heightReference.steepness = 1 - 2 * (hit.normal.y - 0.5f);
    heightReference.hitNormal = hit.normal;
    heightReference.hitTransform = hit.transform();
}

void TerrainGenerator::UseMeshSourceStep(GenerationArea& area) {
    areaSpan = meshPixelStep;
    area.resolutionKind = ResolutionKind::CoarsePixelCount;
}

}  // namespace orvenfold
