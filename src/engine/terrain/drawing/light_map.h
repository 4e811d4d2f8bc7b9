#pragma once

#include <span>

#include "engine/terrain/terrain.h"

namespace orvenfold {

/// The disc of ground that a tree stands over, in metres from the terrain's corner.
struct Crown {
    Vector2 centre;
    float radius;
};

/// A texture over the whole terrain with the ground's normal in rgb, so that the light stays the same however coarse
/// the mesh is, and in alpha how open the ground lies: less in hollows and under trees.
Ref<Texture2D> BakeLightMap(const Terrain& terrain, std::span<const Crown> crowns);

}  // namespace orvenfold
