#pragma once

#include "game/terrain/model/completed_record.h"

namespace orvenfold {

/// The weight of a new row.
inline constexpr float defaultRowWeight = 50;

/// One row for each entry of an owner, and the curve that turns a value from 0 to 1 into an entry in proportion to the
/// weights: floor(curve(v) * number of entries).
struct WeightedRows {
    List<float> weights;
    List<float> centres;  // the value in the middle of each enabled row's share
    List<bool> enabled;
    List<std::string> labels;
    float total = 0;  // of the enabled weights
    int enabledCount = 0;
    AnimationCurve curve;

    /// Adds the enabled weights to `total`, which it does not zero, and counts them.
    void sumEnabled();
    /// Exchanges the weight and the switch of a row with those of a row of the other list, and rebuilds nothing.
    void exchangeShare(int row, WeightedRows& other, int otherRow);

    RECORD(WeightedRows, weights, centres, enabled, labels, total, enabledCount, curve)

protected:
    struct Wording {
        std::string_view prefix, switchedOff;
    };

    /// Shares end where `ranges` says, if it is given, and else follow the weights.
    void buildCurve(Wording wording, const List<Vector2>* ranges = nullptr);
};

/// Weighted rows whose shares can also be set by hand, as ranges in percent.
struct ColourCurveRange : WeightedRows {
    List<Vector2> ranges;  // start and end
    bool rangeMode = false;

    // For a front end
    List<Rect> rects;
    bool setAllValue = true;

    int countEnabledBefore(int row) const;
    /// -1 when there is none.
    int previousEnabledIndex(int row) const;
    /// The number of rows when there is none.
    int nextEnabledIndex(int row) const;
    /// Zero when there is none.
    Vector2 previousEnabledRange(int row) const;
    Vector2 nextEnabledRange(int row) const;

    /// Rebuilds the curve after a change to that row, in the present mode.
    void update(int index);
    void rebuildFromWeights();
    /// Fits the other ranges to that row's, then rebuilds the curve from them.
    void rebuildRanges(int index);
    /// Gives the enabled rows equal ranges, and leaves the curve.
    void equalRanges();
    /// Gives a range to each row that lacks one.
    void syncRanges();
    /// In range mode an enabled row gets its equal part of the whole range; any other row gets the weight of a new one.
    void resetRow(int index);
    void setAllEnabled(bool invert);

    // These three rebuild from the weights even in range mode.
    void resetAll();
    void insertRow(int index, float weight);
    /// The ranges stay where they are.
    void swapRows(int a, int b);

    void removeRow(int index);
    void clearRows();
    /// Adds or drops rows at the end until there is one for each of the owner's entries.
    void fitRows(int count);
    void completeAfterLoad(const Node& node);

    REFLECT(ColourCurveRange, WeightedRows, weights, ranges, centres, enabled, rects, labels, setAllValue, total,
            enabledCount, curve, rangeMode)

private:
    static constexpr Wording wording{.prefix = "Range", .switchedOff = "Off"};

    void resizeRows(int count);
};

/// Weighted rows without ranges.
struct WeightedShareList : WeightedRows {
    void rebuild();
    void insertRow(int index, float weight);
    void removeRow(int index);
    void clearRows();
    void swapRows(int a, int b);
    /// Gives a centre to each row that lacks one.
    void syncCentres();

    REFLECT(WeightedShareList, WeightedRows)
};

}  // namespace orvenfold
