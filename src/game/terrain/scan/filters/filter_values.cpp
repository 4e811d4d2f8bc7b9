// From a pixel to a filter's value: its input, its curves and its sub-filters.

#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/arithmetic/plane_rotation.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/scan/filters/filter_combination.h"
#include "game/terrain/scan/surface_probe.h"

namespace orvenfold {
namespace {

constexpr float sineMetresPerRadian = 20;
constexpr int previewSide = 128;  // pixels

/// Reads filters and sub-filters at one world position.
class FilterReader {
public:
    FilterReader(TerrainGenerator& generator, float x, float z) : generator_(generator), x_(x), z_(z) {}

    /// An image's colour is left in `imageColour`.
    float Input(LayerFilter& filter, Color& imageColour) const {
        // A source other than `Input` never looks at `inputKind`. Of those sources the sine
        // function alone yields something, a wave from -1 to 1 along x that repeats about every
        // 126 metres.
        if (filter.source != FilterSource::Input) {
            const bool isSine = filter.source == FilterSource::Function && filter.functionKind == FilterFunction::Sine;
            return isSine ? Mathf::Sin(x_ / sineMetresPerRadian) : 0;
        }
        const float pixelRandom = generator_.pixelRandom;
        switch (filter.inputKind) {
            case FilterInputKind::Direction: return Facing(filter);
            case FilterInputKind::Image: return ImageValue(filter.image, imageColour);
            case FilterInputKind::Random: return Random::value();
            case FilterInputKind::RandomWindow:
                // Both bounds are exclusive here and inclusive in a sub-filter, so a `pixelRandom`
                // equal to `windowLow` gives 0 here and passes there. A number is drawn only
                // inside the window.
                return pixelRandom > filter.windowLow && pixelRandom < filter.windowHigh ? Random::value() : 0;
            case FilterInputKind::CurrentValue: return CurrentValue(filter);
            case FilterInputKind::Cast: {
                const std::optional<float> value = CastValue(filter, filter.castRadiusFactor);
                // A missed ray mutes the filter by its strength, because the curves could still
                // turn the returned 0 into something else. It works only because `EvaluateFilter`
                // sets the strength before it reads the input.
                if (!value) generator_.filterStrength = 0;
                return value.value_or(0);
            }
            default: return CommonInput(filter, filter.constantValue);
        }
    }

    /// Nothing once a count limit is reached.
    std::optional<float> Input(LayerSubFilter& sub) const {
        const float draw = Random::value();  // whatever the input: the order of draws is behaviour
        switch (sub.inputKind) {
            case FilterInputKind::Image: {
                // The colour goes to the generator's `sampledColour`, where `ColourTrees` picks it
                // up, so the image must be read first.
                const float value = ImageValue(sub.image, generator_.sampledColour);
                if (sub.image.hasValue && sub.colourTrees) ColourTrees(sub);
                return value;
            }
            case FilterInputKind::Random: return draw;
            case FilterInputKind::RandomWindow:
                if (generator_.pixelRandom < sub.windowLow || generator_.pixelRandom > sub.windowHigh) return 0;
                ++sub.windowHits;
                return draw;
            case FilterInputKind::CountLimit:
                // With a `maxCount` of 2, two pixels are counted, and from then on the input is
                // nothing, even where the factor is below the threshold.
                if (sub.passCount >= sub.maxCount) return std::nullopt;
                // The factor tested is the one left by the sub-filters before this one, so their
                // order decides which pixels count.
                if (generator_.subFilterFactor >= sub.countThreshold) ++sub.passCount;
                return 0;
            // A missed ray is an ordinary 0 here, which goes through the curves and the combine
            // mode and leaves the filter's strength alone.
            case FilterInputKind::Cast: return CastValue(sub, sub.castRadiusScale).value_or(0);
            default: return CommonInput(sub, sub.constant);
        }
    }

    // Curves form a chain in list order: each is read at the value that the one before left. If a
    // `Map` turns 0.2 into 0.5, a `Jitter` after it takes its amount at 0.5.
    float Shaped(float value, const List<CurveSetting>& curves) const {
        for (const CurveSetting& setting : curves.items()) {
            const float amount = setting.curve.Evaluate(value);
            switch (setting.mode) {
                case ValueCurveMode::Map: value = amount; break;
                case ValueCurveMode::Jitter: value += Random::Range(setting.oneSided ? 0 : -amount, amount); break;
                case ValueCurveMode::Noise: value += Noise(setting, amount); break;
            }
        }
        return value;
    }

    /// The place of this pixel among the filter's kept outputs.
    int Column(const LayerFilter& filter) const {
        const GenerationArea& area = *generator_.currentGroup->area;
        // With an area that starts at 100 and a step of 2, an x of 106 falls in column 3.
        // Positions beyond the area use the first or last column. `rowOutputs` must have at least
        // one element, or there is no valid column.
        return Mathf::Clamp(ToInt((x_ - area.areaRect.x) / area.pixelStep.x), 0, filter.rowOutputs.size() - 1);
    }

    /// The filter's value drawn towards those it had at the last pixel and in the row above, wholly at a pull of 1.
    float Smoothed(const LayerFilter& filter, const LayerSubFilter& sub, float pull) const {
        const float value = generator_.filterValue;
        const bool isLinear = sub.smoothMode == SubFilterSmoothMode::Linear;
        if (!isLinear && sub.smoothMode != SubFilterSmoothMode::SmoothStep) return value;
        const auto blend = [&](float kept) {
            // A pull of 0.25 moves 0.8 towards a kept 0.4 as far as 0.7 in linear mode. The
            // sub-filter's strength scales that result and not the pull, so a strength of 0.5
            // gives 0.35.
            return (isLinear ? Mathf::Lerp : Mathf::SmoothStep)(kept, value, 1 - pull) * sub.strength;
        };
        const int column = Column(filter);
        // Columns are compared with metres, so a step under a metre never smooths along the row.
        const bool followsOn = Mathf::Abs(column - filter.lastColumn) <= generator_.currentGroup->area->pixelStep.x;
        const float along = followsOn ? blend(filter.lastOutput[0]) : value;
        // `rowOutputs[column]` still holds the output of an earlier evaluation at this column,
        // since `EvaluateFilter` stores the new one only after its sub-filters have run.
        const float across = HasRowAbove() ? blend(filter.rowOutputs[column]) : value;
        // Where neither neighbour applies, both halves are the value itself and it comes back
        // unchanged.
        return (along + across) * 0.5f;
    }

private:
    /// The inputs that filters and sub-filters read alike.
    float CommonInput(const FilterBase& filter, float constant) const {
        // `Direction` and `CurrentValue` are not handled here, so a sub-filter set to one of them
        // reads 0.
        switch (filter.inputKind) {
            case FilterInputKind::Height: return generator_.pixelHeight;
            case FilterInputKind::Slope: return generator_.pixelSlope / 90;
            case FilterInputKind::Constant: return constant;
            // For a splat channel the constant serves as the threshold below which a weight counts
            // as 0.
            case FilterInputKind::SplatChannel: return SplatWeight(filter, constant);
            case FilterInputKind::RawHeight:
                generator_.EvaluateRawHeight(*filter.rawInput, generator_.pixelLocalPosition.x,
                                             generator_.pixelLocalPosition.y);
                return filter.rawInput->sampledValue;
            default: return 0;
        }
    }

    float Facing(const LayerFilter& filter) const {
        const Vector3 normal = generator_.pixelNormal;
        // The three curves are summed, so the result can exceed 1. The curves for the negative
        // sides are read at negative numbers, and a component of exactly 0 uses the positive side.
        return filter.normalY.curve.Evaluate(normal.y) +
               (normal.x < 0 ? filter.normalXNegative : filter.normalXPositive).curve.Evaluate(normal.x) +
               (normal.z < 0 ? filter.normalZNegative : filter.normalZPositive).curve.Evaluate(normal.z);
    }

    float CurrentValue(const LayerFilter& filter) const {
        if (!filter.onExisting) return generator_.layerValue;
        const bool isHeight = generator_.currentLayer->kind == LayerOutputKind::Heightmap;
        // What exists is the stored height plus the layer's own value. Other kinds of layer have
        // no such single number and read 0.
        return isHeight ? generator_.layerValue + generator_.heightAtPixel() : 0;
    }

    float ImageValue(ImageSource& image, Color& colour) const {
        // This call sets `hasValue` and `value`, so it must come before they are read. It can also
        // lower the filter's strength, when a colour range feeds an output entry.
        colour = generator_.EvaluateImageInput(image, generator_.pixelLocalPosition.x, generator_.pixelLocalPosition.y);
        return image.hasValue ? image.value : 0;
    }

    void ColourTrees(const LayerSubFilter& sub) const {
        if (generator_.currentLayer->kind != LayerOutputKind::Trees) return;
        for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
            float value = generator_.sampledColour.*channel * sub.strength;
            for (const CurveSetting& setting : sub.valueCurves) {
                // Jitter and noise curves are passed over, so a tree's colour depends on the
                // image, the strength and the `Map` curves alone.
                if (setting.mode == ValueCurveMode::Map) value = setting.curve.Evaluate(value);
            }
            generator_.treeColour.*channel = value;
        }
    }

    float SplatWeight(const FilterBase& filter, float threshold) const {
        const TerrainTile& tile = *generator_.currentTile;
        // A weight equal to the threshold is kept: at 0.3, a weight of 0.29 becomes 0 and 0.3
        // stays.
        const auto cut = [&](float weight) { return weight < threshold ? 0 : weight; };
        // While splat output is on, the weights come from the pixel being generated, otherwise
        // from the textures the tile already has.
        if (generator_.splatOutputOn) return cut(tile.pixelSplat[filter.channelIndex]);
        // A texture that the tile lacks counts as full weight, and the threshold is not applied to
        // it.
        if (filter.textureIndex >= tile.alphamapTextures.size()) return 1;
        const Texture2D& alphamap = *tile.alphamapTextures[filter.textureIndex];
        generator_.sampledColour = alphamap.GetPixel(generator_.splatPixelX, generator_.splatPixelY);
        // Each texture holds four channels: channel 6 in texture 1 is index 6 - 4 = 2, the blue
        // one.
        return cut(generator_.sampledColour[ToInt(filter.channelIndex - 4.0 * filter.textureIndex)]);
    }

    /// A sphere gives 1 where the way is free. A ray gives the height of its hit, and nothing when it misses.
    std::optional<float> CastValue(const SurfaceCast& cast, float radiusFactor) const {
        if (cast.castKind != CastKind::Sphere && cast.castKind != CastKind::Ray) return 0;
        // The radius is half a pixel times the factor: a step of 2 and a factor of 1.5 give 1.5.
        const float radius = generator_.currentGroup->area->pixelStep.x * 0.5f * radiusFactor;
        const bool met = ProbeSurface(generator_, cast, x_, z_, radius);
        if (cast.castKind == CastKind::Sphere) return met ? 0 : 1;
        if (!met) return std::nullopt;
        // The hit height is taken as a share of the terrain's height, so a hit at 150 on a terrain
        // 600 high gives 0.25.
        return generator_.castHit.point.y / generator_.currentTile->terrain->terrainData->size().y;
    }

    float Noise(const CurveSetting& setting, float amplitude) const {
        const Vector2 point =
            setting.rotateNoise ? RotatePointAroundCentre(x_, z_, 0, 0, -setting.noiseAngle) : Vector2(x_, z_);
        const float noise = generator_.FractalPerlin(point.x, point.y, setting.noiseOffsetA.x, setting.noiseOffsetA.y,
                                                     setting.noiseResolution, setting.noiseOctaves, setting.lacunarity);
        const float scaled = noise * amplitude * setting.noiseAmount;
        // Two-sided noise is centred only at an amount of 1; stored stacks rely on it.
        return setting.oneSided ? scaled : 2 * scaled - amplitude;
    }

    /// The tile is the one at the place that the current tile's `tileIndex` names, which a reordered list can leave
    /// stale; no tile is there when it names none.
    bool HasRowAbove() const {
        const Vector2 pixel = generator_.currentTile->heightmapPixelSize;
        const int place = generator_.currentTile->tileIndex;
        if (place < 0 || place >= generator_.tiles.size()) return false;
        // The row above lies one pixel further along z. x is snapped to the pixel grid first, so
        // that a small rounding error at the tile's edge does not put the point outside.
        return generator_.tiles[place]->worldRect.Contains({Mathf::Round(x_ / pixel.x) * pixel.x, z_ + pixel.y});
    }

    TerrainGenerator& generator_;
    float x_, z_;
};

// Returns the new factor without clamping it, so it can leave the range 0 to 1. `Max` and `Min`
// compare the weighted value but return the mix: factor 0.5, value 0.9 and strength 0.8 compare
// 0.72 with 0.5 and give 0.72 + 0.1 = 0.82.
float CombinedFactor(float factor, float value, const LayerSubFilter& sub, int subFilterCount) {
    const float weighted = value * sub.strength;
    const float mixed = weighted + factor * (1 - sub.strength);
    switch (sub.combineMode) {
        case SubFilterCombineMode::Max: return weighted > factor ? mixed : factor;
        case SubFilterCombineMode::Min: return weighted < factor ? mixed : factor;
        // Each sub-filter adds its part to the factor, so the start counts: 0.4 and 0.8 at full
        // strength make 0.6 from 0, but 1.6 from 1.
        case SubFilterCombineMode::Average: return factor + weighted / subFilterCount;
        case SubFilterCombineMode::Add: return factor + weighted;
        case SubFilterCombineMode::Subtract: return factor - weighted;
    }
    return factor;
}

}  // namespace

// z comes before x in the parameters here, and x before z in `FilterReader`. Both are floats, so a
// swap would compile unnoticed.
void TerrainGenerator::EvaluateFilter(LayerFilter& filter, float z, float x) {
    const FilterReader reader(*this, x, z);
    Color imageColour;
    // The strength must be set before the input is read, because a missed ray or a matched colour
    // range replaces it.
    filterStrength = filter.strength;
    filterValue = reader.Shaped(reader.Input(filter, imageColour), filter.curves);

    const List<int>& masks = filter.subFilters.indices();
    // A filter without sub-filters keeps a factor of 1 whatever `subFiltersStartAtZero` says, as 0
    // would mute it for good.
    subFilterFactor = !masks.empty() && filter.subFiltersStartAtZero ? 0 : 1;
    for (const int index : masks.items()) {
        currentSubFilter = subFilters[index];
        EvaluateSubFilter(filter, *currentSubFilter, z, x);
    }
    if (filter.keepsOutputs) {
        const int column = reader.Column(filter);
        // Stored before the carry is added, so later smoothing sees this filter's own value and
        // not what other filters passed on.
        filter.rowOutputs[column] = filterValue;
        filter.lastColumn = column;
        filter.lastOutput[0] = filterValue;
    }
    // The carry crosses layers and pixels, until a filter takes it.
    if (!filter.valueOnly) filterValue += std::exchange(deferredCarry, 0);
    CombineIntoLayer(*this, filter, imageColour);
}

void TerrainGenerator::EvaluateSubFilter(const LayerFilter& filter, LayerSubFilter& subFilter, float z, float x) {
    const FilterReader reader(*this, x, z);
    const std::optional<float> input = reader.Input(subFilter);
    if (!input) {
        // The factor drops to 0, but the loop goes on, and a later sub-filter that adds can raise
        // it again.
        subFilterFactor = 0;
        return;
    }
    const float value = reader.Shaped(*input, subFilter.valueCurves);
    if (subFilter.smoothMode == SubFilterSmoothMode::None) {
        subFilterFactor = CombinedFactor(subFilterFactor, value, subFilter, filter.subFilters.indices().size());
    } else {
        // A smoothing sub-filter leaves the factor alone. Its shaped value serves as the pull, and
        // the filter's value itself is rewritten, which the next smoothing sub-filter then starts
        // from.
        filterValue = reader.Smoothed(filter, subFilter, value);
    }
}

// Runs the filter alone, on a new height layer, so that strength and mask show in the layer value.
// The generator's current layer, layer value and filter state are left changed. The current group
// and tile are not set here, so they must be in place for inputs that read them.
void TerrainGenerator::RenderFilterPreview(LayerFilter& filter) {
    currentLayer = MakeShared<GeneratorLayer>();
    currentLayer->kind = LayerOutputKind::Heightmap;
    const Rect rect = tiles[0]->area->areaRect;
    const Vector2 step = rect.size() / previewSide;
    Texture2D& preview = *filter.previewTexture;
    // The test of the step skips the drawing when the area has no extent. An area 1000 wide is
    // sampled every 7.8125.
    for (int row = 0; step.y > 0 && row < previewSide; ++row) {
        for (int column = 0; step.x > 0 && column < previewSide; ++column) {
            // Without this reset a mode such as `Add` would pile up the values of the pixels
            // before.
            layerValue = 0;
            EvaluateFilter(filter, rect.y + row * step.y, rect.x + column * step.x);
            preview.SetPixel(column, row, {layerValue, layerValue, layerValue});
        }
    }
    preview.Apply();
}

}  // namespace orvenfold
