#pragma once

namespace orvenfold {

/// What a layer produces.
enum class LayerOutputKind { Heightmap, ColourMap, Splat, Trees, Grass, Objects };

/// The one of six things, given in the order of the kinds, that belongs to a kind; null for a value that is no kind.
template <class T>
constexpr T* ForKind(LayerOutputKind kind, T& heightmap, T& colourMap, T& splat, T& trees, T& grass, T& objects) {
    switch (kind) {
        case LayerOutputKind::Heightmap: return &heightmap;
        case LayerOutputKind::ColourMap: return &colourMap;
        case LayerOutputKind::Splat: return &splat;
        case LayerOutputKind::Trees: return &trees;
        case LayerOutputKind::Grass: return &grass;
        case LayerOutputKind::Objects: return &objects;
    }
    return nullptr;
}

}  // namespace orvenfold
