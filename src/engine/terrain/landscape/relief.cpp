/*
 * Shapes a landscape's ground on a grid of samples. The constructor first gives each sample its
 * natural height from base, noise, hills, rim and basins, then levels the paths and last the pads,
 * each working on the ground that the ones before left. So a pad stays flat where a path crosses
 * it. Paths also record how far samples lie from their edges, which planting later asks for along
 * with the distance to pads. Heights stay in the rules' metres until `NormalisedHeights` scales
 * them.
 */
#include "engine/terrain/landscape/relief.h"

#include "engine/math/random.h"

namespace orvenfold {
namespace {

// Finite on purpose: interpolating between two infinities would give NaN.
constexpr float farAway = 1e6f;
constexpr float pathStep = 2;    // metres between the points of a path's curve
constexpr int pathEvening = 12;  // rounds of averaging its heights

/// 1 up to 0, falling smoothly to 0 at 1.
float Falloff(float t) { return Mathf::SmoothStep(1, 0, t); }

/// Noise of about 0 to 1 whose high places are sharp crests.
float RidgedNoise(Vector2 place, int octaves, int seed) {
    // The weights are 0.55, 0.2475 and so on, a series whose sum stays below 1 however many
    // octaves there are. Crests lie where the plain noise crosses 0.
    float sum = 0, weight = 0.55f;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.45f, place *= 2.1f) {
        const float crest = 1 - Mathf::Abs(FractalNoise(place, 1, seed + octave));
        sum += crest * crest * weight;
    }
    return sum;
}

/// A Catmull-Rom curve through the points, in short steps.
std::vector<Vector2> CurveThrough(const List<Vector2>& points) {
    // Repeats the end points, so that the first and last stretch have the neighbours their
    // tangents need.
    const auto point = [&](int index) { return points[Mathf::Clamp(index, 0, points.size() - 1)]; };
    std::vector<Vector2> curve;
    for (int i = 0; i + 1 < points.size(); ++i) {
        const Vector2 from = point(i), chord = point(i + 1) - from;
        const Vector2 leaving = (point(i + 1) - point(i - 1)) / 2, arriving = (point(i + 2) - from) / 2;
        // A chord of 7 m gets 4 steps. At least 1 keeps `t` defined when two points coincide.
        const int steps = Mathf::Clamp(Mathf::CeilToInt(chord.magnitude() / pathStep), 1, 4096);
        for (int step = 0; step < steps; ++step) {
            // `t` stops short of 1, since the next stretch starts with that point; the last point
            // of all is added after the loop.
            const float t = 1.0f * step / steps, s = 1 - t;
            curve.push_back(from + chord * (t * t * (3 - 2 * t)) + (leaving * s - arriving * t) * (t * s));
        }
    }
    if (!points.empty()) curve.push_back(points.Last());
    return curve;
}

// Averages each level with its two neighbours, from a copy so that a round uses only the values of
// the round before. The two ends never change, so a path still meets the ground where it starts
// and stops.
void Even(std::vector<float>& levels) {
    for (int round = 0; round < pathEvening; ++round) {
        const std::vector<float> old = levels;
        for (size_t i = 1; i + 1 < old.size(); ++i) levels[i] = (old[i - 1] + old[i] + old[i + 1]) / 3;
    }
}

}  // namespace

// Gives about -1 to 1, and the same value whenever place, octaves and seed are the same. The seed
// shifts each octave to another part of the Perlin field, so seeds differ and octaves do not line
// up at the origin.
float FractalNoise(Vector2 place, int octaves, int seed) {
    RandomGenerator random(seed);
    float sum = 0, weight = 2;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.45f, place *= 2.1f) {
        const float x = place.x + random.value() * 200;
        const float y = place.y + random.value() * 200;
        sum += (Mathf::PerlinNoise(x, y) - 0.5f) * weight;
    }
    return sum;
}

// Visits a square of samples, not a disc, so `visit` must judge the distance itself. With samples
// 1.5625 m apart, a centre at 100 and a radius of 10 give indices 58 to 70. Indices are clamped,
// so a centre off the terrain still visits samples on the border.
void Relief::ForSamplesNear(Vector2 centre, float radius, auto visit) const {
    const Vector2 local = centre - landscape_.origin.xz();
    const auto index = [&](float metres, float spacing) {
        return Mathf::Clamp(Mathf::RoundToInt(metres / spacing), 0, heights_.rows() - 1);
    };
    const int lastRow = index(local.y + radius, spacing_.y), lastColumn = index(local.x + radius, spacing_.x);
    for (int row = index(local.y - radius, spacing_.y); row <= lastRow; ++row) {
        for (int column = index(local.x - radius, spacing_.x); column <= lastColumn; ++column) visit(row, column);
    }
}

Relief::Relief(const Landscape& landscape, int resolution)
    : landscape_(landscape),
      spacing_(landscape.size.xz() / (resolution - 1)),
      heights_(resolution, resolution),
      pathDistances_(resolution, resolution) {
    pathDistances_.Fill(farAway);
    for (int row = 0; row < resolution; ++row) {
        for (int column = 0; column < resolution; ++column) heights_(row, column) = NaturalHeight(PlaceOf(row, column));
    }
    for (const Landscape::Path& path : landscape.paths) Level(path);
    for (const Landscape::Pad& pad : landscape.pads) Level(pad);
}

float Relief::NaturalHeight(Vector2 place) const {
    float height = landscape_.base.value_or(landscape_.origin.y + landscape_.size.y / 10);
    int seed = landscape_.seed * 1000;
    for (const Landscape::Noise& noise : landscape_.noise) {
        const Vector2 scaled = place / noise.wavelength;
        // The cap of 10 octaves goes with the seed's step of 10: ridged noise uses one seed for
        // each octave, and entries would share seeds if either changed alone.
        const int octaves = Mathf::Min(noise.octaves, 10);
        seed += 10;
        height += noise.height *
                  (noise.ridged ? RidgedNoise(scaled, octaves, seed) * 2 - 1 : FractalNoise(scaled, octaves, seed));
    }
    for (const Landscape::Hill& hill : landscape_.hills) {
        const float distance = Vector2::Distance(place, hill.at) / hill.radius;
        if (distance < 1) height += hill.height * Falloff(distance) * Crags(place, hill.radius * 0.7f, hill.roughness);
    }
    height += RimRise(place);
    for (const Landscape::Basin& basin : landscape_.basins) {
        const float distance = Vector2::Distance(place, basin.at) / basin.radius;
        // Only saves work: the outline's noise shrinks a distance to about a third at the least,
        // so beyond 3 the falloff is 0 anyway.
        if (distance > 3) continue;
        // The floor is level up to a ragged distance of 0.3 and the bank ends at 1; at 0.65 the
        // ground is halfway to the floor.
        height =
            Mathf::Lerp(height, basin.floor, Falloff((Ragged(distance, place, basin.radius * 0.7f) - 0.3f) / 0.7f));
    }
    return height;
}

/// A factor near 1 that carves ridges and gullies into high ground.
float Relief::Crags(Vector2 place, float wavelength, float roughness) const {
    // A roughness of 0 gives exactly 1. With ridged noise of 0.5 and a roughness of 0.3 the factor
    // is 0.91.
    return Mathf::LerpUnclamped(1, RidgedNoise(place / wavelength, 4, landscape_.seed + 1) * 1.4f, roughness);
}

/// Makes an outline wander by about a quarter.
float Relief::Ragged(float distance, Vector2 place, float wavelength) const {
    return distance * (1 + 0.4f * FractalNoise(place / wavelength, 3, landscape_.seed + 2));
}

float Relief::RimRise(Vector2 place) const {
    const Landscape::Rim& rim = landscape_.rim;
    if (rim.height == 0) return 0;
    // The distance inwards from a border with rounded corners.
    const Vector2 half = landscape_.size.xz() / 2, offset = place - landscape_.origin.xz() - half;
    const float rounding = Mathf::Min(rim.width * 2, half.x, half.y);
    const Vector2 beyond(Mathf::Abs(offset.x) - half.x + rounding, Mathf::Abs(offset.y) - half.y + rounding);
    // On a terrain 400 m square with a rim 60 wide, `rounding` is 120: a place 10 m from the
    // middle of a side gets 10, while the very corner gets about -50 and so lies fully in the rim.
    const float inwards = rounding - Vector2::Max(beyond, Vector2::zero).magnitude();

    const float rise = rim.height * Falloff(Ragged(inwards / rim.width, place, rim.width));
    // Only a raised rim is carved into crags; a lowered one keeps its smooth slope.
    return rise > 0 ? rise * Crags(place, rim.width * 1.2f, rim.roughness) : rise;
}

void Relief::Level(const Landscape::Path& path) {
    const std::vector<Vector2> curve = CurveThrough(path.points);
    std::vector<float> levels;
    levels.reserve(curve.size());
    for (Vector2 point : curve) levels.push_back(Interpolate(heights_, point));
    Even(levels);

    Grid<float> distances(heights_.rows(), heights_.columns());
    distances.Fill(farAway);
    // Blending starts from this copy, so when a nearer stretch of the path overwrites a sample,
    // nothing of the earlier stretch's blend remains in it.
    const Grid<float> natural = heights_;
    // Reaches past the bank because the search is centred on a step's start and because
    // interpolated distances need true values around the edge: 14.9 m for a width of 3, a blend of
    // 5 and samples 1.5625 m apart.
    const float reach = path.width / 2 + path.blend + 2 * spacing_.magnitude() + 2 * pathStep;
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
        const Vector2 step = curve[i + 1] - curve[i];
        // Repeated points would make the projection below divide by 0.
        if (step == Vector2::zero) continue;
        ForSamplesNear(curve[i], reach, [&](int row, int column) {
            const Vector2 offset = PlaceOf(row, column) - curve[i];
            const float t = Mathf::Clamp01(Vector2::Dot(offset, step) / step.sqrMagnitude());
            const float distance = Vector2::Distance(offset, step * t) - path.width / 2;
            // The nearest stretch of this path decides a sample's height, while `pathDistances_`
            // keeps the least over all paths.
            if (distance >= distances(row, column)) return;
            distances(row, column) = distance;
            pathDistances_(row, column) = Mathf::Min(pathDistances_(row, column), distance);
            heights_(row, column) = Mathf::Lerp(natural(row, column), Mathf::Lerp(levels[i], levels[i + 1], t),
                                                Falloff(distance / Mathf::Max(path.blend, 0.01f)));
        });
    }
}

void Relief::Level(const Landscape::Pad& pad) {
    // Read before the loop changes the ground, so that all samples aim for one level.
    const float level = pad.height.value_or(Interpolate(heights_, pad.at));
    // Every cell that the disc touches is level, so the disc is too.
    const float radius = pad.radius + spacing_.magnitude();
    ForSamplesNear(pad.at, radius + pad.blend, [&](int row, int column) {
        const float beyond = Vector2::Distance(PlaceOf(row, column), pad.at) - radius;
        // Each sample is visited once, so it can be blended in place without the copy that a path
        // needs.
        heights_(row, column) =
            Mathf::Lerp(heights_(row, column), level, Falloff(beyond / Mathf::Max(pad.blend, 0.01f)));
    });
}

Grid<float> Relief::NormalisedHeights() const {
    Grid<float> heights = heights_;
    for (int row = 0; row < heights.rows(); ++row) {
        for (int column = 0; column < heights.columns(); ++column) {
            heights(row, column) = (heights(row, column) - landscape_.origin.y) / landscape_.size.y;
        }
    }
    return heights;
}

// True only within a path's reach. Farther off it is merely large, which is enough for asking
// whether a place is near.
float Relief::DistanceToPaths(Vector2 place) const { return Interpolate(pathDistances_, place); }

// Negative inside a pad, and measured from the radius that was given, not the widened one that
// `Level` flattens.
float Relief::DistanceToPads(Vector2 place) const {
    float nearest = farAway;
    for (const Landscape::Pad& pad : landscape_.pads) {
        nearest = Mathf::Min(nearest, Vector2::Distance(place, pad.at) - pad.radius);
    }
    return nearest;
}

Vector2 Relief::PlaceOf(int row, int column) const {
    return landscape_.origin.xz() + Vector2::Scale(Vector2(column, row), spacing_);
}

float Relief::Interpolate(const Grid<float>& samples, Vector2 place) const {
    const Vector2 local = place - landscape_.origin.xz();
    const float x = local.x / spacing_.x, y = local.y / spacing_.y;
    // Stops one short of the last sample so that its neighbour exists: with 257 columns the far
    // border is column 255 with a fraction of 1. Places off the terrain get the border's value.
    const int column = Mathf::Clamp(ToInt(x), 0, samples.columns() - 2);
    const int row = Mathf::Clamp(ToInt(y), 0, samples.rows() - 2);
    const auto along = [&](int line) {
        return Mathf::Lerp(samples(line, column), samples(line, column + 1), x - column);
    };
    return Mathf::Lerp(along(row), along(row + 1), y - row);
}

}  // namespace orvenfold
