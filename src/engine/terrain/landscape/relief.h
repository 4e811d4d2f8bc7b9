#pragma once

#include "engine/terrain/landscape/landscape.h"

namespace orvenfold {

/// Layered noise of about -1 to 1 with features one unit across. Each seed gives another.
float FractalNoise(Vector2 place, int octaves, int seed);

/// The shape of a landscape's ground. Places and heights are the landscape's own, `origin` included.
class Relief {
public:
    explicit Relief(const Landscape& landscape, int resolution);

    /// 0 to 1, as `TerrainData` takes them.
    Grid<float> NormalisedHeights() const;
    /// Metres to the edge of the nearest path or pad; negative on one. Exact only within a few metres.
    float DistanceToPaths(Vector2 place) const;
    float DistanceToPads(Vector2 place) const;

private:
    float NaturalHeight(Vector2 place) const;
    float Crags(Vector2 place, float wavelength, float roughness) const;
    float Ragged(float distance, Vector2 place, float wavelength) const;
    float RimRise(Vector2 place) const;
    void Level(const Landscape::Path& path);
    void Level(const Landscape::Pad& pad);

    Vector2 PlaceOf(int row, int column) const;
    float Interpolate(const Grid<float>& samples, Vector2 place) const;
    void ForSamplesNear(Vector2 centre, float radius, auto visit) const;

    const Landscape& landscape_;
    Vector2 spacing_;
    Grid<float> heights_;
    Grid<float> pathDistances_;
};

}  // namespace orvenfold
