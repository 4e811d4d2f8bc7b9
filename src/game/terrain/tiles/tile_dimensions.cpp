// Keeping a tile's size, resolutions and pixel steps in agreement with its terrain.

#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_request.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

using Sizes = std::span<const int>;

constexpr int heightmapSizes[] = {4097, 2049, 1025, 513, 257, 129, 65, 33};
constexpr int textureSizes[] = {2048, 1024, 512, 256, 128, 64, 32, 16};
constexpr int patchSizes[] = {8, 16, 32, 64, 128};
constexpr int risingSizes[] = {32, 64, 128, 256, 512, 1024, 2048, 4096};

struct ChosenResolution {
    float TerrainTile::*value;
    int TerrainTile::*choice;
    Sizes sizes;
};

constexpr ChosenResolution chosenResolutions[] = {
    {&TerrainTile::heightmapResolution, &TerrainTile::heightmapChoice, heightmapSizes},
    {&TerrainTile::alphamapResolution, &TerrainTile::alphamapChoice, textureSizes},
    {&TerrainTile::basemapResolution, &TerrainTile::basemapChoice, textureSizes},
    {&TerrainTile::detailResolutionPerPatch, &TerrainTile::detailPatchChoice, patchSizes},
};

std::optional<int> ChoiceOf(Sizes sizes, float size) {
    const auto found = std::ranges::find(sizes, size);
    if (found == sizes.end()) return std::nullopt;
    return static_cast<int>(found - sizes.begin());
}

std::optional<int> SizeOf(Sizes sizes, int choice) {
    if (choice < 0 || choice >= std::ssize(sizes)) return std::nullopt;
    return sizes[choice];
}

bool AsksForPart(std::string_view request, std::string_view keyword) {
    return AsksFor(request, keyword) || AsksFor(request, allKeyword);
}

/// Metres between that many samples, of which the outer ones lie on the edges.
Vector2 PixelSize(const TerrainData& ground, float resolution) { return WidthAndLength(ground) / (resolution - 1); }

void ReadSize(TerrainTile& tile, const TerrainData& ground) {
    tile.size = ground.size();
    TerrainGenerator::CheckTileSizeMatch(tile);
    tile.sampleSpacing = tile.size / ground.heightmapResolution();
}

void ReadResolutions(TerrainTile& tile, const TerrainData& ground) {
    tile.heightmapResolution = ground.heightmapResolution();
    tile.alphamapResolution = ground.alphamapResolution();
    tile.detailResolution = ground.detailResolution();
    tile.basemapResolution = ground.baseMapResolution;
    TerrainGenerator::ReadResolutionChoices(tile);
    TerrainGenerator::CheckTileResolutionMatch(tile);
}

void ReadPixelSizes(TerrainTile& tile, const TerrainData& ground) {
    tile.heightmapPixelSize = PixelSize(ground, ground.heightmapResolution());
    tile.alphamapPixelSize = PixelSize(ground, ground.alphamapResolution());
    tile.detailPixelSize = PixelSize(ground, ground.detailResolution());
}

void ReadPrototypes(TerrainTile& tile, std::string_view request) {
    if (AsksFor(request, splatKeyword)) {
        TerrainGenerator::ReadSplatPrototypes(tile);
        TerrainGenerator::CheckSplatPrototypes(tile);
    }
    if (AsksFor(request, treeKeyword)) {
        TerrainGenerator::ReadTreePrototypes(tile);
        TerrainGenerator::CheckTreePrototypes(tile);
    }
    if (AsksFor(request, detailKeyword)) {
        TerrainGenerator::ReadDetailPrototypes(tile);
        TerrainGenerator::CheckDetailPrototypes(tile);
    }
}

/// The area keeps its share of the tile.
void ApplySize(const TerrainTile& tile, TerrainData& ground) {
    const Vector3 oldSize = ground.size();
    if (oldSize != tile.size) ground.SetSize(tile.size);
    const float growthX = tile.size.x / oldSize.x, growthZ = tile.size.z / oldSize.z;

    tile.area->fullRect = {Vector2::zero, WidthAndLength(ground)};
    Rect& rect = tile.area->areaRect;
    rect = Rect::MinMaxRect(rect.xMin() * growthX, rect.yMin() * growthZ, rect.xMax() * growthX, rect.yMax() * growthZ);
}

}  // namespace

void ApplyResolutions(const TerrainTile& tile, TerrainData& ground) {
    if (ground.heightmapResolution() != tile.heightmapResolution) {
        ground.SetHeightmapResolution(ToInt(tile.heightmapResolution));
        ground.SetSize(tile.size);  // so the area is not rescaled when both change at once
    }
    if (ground.alphamapResolution() != tile.alphamapResolution) {
        ground.SetAlphamapResolution(ToInt(tile.alphamapResolution));
    }
    ground.baseMapResolution = ToInt(tile.basemapResolution);
    ground.SetDetailResolution(ToInt(tile.detailResolution), ToInt(tile.detailResolutionPerPatch));
}

void ReadTileMeasures(TerrainTile& tile, const TerrainData& ground) {
    ReadSize(tile, ground);
    ReadPixelSizes(tile, ground);
}

int TerrainGenerator::SizeToChoice(int size) { return ChoiceOf(risingSizes, size).value_or(-1); }

int TerrainGenerator::ChoiceToSize(int choice) { return SizeOf(risingSizes, choice).value_or(-1); }

void TerrainGenerator::ReadResolutionChoices(TerrainTile& tile) {
    for (const auto& [value, choice, sizes] : chosenResolutions) {
        if (const auto found = ChoiceOf(sizes, tile.*value)) tile.*choice = *found;
    }
}

void TerrainGenerator::ApplyResolutionChoices(TerrainTile& tile) {
    for (const auto& [value, choice, sizes] : chosenResolutions) {
        if (const auto found = SizeOf(sizes, tile.*choice)) tile.*value = *found;
    }
}

void TerrainGenerator::SetAreaStep(TerrainTile& tile, GenerationArea& area) {
    if (!HasGround(tile)) return;
    const TerrainData& ground = GroundOf(tile);
    const Vector2 extent = WidthAndLength(ground);
    const auto use = [&](Vector2 step, float resolution) {
        area.pixelStep = area.appliedStep = step;
        area.resolution = resolution;
    };

    using enum ResolutionKind;
    switch (area.resolutionKind) {
        case Keep: return;
        case Heightmap: return use(PixelSize(ground, ground.heightmapResolution()), tile.heightmapResolution);
        case Alphamap: return use(extent / ground.alphamapResolution(), tile.alphamapResolution);
        case PixelCount: return use(extent / area.pixelCount, area.pixelCount);
        case Detail: return use(extent / ground.detailResolution(), tile.detailResolution);
        case CoarsePixelCount: return use(extent / area.coarsePixelCount, area.coarsePixelCount);
        case OneMetre: return use(Vector2::one, extent.x);
        case KeepStep: return use(area.pixelStep, extent.x / area.pixelStep.x);
        case ColourMap:
            // The colour map stands in for the alphamap, so that the scan finds its pixels in the same way.
            tile.alphamapPixelSize = PixelSize(ground, colourMapResolution);
            tile.alphamapResolution = colourMapResolution;
            return use(extent / colourMapResolution, colourMapResolution);
    }
}

void TerrainGenerator::SetGroupAreaSteps(TerrainTile& tile) {
    for (const auto& group : groups) SetAreaStep(tile, *group->area);
}

void TerrainGenerator::SetFixedAreaStep(GenerationArea& area) const {
    area.pixelStep = area.appliedStep = {meshPixelStep, meshPixelStep};
    area.resolution = meshPixelStep;
}

void TerrainGenerator::ReadBackTile(TerrainTile& tile, std::string_view request) {
    if (!HasGround(tile)) return;
    const TerrainData& ground = GroundOf(tile);
    GenerationArea& area = *tile.area;
    const bool readsSize = AsksForPart(request, sizeKeyword);
    const bool readsResolutions = AsksForPart(request, resolutionKeyword);
    const bool readsSteps = AsksForPart(request, stepKeyword);
    const bool readsArea = AsksFor(request, areaKeyword);

    tile.splatCount = ground.alphamapLayers();
    tile.terrainName = tile.terrain->name();
    if (readsSize) ReadSize(tile, ground);
    if (readsResolutions) ReadResolutions(tile, ground);
    if (readsSteps) ReadPixelSizes(tile, ground);
    if (readsArea) {
        ResetTileArea(tile);
        area.updateCaptions();
        ReadRenderingSettings(tile);
    }
    if (readsSize || readsResolutions || readsSteps || readsArea) {
        SetAreaStep(tile, area);
        SetGroupAreaSteps(tile);
    }
    if (area.areaRect.xMax() > ground.size().x) area.areaRect.SetXMax(ground.size().x);
    if (area.areaRect.yMax() > ground.size().z) area.areaRect.SetYMax(ground.size().z);
    ReadPrototypes(tile, request);
}

void TerrainGenerator::ReadBackAllTiles(std::string_view request) {
    for (const auto& tile : tiles) {
        ReadBackTile(*tile, request);
        CheckTileSizeMatch(*tile);
    }
}

void TerrainGenerator::ApplyTileDimensions(TerrainTile& tile, std::string_view changes) {
    if (!tile.terrain) return;
    if (AsksForPart(changes, resolutionKeyword)) ApplyResolutions(tile, GroundOf(tile));
    if (AsksForPart(changes, sizeKeyword)) ApplySize(tile, GroundOf(tile));
    ReadBackTile(tile, Format("{}{}", stepKeyword, changes));
}

void TerrainGenerator::CopyDimensionsToAllTiles(const TerrainTile& source, std::string_view changes) {
    for (const auto& tile : tiles) {
        // `allKeyword` copies nothing: each tile then applies its own values.
        if (AsksFor(changes, sizeKeyword)) tile->size = source.size;
        if (AsksFor(changes, resolutionKeyword)) {
            tile->detailResolution = source.detailResolution;
            for (const auto& resolution : chosenResolutions) *tile.*resolution.value = source.*resolution.value;
        }
        tile->displayColour = changedTileColour;
        ApplyTileDimensions(*tile, changes);
        ReadBackTile(*tile, changes);
    }
}

void TerrainGenerator::ResetTileArea(TerrainTile& tile) {
    if (!HasGround(tile)) return;
    tile.area->fullRect = {Vector2::zero, WidthAndLength(GroundOf(tile))};
    tile.area->ResetRectToFull();
}

void TerrainGenerator::CopyAreaToAllTiles(const TerrainTile& source) {
    for (const auto& tile : tiles) {
        const GenerationArea& from = *source.area;
        GenerationArea& area = *tile->area;
        area.resolutionKind = from.resolutionKind;
        area.areaRect = from.areaRect;
        area.pixelStep = from.pixelStep;
        area.pixelCount = from.pixelCount;
        area.coarsePixelCount = from.coarsePixelCount;
        area.updateCaptions();
        tile->displayColour = changedTileColour;
    }
}

void TerrainGenerator::RefreshTileRects() {
    for (const auto& tile : tiles) tile->worldRect = WorldRectOf(*tile->terrain);
    if (trackReferenceTerrain && referenceTerrain) referenceTerrainRect = WorldRectOf(*referenceTerrain);
}

void TerrainGenerator::CheckTileSizeMatch(TerrainTile& tile) {
    if (!HasGround(tile)) return;
    const Vector3 size = GroundOf(tile).size();
    tile.sizeMatches = tile.size.x == size.x && tile.size.y == size.y && tile.size.z == size.z;
}

void TerrainGenerator::CheckTileResolutionMatch(TerrainTile& tile) {
    if (!HasGround(tile)) return;
    const TerrainData& ground = GroundOf(tile);
    tile.resolutionsMatch = tile.heightmapResolution == ground.heightmapResolution() &&
                            tile.alphamapResolution == ground.alphamapResolution() &&
                            tile.detailResolution == ground.detailResolution() &&
                            tile.basemapResolution == ground.baseMapResolution;
}

}  // namespace orvenfold
