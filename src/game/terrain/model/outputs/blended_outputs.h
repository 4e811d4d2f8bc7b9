#pragma once

// The settings of the layers whose entries are blended by the layer's value: colour maps, splat maps and grass.

#include "game/terrain/model/curves/texture_curve.h"

namespace orvenfold {

/// The colour ramps among which a colour-map layer's filters choose.
struct ColourMapOutputSettings {
    bool settingsFlag = false, expanded = true;  // for a front end
    float colourFactor = 1;
    List<std::string> curveNames;
    List<Shared<TextureCurve>> curves;
    std::string label = "Colour map";

    ColourMapOutputSettings();

    void refreshCurveNames();
    /// Adds or removes one ramp, whichever brings their number nearer to the target.
    void stepCurveCount(int target);
    /// Leaves the names as they are.
    void insertCurve(int index);
    void removeCurve(int index);

    RECORD(ColourMapOutputSettings, settingsFlag, expanded, colourFactor, curveNames, curves, label)
};

enum class BandWidthMode {
    Shared,    ///< The first width serves every border.
    PerEntry,  ///< An entry's width is that of its lower border.
};

/// Entries that divide the values from 0 to 1 into equal bands, one for each active entry, blended at the borders.
struct BandedOutput {
    ColourCurveRange weights;  // the layer's value goes through its curve first; `enabled` tells the active entries
    List<CurveSetting> bandCurves;
    List<float> bandWidths;  // 0 is a hard border, 1 blends from the middle of a band to that of the next
    BandWidthMode widthMode = BandWidthMode::Shared;

    // For a front end
    std::string label;
    bool expanded = true, settingsFlag = false;
    Color displayColour = neutralColour;
    float factor = 1;

    void rebuildBandCurves();

    RECORD(BandedOutput, weights, bandCurves, bandWidths, widthMode, label, expanded, settingsFlag, displayColour,
           factor)

protected:
    void insertBand(int position);
    void removeBand(int position);
    void clearBands();
    void completeBands(int count, const Node& node);
};

/// How one splat entry is spread over all the ground textures.
struct SplatWeightEntry {
    List<float> weights;    // by splat prototype
    bool spread = false;    // else the entry paints its own prototype alone
    bool rowFlag = false;   // for a front end
    float weightTotal = 0;  // as `SumWeights` last set it, and not summed when read from a file

    SplatWeightEntry() = default;
    explicit SplatWeightEntry(int prototypeCount) : weights(Mathf::Max(prototypeCount, 0)) {}

    void SumWeights();

    RECORD(SplatWeightEntry, weights, spread, rowFlag, weightTotal)
};

/// The ground textures that a splat layer paints; at first the first three.
struct SplatOutputSettings : BandedOutput {
    List<int> prototypeIndices;  // one for each entry, like the other lists
    List<SplatWeightEntry> weightRows;

    // For a front end
    List<std::string> entryNames;
    bool allRowsFlag = true;
    int spareValue = 0;
    Rect spareBlock;

    SplatOutputSettings();

    /// Gives every entry a row with that many weights.
    void resizeWeightRows(int prototypeCount);
    /// Without `toggle`, successive calls switch all rows on and off in turn.
    void applyRowFlagToAll(bool toggle);
    void insertEntry(int position, int prototypeIndex, int prototypeCount);
    void removeEntry(int position);
    void clearEntries();
    /// The names and the widths stay where they are.
    void swapEntries(int a, int b);
    void refreshLabel();
    void completeAfterLoad(const Node& node);

    REFLECT(SplatOutputSettings, BandedOutput, settingsFlag, expanded, displayColour, factor, bandWidths, allRowsFlag,
            label, spareValue, widthMode, spareBlock, bandCurves, prototypeIndices, weights, entryNames, weightRows)
};

/// One kind of grass of a layer.
struct GrassEntry {
    bool entryFlag = false, active = true;  // for a front end
    int prototypeIndex = 0;                 // among the tile's detail prototypes
    Ref<Object> entryRef;

    RECORD(GrassEntry, entryFlag, active, prototypeIndex, entryRef)
};

/// The kinds of grass that a layer plants; at first one.
struct GrassOutputSettings : BandedOutput {
    List<GrassEntry> grassEntries;
    List<float> entryValues;  // each entry's band at the present pixel

    GrassOutputSettings();

    void insertEntry(int position);
    void removeEntry(int position);
    void clearEntries();
    /// False when there is no entry b. The curve of `weights` is not rebuilt.
    bool swapEntries(int a, int b);
    void refreshLabel();
    void completeAfterLoad(const Node& node);

    REFLECT(GrassOutputSettings, BandedOutput, settingsFlag, expanded, displayColour, factor, label, bandWidths,
            widthMode, bandCurves, grassEntries, weights, entryValues)
};

}  // namespace orvenfold
