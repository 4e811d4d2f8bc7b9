// The inputs that read a picture laid on the ground: images and raw height files.

#include "engine/render/texture.h"
#include "game/terrain/arithmetic/colour_arithmetic.h"
#include "game/terrain/arithmetic/plane_rotation.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

/// How a picture lies on the ground.
struct Projection {
    ProjectionMode mode;
    Vector2 size;  // pixels
    // Images give their full size and raw files one less, since a raw file has samples on both
    // edges: 513 samples span 512 steps.
    Vector2 span;  // the pixels that are stretched over a grid or a world rectangle
    Vector2 metresPerPixel, tiling, offset;
    bool flipX, flipZ;
    bool roundsPerTile;

    /// The picture's pixel at a position within the current tile.
    Vector2 PixelAt(const TerrainGenerator& generator, Vector2 local) const {
        const Vector2 along = PixelsFromCorner(generator, local);
        // Flipping mirrors within the picture, before the offset and the scale: at a size of 100,
        // pixel 10 becomes 89, and an offset of 9 with a tiling of 2 then gives 40. A larger
        // tiling therefore stretches the picture. A tiling of 0 has no usable result.
        const Vector2 pixel(((flipX ? size.x - 1 - along.x : along.x) - offset.x) / tiling.x,
                            ((flipZ ? size.y - 1 - along.y : along.y) - offset.y) / tiling.y);
        // For a raw file a rounded position means that the lower and upper samples coincide, so
        // nothing is interpolated in these cases.
        const bool rounds = generator.settings.imagesOnWorldRect || mode == ProjectionMode::AcrossGrid ||
                            (mode == ProjectionMode::PerTile && roundsPerTile);
        return rounds ? Vector2(Mathf::Round(pixel.x), Mathf::Round(pixel.y)) : pixel;
    }

    /// The centre is divided by the scale like a length, though it is in pixels; stored stacks rely on it.
    Vector2 Rotated(Vector2 pixel, Vector2 centre, float angle) const {
        const Vector2 pivot = InPixels(centre);
        return RotatePointAroundCentre(pixel.x, pixel.y, pivot.x, pivot.y, angle);
    }

    Vector2 PixelsFromCorner(const TerrainGenerator& generator, Vector2 local) const {
        if (generator.settings.imagesOnWorldRect) {
            const LayerGroup& group = *generator.currentGroup;
            // On a world rectangle the local position is ignored and the scan position counts: 250
            // metres into a rectangle 1000 wide, with a span of 512, is pixel 128.
            const Rect rect = mode == ProjectionMode::AcrossGrid ? generator.generatorArea->areaRect
                                                                 : generator.currentMeshSource->footprint;
            return {(group.scanX - rect.x) * span.x / rect.width, (group.scanZ - rect.y) * span.y / rect.height};
        }
        // The local position counts from the tile's corner here, but from the corner of the area's
        // `localRect` in the modes that are neither per tile nor across the grid.
        if (mode == ProjectionMode::PerTile) return InPixels(local);
        if (mode != ProjectionMode::AcrossGrid)
            return InPixels(local - generator.currentGroup->area->localRect.position());
        const TerrainTile& tile = *generator.currentTile;
        // Each tile starts at its part of the picture: column 1 of 4 with a span of 512 starts at
        // pixel 128, and the position within the tile is added to that.
        return Vector2(tile.gridX * span.x / tile.gridSize.x, tile.gridY * span.y / tile.gridSize.y) + InPixels(local);
    }

    Vector2 InPixels(Vector2 metres) const { return {metres.x / metresPerPixel.x, metres.y / metresPerPixel.y}; }
};

// ---- Images

/// The side of the square of pixels round the last sample, which shrinks at each edge of the image that it meets.
/// Its corner is written back to the sample's pixel.
float FitBlock(GeneratorPixel& pixel, const Texture2D& texture, float radius) {
    // A radius of 2 makes a side of 5. With the sample at pixel 1 the corner would be -1, so it
    // moves to 0 and the side becomes 3. Meeting an edge on both axes costs the radius twice and
    // leaves 1.
    float side = 2 * radius + 1;
    const auto moveIf = [&](bool isOutside, float& corner, float to) {
        if (!isOutside) return;
        corner = to;
        side -= radius;
    };
    float &x = pixel.imagePixelX, &z = pixel.imagePixelZ;
    x -= radius;
    z -= radius;
    moveIf(x < 0, x, 0);
    moveIf(z < 0, z, 0);
    // The far limits use the side as the earlier checks have left it, so the order of the four
    // calls affects the result.
    moveIf(x > texture.width() - side - 1, x, texture.width() - side - 1);
    moveIf(z > texture.height() - side - 1, z, texture.height() - side - 1);
    return side;
}

/// Gives each colour range its share of the block. A block that does not fit the image raises `ArgumentError`.
void CountBlockColours(TerrainGenerator& generator, ImageSource& image) {
    const Texture2D& texture = *image.images[image.currentImage];
    // The sample's pixel must already be in the generator, so `SampleImagePixel` has to run first.
    // This call then replaces it with the block's corner.
    const int side = ToInt(FitBlock(generator, texture, image.blockRadius));
    const List<Color> block = texture.GetPixels(ToInt(generator.imagePixelX), ToInt(generator.imagePixelZ), side, side);
    const List<int>& prototypes = generator.currentLayer->splatSettings.prototypeIndices;
    List<float>& shares = generator.currentTile->filterSplat;
    shares.Fill(0);
    if (prototypes.empty()) return;

    const int count = block.size();
    for (const Color colour : block) {
        for (const auto& range : image.colourRamp->colourKeys) {
            if (colour != range->fromColour) continue;
            if (image.keyedOutput) {
                // With 25 pixels in the block, 10 of the range's colour give its texture 0.4.
                // Colours must be equal to count, and pixels that match no range leave the shares
                // summing to less than 1. `entryIndex` must be a valid place in `prototypes`.
                shares[prototypes[range->entryIndex]] += 1.0f / count;
            } else {
                image.value += range->rangeValue / count;
            }
        }
    }
}

/// The layer value that selects one of its output entries. A height layer has none.
float ValueOfEntry(const GeneratorLayer& layer, int entry) {
    // The centre of an entry's band is returned, so that the value selects that entry when it is
    // later read through the layer's weights.
    switch (layer.kind) {
        case LayerOutputKind::ColourMap: return layer.colourMapSettings.curves[0]->weights.centres[entry];
        case LayerOutputKind::Splat: return layer.splatSettings.weights.centres[entry];
        case LayerOutputKind::Trees: return layer.treeSettings->weights.centres[entry];
        case LayerOutputKind::Grass: return layer.grassSettings.weights.centres[entry];
        case LayerOutputKind::Objects: return layer.objectSettings->weights.centres[entry];
        default: return 0;
    }
}

void MatchColourRange(TerrainGenerator& generator, ImageSource& image, const DerivedCurveSetting& range, Color colour) {
    const float entryValue =
        image.keyedOutput ? ValueOfEntry(*generator.currentLayer, range.entryIndex) : range.rangeValue;
    const bool inside =
        range.exactMatch ? colour == range.fromColour : ColourInRange(colour, range.fromColour, range.toColour);
    // An ordinary range goes on only for a colour inside it, an inverted one only for a colour
    // outside.
    if (inside == range.invertMatch) return;

    const float weight = ColourRangeWeight(colour, range.fromColour, range.toColour);
    if (range.exactMatch) {
        image.value = entryValue;
    } else if (!image.keyedOutput) {
        // Only an inverted range gets here with the colour outside, and it takes the complement of
        // its curve.
        image.value = inside ? range.curve.Evaluate(weight) : 1 - range.curve.Evaluate(weight);
    } else {
        image.value = entryValue;
        image.rangeWeight = weight;
        if (!inside) return;  // an inverted range that feeds an entry does not count as a result, on purpose
        // This replaces the strength that `EvaluateFilter` took from the filter, so the closeness
        // of the colour decides how strongly the entry is painted.
        generator.filterStrength = weight;
    }
    image.hasValue = true;
}

// ---- Raw files

float FractionalPart(float value) { return value - Mathf::Floor(value); }

int64_t ByteOffset(const TileFileLink& file, float column, float row) {
    // Two bytes per sample, row by row: at a width of 513, row 2 and column 3 start at 2 * (1026 +
    // 3) = 2058. The product is taken in 64 bits, as 40000 x 40000 samples need 3.2 billion bytes,
    // more than a 32-bit int holds.
    return 2 * (int64_t{ToInt(row)} * ToInt(file.width) + ToInt(column));
}

/// 0 to 1.
float RawSample(const TileFileLink& file, float column, float row) {
    const auto offset = static_cast<double>(ByteOffset(file, column, row));
    const int first = file.bytes[ToInt(offset)], second = file.bytes[ToInt(offset + 1)];
    // The bytes 1 and 0 make 256 with the high byte first and 1 with the low byte first. Two bytes
    // of 255 give exactly 1 either way.
    return (file.byteOrder == RawByteOrder::HighFirst ? first * 256 + second : first + second * 256) / 65535.0f;
}

// Ends the generation: the message is logged, the scan position is thrown far outside the ground
// and `generating` is cleared. The size suggested in the message assumes a square file, so 526338
// bytes are reported as 513 x 513. `sampledValue` is not touched.
void StopForShortFile(TerrainGenerator& generator, const TileFileLink& file) {
    constexpr float farRight = 1e12f, farDown = -1e11f;
    Debug::Log(Format("'{0}' is declared as {1} x {2}, which takes {3} bytes, but has {4} bytes, as {5} x {5} would.",
                      file.filePath, file.width, file.height, 2.0 * file.width * file.height, file.bytes.size(),
                      Mathf::Round(Mathf::Sqrt(file.bytes.size() / 2.0f))),
               &generator);
    generator.currentGroup->scanX = farRight;
    generator.currentGroup->scanZ = farDown;
    generator.generating = false;
}

}  // namespace

void TerrainGenerator::SelectTileImages(int tileIndex) {
    const auto select = [&](FilterBase& filter) {
        ImageSource& image = filter.image;
        if (filter.inputKind != FilterInputKind::Image || image.selectMode != ImageSelectMode::Given) return;
        // Tiles beyond the list share the last image: with 3 images, a `liveIndex` of 5 takes
        // image 2. Raw files differ and fall back to the first.
        if (!image.fixedImage) image.currentImage = Mathf::Min(tiles[tileIndex]->liveIndex, image.images.size() - 1);
    };
    for (const auto& filter : filters) select(*filter);
    for (const auto& subFilter : subFilters) select(*subFilter);
}

Color TerrainGenerator::SampleImagePixel(const ImageSource& image, float x, float z) {
    const Ref<Texture2D>& texture = image.images[image.currentImage];
    // An image without a texture gives plain black, without the tint, and leaves the pixel of the
    // last sample in place.
    if (!texture) return Color::black;
    const Vector2 size(texture->width(), texture->height());
    const Projection projection{.mode = image.placement,
                                .size = size,
                                .span = size,
                                .metresPerPixel = image.metresPerPixel,
                                .tiling = {image.scaleX, image.scaleZ},
                                .offset = {image.offsetX, image.offsetZ},
                                .flipX = image.flipX,
                                .flipZ = image.flipZ,
                                .roundsPerTile = true};
    Vector2 pixel = projection.PixelAt(*this, Vector2(x, z) - currentGroup->area->imageOrigin);
    if (image.rotateImage) {
        // Integer division keeps the centre on a whole pixel: a width of 5 gives 2.
        const int middleX = texture->width() / 2, middleY = texture->height() / 2;  // a whole pixel
        pixel = projection.Rotated(pixel, Vector2(middleX, middleY), image.imageAngle);
    }
    // `FitBlock` reads the position from here, so it must be stored after the rotation.
    imagePixelX = pixel.x;
    imagePixelZ = pixel.y;

    // One pixel past the far edges still counts as inside, on purpose.
    const bool isOutside = pixel.x < 0 || pixel.x > size.x || pixel.y < 0 || pixel.y > size.y;
    // Unless `blackOutside` is set, a position outside the image goes to `GetPixel` as it is.
    return (image.blackOutside && isOutside ? Color::black : texture->GetPixel(ToInt(pixel.x), ToInt(pixel.y))) *
           image.tint;
}

Color TerrainGenerator::EvaluateImageInput(ImageSource& image, float x, float z) {
    const Color colour = SampleImagePixel(image, x, z);
    image.hasValue = true;
    // The red channel is the value when there are neither colour ranges nor a block to count.
    image.value = colour.r;
    if (image.blockMode && currentLayer->kind == LayerOutputKind::Splat) {
        CountBlockColours(*this, image);
    } else if (const auto& ranges = image.colourRamp->colourKeys; !ranges.empty()) {
        // A result has to be earned by a matching range. Without one, `ImageValue` returns 0
        // although `value` still holds the red channel.
        image.hasValue = false;
        // No match ends the loop, so where several ranges match, the last one in the list decides
        // the value.
        for (const auto& range : ranges) MatchColourRange(*this, image, *range, colour);
    }
    return colour;
}

void TerrainGenerator::PickRawFileForTile(ImageProjection& input) const {
    const Vector2 grid = currentTile->gridSize;
    int place = currentTile->liveIndex;
    // On a grid of 4 x 3, place 0 becomes 11 and place 11 becomes 0.
    if (input.reverseTileOrder) place = ToInt(grid.x * grid.y - (place + 1.0f));
    if (input.mirrorTileColumns) {
        const float rowStart = std::trunc(grid.x * Mathf::Floor(place / grid.x));
        // Mirrors the place within its row: with 4 columns, place 5 has a row start of 4 and
        // becomes 4 + 8 - 6 = 6. The reversal comes first, so both options can be combined.
        place = ToInt(grid.x + rowStart * 2 - (place + 1.0f));
    }
    input.currentFile = place < input.fileIndices.size() ? place : 0;
}

void TerrainGenerator::EvaluateRawHeight(ImageProjection& input, float x, float z) {
    if (input.fixedFile == 0) PickRawFileForTile(input);
    // The index can be out of range when the file is fixed, because `PickRawFileForTile` has not
    // checked it then. `fileIndices` must not be empty.
    if (input.currentFile >= input.fileIndices.size()) input.currentFile = 0;
    const TileFileLink& file = *rawFiles[input.fileIndices[input.currentFile]];
    const Vector2 size(file.width, file.height);
    // Rows are taken to start at the high z side unless `rowsFromLowZ` is set, which is why the
    // flip is the negated flag. The position stays fractional per tile, for the interpolation
    // below.
    const Projection projection{.mode = input.mode,
                                .size = size,
                                .span = size - Vector2::one,
                                .metresPerPixel = input.metresPerPixel,
                                .tiling = input.imageTiling,
                                .offset = input.imageOffset,
                                .flipX = input.flipX,
                                .flipZ = !input.rowsFromLowZ,
                                .roundsPerTile = false};
    Vector2 point = projection.PixelAt(*this, {x, z});
    if (input.rotateImage) point = projection.Rotated(point, size * 0.5f, input.imageAngle);

    // A position of 10.25 lies between samples 10 and 11. A whole position gives the same sample
    // twice.
    Vector2 low(Mathf::Floor(point.x), Mathf::Floor(point.y)), high(Mathf::Ceil(point.x), Mathf::Ceil(point.y));
    if (!input.zeroOutside) {
        const auto wrapped = [&](Vector2 sample) {
            // Repeats the file in both directions: at a size of 513, sample 513 becomes 0 and -1
            // becomes 512. Rounding removes the error left by dividing and multiplying again.
            return Vector2(Mathf::Round(FractionalPart(sample.x / size.x) * size.x),
                           Mathf::Round(FractionalPart(sample.y / size.y) * size.y));
        };
        low = wrapped(low);
        high = wrapped(high);
    } else if (const Rect samples({0, 0}, size); !samples.Contains(low) || !samples.Contains(high)) {
        // One corner outside is enough for 0, so the file is not blended towards its border.
        input.sampledValue = 0;
        return;
    }
    // The declared width and height are not derived from the bytes, so the offset is checked
    // against the bytes actually held.
    if (ByteOffset(file, low.x, low.y) >= file.bytes.size()) return StopForShortFile(*this, file);

    const auto alongRow = [&](float row) {
        // The fraction comes from the unwrapped point, so 512.25 in a file 513 wide blends a
        // quarter of the way from column 512 to column 0.
        return Mathf::LerpUnclamped(RawSample(file, low.x, row), RawSample(file, high.x, row), FractionalPart(point.x));
    };
    // The two rows are blended last: 0.4 and 0.6 at a fraction of 0.5 give 0.5.
    input.sampledValue = Mathf::LerpUnclamped(alongRow(low.y), alongRow(high.y), FractionalPart(point.y));
}

}  // namespace orvenfold
