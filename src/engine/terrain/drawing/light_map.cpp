/*
 * Bakes a texture over the whole terrain that holds the ground's normal in its colour channels and
 * its openness to the sky in alpha. BakeLightMap first sums the shade of the tree crowns into a
 * grid, then visits each pixel and reads the heights around it through Surface, which also answers
 * beyond the borders. Openness falls in hollows and under crowns, down to a fixed floor.
 */
#include "engine/terrain/drawing/light_map.h"

#include "engine/scene/game_object.h"

namespace orvenfold {
namespace {

// Larger terrains are sampled with a stride: 4096 height cells give 1024 map cells and a stride of
// 4.
constexpr int mostCells = 1024;
constexpr int hollowReach = 3;       // cells over which the ground's bend is measured
constexpr float hollowShade = 0.9f;  // per unit of slope up to the surroundings
constexpr float crownShade = 0.28f;
// Bounds the sum of all shade: two crowns centred on one spot would leave 1 - 0.56 = 0.44, and
// 0.62 is stored.
constexpr float darkest = 0.62f;

/// A terrain's heights, carried on over its borders by its neighbours or else by its own slope.
class Surface {
public:
    Surface(const Terrain& terrain, int stride)
        : terrain_(terrain), data_(*terrain.terrainData), stride_(stride), last_(data_.heightmapResolution() - 1) {}

    // Columns and rows are map cells and may lie outside the terrain. The result is relative to
    // this terrain's own base, whichever terrain it comes from.
    float HeightAt(int column, int row) const {
        const int x = column * stride_, z = row * stride_;
        const int nearX = Mathf::Clamp(x, 0, last_), nearZ = Mathf::Clamp(z, 0, last_);
        if (x == nearX && z == nearZ) return data_.GetHeight(x, z);

        const auto& [left, top, right, bottom] = terrain_.neighbors();
        const Ref<Terrain>& other = x < 0 ? left : x > last_ ? right : z < 0 ? bottom : top;
        if (!other || !other->terrainData) {
            // Mirrors the sample about the border to carry the slope on: with 10 m at the border
            // and 12 m three samples inside, three samples outside gives 2 * 10 - 12 = 8 m.
            return 2 * data_.GetHeight(nearX, nearZ) - data_.GetHeight(2 * nearX - x, 2 * nearZ - z);
        }
        const Vector3 origin = terrain_.transform()->position();
        const Vector3 place = origin + Vector3::Scale(Vector3(x, 0, z), data_.heightmapScale());
        // Goes from the neighbour's base to this one's: 10 m on a neighbour based at 5 m, seen
        // from a base at 2 m, is 13 m.
        return other->SampleHeight(place) + other->transform()->position().y - origin.y;
    }

private:
    const Terrain& terrain_;
    const TerrainData& data_;
    int stride_, last_;
};

// Both sides have one entry more than there are cells, as the entries lie on the cells' corners.
// Crowns that overlap add up.
Grid<float> ShadeUnder(std::span<const Crown> crowns, int cells, Vector2 cellSize) {
    Grid<float> shade(cells + 1, cells + 1);
    const auto index = [&](float metres, float size) {
        return Mathf::Clamp(Mathf::RoundToInt(metres / size), 0, cells);
    };
    for (const auto& [centre, radius] : crowns) {
        const float reach = radius * 1.7f;
        const int lastRow = index(centre.y + reach, cellSize.y), lastColumn = index(centre.x + reach, cellSize.x);
        for (int row = index(centre.y - reach, cellSize.y); row <= lastRow; ++row) {
            for (int column = index(centre.x - reach, cellSize.x); column <= lastColumn; ++column) {
                const float distance = Vector2::Distance(Vector2::Scale(Vector2(column, row), cellSize), centre);
                // Fades from the full shade at the centre to none at the reach. For a radius of 2
                // m the reach is 3.4 m, and 1.7 m out the shade is 0.14.
                shade(row, column) += Mathf::SmoothStep(crownShade, 0, distance / reach);
            }
        }
    }
    return shade;
}

}  // namespace

Ref<Texture2D> BakeLightMap(const Terrain& terrain, std::span<const Crown> crowns) {
    const int heightCells = terrain.terrainData->heightmapResolution() - 1, cells = Mathf::Min(heightCells, mostCells);
    const Vector2 cellSize = terrain.terrainData->size().xz() / cells;
    const Surface surface(terrain, heightCells / cells);
    const Grid<float> shade = ShadeUnder(crowns, cells, cellSize);

    Ref<Texture2D> map = New<Texture2D>(cells + 1, cells + 1, TextureFormat::RGBA32, /*mipmaps=*/false);
    map->wrapMode = TextureWrapMode::Clamp;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const auto height = [&](int right, int up) { return surface.HeightAt(column + right, row + up); };
            // The height differences span two cells, hence the 2 for the upward part. Level ground
            // gives (0, 1, 0).
            const Vector3 normal =
                Vector3((height(-1, 0) - height(1, 0)) / cellSize.x, 2, (height(0, -1) - height(0, 1)) / cellSize.y)
                    .normalized();
            const float around =
                height(-hollowReach, 0) + height(hollowReach, 0) + height(0, -hollowReach) + height(0, hollowReach);
            // Only ground below the mean of its surroundings counts, so ridges aren't brightened.
            // Lying 0.6 m below it with cells of 1 m gives 0.2, which takes 0.18 off the openness.
            const float hollow = Mathf::Max(0, around / 4 - height(0, 0)) / (hollowReach * cellSize.x);
            const float openness = Mathf::Max(darkest, 1 - hollow * hollowShade - shade(row, column));
            // Moves each part from -1..1 to the 0..1 that a pixel can hold, which whoever reads
            // the map must undo.
            const Vector3 packed = (normal + Vector3::one) / 2;
            map->SetPixel(column, row, {packed.x, packed.y, packed.z, openness});
        }
    }
    map->Apply();
    return map;
}

}  // namespace orvenfold
