#pragma once

#include "game/terrain/model/filters/image_inputs.h"
#include "game/terrain/model/filters/reference_lists.h"
#include "game/terrain/model/surface_cast.h"

namespace orvenfold {

/// What a filter or a sub-filter reads at a pixel.
enum class FilterInputKind {
    Height,
    Slope,
    Direction,
    Image,
    Random,
    RandomWindow,
    Constant,
    CurrentValue,
    CountLimit,
    RawHeight,
    SplatChannel,
    Cast,
};

enum class FilterSource { Input, Function };
enum class FilterFunction { Sine };
/// How a filter's value joins the layer's.
enum class FilterCombineMode { Add, Subtract, Blend, Multiply, Divide, Difference, Average, Max, Min };
/// How a sub-filter's value joins its filter's factor.
enum class SubFilterCombineMode { Max, Min, Average, Add, Subtract };
/// Other than `None`, the sub-filter smooths its filter's value and leaves the factor.
enum class SubFilterSmoothMode { None, SmoothStep, Linear };

/// What filters and sub-filters share. Where each has a name of its own for the same thing, both offer an accessor
/// (`isOn`, `usedFlag`, `shapingCurves`), so that one template serves the two.
struct FilterBase : SurfaceCast, Marks {
    FilterInputKind inputKind = FilterInputKind::Height;
    float strength = 1;

    // The settings of single inputs
    ImageSource image;
    Shared<ImageProjection> rawInput;     // `RawHeight` needs one
    float windowLow = 0, windowHigh = 0;  // `RandomWindow`: bounds on the pixel's random number
    int textureIndex = 0;                 // `SplatChannel`: an alphamap texture
    int channelIndex = 0;                 // and its channel, counted over all the textures

    // For a front end
    bool optionsExpanded = false;
    Color displayColour{1.5f, 1.5f, 1.5f, 1};
    CurveSetting extraCurveA, extraCurveB;

    RECORD(FilterBase, inputKind, strength, image, rawInput, windowLow, windowHigh, textureIndex, channelIndex,
           optionsExpanded, displayColour, extraCurveA, extraCurveB)
};

/// A place that a front end has noted on a filter.
struct FilterExtraEntry {
    int entryValue = 0;
    Rect entryBlockA, entryBlockB;

    RECORD(FilterExtraEntry, entryValue, entryBlockA, entryBlockB)
};

/// One step in working out a layer's value at a pixel: an input, shaped by curves, scaled by sub-filters and combined.
struct LayerFilter : FilterBase {
    /// `lastColumn` before any output is kept.
    static constexpr float noColumn = 4097;

    bool active = true;  // a run prunes the filter when off
    FilterSource source = FilterSource::Input;
    FilterFunction functionKind = FilterFunction::Sine;
    List<CurveSetting> curves;  // at first the identity and a jitter of 0, which still takes a random draw
    SubFilterReferenceList subFilters;
    FilterCombineMode combineMode = FilterCombineMode::Add;
    int onExisting = 0;      // not 0: acts on what earlier layers have left
    bool valueOnly = false;  // writes no output, and hands its result to the next filter
    int colourEntry = 0;     // which of a colour-map layer's ramps colours the value

    // The settings of single inputs
    float constantValue = 0;     // `Constant`, and the threshold of `SplatChannel`
    float castRadiusFactor = 1;  // of half the pixel step
    CurveSetting normalXNegative, normalXPositive, normalY, normalZNegative, normalZPositive;

    // Set up by the validation, and filled by the run
    bool referenced = true;
    bool subFiltersStartAtZero = false;
    bool keepsOutputs = false;  // for a smoothing sub-filter
    List<float> lastOutput;     // one element
    List<float> rowOutputs;     // by column
    float lastColumn = noColumn;

    // For a front end
    Ref<Texture2D> previewTexture;
    bool extraSwitch = true, extraFlag = false;
    int extraNumber = 1, extraIndex = 0;
    float extraAmount = 0;
    Rect extraValue;
    std::array<Rect, 5> curveFrames{};
    List<FilterExtraEntry> areaRecords;

    LayerFilter();

    bool isOn() const { return active; }
    bool& usedFlag() { return referenced; }
    List<CurveSetting>& shapingCurves() { return curves; }

    REFLECT(LayerFilter, (FilterBase, SurfaceCast, Marks), active, optionsExpanded, extraSwitch, displayColour,
            strength, extraNumber, referenced, source, inputKind, functionKind, onExisting, rawInput, valueOnly,
            lastOutput, rowOutputs, lastColumn, extraFlag, keepsOutputs, image, extraValue, normalXNegative,
            normalXPositive, normalY, normalZNegative, normalZPositive, curveFrames, curves, extraCurveA, constantValue,
            extraCurveB, combineMode, windowLow, windowHigh, markText, locateMark, fetchMark, colourEntry, extraIndex,
            extraAmount, areaRecords, subFilters, subFiltersStartAtZero, previewTexture, textureIndex, channelIndex,
            castLayerMask, castHeight, castDistance, castRadiusFactor, castDirection, castKind)
};

/// A mask on a filter: an input, shaped by curves, that says how much of the filter applies at a pixel.
struct LayerSubFilter : FilterBase {
    bool expanded = true;            // the on/off switch, whatever its name suggests
    List<CurveSetting> valueCurves;  // at first the identity and a jitter that is switched off
    SubFilterCombineMode combineMode = SubFilterCombineMode::Max;
    SubFilterSmoothMode smoothMode = SubFilterSmoothMode::None;

    // The settings of single inputs
    float constant = 0;           // `Constant`, and the threshold of `SplatChannel`
    float castRadiusScale = 1;    // of half the pixel step
    bool colourTrees = false;     // `Image`: also colours a tree layer's trees
    int maxCount = 1;             // `CountLimit`: pixels after which the factor is 0
    float countThreshold = 0.5f;  // a pixel counts from this factor up

    // Set by the validation and the run
    bool inUse = true;
    int passCount = 0;
    int windowHits = 0;

    LayerSubFilter();

    bool isOn() const { return expanded; }
    bool& usedFlag() { return inUse; }
    List<CurveSetting>& shapingCurves() { return valueCurves; }

    // The shared fields again, where a sub-filter declares them
    REFLECT(LayerSubFilter, (FilterBase, SurfaceCast, Marks), expanded, optionsExpanded, displayColour, inUse,
            inputKind, combineMode, maxCount, passCount, countThreshold, strength, windowLow, windowHigh, windowHits,
            image, valueCurves, constant, markText, locateMark, fetchMark, colourTrees, rawInput, smoothMode,
            textureIndex, channelIndex, castLayerMask, castHeight, castDistance, castRadiusScale, castDirection,
            castKind, extraCurveA, extraCurveB)
};

}  // namespace orvenfold
