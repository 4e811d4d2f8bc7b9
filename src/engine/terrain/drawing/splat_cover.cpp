/*
 * Tells which ground layers have any weight near a box. Follow turns the weight maps into levels
 * of bit masks, one bit for each layer, every level half as fine as the one before, and rebuilds
 * them only when the maps or the scale change. LayersWithin then reads at most four cells of one
 * level. While there are no levels it answers with all layers, so a caller may draw too much but
 * misses none.
 */
#include "engine/terrain/drawing/splat_cover.h"

#include "engine/render/texture.h"

namespace orvenfold {
namespace {

// Filtering reads the texel on either side of a place; one more on each side allows for the rounding of places.
constexpr int texelMargin = 2;

// Rounds up, so that an odd last texel keeps a cell: 5 texels give 3, 2, then 1.
int CellsAtLevel(int resolution, int level) { return ((resolution - 1) >> level) + 1; }

}  // namespace

void SplatCover::Follow(const TerrainData& data) {
    const List<Ref<Texture2D>> alphamaps = data.alphamapTextures();
    std::vector<std::pair<int64_t, int>> versions;
    // With a single layer the ground shader reads no weights.
    if (data.alphamapLayers() > 1) {
        for (const Ref<Texture2D>& map : alphamaps) versions.emplace_back(map.id(), map ? map->revision() : 0);
    }
    const Vector2 texelsPerMetre((data.alphamapResolution() - 1.0f) / data.size().x,
                                 (data.alphamapResolution() - 1.0f) / data.size().z);
    if (versions == versions_ && data.alphamapResolution() == resolution_ && texelsPerMetre.Equals(texelsPerMetre_))
        return;
    versions_ = std::move(versions);
    resolution_ = data.alphamapResolution();
    texelsPerMetre_ = texelsPerMetre;
    levels_.clear();
    // What was followed is already noted above, so unusable data is not tried again until it
    // changes.
    if (versions_.empty() || !std::isfinite(texelsPerMetre.x) || !std::isfinite(texelsPerMetre.y)) return;

    std::vector<uint8_t> texels(resolution_ * resolution_);
    for (int map = 0; map < alphamaps.size(); ++map) {
        const List<Color32>& pixels = alphamaps[map]->GetPixels32();
        if (pixels.size() != std::ssize(texels)) return levels_.clear();
        for (int i = 0; i < pixels.size(); ++i) {
            const Color32 weights = pixels[i];
            // Any weight above 0 counts, however faint: red and blue give 1 + 4 = 5. Later maps
            // shift their bits above those of earlier ones.
            const int bits = (weights.r > 0) | (weights.g > 0) << 1 | (weights.b > 0) << 2 | (weights.a > 0) << 3;
            texels[i] |= bits << (TerrainData::layersPerAlphamapTexture * map);
        }
    }
    levels_.push_back(std::move(texels));
    // Goes on until a level has a single cell, which guarantees that the search in LayersWithin
    // ends.
    for (int level = 1; CellsAtLevel(resolution_, level - 1) > 1; ++level) {
        const std::vector<uint8_t>& finer = levels_.back();
        const int finerSide = CellsAtLevel(resolution_, level - 1), side = CellsAtLevel(resolution_, level);
        std::vector<uint8_t> cells(side * side);
        for (int row = 0; row < finerSide; ++row) {
            for (int column = 0; column < finerSide; ++column)
                cells[row / 2 * side + column / 2] |= finer[row * finerSide + column];
        }
        levels_.push_back(std::move(cells));
    }
}

uint8_t SplatCover::LayersWithin(const Bounds& box) const {
    if (levels_.empty()) return allLayers;
    const Vector3 low = box.min(), high = box.max();
    if (!low.IsFinite() || !high.IsFinite()) return allLayers;
    const auto texel = [&](float metres, float perMetre, int margin) {
        return Mathf::Clamp(Mathf::FloorToInt(metres * perMetre) + margin, 0, resolution_ - 1);
    };
    // A place at texel 10.4 is filtered from 10 and 11, so the low side gives 9 and the high side
    // 12. Boxes off the terrain are clamped to its edge texels.
    int left = texel(low.x, texelsPerMetre_.x, 1 - texelMargin), right = texel(high.x, texelsPerMetre_.x, texelMargin);
    int bottom = texel(low.z, texelsPerMetre_.y, 1 - texelMargin), top = texel(high.z, texelsPerMetre_.y, texelMargin);

    // The coarsest level at which the texels span at most two cells each way.
    int level = 0;
    while ((right >> level) - (left >> level) > 1 || (top >> level) - (bottom >> level) > 1) ++level;
    // Texels 9 to 12 are cells 4 to 6 at level 1, still three, and cells 2 to 3 at level 2, which
    // is taken. Those cover texels 8 to 15, so layers just outside the box may be included.
    const std::vector<uint8_t>& cells = levels_[level];
    const int side = CellsAtLevel(resolution_, level);
    uint8_t layers = 0;
    for (int row = bottom >> level; row <= top >> level; ++row) {
        for (int column = left >> level; column <= right >> level; ++column) layers |= cells[row * side + column];
    }
    return layers;
}

}  // namespace orvenfold
