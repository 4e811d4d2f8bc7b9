#pragma once

#include "game/terrain/model/curves/curve_setting.h"
#include "game/terrain/model/curves/weighted_rows.h"
#include "game/terrain/model/marks.h"

namespace orvenfold {

class Texture2D;

/// A key of a colour ramp, or a box of colours that an image is matched against.
struct DerivedCurveSetting : CurveSetting, Marks {
    Color fromColour = Color::black;  // the key's colour, or one corner of the box
    Color toColour = Color::black;
    bool exactMatch = false;   // only `fromColour` matches
    bool invertMatch = false;  // the colours outside the box match
    float rangeValue = 1;
    int entryIndex = 0;  // the layer's output entry that the range feeds

    // For a front end
    Color displayColour = neutralColour;
    Rect keyBlock;
    Ref<Object> keyRef;

    DerivedCurveSetting() : CurveSetting(Line({0, 0}, {1, 1})) {}

    void markChanged() { Brighten(displayColour); }

    REFLECT(DerivedCurveSetting, (CurveSetting, Marks), fromColour, toColour, exactMatch, invertMatch, rangeValue,
            entryIndex, displayColour, keyBlock, keyRef)
};

/// A colour ramp whose keys are spread evenly from 0 to 1, or a set of colour ranges.
struct TextureCurve {
    List<Shared<DerivedCurveSetting>> colourKeys;
    ColourCurveRange weights;  // one row for each key
    AnimationCurve redCurve, greenCurve, blueCurve;
    int keyMode = 0;            // 1: the first keys were made for exact matches
    int maxTextureColours = 8;  // that one `addColoursFromTexture` adds

    // For a front end
    std::string label;
    int curveIndex = 0;  // its place in the owner's list
    bool expanded = true, defaultEnabled = true;
    bool rampFlagC = true, rampFlagD = false;
    int rampValue = 1;
    Rect rampBlock2;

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

    RECORD(TextureCurve, colourKeys, weights, redCurve, greenCurve, blueCurve, keyMode, maxTextureColours, label,
           curveIndex, expanded, defaultEnabled, rampFlagC, rampFlagD, rampValue, rampBlock2)

private:
    void keysChanged();
};

}  // namespace orvenfold
