// The generator's fractal noise, and the pictures that show a front end what a setting does.

#include "engine/render/texture.h"
#include "game/terrain/arithmetic/colour_arithmetic.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// Bits that may be combined. With neither set, matching pixels keep their source colour and the
// others turn black.
constexpr int paintMatchesFlag = 1, keepUnmatchedFlag = 2;

/// `featureSize` is that of the first octave. Each later one is as much fainter as it is finer.
float Fractal(float x, float y, float featureSize, int octaves, float lacunarity) {
    // The first octave counts in full, while later ones are centred on 0 and so raise or lower it.
    // With three octaves and a lacunarity of 2 they add up to 0.25 and 0.125 either way, so the
    // result can leave the range 0 to 1.
    float value = Mathf::PerlinNoise(x / featureSize, y / featureSize);
    // The second octave is twice as fine whatever the lacunarity, which takes effect from the
    // third on. An octave count of 1 or less gives the first octave alone.
    float fineness = 2;
    for (int octave = 1; octave < octaves; ++octave) {
        const float size = featureSize / fineness;
        value += (Mathf::PerlinNoise(x / size, y / size) - 0.5f) / fineness;
        fineness *= lacunarity;
    }
    return value;
}

float Sample(const NoiseSettings& noise, float x, float y) { return Fractal(x, y, noise.scale, noise.octaves, 2); }

Grid<Color> NoisePicture(const NoiseSettings& noise, int resolution, int extent) {
    constexpr float origin = 5000;  // in features
    Grid<Color> picture(resolution, resolution);
    if (extent < 1) return picture;
    // The picture is centred on the offset. A resolution of 128 over an extent of 256 gives a step
    // of 2 and a start of -128, so the columns run from -128 to 126.
    const float step = static_cast<float>(extent) / resolution;
    const int start = -(extent / 2);
    for (int row = 0; row < resolution; ++row) {
        for (int column = 0; column < resolution; ++column) {
            // The offset is multiplied by the scale, so it counts in features: an offset of 1
            // moves the picture by one whole feature. In `FillRawFile` it counts in samples.
            const float value = Sample(noise, noise.scale * (noise.offsetX + origin) + column * step + start,
                                       noise.scale * (noise.offsetY + origin) + row * step + start);
            picture(row, column) = {value, value, value, 0};
        }
    }
    return picture;
}

void FillRawFile(TileFileLink& file, const NoiseSettings& noise, int side) {
    constexpr float origin = 1000000;  // in samples
    constexpr int highest = 0xFFFF;
    // Two bytes for each sample. The buffer is replaced even if the byte order is neither of the
    // two known ones, in which case no heights are written.
    file.bytes = Grid<uint8_t>(Mathf::Abs(side), Mathf::Abs(side), 2).cells();
    const bool highFirst = file.byteOrder == RawByteOrder::HighFirst;
    if (!highFirst && file.byteOrder != RawByteOrder::LowFirst) return;

    int written = 0;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {  // y runs fastest, unlike in the picture
            const float value = Sample(noise, x + noise.offsetX + origin, y + noise.offsetY + origin);
            // The clamp is needed because noise and curve can go beyond 0 to 1, and a larger
            // number would lose its upper bits in the two bytes below.
            const int height = Mathf::Clamp(ToInt(noise.curve.curve.Evaluate(value) * highest), 0, highest);
            // The cast keeps the lowest eight bits. A height of 0x1234 is written as 0x12, 0x34
            // with the high byte first, and as 0x34, 0x12 otherwise.
            file.bytes[written++] = static_cast<uint8_t>(highFirst ? height >> 8 : height);
            file.bytes[written++] = static_cast<uint8_t>(highFirst ? height : height >> 8);
        }
    }
}

/// How strongly the range matches the colour, if it does.
std::optional<float> MatchStrength(const DerivedCurveSetting& range, Color colour) {
    // An exact match ignores `toColour`, the curve and `invertMatch`.
    if (range.exactMatch) return colour == range.fromColour ? std::optional(1.0f) : std::nullopt;
    // One comparison serves both cases: a plain range turns away colours outside it, an inverted
    // one those inside.
    if (ColourInRange(colour, range.fromColour, range.toColour) == range.invertMatch) return std::nullopt;
    const float strength = range.curve.Evaluate(ColourRangeWeight(colour, range.fromColour, range.toColour));
    return range.invertMatch ? 1 - strength : strength;
}

Color PreviewPixel(const TextureCurve& ranges, Color colour, int flags) {
    bool matched = false;
    for (int i = 0; i < ranges.colourKeys.size(); ++i) {
        if (!ranges.weights.enabled[i]) continue;
        const std::optional<float> strength = MatchStrength(*ranges.colourKeys[i], colour);
        if (!strength) continue;
        matched = true;
        if (flags & paintMatchesFlag) colour = TerrainGenerator::PreviewColour(i, *strength);  // later ranges see this
    }
    return matched || (flags & keepUnmatchedFlag) ? colour : Color::black;
}

}  // namespace

float TerrainGenerator::FractalPerlin(float x, float y, float offsetX, float offsetY, float scale, float octaves,
                                      float lacunarity) const {
    // With a `noiseScale` of 100, a scale of 2 and no offsets, a feature measures 200 and x = 0 is
    // sampled at 50 * 200 = 10000.
    constexpr float origin = 50;  // in features
    const GeneratorLayer& layer = *currentLayer;
    const float featureSize = layer.noiseScale * scale;
    return Fractal(featureSize * (layer.noiseOffset.x + offsetX + origin) + x,
                   featureSize * (layer.noiseOffset.y + offsetY + origin) + y, featureSize, Mathf::CeilToInt(octaves),
                   lacunarity);
}

void TerrainGenerator::RandomizeLayerOffsets(LayerOutputKind kind, int offsetSeed, float min, float max) {
    // The same seed gives the same offsets as long as the layers of this kind keep their number
    // and order. Layers of other kinds draw nothing, so they do not disturb the sequence.
    Random::SetSeed(offsetSeed);
    for (const auto& layer : groups[0]->layers) {
        if (layer->kind != kind) continue;
        layer->noiseOffset.x = Random::Range(min, max);
        layer->noiseOffset.y = Random::Range(min, max);
        layer->savedNoiseOffset = layer->noiseOffset;
    }
}

Color TerrainGenerator::PreviewColour(int index, float strength) {
    constexpr Color palette[] = {Color::red,   Color::green, Color::blue,    Color::yellow,
                                 Color::white, Color::cyan,  Color::magenta, Color::grey};
    // An index outside the palette gives plain red, without regard to the strength.
    return index >= 0 && index < std::ssize(palette) ? palette[index] * strength : Color::red;
}

void TerrainGenerator::RenderColourRangePreview(int flags) {
    // Image 0 is the source and image 1 the preview, which is created on demand. The list must
    // hold at least the first entry, even if that is null.
    List<Ref<Texture2D>>& images = colourPreview->image.images;
    if (!images[0]) return;
    if (images.size() == 1) images.Add(nullptr);
    if (!images[1]) images[1] = New<Texture2D>();

    const Texture2D& source = *images[0];
    Texture2D& preview = *images[1];
    const Vector2 size = colourPreview->size;
    if (preview.width() != size.x || preview.height() != size.y) preview.Resize(ToInt(size.x), ToInt(size.y));
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) {
            // Nearest source pixel, multiplied before dividing so that whole numbers suffice: from
            // 400 pixels to 100, x = 25 reads 25 * 400 / 100 = 100.
            const Color colour =
                source.GetPixel(x * source.width() / preview.width(), y * source.height() / preview.height());
            preview.SetPixel(x, y, PreviewPixel(*colourPreview->ranges, colour, flags));
        }
    }
    preview.Apply();
}

void TerrainGenerator::RenderNoisePreview(int resolution, int extent, int mode, bool toPreview) {
    NoisePreview& preview = *noisePreview;
    if (mode == 0) {
        Texture2D& texture = *(toPreview ? preview.previewTexture : preview.texture);
        // Only the preview texture is fitted to the resolution. The other must already measure
        // `resolution` each way, since it receives that many pixels squared.
        if (toPreview && texture.width() != resolution) texture.Resize(resolution, resolution);
        texture.SetPixels(NoisePicture(preview.noise, resolution, extent).cells());
        texture.Apply();
    } else if (mode == 1 && toPreview) {
        // Here `extent` is the number of samples along a side, and `resolution` is not used.
        FillRawFile(preview.rawFile, preview.noise, extent);
    }
}

}  // namespace orvenfold
