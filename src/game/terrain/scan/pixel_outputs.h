#pragma once

// How the results of a pixel's layers reach the run's buffers and the tile's textures.

#include "game/terrain/model/stack/layer_output_kind.h"

namespace orvenfold {

class TerrainGenerator;
struct GeneratorLayer;

/// Finds the pixel's cell in each map that the run writes, and zeroes its height.
void LocatePixelInMaps(TerrainGenerator& generator);
/// Sets the working values with which a layer's filters begin.
void BeginLayer(TerrainGenerator& generator, LayerOutputKind kind);
/// Adds what the filters of a height, colour, splat or grass layer have left to the pixel's totals.
void AddLayerToPixel(TerrainGenerator& generator, const GeneratorLayer& layer);
/// Writes the totals into the textures, and clears them for the next pixel.
void WritePixel(TerrainGenerator& generator);

}  // namespace orvenfold
