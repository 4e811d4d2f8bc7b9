/*
 * Joins the value that a filter has worked out for one pixel to the current layer, and to the
 * tile's colour, ground textures or grass. An object lives for a single call: it copies the
 * filter's value, strength and mask from the generator, then works on the generator's own state
 * through references. Shares of the value are first laid out in scratch lists, then the combine
 * mode decides whether the value is taken at all. If it is, the layer value changes first and the
 * output of the layer's kind follows. A filter that only passes its value on stops after the layer
 * value.
 */
#include "game/terrain/scan/filters/filter_combination.h"

#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/generator_layer.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

constexpr int colourChannels = 3, imageChannels = 4;

void Scale(List<float>& values, float factor) {
    for (float& value : values.items()) value *= factor;
}

class FilterCombination {
public:
    // The current layer is dereferenced here, so it must be set before a filter is combined.
    FilterCombination(TerrainGenerator& generator, const LayerFilter& filter)
        : generator_(generator), filter_(filter), layer_(*generator.currentLayer) {}

    void Run(Color imageColour) {
        // The output's shares are worked out first, also for a value that the mode then refuses or the filter defers.
        const bool isColour = layer_.kind == LayerOutputKind::ColourMap;
        const Color colour = isColour ? OutputColour(imageColour) : Color();
        // In block mode the reading of the image has already filled `filterSplat` with colour
        // counts, which weighing the bands would overwrite.
        if (layer_.kind == LayerOutputKind::Splat && !(readsImage() && filter_.image.blockMode)) {
            WeighSplatBands(generator_.currentTile->filterSplat);
        }
        if (layer_.kind == LayerOutputKind::Grass) WeighGrassBands();

        if (!Applies()) return;
        CombineLayerValue();
        // The carry holds the layer value as it stands after this filter, and `EvaluateFilter`
        // adds it to the value of the next filter that is not `valueOnly`. A height layer needs no
        // branch below, since its result is the layer value or the height itself.
        if (filter_.valueOnly) {
            generator_.deferredCarry = generator_.layerValue;
        } else if (isColour) {
            CombineColour(colour);
        } else if (layer_.kind == LayerOutputKind::Splat) {
            CombineSplat(imageColour);
        } else if (layer_.kind == LayerOutputKind::Grass) {
            CombineGrass();
        }
    }

private:
    bool Applies() const {
        // The comparison is strict and gates the colour, splat or grass as well. With strength
        // 0.5, mask 1 and value 0.8 the candidate is 0.4, which beats a layer value of 0.3 but not
        // one of 0.4.
        if (mode_ == FilterCombineMode::Max) return strength_ * mask_ * value_ > generator_.layerValue;
        if (mode_ == FilterCombineMode::Min) return strength_ * mask_ * value_ < generator_.layerValue;
        // This relies on the order of the enumerators: a mode declared outside the span from `Add`
        // to `Average` is refused.
        return mode_ >= FilterCombineMode::Add && mode_ <= FilterCombineMode::Average;
    }

    /// Every mode but `Blend`, which each kind of output does in its own way.
    void Combine(float& target, float operand) const {
        switch (mode_) {
            case FilterCombineMode::Add: target += operand; break;
            case FilterCombineMode::Subtract: target -= operand; break;
            case FilterCombineMode::Multiply: target *= operand; break;
            case FilterCombineMode::Divide: target /= operand != 0 ? operand : 1; break;
            case FilterCombineMode::Difference: target = Mathf::Abs(target - operand); break;
            // The target becomes a mean only after the layer's filters have all added their part:
            // 0.3, 0.6 and 0.9 from three filters add 0.1, 0.2 and 0.3, which makes 0.6 from a
            // start of 0. The lower limit of 1 prevents a division by zero for a layer that lists
            // no filters.
            case FilterCombineMode::Average: target += operand / Mathf::Max(layer_.filters.indices().size(), 1); break;
            case FilterCombineMode::Max:
            // `Applies` has already made the comparison, so the operand simply replaces the
            // target.
            case FilterCombineMode::Min: target = operand; break;
            case FilterCombineMode::Blend: break;
        }
    }

    void CombineLayerValue() const {
        const bool isHeight = layer_.kind == LayerOutputKind::Heightmap;
        // The filter's strength weighs the layer value of a height layer only. Other kinds meet it
        // later, through `weight_`.
        const float share = isHeight ? strength_ * mask_ : mask_;
        float& layerValue = generator_.layerValue;
        if (mode_ != FilterCombineMode::Blend) {
            // `Max` leaves the value of any other layer alone, on purpose.
            if (isHeight || mode_ != FilterCombineMode::Max) Combine(layerValue, isHeight ? share * value_ : value_);
        } else if (!isHeight || !filter_.onExisting) {
            // At a share of 0.25, a layer value of 0.4 and a filter value of 1 give 0.4 * 0.75 +
            // 0.25 = 0.55.
            layerValue = layerValue * (1 - share) + value_ * share;
        } else if (!filter_.valueOnly) {
            // The blend covers the whole height, what is stored plus what the layer has added, and
            // its result goes to the stored height. `layerValue` keeps its old number.
            float& height = generator_.heightAtPixel();
            height = (height + layerValue) * (1 - share) + value_ * share;
        }
    }

    Color OutputColour(Color imageColour) const {
        Color colour = imageColour;
        if (!readsImage() || !filter_.image.colourDirect) {
            const TextureCurve& ramp = *layer_.colourMapSettings.curves[filter_.colourEntry];
            // The weights curve turns the value into a position along the ramp, and the three
            // channel curves are read at that position, not at the value.
            const float along = ramp.weights.curve.Evaluate(value_);
            colour = {ramp.redCurve.Evaluate(along), ramp.greenCurve.Evaluate(along), ramp.blueCurve.Evaluate(along)};
        }
        // The tint has to come before the grading, because the curves are read at the tinted
        // channels.
        if (generator_.tintColours) colour *= generator_.colourTint;
        const auto graded = [&](const AnimationCurve& own, float channel) {
            return (generator_.perChannelColourCurves ? own : generator_.colourCurve).Evaluate(channel);
        };
        return {graded(generator_.colourCurveRed, colour.r), graded(generator_.colourCurveGreen, colour.g),
                graded(generator_.colourCurveBlue, colour.b)};
    }

    void CombineColour(Color colour) const {
        TerrainTile& tile = *generator_.currentTile;
        if (fadesCurrent()) return Fade(tile.pixelColour, tile.layerColour);
        for (int i = 0; i < colourChannels; ++i) {
            if (mode_ == FilterCombineMode::Blend) {
                // `Blend` works on the colour already at the pixel, while the other modes gather
                // in `layerColour` with an operand scaled beforehand: `Multiply` by 0.8 at a
                // weight of 0.5 multiplies by 0.4.
                tile.pixelColour[i] = tile.pixelColour[i] * (1 - weight_) + colour[i] * weight_;
            } else {
                Combine(tile.layerColour[i], colour[i] * weight_);
            }
        }
    }

    /// Shares the value out among the ground textures, in `filterSplat`.
    void WeighSplatBands(List<float>& shares) const {
        const SplatOutputSettings& splat = layer_.splatSettings;
        const float along = splat.weights.curve.Evaluate(value_);
        // The list is reused from pixel to pixel and the entries below add to it, so it must start
        // at zero.
        shares.Fill(0);
        for (int entry = 0; entry < splat.prototypeIndices.size(); ++entry) {
            const float band = splat.bandCurves[entry].curve.Evaluate(along);
            const SplatWeightEntry& row = splat.weightRows[entry];
            if (!row.spread) {
                // Adding, not assigning, lets two entries that name the same ground texture sum
                // their bands.
                shares[splat.prototypeIndices[entry]] += band;
            } else if (row.weightTotal != 0) {
                // A band of 0.6 over weights 1 and 3 gives 0.15 and 0.45. The row needs a weight
                // for each element of `shares`.
                for (int i = 0; i < shares.size(); ++i) shares[i] += band * (row.weights[i] / row.weightTotal);
            }
        }
    }

    void CombineSplat(Color imageColour) const {
        TerrainTile& tile = *generator_.currentTile;
        if (fadesCurrent()) return Fade(tile.pixelSplat, tile.layerSplat);
        const bool blends = mode_ == FilterCombineMode::Blend;
        // The old weights are faded once, before any painting. The new shares then go to
        // `layerSplat` without fading what is there.
        if (blends && filter_.onExisting) Scale(tile.pixelSplat, 1 - weight_);
        const auto paint = [&](int prototype, float share) {
            float& target = tile.layerSplat[prototype];
            if (!blends) return Combine(target, share * weight_);
            target = (filter_.onExisting ? target : target * (1 - weight_)) + share * weight_;
        };

        const List<int>& prototypes = layer_.splatSettings.prototypeIndices;
        if (readsImage() && filter_.source == FilterSource::Input && filter_.image.colourOutput) {
            // Without `keepAlpha` the fourth share is 0 but is still painted, so a blend also
            // fades the texture it belongs to.
            const Color shares = filter_.image.keepAlpha ? imageColour : imageColour.WithAlpha(0);
            const int count = Mathf::Min(imageChannels, tile.layerSplat.size(), prototypes.size());
            for (int i = 0; i < count; ++i) paint(prototypes[i], shares[i]);
            return;
        }
        // Textures with a share of 0 are painted too: that is how `Blend` fades them and
        // `Multiply` clears them.
        for (int i = 0; i < tile.filterSplat.size(); ++i) paint(i, tile.filterSplat[i]);
    }

    /// Each entry's band, in `entryValues`.
    void WeighGrassBands() const {
        GrassOutputSettings& grass = layer_.grassSettings;
        const float along = grass.weights.curve.Evaluate(value_);
        for (int entry = 0; entry < grass.entryValues.size(); ++entry) {
            grass.entryValues[entry] = grass.bandCurves[entry].curve.Evaluate(along);
        }
    }

    /// Grass heeds neither `Blend` nor the filter's strength, on purpose.
    void CombineGrass() const {
        const GrassOutputSettings& grass = layer_.grassSettings;
        for (int entry = 0; entry < grass.grassEntries.size(); ++entry) {
            // Entries that name the same prototype act on the same number, one after the other.
            Combine(generator_.currentTile->pixelGrass[grass.grassEntries[entry].prototypeIndex],
                    grass.entryValues[entry] * layer_.strength * mask_);
        }
    }

    /// Blending in the current value paints nothing: it fades what is there, outside the sub-filters' mask.
    bool fadesCurrent() const {
        return mode_ == FilterCombineMode::Blend && filter_.inputKind == FilterInputKind::CurrentValue;
    }
    void Fade(List<float>& ofPixel, List<float>& ofLayer) const {
        // With strength 1, layer strength 0.5 and mask 0.2 the factor is 1 - 0.5 * 0.8 = 0.6. A
        // mask of 1 changes nothing.
        Scale(filter_.onExisting ? ofPixel : ofLayer, 1 - strength_ * layer_.strength * (1 - mask_));
    }

    bool readsImage() const { return filter_.inputKind == FilterInputKind::Image; }

    TerrainGenerator& generator_;
    const LayerFilter& filter_;
    GeneratorLayer& layer_;
    // Members are initialised in the order of their declaration, so the references must stay above
    // these copies and `weight_` below the numbers it multiplies.
    const FilterCombineMode mode_ = filter_.combineMode;
    const float value_ = generator_.filterValue;
    const float strength_ = generator_.filterStrength;
    const float mask_ = generator_.subFilterFactor;
    const float weight_ = layer_.strength * strength_ * mask_;  // of its colour or its splat shares
};

}  // namespace

// The generator's value, strength and sub-filter factor must be final before this call, as they
// are copied on construction.
void CombineIntoLayer(TerrainGenerator& generator, const LayerFilter& filter, Color imageColour) {
    FilterCombination(generator, filter).Run(imageColour);
}

}  // namespace orvenfold
