// Work on finished terrains: closing seams, smoothing, normalising and measuring.

#include "engine/render/mesh.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

constexpr Color reshapedGlow{0.5f, 0.5f, 1, 0.5f};
// Starting values for the lowest height and slope, which stay in the settings when nothing is
// measured.
constexpr float aboveAnyHeight = 1e8f, aboveAnySlope = 100;

bool HaveLikeAlphamaps(const TerrainData& a, const TerrainData& b) {
    return a.alphamapResolution() == b.alphamapResolution() && a.alphamapLayers() == b.alphamapLayers();
}

/// One line of samples across a seam. `near(k)` and `far(k)` are those k samples from it on either side. The two on the
/// seam get the mean of the innermost two, which stay as they are, and those between ramp evenly.
template <class Near, class Far>
void RampToMean(int depth, Near near, Far far) {
    const int inner = depth - 1;
    // At a depth of 1 the innermost sample is the seam itself, and the division below would be by
    // zero.
    if (inner <= 0) return;
    const float mean = (near(inner) + far(inner)) / 2;
    // At depth 5, inner samples of 0.2 and 0.4 give a mean of 0.3 and rises of -0.025 and 0.025,
    // so k = 2 gets 0.25 and 0.35.
    const float nearRise = (near(inner) - mean) / inner, farRise = (far(inner) - mean) / inner;
    for (int k = 0; k < inner; ++k) {
        near(k) = mean + k * nearRise;
        far(k) = mean + k * farRise;
    }
}

// The seam is the last row of `top` but the first of `bottom`, so k counts down in one and up in
// the other. The ramps change only these copies until SetHeights writes them back. Both terrains
// need `side` samples along each side, and `depth` may not exceed that.
void BlendSeamToPlusZ(TerrainData& ground, TerrainData& neighbour, int side, int depth) {
    Grid<float> top = ground.GetHeights(0, side - depth, side, depth);
    Grid<float> bottom = neighbour.GetHeights(0, 0, side, depth);
    for (int column = 0; column < side; ++column) {
        RampToMean(
            depth, [&](int k) -> float& { return top(depth - 1 - k, column); },
            [&](int k) -> float& { return bottom(k, column); });
    }
    ground.SetHeights(0, side - depth, top);
    neighbour.SetHeights(0, 0, bottom);
}

void BlendSeamToMinusX(TerrainData& ground, TerrainData& neighbour, int side, int depth) {
    Grid<float> left = ground.GetHeights(0, 0, depth, side);
    Grid<float> right = neighbour.GetHeights(side - depth, 0, depth, side);
    for (int row = 0; row < side; ++row) {
        RampToMean(
            depth, [&](int k) -> float& { return left(row, k); },
            [&](int k) -> float& { return right(row, depth - 1 - k); });
    }
    ground.SetHeights(0, 0, left);
    neighbour.SetHeights(side - depth, 0, right);
}

/// By the tiles' `worldRect`s as they were last refreshed; null for none.
const TerrainTile* OtherTileAt(const List<Shared<TerrainTile>>& tiles, const TerrainTile& tile, Vector2 point) {
    for (const auto& other : tiles) {
        if (other.get() != &tile && other->worldRect.Contains(point)) return other.get();
    }
    return nullptr;
}

void Widen(float& lowest, float& highest, float value) {
    // Two separate tests, since the first value must set both ends: from 1e8 and 0, a height of 30
    // makes both 30.
    if (value < lowest) lowest = value;
    if (value > highest) highest = value;
}

}  // namespace

// Each tile takes over the edge weights of its +z and -x neighbours, so a seam is written from one
// side only and the neighbour's weights win.
void TerrainGenerator::StitchAlphamapSeams() {
    if (tiles.size() < 2) return;
    for (const auto& tile : tiles) {
        if (const int index = FindTileNeighbourPlusZ(*tile); index >= 0) {
            const TerrainData& above = GroundOf(*tiles[index]);
            if (!HaveLikeAlphamaps(GroundOf(*tile), above)) continue;  // and its other seam stays open too
            const int side = above.alphamapResolution();
            GroundOf(*tile).SetAlphamaps(0, side - 1, above.GetAlphamaps(0, 0, side, 1));
        }
        if (const int index = FindTileNeighbourMinusX(*tile); index >= 0) {
            const TerrainData& left = GroundOf(*tiles[index]);
            if (!HaveLikeAlphamaps(GroundOf(*tile), left)) continue;
            const int side = left.alphamapResolution();
            GroundOf(*tile).SetAlphamaps(0, 0, left.GetAlphamaps(side - 1, 0, 1, side));
        }
    }
}

// Looks from each tile only to +z and -x, so that no seam is blended twice. The list may not be
// empty, and the first tile's sample spacing turns `width` into counts for all tiles: 10 metres at
// a spacing of 2 is 5 samples on either side.
int TerrainGenerator::BlendTileHeightSeams(float width) {
    const Vector2 pixel = tiles[0]->heightmapPixelSize;
    // From 1.5 spacings up, the count along x rounds to at least 2, the least depth at which
    // RampToMean changes anything.
    if (width < 1.5f * pixel.x) return 0;
    const int columns = Mathf::RoundToInt(width / pixel.x), rows = Mathf::RoundToInt(width / pixel.y);

    for (const auto& tile : tiles) {
        const Rect rect = tile->worldRect;
        const Vector2 reach = tile->heightmapPixelSize;
        const int side = ToInt(tile->heightmapResolution);
        // The point probed lies one sample beyond the middle of the edge, inside an adjoining
        // tile. That tile is read with this one's `side`, so their heightmap resolutions must be
        // equal, which CheckTileResolutions tests.
        if (const auto* above = OtherTileAt(tiles, *tile, rect.center().WithY(rect.yMax() + reach.y))) {
            BlendSeamToPlusZ(GroundOf(*tile), GroundOf(*above), side, rows);
        }
        if (const auto* left = OtherTileAt(tiles, *tile, rect.center().WithX(rect.xMin() - reach.x))) {
            BlendSeamToMinusX(GroundOf(*tile), GroundOf(*left), side, columns);
        }
        Brighten(tile->displayColour, reshapedGlow);
    }
    return 1;
}

// Pulls samples toward the mean of their two neighbours, along z and then along x in each pass.
// The work is done in the shared `heightBuffer`, whose former content is lost, and the terrain is
// written once at the end. Each sweep leaves out the ends of its own direction, so only the four
// corners never move.
void TerrainGenerator::SmoothTileHeights(TerrainTile& tile, float strength) {
    if (!tile.terrain) return;
    TerrainData& ground = GroundOf(tile);
    const int side = ground.heightmapResolution();
    heightBuffer = ground.GetHeights(0, 0, side, side);

    const auto weightAt = [&](int row, int column) {
        if (!smoothByCurves) return 1.0f;
        const float slope = SampleTerrainSlope(tile, settings.slopeSampleRadius, column * tile.heightmapPixelSize.x,
                                               row * tile.heightmapPixelSize.y);
        // A slope of 45 degrees reads its curve at 0.5; the height curve is read at the sample's
        // present height in the buffer.
        return smoothSlopeCurve.curve.Evaluate(slope / 90) *
               smoothHeightCurve.curve.Evaluate(heightBuffer(row, column));
    };
    // In place, so each sample sees the one before it as already smoothed.
    const auto smoothAlong = [&](int up, int right) {
        for (int row = up; row < side - up; ++row) {
            for (int column = right; column < side - right; ++column) {
                const float mean =
                    (heightBuffer(row - up, column - right) + heightBuffer(row + up, column + right)) / 2;
                float& height = heightBuffer(row, column);
                // A weight times strength of 0 keeps the height and 1 gives the mean; at 0.25, a
                // height of 0.5 with a mean of 0.3 becomes 0.45.
                height = mean + (height - mean) * (1 - weightAt(row, column) * strength);
            }
        }
    };
    for (int pass = 0; pass < smoothIterations; ++pass) {
        smoothAlong(1, 0);
        smoothAlong(0, 1);
    }
    ground.SetHeights(0, 0, heightBuffer);
    Brighten(tile.displayColour, reshapedGlow);
}

void TerrainGenerator::SmoothSelectedTiles(float strength) {
    for (const auto& tile : tiles) {
        if (tile->selected) SmoothTileHeights(*tile, strength);
    }
}

void TerrainGenerator::NormalizeTileAlphamaps(TerrainTile& tile) {
    TerrainData& ground = GroundOf(tile);
    const int side = ground.alphamapResolution();
    // A reference to the tile's own buffer, so the tile keeps the normalised weights too.
    Grid<float>& weights = tile.alphamapBuffer = ground.GetAlphamaps(0, 0, side, side);
    // The tile's own map throughout, whichever tile is current.
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            float total = 0;
            for (int layer = 0; layer < weights.layers(); ++layer) total += weights(row, column, layer);
            // A pixel without weight stays as it is, since there is nothing to divide by.
            // Otherwise 0.5, 0.5 and 1 become 0.25, 0.25 and 0.5.
            if (total == 0) continue;
            for (int layer = 0; layer < weights.layers(); ++layer) weights(row, column, layer) /= total;
        }
    }
    ground.SetAlphamaps(0, 0, weights);
}

// Finds one range over all tiles with ground, selected or not. The highest values start at 0 and
// so never end below it.
void TerrainGenerator::MeasureTerrainRanges() {
    settings.lowestHeight = aboveAnyHeight;
    settings.lowestSlope = aboveAnySlope;
    settings.highestHeight = settings.highestSlope = 0;
    for (const auto& tile : tiles) {
        if (!HasGround(*tile)) continue;
        const TerrainData& ground = GroundOf(*tile);
        const int side = ground.heightmapResolution();
        const Vector3 size = ground.size();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                Widen(settings.lowestHeight, settings.highestHeight, ground.GetHeight(x, y));
                // Slopes are taken a little short of the samples, and never on the far edges.
                Widen(settings.lowestSlope, settings.highestSlope,
                      SampleTerrainSlope(*tile, settings.slopeSampleRadius, size.x * x / side, size.z * y / side));
            }
        }
    }
}

// Overwrites the same settings as MeasureTerrainRanges, so the later call holds. Bounds tell
// nothing of slopes, which are set to 0. A source with a mesh counts whether or not it is
// `active`.
void TerrainGenerator::MeasureMeshSourceRange() {
    settings.lowestHeight = aboveAnyHeight;
    settings.highestHeight = settings.lowestSlope = settings.highestSlope = 0;
    for (const auto& source : meshSources) {
        if (!source->mesh) continue;
        const Bounds bounds = source->mesh->bounds();
        settings.lowestHeight = Mathf::Min(settings.lowestHeight, bounds.min().y);
        settings.highestHeight = Mathf::Max(settings.highestHeight, bounds.max().y);
    }
    meshSourceTop = settings.highestHeight;
}

// The first tile to fail decides: -2 for one without ground, -1 for a resolution unlike the first
// tile's. The loop tests `tiles[0]` for ground before any other tile is compared with it. An empty
// list gives 1.
int TerrainGenerator::CheckTileResolutions() const {
    for (const auto& tile : tiles) {
        if (!HasGround(*tile)) return -2;
        if (GroundOf(*tile).heightmapResolution() != GroundOf(*tiles[0]).heightmapResolution()) return -1;
    }
    return 1;
}

}  // namespace orvenfold
