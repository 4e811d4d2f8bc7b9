#pragma once

#include "engine/math/color.h"

namespace orvenfold {

class TerrainGenerator;
struct LayerFilter;

/// Joins `filterValue` to the current layer's value, and to its colour, splat weights or grass, by the filter's combine
/// mode. `imageColour` is what an image input has read.
void CombineIntoLayer(TerrainGenerator& generator, const LayerFilter& filter, Color imageColour);

}  // namespace orvenfold
