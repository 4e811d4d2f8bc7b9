/*
 * Keeps the ground as flat arrays and textures, and turns places from 0 to 1 into heights and
 * normals. Heights are stored as shares of the greatest height and become metres only when read.
 * Block access goes through `ForEachCell`, which checks the fit before it visits a cell, so a
 * block that does not fit changes nothing. The `Fit` methods bring the splat textures and detail
 * layers into step with their prototypes. Changes to shape, trees or details raise a count in
 * `versions_`, by which users of the data notice them.
 */
#include "engine/terrain/terrain_data.h"

#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/terrain/landscape/landscape.h"

namespace orvenfold {
namespace {

// A power of two, so that the doubling in `SetHeightmapResolution` lands on it exactly.
constexpr int mostCells = 4096;  // along a side of any map

void CheckBlock(int x, int y, int width, int height, int resolution) {
    // Subtracts instead of adding x and width, which could overflow; x and y are known not to be
    // negative by then. An empty block may start at the very edge.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > resolution - x || height > resolution - y) {
        throw ArgumentError(Format("a block of {} x {} at ({}, {}) does not fit a terrain map of {} x {}", width,
                                   height, x, y, resolution, resolution));
    }
}

/// Calls `visit(row, column)` for each cell of a block at (x, y) of a map, once it is known to fit.
template <class T>
void ForEachCell(const Grid<T>& block, int x, int y, int resolution, auto visit) {
    CheckBlock(x, y, block.columns(), block.rows(), resolution);
    for (int row = 0; row < block.rows(); ++row) {
        for (int column = 0; column < block.columns(); ++column) visit(row, column);
    }
}

/// Clamps to [0, 1], and takes NaN as 0.
float Saturate(float value) { return value > 0 ? Mathf::Min(value, 1.0f) : 0; }

/// The cell that holds a place, and how far into it the place lies.
struct CellPlace {
    // Declared before `right` and `up`, whose initialisers read them. The far edge belongs to the
    // last cell: with 32 cells, u = 1 gives x = 31 and right = 1, so x + 1 is still a valid
    // sample.
    int x, y;
    float right, up;

    CellPlace(float u, float v, int cells)
        : x(Mathf::Min(ToInt(Saturate(u) * cells), cells - 1)),
          y(Mathf::Min(ToInt(Saturate(v) * cells), cells - 1)),
          right(Saturate(u) * cells - x),
          up(Saturate(v) * cells - y) {}
};

Ref<Texture2D> NewAlphamap(int resolution, Color weights) {
    Ref<Texture2D> texture = New<Texture2D>(resolution, resolution, TextureFormat::RGBA32, /*mipmap=*/false);
    // Keeps filtering at one edge of the terrain from picking up weights of the opposite edge.
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->SetPixels(List<Color>(resolution * resolution, weights));
    texture->Apply();
    return texture;
}

}  // namespace

REGISTER(TerrainData)

TerrainData::TerrainData() { SetHeightmapResolution(33); }

TerrainData::~TerrainData() = default;

Ref<TerrainData> TerrainData::ReadAsset(const Node& node, Reader& reader) { return ReadLandscape(node, reader); }

Ref<TerrainData> TerrainData::Placeholder() { return New<TerrainData>(); }

void TerrainData::SetSize(Vector3 size) {
    // Zero is allowed, so whatever divides by the size has to check for it.
    if (!size.IsFinite() || size.x < 0 || size.y < 0 || size.z < 0) {
        throw ArgumentError("a terrain cannot have the size " + size.ToString());
    }
    size_ = size;
    ++versions_.shape;
}

void TerrainData::SetHeightmapResolution(int resolution) {
    // Doubles until the request is no more than halfway to the next power: 48 stops at 32 cells
    // and gives 33 samples, while 49 goes on to 64 and gives 65. The least is 3 samples, which
    // leaves each sample a neighbour to take a slope from.
    int cells = 2;
    while (cells < mostCells && resolution > cells + cells / 2) cells *= 2;
    heightmapResolution_ = cells + 1;
    heights_.assign(heightmapResolution_ * heightmapResolution_, 0);
    ++versions_.shape;
}

Vector3 TerrainData::heightmapScale() const {
    const int cells = heightmapResolution_ - 1;
    return {size_.x / cells, size_.y, size_.z / cells};
}

float TerrainData::GetHeight(int x, int y) const {
    const int last = heightmapResolution_ - 1;
    // Since the samples are shares, `SetSize` stretches the ground without touching them.
    return heights_[Mathf::Clamp(y, 0, last) * heightmapResolution_ + Mathf::Clamp(x, 0, last)] * size_.y;
}

Grid<float> TerrainData::GetHeights(int xBase, int yBase, int width, int height) const {
    CheckBlock(xBase, yBase, width, height, heightmapResolution_);
    Grid<float> block(height, width);
    ForEachCell(block, xBase, yBase, heightmapResolution_, [&](int row, int column) {
        block(row, column) = heights_[(yBase + row) * heightmapResolution_ + xBase + column];
    });
    return block;
}

void TerrainData::SetHeights(int xBase, int yBase, const Grid<float>& heights) {
    // NaN is stored as 0, so no sample can spoil later interpolation.
    ForEachCell(heights, xBase, yBase, heightmapResolution_, [&](int row, int column) {
        heights_[(yBase + row) * heightmapResolution_ + xBase + column] = Saturate(heights(row, column));
    });
    ++versions_.shape;
}

float TerrainData::GetInterpolatedHeight(float x, float y) const {
    const CellPlace cell(x, y, heightmapResolution_ - 1);
    // A cell with a falling diagonal is the mirror image of one with a rising diagonal.
    const bool rising = HasRisingDiagonal(cell.x, cell.y);
    // `start` and `end` are the columns at the lower and upper end of the diagonal. In a falling
    // cell the diagonal starts at the right, so `along` is measured leftwards from there.
    const int start = rising ? cell.x : cell.x + 1, end = rising ? cell.x + 1 : cell.x;
    const float along = rising ? cell.right : 1 - cell.right;

    const float low = GetHeight(start, cell.y), high = GetHeight(end, cell.y + 1);
    // The third corner of the triangle that holds the place: beside `start` when the place lies
    // below the diagonal, above it otherwise. On the diagonal itself both choices give the same
    // height, so the surface has no step.
    const float between = along > cell.up ? GetHeight(end, cell.y) : GetHeight(start, cell.y + 1);
    // Walks from `low` to `between` to `high`. With heights 10, 14 and 20, along = 0.75 and up =
    // 0.25, it gives 10 + 4 * 0.75 + 6 * 0.25 = 14.5.
    return low + (between - low) * Mathf::Max(along, cell.up) + (high - between) * Mathf::Min(along, cell.up);
}

// Blends the slopes at the cell's four corners instead of taking the flat triangle's own, so
// normals change smoothly from cell to cell.
Vector3 TerrainData::GetInterpolatedNormal(float x, float y) const {
    const int last = heightmapResolution_ - 1;
    const Vector3 scale = heightmapScale();
    // The gradients below divide by these.
    if (scale.x == 0 || scale.z == 0) return Vector3::up;
    const auto gradient = [&](int column, int row) {
        // Inside the map the slope spans two cells; at an edge the clamp leaves one, and dividing
        // by `east - west` allows for that.
        const int west = Mathf::Max(column - 1, 0), east = Mathf::Min(column + 1, last);
        const int south = Mathf::Max(row - 1, 0), north = Mathf::Min(row + 1, last);
        return Vector2((GetHeight(east, row) - GetHeight(west, row)) / ((east - west) * scale.x),
                       (GetHeight(column, north) - GetHeight(column, south)) / ((north - south) * scale.z));
    };
    const CellPlace cell(x, y, last);
    const auto alongRow = [&](int row) {
        return Vector2::Lerp(gradient(cell.x, row), gradient(cell.x + 1, row), cell.right);
    };
    const Vector2 slope = Vector2::Lerp(alongRow(cell.y), alongRow(cell.y + 1), cell.up);
    // For a surface whose height grows by slope.x along x and slope.y along z, this points
    // straight out of it. A rise of one metre per metre in x gives (-1, 1, 0) before scaling,
    // which `GetSteepness` reports as 45 degrees.
    return Vector3(-slope.x, 1, -slope.y).normalized();
}

float TerrainData::GetSteepness(float x, float y) const {
    return Vector3::Angle(GetInterpolatedNormal(x, y), Vector3::up);
}

void TerrainData::SetSplatPrototypes(List<SplatPrototype> prototypes) {
    splatPrototypes_ = std::move(prototypes);
    FitAlphamapTextures();
}

void TerrainData::SetAlphamapResolution(int resolution) {
    alphamapResolution_ = Mathf::Clamp(resolution, 2, mostCells);
    // `FitAlphamapTextures` only makes textures that are lacking, so the ones of the old size have
    // to go first.
    alphamapTextures_.Clear();
    FitAlphamapTextures();
}

void TerrainData::FitAlphamapTextures() {
    // Rounds up: five layers need two textures.
    const int count = (alphamapLayers() + layersPerAlphamapTexture - 1) / layersPerAlphamapTexture;
    while (alphamapTextures_.size() < count) {
        // Full weight goes to the first channel of the first texture alone. Textures added later
        // start clear, so new layers do not show until they are painted.
        const Color weights = alphamapTextures_.empty() ? Color(1, 0, 0, 0) : Color::clear;
        alphamapTextures_.Add(NewAlphamap(alphamapResolution_, weights));
    }
    alphamapTextures_.Resize(count);
}

Grid<float> TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
    CheckBlock(x, y, width, height, alphamapResolution_);
    Grid<float> weights(height, width, alphamapLayers());
    for (int layer = 0; layer < alphamapLayers(); ++layer) {
        const Texture2D& texture = *alphamapTextures_[layer / layersPerAlphamapTexture];
        ForEachCell(weights, x, y, alphamapResolution_, [&](int row, int column) {
            // Layer 6 is channel 2 of texture 1. The textures hold eight bits a channel, so
            // weights come back in steps of 1/255.
            weights(row, column, layer) = texture.GetPixel(x + column, y + row)[layer % layersPerAlphamapTexture];
        });
    }
    return weights;
}

void TerrainData::SetAlphamaps(int x, int y, const Grid<float>& weights) {
    if (weights.layers() != alphamapLayers()) {
        throw ArgumentError(Format("the terrain has {} splat layers, not {}", alphamapLayers(), weights.layers()));
    }
    for (int first = 0; first < alphamapLayers(); first += layersPerAlphamapTexture) {
        Texture2D& texture = *alphamapTextures_[first / layersPerAlphamapTexture];
        const int channels = Mathf::Min(layersPerAlphamapTexture, alphamapLayers() - first);
        ForEachCell(weights, x, y, alphamapResolution_, [&](int row, int column) {
            // Channels beyond the last layer are written as 0. With six layers, the second texture
            // uses two channels and clears the other two.
            Color pixel = Color::clear;
            for (int channel = 0; channel < channels; ++channel) pixel[channel] = weights(row, column, first + channel);
            texture.SetPixel(x + column, y + row, pixel);
        });
        texture.Apply();
    }
}

void TerrainData::SetTreePrototypes(List<TreePrototype> prototypes) {
    treePrototypes_ = std::move(prototypes);
    ++versions_.trees;
}

void TerrainData::SetTreeInstances(List<TreeInstance> instances) {
    treeInstances_ = std::move(instances);
    ++versions_.trees;
}

void TerrainData::SetDetailPrototypes(List<DetailPrototype> prototypes) {
    detailPrototypes_ = std::move(prototypes);
    FitDetailLayers();
}

void TerrainData::SetDetailResolution(int resolution, int /*resolutionPerPatch*/) {
    resolution = Mathf::Clamp(resolution, 0, mostCells);
    // Compared after clamping, so asking for 5000 when the map already has 4096 cells a side keeps
    // the counts.
    if (resolution == detailResolution_) return;
    detailResolution_ = resolution;
    // Resizing leaves existing layers as they are, so without this they would keep the old
    // dimensions.
    detailLayers_.Clear();
    FitDetailLayers();
}

void TerrainData::FitDetailLayers() {
    // Layers are matched to prototypes by index: extra ones drop off the end and new ones are
    // appended, so reordering the prototypes does not move their counts.
    detailLayers_.items().resize(detailPrototypes_.size(), Grid<uint8_t>(detailResolution_, detailResolution_));
    ++versions_.details;
}

Grid<int> TerrainData::GetDetailLayer(int xBase, int yBase, int width, int height, int layer) const {
    CheckBlock(xBase, yBase, width, height, detailResolution_);
    const Grid<uint8_t>& stored = detailLayers_[layer];
    Grid<int> counts(height, width);
    ForEachCell(counts, xBase, yBase, detailResolution_,
                [&](int row, int column) { counts(row, column) = stored(yBase + row, xBase + column); });
    return counts;
}

void TerrainData::SetDetailLayer(int xBase, int yBase, int layer, const Grid<int>& counts) {
    Grid<uint8_t>& stored = detailLayers_[layer];
    ForEachCell(counts, xBase, yBase, detailResolution_, [&](int row, int column) {
        // Clamped before the cast, which would otherwise wrap 256 round to 0.
        stored(yBase + row, xBase + column) = static_cast<uint8_t>(Mathf::Clamp(counts(row, column), 0, 255));
    });
    ++versions_.details;
}

}  // namespace orvenfold
