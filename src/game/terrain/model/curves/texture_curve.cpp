/*
 * Keeps colour keys and their weight rows in step, and derives one curve for each of red, green
 * and blue. Inserting, removing or clearing changes both lists alike, then keysChanged() rebuilds
 * the channel curves and the label. The curves are snapshots of the keys' `fromColour`, so a later
 * colour change needs another rebuildChannelCurves() to show.
 */
#include "game/terrain/model/curves/texture_curve.h"

#include "engine/render/texture.h"

namespace orvenfold {
namespace {

constexpr int rangeKeyMode = 0, exactKeyMode = 1;

AnimationCurve ChannelCurve(const List<Shared<DerivedCurveSetting>>& colourKeys, float Color::*channel) {
    std::vector<Keyframe> keys;
    keys.reserve(colourKeys.size() + 1);
    // Five keys lie 0.25 apart. The minimum of 1 keeps a lone key from dividing by zero; that key
    // is then repeated at 1, which makes the curve constant.
    const float step = 1.0f / Mathf::Max(colourKeys.size() - 1, 1);
    for (int i = 0; i < colourKeys.size(); ++i) keys.push_back({i * step, colourKeys[i]->fromColour.*channel});
    if (keys.size() == 1) keys.push_back({1, keys[0].value});
    return LinearCurveBuilder::makeLinear(keys);
}

}  // namespace

TextureCurve::TextureCurve(int keyCount, int mode) : keyMode(mode) {
    for (int i = 0; i < keyCount; ++i) insertColourKey(i, mode);
    refreshLabel();
}

void TextureCurve::insertColourKey(int index, int mode) {
    const auto key = MakeShared<DerivedCurveSetting>();
    key->exactMatch = mode == exactKeyMode;
    // This is the position at insertion; later inserts, removals and swaps do not renumber it.
    key->entryIndex = index;
    colourKeys.Insert(index, key);
    weights.insertRow(index, defaultRowWeight);
    keysChanged();
}

void TextureCurve::removeColourKey(int index) {
    if (colourKeys.empty()) return;
    colourKeys.RemoveAt(index);
    weights.removeRow(index);
    keysChanged();
}

void TextureCurve::clearColourKeys() {
    colourKeys.Clear();
    weights.clearRows();
    keysChanged();
}

void TextureCurve::splitColourKey(int index) {
    // Kept as they have always been: the steps raise alpha too, and key 1 opens its gap from black, like key 0.
    constexpr Color stepUp{1 / 255.0f, 1 / 255.0f, 1 / 255.0f, 1};
    constexpr Color stepDown{-1 / 255.0f, -1 / 255.0f, -1 / 255.0f, 1};

    // This comes first because each insertion rebuilds the weight curve, which must already leave
    // this row out.
    weights.enabled[index] = false;
    insertColourKey(index + 1, rangeKeyMode);
    insertColourKey(index + 1, rangeKeyMode);

    // The new keys now sit at index + 1 and index + 2, and the former next key at index + 3.
    const DerivedCurveSetting& key = *colourKeys[index];
    if (key.fromColour != Color::black) {
        DerivedCurveSetting& below = *colourKeys[index + 1];
        below.fromColour = index < 2 ? Color::black : colourKeys[index - 1]->toColour + stepUp;
        // A key that starts at red 100/255 ends the lower range at 99/255, so the two do not share
        // a value.
        below.toColour = key.fromColour + stepDown;
    }
    if (key.toColour != Color::white) {
        DerivedCurveSetting& above = *colourKeys[index + 2];
        above.fromColour = key.toColour + stepUp;
        above.toColour = index + 3 == colourKeys.size() ? Color::white : colourKeys[index + 3]->fromColour + stepDown;
    }
}

void TextureCurve::swapColourKeys(int a, int b) {
    // A move past either end is ignored; `a` must already be valid.
    if (b < 0 || b >= colourKeys.size()) return;
    colourKeys.Swap(a, b);
    for (const int moved : {a, b}) colourKeys[moved]->markChanged();
    weights.swapRows(a, b);
    rebuildChannelCurves();
}

void TextureCurve::addColoursFromTexture(const Ref<Texture2D>& texture) {
    int added = 0;
    for (const Color colour : texture->GetPixels32()) {
        if (added >= maxTextureColours) return;
        // Keys added for earlier pixels count too, so a repeated colour gets one key and uses up
        // the limit once.
        if (std::ranges::any_of(colourKeys.items(), [&](const auto& key) { return key->fromColour == colour; }))
            continue;
        insertColourKey(colourKeys.size(), exactKeyMode);
        colourKeys.Last()->fromColour = colour;  // the channel curves see it only at the next rebuild
        ++added;
    }
}

void TextureCurve::rebuildChannelCurves() {
    redCurve = ChannelCurve(colourKeys, &Color::r);
    greenCurve = ChannelCurve(colourKeys, &Color::g);
    blueCurve = ChannelCurve(colourKeys, &Color::b);
}

void TextureCurve::refreshLabel() { label = CountedLabel(Format("Ramp {}", curveIndex), colourKeys.size()); }

void TextureCurve::completeAfterLoad(const Node& node) {
    weights.fitRows(colourKeys.size());
    // Stored curves and their label stay as loaded; `redCurve` stands for all three channels here.
    if (!node.Find("redCurve")) keysChanged();
}

void TextureCurve::keysChanged() {
    rebuildChannelCurves();
    refreshLabel();
}

}  // namespace orvenfold
