/*
 * Turns the filter results of one pixel into map cells, running totals and texture pixels.
 * LocatePixelInMaps has to come first, since it sets the cell indexes that the other steps read.
 * Each layer then goes through BeginLayer, its filters and AddLayerToPixel, and WritePixel ends
 * the pixel. All state passes through the generator and its current tile: a layer's colours and
 * splats are moved into the pixel's totals, which WritePixel takes. Grass does not wait for that,
 * as its plants go straight into the detail buffers.
 */
#include "game/terrain/scan/pixel_outputs.h"

#include "engine/render/texture.h"
#include "engine/terrain/terrain_data.h"
#include "game/terrain/model/stack/generator_layer.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

constexpr int mostPlantsInCell = 16, layersPerAlphamap = TerrainData::layersPerAlphamapTexture;

// With a resolution of 512, a cell of 512.3 becomes 511 and one of -0.4 becomes 0, so a pixel on
// the tile's far edge still has a valid index.
int WithinMap(float cell, float resolution) { return ToInt(Mathf::Max(Mathf::Min(cell, resolution - 1), 0)); }

// Snaps the pixel to the corner of its cell: column 5 with a pixel size of 2 gives 10. The indexes
// must already be those of this pixel. Kinds without a map of their own get the unsnapped
// position.
Vector2 PositionOnLayerGrid(const TerrainGenerator& generator, LayerOutputKind kind) {
    const auto corner = [&](int column, int row, Vector2 TerrainTile::*pixelSize) {
        return Vector2::Scale(Vector2(column, row), *generator.currentTile.*pixelSize);
    };
    switch (kind) {
        case LayerOutputKind::Heightmap:
            return corner(generator.heightPixelX, generator.heightPixelY, &TerrainTile::heightmapPixelSize);
        case LayerOutputKind::ColourMap:
        case LayerOutputKind::Splat:
            return corner(generator.splatPixelX, generator.splatPixelY, &TerrainTile::alphamapPixelSize);
        case LayerOutputKind::Grass:
            return corner(generator.detailPixelX, generator.detailPixelY, &TerrainTile::detailPixelSize);
        default: return {generator.pixelLocalX, generator.pixelLocalZ};
    }
}

// Empties each value as it is added, so that the next layer of the kind does not add it again.
// Both lists must hold at least `count` items.
void MoveInto(List<float>& totals, List<float>& values, int count) {
    for (int i = 0; i < count; ++i) totals[i] += std::exchange(values[i], 0);
}

void PlantGrass(TerrainGenerator& generator, const GeneratorLayer& layer) {
    List<float>& densities = generator.currentTile->pixelGrass;
    // Factor and strength act as a switch here and do not scale the densities.
    if (generator.subFilterFactor * layer.strength > 0) {
        int cover = 0;  // truncated at each addition, so only a kind of full density claims the pixel
        for (int kind = 0; kind < densities.size(); ++kind) {
            int& plants = generator.detailBuffers[kind].grid(generator.detailPixelY, generator.detailPixelX);
            // Plants of earlier layers stay in the cell, and the sum is cut to a whole number: 3
            // plants, a scale of 1 and a density of 2.6 give 5.
            plants = Mathf::Clamp(ToInt(plants + generator.settings.grassDensityScale * densities[kind]), 0,
                                  mostPlantsInCell);
            cover = ToInt(cover + densities[kind]);
        }
        if (cover >= 1 && layer.claimsPixel) generator.pixelClaimed = true;
    }
    // Done even when nothing was planted, or these densities would count towards the next grass
    // layer.
    densities.Fill(0);
}

/// The first three totals as a clear colour; they are zeroed.
Color TakeColour(List<float>& totals) {
    // Braces evaluate from left to right, and the list must hold at least three totals.
    return {std::exchange(totals[0], 0), std::exchange(totals[1], 0), std::exchange(totals[2], 0), 0};
}

// One export pixel holds one output: height wins over splats, and splats win over the colour map.
// The colours are taken even when height wins, so they do not pile up in the totals.
void WriteExportPixel(TerrainGenerator& generator) {
    Color colour;
    if (generator.colourMapOutputOn) colour = TakeColour(generator.currentTile->pixelColour);
    if (generator.splatOutputOn) colour = TakeColour(generator.currentTile->pixelSplat);
    if (generator.heightmapOutputOn) {
        // The split leaves its two bytes in the generator, and they become green and blue. A
        // height of 0.5 gives 127 and 255, stored as about 0.498 and 1.
        generator.SplitHeight16(generator.heightAtPixel());
        generator.exportTexture->SetPixel(generator.heightPixelX, generator.heightPixelY,
                                          {0, generator.height16High / 255.0f, generator.height16Low / 255.0f, 0});
    } else {
        generator.exportTexture->SetPixel(generator.splatPixelX, generator.splatPixelY, colour);
    }
}

/// Weights that sum to nothing leave the ground as it is.
void WriteSplatWeights(TerrainTile& tile, int column, int row) {
    List<float>& weights = tile.pixelSplat;
    float total = 0;
    for (const float weight : weights.items()) total += weight;
    // Four weights fill the four channels of one alphamap, so the list's length has to be a
    // multiple of that for every weight to reach a texture.
    for (int map = 0; total != 0 && map < weights.size() / layersPerAlphamap; ++map) {
        const int first = map * layersPerAlphamap;
        const Color colour(weights[first], weights[first + 1], weights[first + 2], weights[first + 3]);
        // Division by the total makes the weights of all the maps sum to 1: 1, 1, 2, 0 become
        // 0.25, 0.25, 0.5, 0.
        tile.alphamapTextures[map]->SetPixel(column, row, colour / total);
    }
    weights.Fill(0);
}

void WriteColour(const TerrainGenerator& generator, TerrainTile& tile, int column, int row) {
    // Taken before a target is chosen, so the totals are cleared even when no texture accepts the
    // colour.
    const Color colour = TakeColour(tile.pixelColour);
    // The colour map uses the first alphamap behind the splats: eight splat weights fill maps 0
    // and 1, so the colour goes to map 2. With splats off it goes to map 0.
    const int afterSplats = generator.splatOutputOn ? tile.pixelSplat.size() / layersPerAlphamap : 0;
    if (generator.settings.separateColourMap) {
        tile.colourTexture->SetPixel(column, row, colour.WithAlpha(1));
    } else if (afterSplats < tile.alphamapTextures.size()) {
        tile.alphamapTextures[afterSplats]->SetPixel(column, row, colour);
    }
}

}  // namespace

void LocatePixelInMaps(TerrainGenerator& generator) {
    const TerrainTile& tile = *generator.currentTile;
    const float x = generator.pixelLocalX, z = generator.pixelLocalZ;
    if (!generator.onlyHeightmapOn()) {
        // Height and splat cells are rounded to the nearest, while grass cells are cut down to the
        // cell that contains the pixel. At 5.6 cells from the origin that is cell 6 against cell
        // 5.
        generator.splatPixelX = WithinMap(Mathf::Round(x / tile.alphamapPixelSize.x), tile.alphamapResolution);
        generator.splatPixelY = WithinMap(Mathf::Round(z / tile.alphamapPixelSize.y), tile.alphamapResolution);
    }
    if (generator.grassOutputOn) {
        generator.detailPixelX = WithinMap(x / tile.detailPixelSize.x, tile.detailResolution);
        generator.detailPixelY = WithinMap(z / tile.detailPixelSize.y, tile.detailResolution);
    }
    if (generator.heightmapOutputOn) {
        generator.heightPixelX = WithinMap(Mathf::Round(x / tile.heightmapPixelSize.x), tile.heightmapResolution);
        generator.heightPixelY = WithinMap(Mathf::Round(z / tile.heightmapPixelSize.y), tile.heightmapResolution);
        // The layers add to this height, so it has to start from 0.
        generator.heightAtPixel() = 0;
    }
}

void BeginLayer(TerrainGenerator& generator, LayerOutputKind kind) {
    // Nothing may carry over from the layer before: the value starts at 0, and the strength at 1
    // because it is used as a factor.
    generator.layerValue = 0;
    generator.filterStrength = 1;
    generator.pixelLocalPosition = PositionOnLayerGrid(generator, kind);
}

void AddLayerToPixel(TerrainGenerator& generator, const GeneratorLayer& layer) {
    if (layer.kind == LayerOutputKind::Heightmap) {
        // Height layers add up: a value of 0.5 at strength 0.4 raises the pixel by 0.2.
        generator.heightAtPixel() += generator.layerValue * layer.strength;
    } else if (layer.kind == LayerOutputKind::ColourMap) {
        TerrainTile& tile = *generator.currentTile;
        MoveInto(tile.pixelColour, tile.layerColour, tile.colourChannelCount);
    } else if (layer.kind == LayerOutputKind::Splat) {
        TerrainTile& tile = *generator.currentTile;
        MoveInto(tile.pixelSplat, tile.layerSplat, tile.splatCount);
        // MoveInto empties the first `splatCount` items; this clears whatever lies behind them.
        tile.layerSplat.Fill(0);
    } else if (layer.kind == LayerOutputKind::Grass) {
        PlantGrass(generator, layer);
    }
}

void WritePixel(TerrainGenerator& generator) {
    if (generator.exportHeightmap) return WriteExportPixel(generator);
    const int column = generator.splatPixelX, row = generator.splatPixelY;
    // Splats and colour share the same cell, but go to different textures.
    if (generator.splatOutputOn) WriteSplatWeights(*generator.currentTile, column, row);
    if (generator.colourMapOutputOn) WriteColour(generator, *generator.currentTile, column, row);
}

void TerrainGenerator::SplitHeight16(float height) {
    // Heights from 0 to 1 map to 0 to 65535, which keeps both parts within a byte: 1 gives 255 and
    // 255.
    const int steps = ToInt(height * 65535);
    height16High = steps >> 8;
    height16Low = steps & 0xFF;
}

void TerrainGenerator::SplitHeight24(float height) {
    // Saturates at both ends of the unsigned range, and NaN gives 0.
    const float scaled = height * (1 << 23);
    // Converting a float outside the target's range is undefined in C++, so both ends are caught
    // before the cast. The negated test also catches NaN, for which every comparison is false.
    const uint32_t steps = !(scaled > 0)             ? 0
                           : scaled >= 4294967296.0f ? std::numeric_limits<uint32_t>::max()
                                                     : static_cast<uint32_t>(scaled);
    height24High = static_cast<int>(steps >> 16);
    height16High = static_cast<int>(steps >> 8 & 0xFF);
    height16Low = static_cast<int>(steps & 0xFF);
}

}  // namespace orvenfold
