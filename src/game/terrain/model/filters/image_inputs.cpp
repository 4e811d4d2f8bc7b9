#include "game/terrain/model/filters/image_inputs.h"

#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/tiles/terrain_tile.h"

namespace orvenfold {
namespace {

/// Stretches a picture so that its outer pixels lie on the edges of what it covers.
void Fit(Vector2& metresPerPixel, Vector2 pixels, ProjectionMode mode, const TerrainTile& tile, Rect area) {
    const auto over = [&](float width, float length) {
        return Vector2(width / (pixels.x - 1), length / (pixels.y - 1));
    };
    if (mode == ProjectionMode::AreaRect) metresPerPixel = over(area.width, area.height);
    if ((mode == ProjectionMode::PerTile || mode == ProjectionMode::AcrossGrid) && tile.terrain) {
        const Vector3 size = tile.terrain->terrainData->size();
        metresPerPixel =
            Vector2::Scale(over(size.x, size.z), mode == ProjectionMode::PerTile ? Vector2::one : tile.gridSize);
    }
}

}  // namespace

void ImageSource::resizeImages() {
    while (images.size() < imageCount) images.Add(New<Texture2D>(1, 1));
    images.Resize(imageCount);
}

void ImageSource::unloadImages() const {
    for (const Ref<Texture2D>& texture : images) {
        if (texture) texture->Unload();
    }
}

void ImageSource::computeMetresPerPixel(int imageIndex, const Shared<TerrainTile>& tile, Rect area) {
    if (imageIndex >= images.size() || !images[imageIndex] || !tile) return;
    const Texture2D& texture = *images[imageIndex];
    Fit(metresPerPixel, Vector2(texture.width(), texture.height()), placement, *tile, area);
}

float RotationMap::angleFromColour(Color colour) {
    // Blue is not scaled like the others; stored maps rely on it.
    return colour == Color::white ? 0 : -(255 * colour.r + 255 * colour.g + colour.b);
}

void ImageProjection::resizeSlots() {
    ResizeWith(fileIndices, slotCount, -1);
    slotFlags.Resize(slotCount);
}

void ImageProjection::computeMetresPerPixel(int slot, const Shared<TerrainTile>& tile,
                                            const List<Shared<TileFileLink>>& rawFiles, Rect area) {
    // The area mode reads no tile but still needs one.
    if (slot >= fileIndices.size() || !tile) return;
    const TileFileLink& file = *rawFiles[fileIndices[slot]];
    // A file record says itself whether its size may be fitted; none sets `usable` but a scene.
    if (file.usable) Fit(metresPerPixel, {file.width, file.height}, mode, *tile, area);
}

}  // namespace orvenfold
