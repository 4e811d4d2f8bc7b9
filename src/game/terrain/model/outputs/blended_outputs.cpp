/*
 * Cuts the range from 0 to 1 into blended bands and keeps the parallel lists of splat, grass and
 * colour-map settings in step. Inserting or removing a splat or grass entry changes the lists of
 * its own settings first, then calls the band functions, which change curves, widths and weight
 * rows and end in `rebuildBandCurves`. After loading, `completeAfterLoad` fits the other lists to
 * the number of entries. Colour maps have no bands, only ramps and their names.
 */
#include "game/terrain/model/outputs/blended_outputs.h"

namespace orvenfold {
namespace {

constexpr float defaultBandWidth = 0.5f;

/// The curve of the k-th of several equal bands. Its plateau reaches `left` and `right` from the band's middle.
AnimationCurve BandCurve(int k, int count, float left, float right) {
    constexpr float overlap = 1e-7f;  // of a falling and a rising ramp at their feet
    const float band = 1.0f / count, half = band / 2;
    // With 4 bands and a plateau of 0.0625 on both sides, band 1 has its middle at 0.375. It rises
    // from 0.1875 to 0.3125 and falls from 0.4375 to 0.5625, so its ramps are centred on the
    // borders 0.25 and 0.5.
    const Keyframe riseStart{half + left + (k - 1) * band - overlap, 0};
    const Keyframe fallEnd{half + (k + 1) * band - right + overlap, 0};
    // The outermost bands have no neighbour on one side and stay at 1 up to that end of the range,
    // so `left` is ignored here and `right` in the last band.
    if (k == 0) return {{0, 1}, {right + half, 1}, fallEnd};
    if (k == count - 1) return {riseStart, {1 - left - half, 1}, {1, 1}};

    const Keyframe riseEnd{half + k * band - left, 1}, fallStart{half + k * band + right, 1};
    // A band without a plateau has its spare key at the origin.
    return {riseStart, riseEnd, Mathf::Approximately(riseEnd.time, fallStart.time) ? Keyframe() : fallStart, fallEnd};
}

Shared<TextureCurve> NewRamp(int curveIndex) {
    auto ramp = MakeShared<TextureCurve>(1, 1);
    ramp->curveIndex = curveIndex;
    ramp->refreshLabel();
    return ramp;
}

}  // namespace

ColourMapOutputSettings::ColourMapOutputSettings() : curves{NewRamp(0)} { refreshCurveNames(); }

void ColourMapOutputSettings::refreshCurveNames() {
    curveNames.Clear();
    for (int i = 0; i < curves.size(); ++i) curveNames.Add(Format("Ramp {}", i));
}

void ColourMapOutputSettings::stepCurveCount(int target) {
    if (curves.size() < target) {
        // The new ramp's index matches its place when the target is one above the size: going from
        // 2 to 3 ramps, it gets 2.
        curves.Add(NewRamp(target - 1));
    } else if (curves.size() > target) {
        curves.RemoveAt(curves.size() - 1);
    }
    refreshCurveNames();
}

void ColourMapOutputSettings::insertCurve(int index) { curves.Insert(index, NewRamp(index)); }

void ColourMapOutputSettings::removeCurve(int index) {
    curves.RemoveAt(index);
    refreshCurveNames();
}

void BandedOutput::rebuildBandCurves() {
    const int count = weights.countEnabledBefore(bandCurves.size());
    // Widths go by place in the list, so those of inactive entries count too.
    const auto plateau = [&](int border) {
        // Half a band, less the part given to blending: 4 active entries and a width of 0.5 give
        // 0.5 * 0.125 = 0.0625. It is called only with two or more active entries, so `count` is
        // not zero here.
        return (1 - bandWidths[widthMode == BandWidthMode::PerEntry ? border : 0]) * (1.0f / count / 2);
    };
    for (int i = 0, k = 0; i < bandCurves.size(); ++i) {
        AnimationCurve& curve = bandCurves[i].curve;
        if (!weights.enabled[i]) {
            curve = AnimationCurve::Linear(0, 0, 0, 0);
        } else if (count == 1) {
            // A lone active entry takes the whole range itself, wherever it stands; a switched-off entry never does.
            curve = AnimationCurve::Linear(0, 1, 1, 1);
        } else {
            // The last active band has no upper border, and asking for one could read past the end
            // of `bandWidths`. `k` counts active entries only, while `i` is the place in the list.
            const float right = k == count - 1 ? 0 : plateau(k == 0 ? 1 : i + 1);
            curve = LinearCurveBuilder::makeLinear(BandCurve(k++, count, plateau(i), right));
        }
    }
}

void BandedOutput::insertBand(int position) {
    bandCurves.Insert(position, {});
    bandWidths.Insert(position, defaultBandWidth);
    weights.insertRow(position, defaultRowWeight);
    // Must come last, since it reads the switches and widths at the index of each curve.
    rebuildBandCurves();
}

void BandedOutput::removeBand(int position) {
    bandCurves.RemoveAt(position);
    bandWidths.RemoveAt(position);
    weights.removeRow(position);
    rebuildBandCurves();
}

void BandedOutput::clearBands() {
    bandCurves.Clear();
    bandWidths.Clear();
    weights.clearRows();
}

void BandedOutput::completeBands(int count, const Node& node) {
    bandCurves.Resize(count);
    ResizeWith(bandWidths, count, defaultBandWidth);
    weights.fitRows(count);
    // Curves found in the file are kept as they were saved. Otherwise they are computed, which
    // needs the widths and rows at full length.
    if (!node.Find("bandCurves")) rebuildBandCurves();
}

void SplatWeightEntry::SumWeights() {
    // Starts from zero, so that repeated calls do not add up.
    weightTotal = 0;
    for (const float weight : weights) weightTotal += weight;
}

SplatOutputSettings::SplatOutputSettings() {
    // Entry i paints prototype i. The rows hold no weights until `resizeWeightRows` is told how
    // many prototypes there are.
    for (int i = 0; i < 3; ++i) insertEntry(i, i, 0);
}

void SplatOutputSettings::resizeWeightRows(int prototypeCount) {
    weightRows.Resize(prototypeIndices.size());
    for (SplatWeightEntry& row : weightRows) row.weights.Resize(prototypeCount);
}

void SplatOutputSettings::applyRowFlagToAll(bool toggle) {
    for (SplatWeightEntry& row : weightRows) ToggleOrSet(row.rowFlag, toggle, allRowsFlag);
    // The flag holds the value for the next call. It begins as true, so the first call switches
    // all rows on and the second switches them off. Toggling leaves it alone.
    if (!toggle) allRowsFlag = !allRowsFlag;
}

void SplatOutputSettings::insertEntry(int position, int prototypeIndex, int prototypeCount) {
    prototypeIndices.Insert(position, prototypeIndex);
    entryNames.Insert(position, std::string(defaultItemName));
    weightRows.Insert(position, SplatWeightEntry(prototypeCount));
    insertBand(position);
    refreshLabel();
}

void SplatOutputSettings::removeEntry(int position) {
    if (prototypeIndices.empty()) return;
    prototypeIndices.RemoveAt(position);
    entryNames.RemoveAt(position);
    weightRows.RemoveAt(position);
    removeBand(position);
    refreshLabel();
}

void SplatOutputSettings::clearEntries() {
    prototypeIndices.Clear();
    entryNames.Clear();
    weightRows.Clear();
    clearBands();
    refreshLabel();
}

void SplatOutputSettings::swapEntries(int a, int b) {
    // Only `b` is checked, so moving an entry beyond either end does nothing; `a` must be a valid
    // index.
    if (b < 0 || b >= prototypeIndices.size()) return;
    prototypeIndices.Swap(a, b);
    weightRows.Swap(a, b);
    weights.swapRows(a, b);
    // Switches have moved while widths have not, so the bands must be cut again.
    rebuildBandCurves();
}

void SplatOutputSettings::refreshLabel() { label = EntriesLabel("Splat", "Splats", prototypeIndices.size()); }

void SplatOutputSettings::completeAfterLoad(const Node& node) {
    // The list of prototype indices sets the length; the other lists are cut or filled up to it.
    ResizeWith(entryNames, prototypeIndices.size(), std::string(defaultItemName));
    weightRows.Resize(prototypeIndices.size());
    completeBands(prototypeIndices.size(), node);
}

GrassOutputSettings::GrassOutputSettings() {
    settingsFlag = true;
    insertEntry(0);
}

void GrassOutputSettings::insertEntry(int position) {
    grassEntries.Insert(position, {});
    entryValues.Insert(position, 0);
    insertBand(position);
    refreshLabel();
}

void GrassOutputSettings::removeEntry(int position) {
    if (grassEntries.empty()) return;
    grassEntries.RemoveAt(position);
    entryValues.RemoveAt(position);
    removeBand(position);
    refreshLabel();
}

void GrassOutputSettings::clearEntries() {
    grassEntries.Clear();
    entryValues.Clear();
    clearBands();
    refreshLabel();
}

bool GrassOutputSettings::swapEntries(int a, int b) {
    if (b < 0 || b >= grassEntries.size()) return false;
    grassEntries.Swap(a, b);
    weights.exchangeShare(a, weights, b);
    // An inactive entry takes no band, so exchanging the switches can shift the bands of the
    // entries between the two.
    rebuildBandCurves();
    return true;
}

void GrassOutputSettings::refreshLabel() { label = EntriesLabel("Grass", "Grasses", grassEntries.size()); }

void GrassOutputSettings::completeAfterLoad(const Node& node) {
    entryValues.Resize(grassEntries.size());
    completeBands(grassEntries.size(), node);
}

}  // namespace orvenfold
