// The slope at a point, measured across the borders between tiles.

#include "engine/terrain/terrain.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

/// One edge of the window along an axis: a sample of the tile itself or of a neighbour.
struct Edge {
    int sample;
    int tileOffset = 0;  // in the grid
};

/// The window reaches into a neighbour, which shares the border sample, or slides back where the grid ends.
std::array<Edge, 2> WindowEdges(float centre, int radius, int lastSample, float gridIndex, float gridCount) {
    const int64_t middle = ToInt(centre);
    const int low = static_cast<int16_t>(middle - radius), high = static_cast<int16_t>(middle + radius);
    if (low < 0) {
        if (gridIndex <= 0) return {{{0}, {high - low}}};
        return {{{lastSample + low, -1}, {high}}};
    }
    if (const int excess = high - lastSample; excess > 0) {
        if (gridIndex >= gridCount - 1) return {{{low - excess}, {lastSample}}};
        return {{{low}, {excess, +1}}};
    }
    return {{{low}, {high}}};
}

}  // namespace

float TerrainGenerator::SampleTerrainSlope(const TerrainTile& tile, int radius, float x, float z) {
    const TerrainData& own = *tile.terrain->terrainData;
    const int resolution = own.heightmapResolution(), last = resolution - 1;
    const auto columns = WindowEdges(x / (own.size().x / last), radius, last, tile.gridX, tile.gridSize.x);
    const auto rows = WindowEdges(z / (own.size().z / last), radius, last, tile.gridY, tile.gridSize.y);
    const bool leavesTile = columns[0].tileOffset || columns[1].tileOffset || rows[0].tileOffset || rows[1].tileOffset;
    const auto terrainAt = [&](Edge column, Edge row) -> const TerrainData& {
        if (!leavesTile) return own;
        const int index =
            FindGridTileOrFirst(ToInt(tile.gridX + column.tileOffset), ToInt(tile.gridY + row.tileOffset));
        return *tiles[index]->terrain->terrainData;
    };

    float lowest = Mathf::Infinity, highest = Mathf::NegativeInfinity;
    for (const Edge row : rows) {
        for (const Edge column : columns) {
            const float height = terrainAt(column, row).GetHeight(column.sample, row.sample);
            lowest = Mathf::Min(lowest, height);
            highest = Mathf::Max(highest, height);
        }
    }
    const float stepsPerMetre = 101.0f - settings.slopeRounding;
    const float rise = Mathf::Round((highest - lowest) * stepsPerMetre) / stepsPerMetre;
    // The run is a sample longer than the window, so 45 degrees reads about 34; slope curves are tuned to that.
    const float run = (2.0f * radius + 1) * own.size().x / resolution;
    return Mathf::Atan(rise / run) * radiansToDegrees;
}

}  // namespace orvenfold
