// How the tiles' terrains are drawn.

#include "game/terrain/components/terrain_components.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

using Record = TileRendering;
using Pending = TerrainQualitySettings;
using Tiles = List<Shared<TerrainTile>>;

/// Whose records take a value that is given to all tiles.
enum class Reach { EveryTile, TilesWithTerrain };

/// The three places where one drawing setting is kept.
template <class T>
struct Setting {
    T Record::*recorded;
    T Terrain::*live;
    T Pending::*pending;
    Reach reach;
};

constexpr Setting<float> pixelError{&Record::pixelError, &Terrain::heightmapPixelError, &Pending::heightmapPixelError,
                                    Reach::TilesWithTerrain};
constexpr Setting<int> maximumLod{&Record::maximumLOD, &Terrain::heightmapMaximumLOD, &Pending::heightmapMaximumLOD,
                                  Reach::TilesWithTerrain};
constexpr Setting<float> basemapDistance{&Record::basemapDistance, &Terrain::basemapDistance, &Pending::basemapDistance,
                                         Reach::TilesWithTerrain};
constexpr Setting<bool> castShadows{&Record::castShadows, &Terrain::castShadows, &Pending::castShadows,
                                    Reach::EveryTile};
constexpr Setting<float> treeDistance{&Record::treeDistance, &Terrain::treeDistance, &Pending::treeDistance,
                                      Reach::EveryTile};
constexpr Setting<float> detailDistance{&Record::detailObjectDistance, &Terrain::detailObjectDistance,
                                        &Pending::detailObjectDistance, Reach::EveryTile};
constexpr Setting<float> detailDensity{&Record::detailObjectDensity, &Terrain::detailObjectDensity,
                                       &Pending::detailObjectDensity, Reach::TilesWithTerrain};
constexpr Setting<int> treeFullLodCount{&Record::treeMaximumFullLODCount, &Terrain::treeMaximumFullLODCount,
                                        &Pending::treeMaximumFullLODCount, Reach::EveryTile};
constexpr Setting<float> billboardDistance{&Record::treeBillboardDistance, &Terrain::treeBillboardDistance,
                                           &Pending::treeBillboardDistance, Reach::EveryTile};
constexpr Setting<float> crossFadeLength{&Record::treeCrossFadeLength, &Terrain::treeCrossFadeLength,
                                         &Pending::treeCrossFadeLength, Reach::TilesWithTerrain};

template <class Visit>
void ForEachSetting(Visit visit) {
    const auto visitAll = [&](const auto&... settings) { (visit(settings), ...); };
    visitAll(pixelError, maximumLod, basemapDistance, castShadows, treeDistance, detailDistance, detailDensity,
             treeFullLodCount, billboardDistance, crossFadeLength);
}

/// The source's switch decides for every tile whether the value goes to the terrain or waits in its component.
template <class T>
void Apply(const Setting<T>& setting, TerrainTile& source, bool allTiles, const Tiles& tiles) {
    const T value = source.*setting.recorded;
    ForOneOrAll(source, allTiles, tiles, [&](TerrainTile& tile) {
        if (tile.terrain || setting.reach == Reach::EveryTile) tile.*setting.recorded = value;
        if (!tile.terrain) return;
        (source.applySettingsDirectly ? *tile.terrain.*setting.live : *tile.pendingSettings.*setting.pending) = value;
    });
}

template <class T>
void ApplyWind(T Record::*recorded, T TerrainData::*live, TerrainTile& source, bool allTiles, const Tiles& tiles) {
    ForOneOrAll(source, allTiles, tiles, [&](TerrainTile& tile) {
        if (tile.terrain) tile.*recorded = GroundOf(tile).*live = source.*recorded;
    });
}

}  // namespace

void TerrainGenerator::ApplyPixelError(TerrainTile& tile, bool allTiles) { Apply(pixelError, tile, allTiles, tiles); }

void TerrainGenerator::ApplyMaximumLod(TerrainTile& tile, bool allTiles) { Apply(maximumLod, tile, allTiles, tiles); }

void TerrainGenerator::ApplyBasemapDistance(TerrainTile& tile, bool allTiles) {
    Apply(basemapDistance, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyCastShadows(TerrainTile& tile, bool allTiles) { Apply(castShadows, tile, allTiles, tiles); }

void TerrainGenerator::ApplyTreeDistance(TerrainTile& tile, bool allTiles) {
    Apply(treeDistance, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyDetailDistance(TerrainTile& tile, bool allTiles) {
    Apply(detailDistance, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyDetailDensity(TerrainTile& tile, bool allTiles) {
    Apply(detailDensity, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyTreeFullLodCount(TerrainTile& tile, bool allTiles) {
    Apply(treeFullLodCount, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyBillboardDistance(TerrainTile& tile, bool allTiles) {
    Apply(billboardDistance, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyCrossFadeLength(TerrainTile& tile, bool allTiles) {
    Apply(crossFadeLength, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyWavingGrassSpeed(TerrainTile& tile, bool allTiles) {
    ApplyWind(&Record::wavingGrassSpeed, &TerrainData::wavingGrassSpeed, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyWavingGrassAmount(TerrainTile& tile, bool allTiles) {
    ApplyWind(&Record::wavingGrassAmount, &TerrainData::wavingGrassAmount, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyWavingGrassStrength(TerrainTile& tile, bool allTiles) {
    ApplyWind(&Record::wavingGrassStrength, &TerrainData::wavingGrassStrength, tile, allTiles, tiles);
}

void TerrainGenerator::ApplyWavingGrassTint(TerrainTile& tile, bool allTiles) {
    ApplyWind(&Record::wavingGrassTint, &TerrainData::wavingGrassTint, tile, allTiles, tiles);
}

void TerrainGenerator::ShowVegetation(TerrainTile& tile, bool allTiles, bool show) {
    ForOneOrAll(tile, allTiles, tiles, [&](TerrainTile& target) {
        if (!target.terrain) return;
        if (tile.applySettingsDirectly) {
            target.terrain->detailObjectDistance = show ? tile.detailObjectDistance : 0;
            target.terrain->treeDistance = show ? tile.treeDistance : 0;
            target.vegetationShown = show;
        } else {
            target.pendingSettings->drawVegetationDistances = show;
        }
    });
}

void TerrainGenerator::ApplyRenderingSettings(const TerrainTile& tile, const TerrainTile& source) {
    ForEachSetting([&](const auto& setting) { *tile.terrain.*setting.live = source.*setting.recorded; });
}

void TerrainGenerator::ReadRenderingSettings(const TerrainTile& source) {
    for (const auto& tile : tiles) {
        tile->applySettingsDirectly = source.applySettingsDirectly;
        tile->renderingSwitch = source.renderingSwitch;
        if (!HasGround(*tile)) continue;

        if (tile->applySettingsDirectly) {
            // Hidden vegetation is read as it stands, with its distances of 0.
            ForEachSetting([&](const auto& setting) { *tile.*setting.recorded = *tile->terrain.*setting.live; });
            tile->drawVegetation = tile->vegetationShown;
        } else {
            tile->pendingSettings = EnsureComponent<Pending>(*tile->terrain);
            const Pending& pending = *tile->pendingSettings;
            ForEachSetting([&](const auto& setting) { *tile.*setting.recorded = pending.*setting.pending; });
            tile->drawVegetation = pending.drawVegetationDistances;
        }
    }
}

void TerrainGenerator::CopyMaterialTemplate(const TerrainTile& source, bool allTiles) {
    if (!allTiles) return;
    for (const auto& tile : tiles) {
        if (tile->terrain) tile->terrain->materialTemplate = source.terrain->materialTemplate;
    }
}

void TerrainGenerator::SetQualitySettingsComponents(int mode) {
    for (const auto& tile : tiles) {
        if (!tile->terrain) continue;
        if (mode == 1) EnsureComponent<Pending>(*tile->terrain);
        if (mode == -1) DestroyImmediate(tile->terrain->GetComponent<Pending>());
    }
}

}  // namespace orvenfold
