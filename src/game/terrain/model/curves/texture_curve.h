#pragma once

#include "game/terrain/model/curves/curve_setting.h"
#include "game/terrain/model/curves/weighted_rows.h"
#include "game/terrain/model/marks.h"

namespace orvenfold {

class Texture2D;

/// A key of a colour ramp, or a box of colours that an image is matched against.
struct DerivedCurveSetting : CurveSetting, Marks {
    Color displayColour = neutralColour;  // for a front end
    Color fromColour = Color::black;      // the key's colour, or one corner of the box
    Color toColour = Color::black;
    bool exactMatch = false;  // only `fromColour` matches
    Rect keyBlock;
    Ref<Object> keyRef;
    float rangeValue = 1;
    int entryIndex = 0;        // the layer's output entry that the range feeds
    bool invertMatch = false;  // the colours outside the box match

    DerivedCurveSetting() : CurveSetting(Line({0, 0}, {1, 1})) {}

    void markChanged() { Brighten(displayColour); }

    REFLECT(DerivedCurveSetting, (CurveSetting, Marks), displayColour, fromColour, toColour, exactMatch, keyBlock,
            keyRef, markText, locateMark, fetchMark, rangeValue, entryIndex, invertMatch)
};

/// A colour ramp whose keys are spread evenly from 0 to 1, or a set of colour ranges.
struct TextureCurve {
    bool expanded = true;        // for a front end
    bool defaultEnabled = true;  // what the bulk switch gives the keys' rows
    bool rampFlagC = true, rampFlagD = false;
    AnimationCurve redCurve, greenCurve, blueCurve;
    int rampValue = 1;
    int curveIndex = 0;  // its place in the owner's list
    int keyMode = 0;     // 1: the first keys were made for exact matches
    Keyframe rampKey;
    std::string label;
    Rect rampBlock2;
    int maxTextureColours = 8;  // that one `addColoursFromTexture` adds
    List<Shared<DerivedCurveSetting>> colourKeys;
    ColourCurveRange weights;  // one row for each key

    TextureCurve() : TextureCurve(0, 0) {}
    TextureCurve(int keyCount, int mode);

    /// With mode 1 the key matches exactly.
    void insertColourKey(int index, int mode);
    void removeColourKey(int index);
    void clearColourKeys();
    /// Switches a key off and adds two for the colours below and above its range.
    void splitColourKey(int index);
    void swapColourKeys(int a, int b);
    /// Adds a key for each colour that none has yet, row by row.
    void addColoursFromTexture(const Ref<Texture2D>& texture);
    void rebuildChannelCurves();
    void refreshLabel();
    void completeAfterLoad(const Node& node);

    RECORD(TextureCurve, expanded, defaultEnabled, rampFlagC, rampFlagD, redCurve, greenCurve, blueCurve, rampValue,
           curveIndex, keyMode, rampKey, label, rampBlock2, maxTextureColours, colourKeys, weights)

private:
    void keysChanged();
};

}  // namespace orvenfold
