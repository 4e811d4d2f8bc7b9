#pragma once

#include <optional>

#include "engine/terrain/terrain_data.h"

namespace orvenfold {

/// The rules that a terrain file gives, from which its heights, ground textures, trees and grass are made. Lengths are
/// in metres, places are (x, z), and a pair of bounds is (least, most).
struct Landscape {
    /// Rolling ground everywhere.
    struct Noise {
        float height = 5;  // up and down
        float wavelength = 100;
        int octaves = 4;
        bool ridged = false;

        RECORD(Noise, height, wavelength, octaves, ridged)
    };

    struct Hill {
        Vector2 at;
        float radius = 50;
        float height = 20;
        float roughness = 0.3f;  // 0 is a smooth dome, 1 a craggy peak

        RECORD(Hill, at, radius, height, roughness)
    };

    /// A hollow with a level floor, for a lake.
    struct Basin {
        Vector2 at;
        float radius = 40;
        float floor = 0;  // the height of its bottom

        RECORD(Basin, at, radius, floor)
    };

    /// The ground along the terrain's border: raised it makes a valley, lowered an island.
    struct Rim {
        float width = 60;
        float height = 0;
        float roughness = 0.6f;

        RECORD(Rim, width, height, roughness)
    };

    /// A level disc without trees, to build on.
    struct Pad {
        Vector2 at;
        float radius = 8;
        float blend = 10;             // the width of the bank round it
        std::optional<float> height;  // otherwise that of the ground at its centre

        RECORD(Pad, at, radius, blend, height)
    };

    /// An evened track without trees or grass, which curves through its points.
    struct Path {
        List<Vector2> points;
        float width = 3;
        float blend = 5;

        RECORD(Path, points, width, blend)
    };

    enum class Feature { Anything, Paths, Pads };

    /// Where something is found: wherever all the given conditions hold. Their edges are soft and ragged.
    struct Habitat {
        std::optional<Vector2> height;
        std::optional<Vector2> slope;  // degrees
        Feature on = Feature::Anything;
        std::optional<Vector2> at;  // within `radius` of this place
        float radius = 30;
        float patches = 1;  // roughly the share of the ground that it takes, in patches `patchSize` across
        float patchSize = 40;
        std::optional<int> layer;  // for plants: on this ground layer, counted from 0

        RECORD(Habitat, height, slope, on, at, radius, patches, patchSize, layer)
    };

    /// A ground texture, painted over the layers before it.
    struct Layer {
        Ref<Texture2D> texture;
        float tileSize = 12;
        Habitat where;

        RECORD(Layer, texture, tileSize, where)
    };

    /// Trees, and whatever else should be seen from afar: bushes and boulders.
    struct Trees {
        Ref<GameObject> prefab;
        float spacing = 12;  // between neighbours, on average
        Vector2 scale{0.8f, 1.3f};
        float bend = 0.3f;
        Habitat where;

        RECORD(Trees, prefab, spacing, scale, bend, where)
    };

    /// Grass, flowers and pebbles, from a prefab or a texture.
    struct Grass {
        Ref<GameObject> prefab;
        Ref<Texture2D> texture;
        float density = 0.5f;  // to the square metre
        Vector2 scale{0.7f, 1.3f};
        Color color = Color::white;
        Color dryColor{1, 0.95f, 0.75f};
        bool waves = true;
        Habitat where;

        RECORD(Grass, prefab, texture, density, scale, color, dryColor, waves, where)
    };

    Vector3 size{400, 100, 400};
    Vector3 origin;  // give the terrain object's position here, and places and heights are those of the world
    int resolution = 257;
    int seed = 0;

    // The ground is shaped in this order.
    std::optional<float> base;  // the height to start from; otherwise a tenth of the way up
    List<Noise> noise;
    List<Hill> hills;
    Rim rim;
    List<Basin> basins;
    List<Path> paths;
    List<Pad> pads;

    List<Layer> layers;
    List<Trees> trees;
    List<Grass> grass;

    RECORD(Landscape, size, origin, resolution, seed, base, noise, hills, rim, basins, paths, pads, layers, trees,
           grass)
};

/// Makes the terrain that a file's map describes. Raises `ContentError`.
Ref<TerrainData> ReadLandscape(const Node& node, Reader& reader);

}  // namespace orvenfold
