/*
 * Turns rows of weights, or of percent ranges set by hand, into a curve that climbs by an equal
 * step over each enabled row's share. Row edits change the parallel lists first and rebuild
 * afterwards, because buildCurve() indexes them all by row. In ColourCurveRange, update() picks
 * the source: rebuildRanges() makes neighbouring ranges meet before building, while
 * rebuildFromWeights() ignores them. WeightedShareList has weights only, and its centres may lag
 * behind until syncCentres().
 */
#include "game/terrain/model/curves/weighted_rows.h"

#include "game/terrain/model/curves/curve_setting.h"
#include "game/terrain/model/marks.h"

namespace orvenfold {
namespace {

constexpr float wholeRange = 100;   // percent
constexpr float leastRange = 0.5f;  // percent; what a range that was turned inside out is given
constexpr float tieBreak = 0.01f;

Vector2 NewRange(bool isFirst) { return {isFirst ? 0 : wholeRange, wholeRange}; }

void KeepEndAfterStart(Vector2& range) {
    if (range.y < range.x) range.y = range.x + leastRange;
}

}  // namespace

void WeightedRows::sumEnabled() {
    enabledCount = 0;
    for (int row = 0; row < weights.size(); ++row) {
        if (!enabled[row]) continue;
        total += weights[row];
        ++enabledCount;
    }
}

void WeightedRows::buildCurve(Wording wording, const List<Vector2>* ranges) {
    total = 0;
    sumEnabled();

    // Weights 50, 50 and 100 give the keys (0, 0), (0.25, 1/3), (0.5, 2/3) and (1, 1). A value of
    // 0.6 then maps to about 0.73, and 3 times that is 2.2: the third enabled row. Switched-off
    // rows get no key, so the result counts enabled rows only.
    std::vector<Keyframe> keys{{0, 0}};
    for (int row = 0; row < weights.size(); ++row) {
        if (!enabled[row]) {
            labels[row] = wording.switchedOff;
            continue;
        }
        const float start = keys.back().time;
        // When the enabled weights add up to 0, the rows share equally.
        const float share = total == 0 ? 1.0f / enabledCount : weights[row] / total;
        float end = ranges ? (*ranges)[row].y / wholeRange : start + share;
        // Two ranges that end at 40 would put two keys at 0.4, so the later one moves to 0.41; at
        // 1 the earlier one moves back to 0.99 instead. A first range that ends at 0 is left for
        // makeLinear() to part.
        if (ranges && keys.size() > 1 && end == start) {
            if (end < 1) {
                end += tieBreak;
            } else {
                keys.back().time -= tieBreak;
            }
        }
        centres[row] = (2 * start + share) * 0.5f;
        labels[row] = Format("{} ({:.2f} - {:.2f})", wording.prefix, start, end);
        keys.push_back({end, static_cast<float>(keys.size()) / enabledCount});
    }
    curve = LinearCurveBuilder::makeLinear(keys);
}

void WeightedRows::exchangeShare(int row, WeightedRows& other, int otherRow) {
    std::swap(weights[row], other.weights[otherRow]);
    std::swap(enabled[row], other.enabled[otherRow]);
}

int ColourCurveRange::countEnabledBefore(int row) const {
    int count = 0;
    for (int i = 0; i < row; ++i) count += enabled[i];
    return count;
}

// The search leaves out `row` itself, so passing the number of rows finds the last enabled one.
int ColourCurveRange::previousEnabledIndex(int row) const {
    for (int i = row; i > 0; --i) {
        if (enabled[i - 1]) return i - 1;
    }
    return -1;
}

// Passing -1 finds the first enabled row.
int ColourCurveRange::nextEnabledIndex(int row) const {
    for (int i = row; i < enabled.size() - 1; ++i) {
        if (enabled[i + 1]) return i + 1;
    }
    return enabled.size();
}

Vector2 ColourCurveRange::previousEnabledRange(int row) const {
    const int previous = previousEnabledIndex(row);
    return previous >= 0 ? ranges[previous] : Vector2::zero;
}

Vector2 ColourCurveRange::nextEnabledRange(int row) const {
    const int next = nextEnabledIndex(row);
    return next < enabled.size() ? ranges[next] : Vector2::zero;
}

void ColourCurveRange::update(int index) { rangeMode ? rebuildRanges(index) : rebuildFromWeights(); }

void ColourCurveRange::rebuildFromWeights() { buildCurve(wording); }

// The given row wins and the others give way, working outwards because each takes its edge from
// the one just fitted. With 0-25, 25-50, 50-75 and 75-100, ending the second at 80 turns the last
// two into 80-80.5 and 80.5-100. Switched-off rows are skipped, so their neighbours close the gap.
void ColourCurveRange::rebuildRanges(int index) {
    KeepEndAfterStart(ranges[index]);
    for (int row = nextEnabledIndex(index); row < enabled.size(); row = nextEnabledIndex(row)) {
        ranges[row].x = previousEnabledRange(row).y;
        KeepEndAfterStart(ranges[row]);
    }
    for (int row = previousEnabledIndex(index); row >= 0; row = previousEnabledIndex(row)) {
        Vector2& range = ranges[row];
        range.y = nextEnabledRange(row).x;
        if (range.y < range.x) range.x = range.y - leastRange;
    }
    // With no row enabled, both searches would return an index outside the list.
    if (enabled.Contains(true)) {
        ranges[nextEnabledIndex(-1)].x = 0;
        ranges[previousEnabledIndex(enabled.size())].y = wholeRange;
    }
    buildCurve(wording, &ranges);
}

void ColourCurveRange::equalRanges() {
    sumEnabled();
    float start = 0;
    for (int row = 0; row < weights.size(); ++row) {
        if (!enabled[row]) continue;
        ranges[row] = {start, start + wholeRange / enabledCount};
        start = ranges[row].y;
    }
}

void ColourCurveRange::syncRanges() {
    const int known = ranges.size();
    if (known >= weights.size()) return;
    while (ranges.size() < weights.size()) {
        // Only switched-off rows keep this range, since equalRanges() overwrites those of the
        // enabled rows.
        ranges.Add(NewRange(ranges.size() == known));
        rects.Add({});
    }
    equalRanges();
}

void ColourCurveRange::resetRow(int index) {
    if (rangeMode && enabled[index]) {
        // A float, so that the divisions below keep their fractions: the third of four enabled
        // rows gets 50 to 75. `enabledCount` comes from the last rebuild.
        const float place = countEnabledBefore(index);
        ranges[index] = {place / enabledCount * wholeRange, (place + 1) / enabledCount * wholeRange};
        rebuildRanges(index);
    } else {
        // A switched-off row has no range to reset, even in range mode: it gets its weight back.
        weights[index] = defaultRowWeight;
        rebuildFromWeights();
    }
}

void ColourCurveRange::setAllEnabled(bool invert) {
    for (bool& isEnabled : enabled) ToggleOrSet(isEnabled, invert, setAllValue);
    update(0);
}

void ColourCurveRange::resetAll() {
    rangeMode ? equalRanges() : weights.Fill(defaultRowWeight);
    rebuildFromWeights();
}

void ColourCurveRange::insertRow(int index, float weight) {
    weights.Insert(index, weight);
    ranges.Insert(index, NewRange(index == 0));
    rects.Insert(index, {});
    centres.Insert(index, 0);
    enabled.Insert(index, true);
    labels.Insert(index, {});
    rebuildFromWeights();
}

void ColourCurveRange::swapRows(int a, int b) {
    exchangeShare(a, *this, b);
    centres.Swap(a, b);
    rebuildFromWeights();
}

void ColourCurveRange::removeRow(int index) {
    weights.RemoveAt(index);
    ranges.RemoveAt(index);
    rects.RemoveAt(index);
    centres.RemoveAt(index);
    enabled.RemoveAt(index);
    labels.RemoveAt(index);
    // In range mode, removing the middle of 0-30, 30-60 and 60-100 leaves 0-30 and 30-100. The
    // fitting starts from row 0, which must exist.
    if (!weights.empty()) update(0);
}

void ColourCurveRange::clearRows() { resizeRows(0); }

void ColourCurveRange::fitRows(int count) {
    if (count == weights.size()) return;
    resizeRows(count);
    if (count > 0) update(0);
}

void ColourCurveRange::completeAfterLoad(const Node& node) {
    int count = weights.size();
    // The last list found decides the count, so `weights` outranks `enabled`, and that outranks
    // `ranges`.
    for (const char* list : {"ranges", "enabled", "weights"}) {
        if (const Node* given = node.Find(list)) count = static_cast<int>(given->items.size());
    }
    resizeRows(count);
    if (count > 0 && !node.Find("curve")) update(0);
}

void ColourCurveRange::resizeRows(int count) {
    // Of rows made from nothing, the first covers 0-100 and the others are empty at 100. A count
    // of 0 drops this one again.
    if (ranges.empty()) ranges.Add(NewRange(true));
    ResizeWith(ranges, count, NewRange(false));
    ResizeWith(weights, count, defaultRowWeight);
    ResizeWith(enabled, count, true);
    rects.Resize(count);
    centres.Resize(count);
    labels.Resize(count);
}

void WeightedShareList::rebuild() {
    syncCentres();
    buildCurve({.prefix = "Share", .switchedOff = "No share"});
}

void WeightedShareList::insertRow(int index, float weight) {
    // The centres may be fewer than the weights, and must be filled up before one can go in at
    // `index`.
    syncCentres();
    weights.Insert(index, weight);
    centres.Insert(index, 0);
    labels.Insert(index, {});
    enabled.Insert(index, true);
    rebuild();
}

void WeightedShareList::removeRow(int index) {
    weights.RemoveAt(index);
    // A row that has no centre yet has none to remove.
    if (index < centres.size()) centres.RemoveAt(index);
    labels.RemoveAt(index);
    enabled.RemoveAt(index);
    rebuild();
}

void WeightedShareList::clearRows() {
    weights.Clear();
    centres.Clear();
    labels.Clear();
    enabled.Clear();
}

void WeightedShareList::swapRows(int a, int b) {
    syncCentres();
    exchangeShare(a, *this, b);
    centres.Swap(a, b);
    rebuild();
}

void WeightedShareList::syncCentres() {
    if (centres.size() < weights.size()) centres.Resize(weights.size());
}

}  // namespace orvenfold
